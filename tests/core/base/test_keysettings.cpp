/*
 * Checks how key lists become text and back, and how a user's changes to them are kept in the
 * settings file. The text tests need no file. The others call WriteKeyChanges() with the known
 * commands and the changed ones, then compare the file's bytes or read them back with
 * ReadKeyChanges(). They share one settings path in a temporary folder, and init() removes the
 * file before each test.
 */
#include "core/base/keysettings.h"
#include "core/base/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The "Keys" section: what the user changed, and only that.
class TestKeySettings : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_config;
    QString m_program;

    // The path depends on m_program and on the environment, so it is right only once
    // initTestCase() has set both.
    QString iniPath() const { return SettingsStore::settingsPathFor(m_program); }
    QByteArray contents() const
    {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Opening for writing empties the file first. Passing contents() as the argument still works,
    // because it is read in full before this function runs.
    void writeFile(const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(iniPath()).absolutePath());
        QFile f(iniPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        m_program = m_config.path() + "/prog/vumo-reader";
    }
    void init() { QFile::remove(iniPath()); }

    void text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QKeySequence>>("keys");
        QTest::addColumn<QString>("written");   // the keys written back
        QTest::newRow("none") << "" << QList<QKeySequence>{} << "";
        QTest::newRow("one") << "Ctrl+G" << QList{QKeySequence(Qt::CTRL | Qt::Key_G)} << "Ctrl+G";
        QTest::newRow("two") << "Right; PgDown"
                             << QList{QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_PageDown)}
                             << "Right; PgDown";
        // The semicolon is both the separator and a key. "+; Ctrl+=; ;" gives three keys, the last
        // being the semicolon itself, and is written back unchanged.
        QTest::newRow("symbols") << "+; Ctrl+=; ;"
                                 << QList{QKeySequence(Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                                          QKeySequence(Qt::Key_Semicolon)}
                                 << "+; Ctrl+=; ;";
        // A name Qt does not know is dropped, and so is a repeated key, so three entries leave
        // one.
        QTest::newRow("twice and unknown")
            << "Shift+Space; Nonsense+Q; Shift+Space" << QList{QKeySequence(Qt::SHIFT | Qt::Key_Space)}
            << "Shift+Space";
    }
    void text()
    {
        QFETCH(QString, text);
        QFETCH(QList<QKeySequence>, keys);
        QFETCH(QString, written);
        QCOMPARE(KeysFromText(text), keys);
        QCOMPARE(KeysText(keys), written);
    }

    void onlyChangesAreKept()
    {
        // Another section and a comment stay byte for byte, CR LF included.
        writeFile("[State]\r\nTop=12\r\n; kept\r\n");
        const QStringList commands{"NextPage", "GoToPage", "Rotate"};
        KeyChanges changes;
        changes.insert("NextPage", {QKeySequence(Qt::Key_N), QKeySequence(Qt::Key_Right)});
        // An empty list means the command has no keys at all. It is stored as an empty value,
        // since a missing one would mean the default keys.
        changes.insert("Rotate", {});
        QVERIFY(WriteKeyChanges(m_program, commands, changes));
        QCOMPARE(contents(), QByteArray("[State]\r\nTop=12\r\n; kept\r\n[Keys]\r\n"
                                        "NextPage=\"N; Right\"\r\nRotate=\"\"\r\n"));
        // The lookup ignores case, and the result uses the name that was asked for: the file says
        // NextPage, the map says nextpage. GoToPage was never changed, so only two entries come
        // back.
        const KeyChanges read = ReadKeyChanges(m_program, {"nextpage", "GoToPage", "Rotate"});
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.value("nextpage"), changes.value("NextPage"));
        QVERIFY(read.contains("Rotate"));
        QVERIFY(read.value("Rotate").isEmpty());

        // Back to the defaults: the values go, the rest stays.
        changes.remove("NextPage");
        // NextPage is in the command list but no longer among the changes, and that is what
        // removes its line. A name outside the list, like Gone below, is not touched.
        QVERIFY(WriteKeyChanges(m_program, commands, changes));
        QCOMPARE(contents(),
                 QByteArray("[State]\r\nTop=12\r\n; kept\r\n[Keys]\r\nRotate=\"\"\r\n"));
        // A value of a command the program no longer has is left alone.
        writeFile(contents() + "Gone=\"F2\"\r\n");
        const QByteArray before = contents();
        QVERIFY(WriteKeyChanges(m_program, commands, changes));
        QCOMPARE(contents(), before);
    }

    void nothingChangedWritesNothing()
    {
        // With nothing to store and no file yet, the write reports success without creating one.
        QVERIFY(WriteKeyChanges(m_program, {"NextPage"}, {}));
        QVERIFY(!QFile::exists(iniPath()));
        QVERIFY(ReadKeyChanges(m_program, {"NextPage"}).isEmpty());
    }
};

QTEST_MAIN(TestKeySettings)
#include "test_keysettings.moc"
