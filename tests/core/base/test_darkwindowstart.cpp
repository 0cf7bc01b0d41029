// Whether Dark Window starts on: the stored value, else the desktop's
// preference; and how the option's value is stored.
#include "core/base/darkwindowstart.h"
#include "core/base/readingsettings.h"
#include "core/base/settingsstore.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestDarkWindowStart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_config.isValid());
        // This has to be set before the first settings call, so that the file is looked for in the
        // temporary folder and not in the user's own configuration.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }

    // stored: -1 nothing stored; portal: -1 no portal, else its answer.
    void decision_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("portal");
        QTest::addColumn<QString>("gtkTheme");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("portalAsked");
        // The last column says whether the portal may be asked. It is false only in the two rows
        // with a stored value, which settles the matter alone.
        QTest::newRow("nothing anywhere") << -1 << -1 << "" << false << true;
        QTest::newRow("portal prefers dark") << -1 << 1 << "" << true << true;
        QTest::newRow("portal prefers light") << -1 << 2 << "" << false << true;
        // A clear answer of 2 beats the theme. The answers 0 and 7 in the next two rows settle
        // nothing, so there the theme decides.
        QTest::newRow("portal prefers light, theme dark")
            << -1 << 2 << "Adwaita:dark" << false << true;
        QTest::newRow("portal no preference, theme dark")
            << -1 << 0 << "Adwaita:dark" << true << true;
        QTest::newRow("portal unknown value, theme dark")
            << -1 << 7 << "Adwaita:dark" << true << true;
        QTest::newRow("no portal, theme dark") << -1 << -1 << "Adwaita:dark" << true << true;
        QTest::newRow("no portal, theme light") << -1 << -1 << "Adwaita" << false << true;
        // Only the ending ":dark" counts, so neither "Adwaita-dark" nor "Foo:dark:x" is a dark
        // theme.
        QTest::newRow("no portal, dark in the name only")
            << -1 << -1 << "Adwaita-dark" << false << true;
        QTest::newRow("no portal, dark not at the end")
            << -1 << -1 << "Foo:dark:x" << false << true;
        QTest::newRow("stored off, desktop dark") << 0 << 1 << "Adwaita:dark" << false << false;
        QTest::newRow("stored on, desktop light") << 1 << 2 << "" << true << false;
    }
    void decision()
    {
        QFETCH(int, stored);
        QFETCH(int, portal);
        QFETCH(QString, gtkTheme);
        QFETCH(bool, dark);
        QFETCH(bool, portalAsked);
        bool asked = false;
        // The callback notes that it was called, which is the only way to tell an unasked portal
        // from one whose answer made no difference.
        const auto askPortal = [&]() -> std::optional<unsigned> {
            asked = true;
            return portal < 0 ? std::nullopt : std::optional<unsigned>(unsigned(portal));
        };
        // A stored 0 becomes an optional that holds false, which is not the same as an empty one:
        // the first keeps the window light, the second lets the desktop decide.
        const std::optional<bool> kept =
            stored < 0 ? std::nullopt : std::optional<bool>(stored == 1);
        QCOMPARE(DarkWindowAtStart(kept, askPortal, gtkTheme), dark);
        QCOMPARE(asked, portalAsked);
    }

    // The settings file knows the option only once it was stored, off too;
    // the usual write leaves it out while it is off.
    void storedValue()
    {
        const QString program = m_config.path() + QStringLiteral("/prog/vumo-reader");
        QVERIFY(!ReadStoredReadingOption(program, ReadingOption::DarkWindow).has_value());
        // Writing all settings at their defaults must not store the option, or the desktop's
        // preference would be ignored from then on.
        QVERIFY(WriteReadingSettings(program, ReadingSettings()));
        QVERIFY(!ReadStoredReadingOption(program, ReadingOption::DarkWindow).has_value());
        QVERIFY(WriteReadingOption(program, ReadingOption::DarkWindow, false));
        QCOMPARE(ReadStoredReadingOption(program, ReadingOption::DarkWindow),
                 std::optional<bool>(false));
        // The ordinary read gives false both for a stored off and for nothing stored; only
        // ReadStoredReadingOption() tells them apart.
        QCOMPARE(ReadReadingSettings(program).on(ReadingOption::DarkWindow), false);
        QVERIFY(WriteReadingOption(program, ReadingOption::DarkWindow, true));
        QCOMPARE(ReadStoredReadingOption(program, ReadingOption::DarkWindow),
                 std::optional<bool>(true));
        QCOMPARE(ReadReadingSettings(program).on(ReadingOption::DarkWindow), true);
        // Storing one option does not make another count as stored.
        QVERIFY(!ReadStoredReadingOption(program, ReadingOption::NextBook).has_value());
    }

private:
    QTemporaryDir m_config;
};

QTEST_GUILESS_MAIN(TestDarkWindowStart)
#include "test_darkwindowstart.moc"
