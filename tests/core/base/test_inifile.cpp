/*
 * Checks how IniFile parses, changes and saves its text. The reading tests put raw bytes into a
 * file of their own through fixture() and look values up in it. The writing tests change the
 * object with writeString() or writeInteger() and then compare either toBytes() or, after save(),
 * the bytes on disk. Most cases are data rows, and fallback values that no row uses as a real
 * value show when a lookup found nothing.
 */
#include "core/base/inifile.h"
#include "support/fixtures.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestIniFile : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    int m_count = 0;

    // The counter gives each call a new path, so no test or row can read a file left by another.
    QString fixture(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("f%1.ini").arg(++m_count));
        // QVERIFY returns without a value and cannot be used in a function that returns a path, so
        // a failure here ends the program.
        if (!WriteBytes(path, bytes))
            qFatal("cannot write fixture");
        return path;
    }
    static QByteArray contents(const QString &path)
    {
        QFile f(path);
        // The marker text keeps a file that cannot be opened apart from one that is empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    void readString_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QByteArray bm = "[BookMark]\r\nFilename=/c/Hero 01.cbz\r\nIndex=11\r\n";
        QTest::newRow("exact") << bm << "BookMark" << "Filename" << "/c/Hero 01.cbz";
        QTest::newRow("names ignore case") << bm << "bookmark" << "FILENAME" << "/c/Hero 01.cbz";
        QTest::newRow("hand-written lower case")
            << QByteArray("[bookmark]\nfilename=x.cbz\n") << "Bookmark" << "Filename"
            << "x.cbz";
        QTest::newRow("LF ends") << QByteArray("[a]\nk=v\n") << "a" << "k" << "v";
        // A lone CR ends a line as well. Otherwise the whole text would be one line and section b
        // would not be found.
        QTest::newRow("CR ends") << QByteArray("[a]\rk=v\r[b]\rk=w") << "b" << "k" << "w";
        // Blanks go from around the section name, the key and the value, while the one inside "v
        // w" stays.
        QTest::newRow("blanks trimmed") << QByteArray("  [ a ]  \r\n  k  =  v w  \r\n") << "a"
                                        << "k" << "v w";
        // Only the first equals sign divides the line.
        QTest::newRow("value keeps =") << QByteArray("[a]\nk=x=y\n") << "a" << "k" << "x=y";
        QTest::newRow("missing key") << bm << "BookMark" << "Page" << "<def>";
        QTest::newRow("missing section") << bm << "Other" << "Index" << "<def>";
        QTest::newRow("key of another section")
            << QByteArray("[a]\nk=1\n[b]\nj=2\n") << "b" << "k" << "<def>";
        QTest::newRow("before any section") << QByteArray("k=1\n[a]\n") << "a" << "k" << "<def>";
        // "K" is the same key as "k", so this is a duplicate and the earlier line counts. Sections
        // repeat by the same rule in the next row.
        QTest::newRow("first key wins") << QByteArray("[a]\nk=1\nK=2\n") << "a" << "k" << "1";
        QTest::newRow("first section wins")
            << QByteArray("[a]\nk=1\n[A]\nk=2\n") << "a" << "k" << "1";
        QTest::newRow("comment is no key") << QByteArray("[a]\n;k=1\n") << "a" << ";k" << "<def>";
        // An empty value is still a value: the lookup returns "" rather than the fallback, and
        // contains() is true.
        QTest::newRow("empty value") << QByteArray("[a]\nk=\n") << "a" << "k" << "";
        QTest::newRow("utf-8") << QByteArray("[a]\nk=/b\xc3\xa9.cbz\n") << "a" << "k"
                               << QString::fromUtf8("/b\xc3\xa9.cbz");
        // The first byte is NUL, so without the length of 7 the array would be empty and this row
        // would repeat the empty file.
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\x01[\x02=\x80", 7) << "a" << "k"
                                        << "<def>";
        QTest::newRow("empty file") << QByteArray() << "a" << "k" << "<def>";
        // The mark stands before the bracket and has to be skipped, or the first line would not be
        // seen as a section.
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF[BookMark]\r\nIndex=3\r\n")
                                         << "bookmark" << "index" << "3";
    }
    void readString()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const IniFile ini(fixture(file));
        QCOMPARE(ini.readString(section, key, QStringLiteral("<def>")), expected);
        // No row stores the text "<def>", so getting it back means the key was not found, and
        // contains() has to agree.
        QCOMPARE(ini.contains(section, key), expected != QLatin1String("<def>"));
    }

    void readInteger_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("decimal") << "11" << 11;
        QTest::newRow("negative") << "-42" << -42;
        QTest::newRow("plus") << "+7" << 7;
        QTest::newRow("0x") << "0x0A" << 10;
        QTest::newRow("0X") << "0X1f" << 31;
        QTest::newRow("dollar") << "$0A" << 10;
        // Hex may fill all 32 bits and is then taken as a signed number, so $FFFFFFFF is -1.
        // Decimal gets no such wrap: 2147483648 is one too many and gives the default.
        QTest::newRow("hex wraps") << "$FFFFFFFF" << -1;
        QTest::newRow("int max") << "2147483647" << 2147483647;
        // The lowest int is written as a subtraction because 2147483648 does not fit an int
        // literal before the minus sign applies.
        QTest::newRow("int min") << "-2147483648" << int(-2147483647 - 1);
        QTest::newRow("too big") << "2147483648" << -99;
        // This needs 33 bits, one more than the wrap allows.
        QTest::newRow("hex too big") << "0x100000000" << -99;
        QTest::newRow("word") << "ten" << -99;
        QTest::newRow("trailing junk") << "12abc" << -99;
        // Hex digits count only after 0x or $. The whole text has to be a number, so reading does
        // not stop at the 0 or, in the row above, at 12.
        QTest::newRow("hex digits without prefix") << "0A" << -99;
        QTest::newRow("bare prefix") << "0x" << -99;
        QTest::newRow("empty") << "" << -99;
    }
    void readInteger()
    {
        QFETCH(QString, value);
        QFETCH(int, expected);
        const IniFile ini(fixture("[BookMark]\r\nIndex=" + value.toUtf8() + "\r\n"));
        // No row holds -99 as a real value, so it can only be the default.
        QCOMPARE(ini.readInteger("Bookmark", "index", -99), expected);
    }

    void missingAndUnreadableFilesGiveDefaults()
    {
        const IniFile missing(m_dir.filePath("nothing-here.ini"));
        QCOMPARE(missing.readInteger("a", "k", 5), 5);
        QVERIFY(missing.toBytes().isEmpty());
        // Opening a path that cannot be read as a file raises nothing; the object just behaves as
        // if it were empty.
        const IniFile folder(m_dir.path()); // a folder is no file
        QCOMPARE(folder.readString("a", "k", "d"), QString("d"));
    }

    void longValuesAreCut()
    {
        const QByteArray longValue(5000, 'x');
        IniFile ini(fixture("[a]\nk=" + longValue + "\n"));
        QCOMPARE(ini.readString("a", "k").size(), IniFile::MaxValueLength);
        // Writing does not cut; only reading does.
        QVERIFY(ini.writeString("a", "j", QString(3000, 'y')));
        QVERIFY(ini.toBytes().contains("j=" + QByteArray(3000, 'y') + "\r\n"));
    }

    // The file does not exist when the object is made. The first write adds the section header,
    // the second finds that section and puts its key below.
    void newFileHasHeaderThenKeysInOrder()
    {
        const QString path = m_dir.filePath("Hero 01.bmk");
        IniFile ini(path);
        QVERIFY(ini.writeString("BookMark", "Filename", "/comics/Hero 01.cbz"));
        QVERIFY(ini.writeInteger("BookMark", "Index", 11));
        QVERIFY(ini.save());
        QCOMPARE(contents(path),
                 QByteArray("[BookMark]\r\nFilename=/comics/Hero 01.cbz\r\nIndex=11\r\n"));
        const IniFile back(path);
        QCOMPARE(back.readInteger("Bookmark", "Index", 0), 11);
    }

    void writesReplaceInPlaceAndKeepEverythingElse()
    {
        // The sample mixes what a rewrite could damage: a comment, a key in other case with blanks
        // around its equals sign, bytes that are not valid UTF-8, and a blank line between
        // sections.
        const QByteArray before = "; my notes\n"
                                  "[bookmark]\n"
                                  "FILENAME = /old.cbz\n"
                                  "Extra=\xff\xfe raw\n"
                                  "\n"
                                  "[Other]\n"
                                  "Index=3\n";
        const QString path = fixture(before);
        IniFile ini(path);
        // Only the part after the equals sign is replaced, so "FILENAME = /old.cbz" becomes
        // "FILENAME =/new.cbr": the old spelling and the blank before the sign stay, the blank
        // after it goes.
        QVERIFY(ini.writeString("BookMark", "Filename", "/new.cbr"));
        // The key is placed before the blank line that closes the section, so the gap above
        // [Other] is kept.
        QVERIFY(ini.writeInteger("BookMark", "Index", 4)); // new key: end of its section
        QVERIFY(ini.writeString("Third", "k", "v"));       // new section: end of file
        QVERIFY(ini.save());
        // All line ends become CR LF, also on lines that were not changed. The bytes 0xff 0xfe
        // come through as they were, which they would not if the line were decoded and encoded
        // again.
        QCOMPARE(contents(path), QByteArray("; my notes\r\n"
                                            "[bookmark]\r\n"
                                            "FILENAME =/new.cbr\r\n"
                                            "Extra=\xff\xfe raw\r\n"
                                            "Index=4\r\n"
                                            "\r\n"
                                            "[Other]\r\n"
                                            "Index=3\r\n"
                                            "[Third]\r\n"
                                            "k=v\r\n"));
        const IniFile back(path);
        QCOMPARE(back.readString("BOOKMARK", "filename"), QString("/new.cbr"));
        QCOMPARE(back.readInteger("other", "index", 0), 3);
    }

    void refusesWhatTheFormatCannotHold_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Written as it is, this value would add a second line and so set Index to 5.
        QTest::newRow("LF in value") << "a" << "k" << "x\nIndex=5";
        QTest::newRow("CR in value") << "a" << "k" << "x\ry";
        QTest::newRow("= in key") << "a" << "k=j" << "v";
        QTest::newRow("] in section") << "a]" << "k" << "v";
        // The key is a single blank, which is empty once trimmed and could never be found again.
        QTest::newRow("empty key") << "a" << " " << "v";
        QTest::newRow("empty section") << "" << "k" << "v";
    }
    void refusesWhatTheFormatCannotHold()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        IniFile ini(fixture("[a]\nk=1\n"));
        QVERIFY(!ini.writeString(section, key, value));
        // A refused write changes nothing. The CR LF ends come from toBytes(), not from the
        // attempt.
        QCOMPARE(ini.toBytes(), QByteArray("[a]\r\nk=1\r\n"));
    }

    void failedSaveLeavesNothingBehind()
    {
        IniFile ini(m_dir.filePath("no-such-folder/x.bmk"));
        // The write succeeds although the folder is missing; the failure shows only in save(),
        // which does not create the folder.
        QVERIFY(ini.writeInteger("a", "k", 1));
        QVERIFY(!ini.save());
        QVERIFY(!ini.errorString().isEmpty());
        QVERIFY(!QFile::exists(m_dir.filePath("no-such-folder")));
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "test_inifile.moc"
