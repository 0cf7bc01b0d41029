/*
 * Checks how the interface language is picked from a stored choice and the user's language list,
 * and how that choice is kept in the program's INI file. ChooseUiLanguage takes both as arguments,
 * so its tests don't depend on the locale of the machine. Only settingRoundTrip stores anything,
 * below the temporary XDG_CONFIG_HOME that initTestCase sets up.
 */
#include "core/base/settingsstore.h"
#include "core/base/uilanguage.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestUiLanguage : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_config;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }

    // The user's languages as QLocale::uiLanguages() lists them, first
    // preference first; the stored choice of the Language menu.
    void choice_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("expected");
        // Left empty, which stands for no stored choice, so the list decides.
        const QString system;
        QTest::newRow("nothing known") << system << QStringList{"xx-YY", "tlh"} << "en";
        QTest::newRow("no languages") << system << QStringList{} << "en";
        QTest::newRow("C locale") << system << QStringList{"C"} << "en";
        QTest::newRow("German region") << system << QStringList{"de-AT", "de"} << "de";
        QTest::newRow("underscore and codeset") << system << QStringList{"fr_CA.UTF-8"} << "fr";
        // English is a real match here, not just the fallback, so the search ends before "de".
        QTest::newRow("English first wins") << system << QStringList{"en-GB", "de"} << "en";
        QTest::newRow("unknown, then Polish") << system << QStringList{"eo", "pl-PL"} << "pl";
        QTest::newRow("Brazil") << system << QStringList{"pt-BR"} << "pt_BR";
        // A region without its own translation can take another region's, as pt-PT does here.
        QTest::newRow("Portugal takes Brazil's") << system << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("simplified Chinese") << system << QStringList{"zh-Hans-CN"} << "zh_CN";
        QTest::newRow("China") << system << QStringList{"zh_CN"} << "zh_CN";
        // Unlike Portuguese, zh-TW is not matched to zh_CN; it is skipped and the search goes on
        // to "ja".
        QTest::newRow("traditional Chinese is not ours")
            << system << QStringList{"zh-TW", "ja"} << "ja";
        QTest::newRow("stored wins") << "ru" << QStringList{"de"} << "ru";
        // A stored "en" must count as a choice and not as nothing chosen, or "it" would win.
        QTest::newRow("stored English wins") << "en" << QStringList{"it"} << "en";
        QTest::newRow("stored unknown follows system") << "xx" << QStringList{"es-MX"} << "es";
    }
    void choice()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, languages);
        QFETCH(QString, expected);
        QCOMPARE(ChooseUiLanguage(stored, languages), expected);
    }

    void everyShippedLanguageIsChosenByItsCode()
    {
        for (const UiLanguage &language : ShippedLanguages()) {
            const QString code = QString::fromLatin1(language.code);
            // Each code has to lead back to itself when it is the only language listed, so a
            // shipped entry can't be out of reach or shadowed by another.
            QCOMPARE(ChooseUiLanguage(QString(), {code}), code);
            QVERIFY(!QString::fromUtf8(language.nativeName).isEmpty());
        }
    }

    // Kept as text beside the other options; "" is System; a value we do
    // not ship (a hand-edited file, a language dropped) reads as System.
    void settingRoundTrip()
    {
        const QString program = QStringLiteral("/opt/vumo/vumo-reader");
        // Relies on no earlier test having stored a language for this program path.
        QCOMPARE(ReadUiLanguageSetting(program), QString());
        QVERIFY(WriteUiLanguageSetting(program, QStringLiteral("pt_BR")));
        QCOMPARE(ReadUiLanguageSetting(program), QStringLiteral("pt_BR"));
        QFile ini(SettingsStore::settingsPathFor(program));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains("[Options]\r\nLanguage=\"pt_BR\""));
        ini.close();
        QVERIFY(WriteUiLanguageSetting(program, QString()));
        QCOMPARE(ReadUiLanguageSetting(program), QString());
        // Writing a code that isn't shipped still reports success; the read that follows gives the
        // empty string.
        QVERIFY(WriteUiLanguageSetting(program, QStringLiteral("klingon")));
        QCOMPARE(ReadUiLanguageSetting(program), QString());
    }
};

QTEST_GUILESS_MAIN(TestUiLanguage)
#include "test_uilanguage.moc"
