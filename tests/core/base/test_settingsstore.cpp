/*
 * Checks that reader settings survive a trip through an INI file below XDG_CONFIG_HOME, and how
 * missing, damaged, oddly spelled or blocked files are handled. initTestCase points that variable
 * at a temporary folder, and init then hands each test and each data row a new program path.
 * Because the INI path is derived from the program path, a row that uses it starts with no stored
 * file and must write its own. Results are compared as values and, where the format matters, as
 * raw bytes on disk.
 */
#include "core/base/settingsstore.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Lets ReaderSettings serve as a QTest column type, which storedKindsAndNames needs for its
// expected values.
Q_DECLARE_METATYPE(ReaderSettings)

class TestSettingsStore : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_config;
    QString m_program; // a program file path; the file itself need not exist

    QString iniPath() const { return SettingsStore::settingsPathFor(m_program); }
    static QByteArray contents(const QString &path)
    {
        QFile f(path);
        // A file that can't be opened gives the same empty array as an empty file, so a failed
        // write shows up as a mismatch in the caller.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }
    void init()
    {
        // Static, so the count carries on from row to row: the first gets /opt/vumo1/vumo-reader,
        // the next /opt/vumo2/vumo-reader.
        static int n = 0;
        m_program = QStringLiteral("/opt/vumo%1/vumo-reader").arg(++n);
    }

    void locations_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("expected"); // below the config root
        QTest::newRow("no extension") << "/opt/vumo/vumo-reader" << "/opt/vumo/vumo-reader.ini";
        QTest::newRow("extension replaced") << "/opt/vumo/reader.exe" << "/opt/vumo/reader.ini";
        QTest::newRow("last dot only") << "/opt/a.b.c" << "/opt/a.b.ini";
        QTest::newRow("dot in a folder") << "/opt/v1.2/reader" << "/opt/v1.2/reader.ini";
        // The two ".." cancel "vumo" and "opt", which leaves /x/r.
        QTest::newRow("dot-dot resolved") << "/opt/vumo/../../x/r" << "/x/r.ini";
    }
    void locations()
    {
        QFETCH(QString, program);
        QFETCH(QString, expected);
        // The whole program path is repeated below the root, so programs with the same name in
        // different folders don't share a file.
        QCOMPARE(SettingsStore::settingsPathFor(program), m_config.path() + "/VumoReader" + expected);
        QCOMPARE(SettingsStore::zoomPlacementPath(),
                 m_config.path() + "/VumoReader/Software/Kelvandor.ini");
    }

    void configRootFallsBackToHome()
    {
        // Later tests need the temporary root again, so the value is put back at the end.
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        const QString home = QDir::homePath() + "/.config/VumoReader";
        // A relative value has to be ignored, giving the same fallback as an unset variable.
        qputenv("XDG_CONFIG_HOME", "relative/path");
        QCOMPARE(SettingsStore::configRoot(), home);
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(SettingsStore::configRoot(), home);
        qputenv("XDG_CONFIG_HOME", saved);
    }

    void firstRunGivesDefaults()
    {
        const ReaderSettings s = ReadReaderSettings(m_program);
        QCOMPARE(s, ReaderSettings());
        // Spelled out as well, because comparing with ReaderSettings() alone would not notice a
        // changed default.
        QCOMPARE(s.FBackground, 0);
        QVERIFY(s.Scrollbars);
        QVERIFY(!s.Fullscreen);
        QCOMPARE(QList<int>({s.FSavedTop, s.FSavedLeft, s.FSavedWidth, s.FSavedHeight,
                             s.FZoomTop, s.FZoomLeft}),
                 QList<int>({0, 0, 800, 800, 0, 0}));
        // Looks for the INI file's folder, not just the file, so a read that only creates folders
        // fails too.
        QVERIFY(!QFile::exists(QFileInfo(iniPath()).path())); // reading leaves nothing
    }

    void writeThenReadGivesTheSameValues()
    {
        ReaderSettings s;
        // Every field differs from its default, so one that is dropped on the way out or back
        // can't pass unnoticed. The negative left also covers the sign.
        s.FBackground = 8;
        s.Scrollbars = false;
        s.Fullscreen = true;
        s.FSavedTop = 50;
        s.FSavedLeft = -100;
        s.FSavedWidth = 900;
        s.FSavedHeight = 700;
        s.FZoomTop = 12;
        s.FZoomLeft = 34;
        QVERIFY(WriteReaderSettings(m_program, s));
        QCOMPARE(ReadReaderSettings(m_program), s);
        // Numbers bare, Booleans as text, names as the program writes them.
        QCOMPARE(contents(iniPath()), QByteArray("[BG]\r\nType=8\r\n"
                                                 "[Options]\r\nScrollbars=\"0\"\r\n"
                                                 "[State]\r\nFullscreen=\"1\"\r\n"
                                                 "top=50\r\nleft=-100\r\nwidth=900\r\n"
                                                 "height=700\r\nZtop=12\r\nZleft=34\r\n"));
    }

    // A stored file, what reading it gives, and what writing those values back leaves.
    void storedKindsAndNames_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<ReaderSettings>("expected");
        QTest::addColumn<QByteArray>("rewritten");
        ReaderSettings s;
        s.FSavedWidth = 900;
        // A number found in quotes is read as a number and stays in quotes when written back.
        QTest::newRow("width as text") << QByteArray("[State]\r\nwidth=\"900\"\r\n") << s
                                       << QByteArray("[State]\r\nwidth=\"900\"\r\n");
        s = {};
        s.FSavedTop = 12;
        // Section and key match in any case, and the file's own spelling is kept.
        QTest::newRow("Top as a number, other case")
            << QByteArray("[state]\r\nTOP=12\r\n") << s << QByteArray("[state]\r\nTOP=12\r\n");
        s = {};
        // Unreadable text gives the default height, 800, and the rewrite stores that in the quoted
        // form it found.
        QTest::newRow("text that is no number")
            << QByteArray("[State]\r\nheight=\"tall\"\r\n") << s
            << QByteArray("[State]\r\nheight=\"800\"\r\n");
        QTest::newRow("bare junk counts as text")
            << QByteArray("[State]\r\nheight=tall\r\n") << s
            << QByteArray("[State]\r\nheight=\"800\"\r\n");
        s = {};
        s.Scrollbars = false;
        s.Fullscreen = true;
        // Any kind is accepted on reading, here 2 for true, but Booleans go back as quoted "0" or
        // "1", unlike numbers, which keep their form.
        QTest::newRow("Booleans as numbers")
            << QByteArray("[OPTIONS]\r\nscrollbars=0\r\n[State]\r\nfullscreen=2\r\n") << s
            << QByteArray("[OPTIONS]\r\nscrollbars=\"0\"\r\n[State]\r\nfullscreen=\"1\"\r\n");
        s = {};
        // The length is given because the data starts with a zero byte, which would otherwise end
        // it at once. No particular text is expected afterwards, so this row rests on the other
        // checks.
        QTest::newRow("damaged file")
            << QByteArray("\x00\x01\xff[[[\x80=\n=\n", 11) << s << QByteArray();
    }
    void storedKindsAndNames()
    {
        QFETCH(QByteArray, stored);
        QFETCH(ReaderSettings, expected);
        QFETCH(QByteArray, rewritten);
        QVERIFY(WriteBytes(iniPath(), stored));
        const ReaderSettings s = ReadReaderSettings(m_program);
        QCOMPARE(s, expected);
        QVERIFY(WriteReaderSettings(m_program, s));
        const QByteArray after = contents(iniPath());
        // Contains, not equals: the write also adds the settings the stored file lacked.
        QVERIFY2(after.contains(rewritten), after.constData());
        QCOMPARE(after.count("\r\n"), after.count('\n')); // CR LF throughout
        QCOMPARE(ReadReaderSettings(m_program), s);
        // Each value exactly once: in place, never a second spelling beside it.
        for (const char *name : {"top=", "left=", "width=", "height=", "ztop=", "zleft="})
            QCOMPARE(after.toLower().count(QByteArray("\n") + name), 1);
    }

    void programFilesKeepSeparateSettings()
    {
        ReaderSettings a;
        a.FBackground = 5;
        QVERIFY(WriteReaderSettings("/apps/one/reader", a));
        QCOMPARE(ReadReaderSettings("/apps/one/reader").FBackground, 5);
        QCOMPARE(ReadReaderSettings("/apps/two/reader").FBackground, 0);
        // The file name counts as well as the folder, so a renamed program starts from the
        // defaults.
        QCOMPARE(ReadReaderSettings("/apps/one/renamed").FBackground, 0);
    }

    void backgroundAloneKeepsTheRest()
    {
        ReaderSettings s;
        s.FSavedWidth = 640;
        s.FBackground = 3;
        QVERIFY(WriteReaderSettings(m_program, s));
        // Must change this one value in place; writing a default record around it would turn the
        // width of 640 back into 800.
        QVERIFY(WriteBackgroundSetting(m_program, 6));
        s.FBackground = 6;
        QCOMPARE(ReadReaderSettings(m_program), s);
    }

    void unwritablePlaceFailsQuietly()
    {
        // A plain file where the settings folder should be.
        const QString program = m_config.path() + "/blocked/reader";
        // The INI file would belong in a folder called "blocked", and a plain file of that name
        // keeps the folder from being made.
        QVERIFY(WriteBytes(SettingsStore::configRoot() + m_config.path() + "/blocked", "x"));
        QVERIFY(!WriteReaderSettings(program, ReaderSettings()));
        QCOMPARE(ReadReaderSettings(program), ReaderSettings());
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settingsstore.moc"
