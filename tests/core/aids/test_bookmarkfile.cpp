/*
 * Tests bookmark files from their names to their bytes on disk. WriteBookmark() either creates a
 * small CRLF text file or replaces values inside an existing one, and ReadBookmark() takes it back
 * leniently, giving empty values where something is missing. Failed writes must throw a VumoError
 * and leave no new file behind. The later tests cover finding the files in one or more folders and
 * working out which folder belongs to a program. All files lie in one temporary folder shared by
 * the tests.
 */
#include "core/aids/bookmarkfile.h"
#include "core/base/vumo_error.h"
#include "core/book/treescanner.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

// Bookmark files on disk: names, the bytes written, reading them back.
class TestBookmarkFile : public QObject {
    Q_OBJECT
private:
    // Lives as long as the test object, so files from one test are still there in the next; the
    // tests keep apart by using different names. The folder is deleted with the object.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void names_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("caption");
        QTest::newRow("plain") << "/comics/Hero 01.cbz" << "Hero 01.bmk" << "Hero 01";
        QTest::newRow("no extension") << "/comics/comic" << "comic.bmk" << "comic";
        // Only the last extension goes, and only within the file name itself: a dot in a folder
        // name, as in the next row, must not count as one.
        QTest::newRow("two dots") << "/comics/a.b.cbz" << "a.b.bmk" << "a.b";
        QTest::newRow("dot in folder") << "/my.books/story" << "story.bmk" << "story";
        QTest::newRow("upper case") << "/x/BIG.CBR" << "BIG.bmk" << "BIG";
    }
    void names()
    {
        QFETCH(QString, book);
        QFETCH(QString, file);
        QFETCH(QString, caption);
        QCOMPARE(BookmarkFileName(book), file);
        // The caption is taken from a full path: folder and ".bmk" both have to go.
        QCOMPARE(BookmarkCaption(QStringLiteral("/prog/BMK/") + file), caption);
    }

    void writesNewFileByteForByte()
    {
        const QString file = path("Hero 01.bmk");
        WriteBookmark(file, QStringLiteral("/comics/Hero 01.cbz"), 11);
        // Without a page argument a new file gets no Page line at all, and lines end in CRLF on
        // this platform too.
        QCOMPARE(ReadAll(file), QByteArray("[BookMark]\r\nFilename=/comics/Hero 01.cbz\r\nIndex=11\r\n"));

        // The same name for another book: both values replaced in place.
        WriteBookmark(file, QStringLiteral("/other/Hero 01.cbr"), 0);
        // The two lines are not added a second time, and the shorter index leaves no rest of the
        // old 11.
        QCOMPARE(ReadAll(file), QByteArray("[BookMark]\r\nFilename=/other/Hero 01.cbr\r\nIndex=0\r\n"));
        const Bookmark b = ReadBookmark(file);
        QCOMPARE(b.Filename, QStringLiteral("/other/Hero 01.cbr"));
        QCOMPARE(b.Index, 0);
    }

    void pageNameRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("before");   // the file as it was; "-": no file
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("read");
        QTest::newRow("new file") << QByteArray("-") << "ch 1/p10.jpg"
                                  << QByteArray("[BookMark]\r\nFilename=/c/a.cbz\r\nIndex=3\r\nPage=ch 1/p10.jpg\r\n")
                                  << "ch 1/p10.jpg";
        // Section and keys are matched without regard to case. The file's own spelling and the
        // order of its lines stay, so Page remains in front of Filename.
        QTest::newRow("replaced in place, any case")
            << QByteArray("[bookmark]\r\npage=old.jpg\r\nFilename=/c/old.cbz\r\nIndex=9\r\n") << "p10.jpg"
            << QByteArray("[bookmark]\r\npage=p10.jpg\r\nFilename=/c/a.cbz\r\nIndex=3\r\n") << "p10.jpg";
        // Another book of the same name, bookmarked without a page name: the
        // old name must not lead it to a page of the first book.
        QTest::newRow("old name emptied")
            << QByteArray("[BookMark]\r\nFilename=/c/old.cbz\r\nIndex=9\r\nPage=old.jpg\r\n") << ""
            << QByteArray("[BookMark]\r\nFilename=/c/a.cbz\r\nIndex=3\r\nPage=\r\n") << "";
        // The index still finds the page; the bookmark is made all the same.
        QTest::newRow("line break in the name") << QByteArray("-") << "a\nb.jpg"
                                                << QByteArray("[BookMark]\r\nFilename=/c/a.cbz\r\nIndex=3\r\nPage=\r\n")
                                                << "";
        // The name is stored as UTF-8: the letter ä takes the two bytes C3 A4.
        QTest::newRow("other letters") << QByteArray("-") << QString::fromUtf8("Kapitel ä/Seite 2.png")
                                       << QByteArray("[BookMark]\r\nFilename=/c/a.cbz\r\nIndex=3\r\nPage=Kapitel \xc3\xa4/Seite 2.png\r\n")
                                       << QString::fromUtf8("Kapitel ä/Seite 2.png");
    }
    void pageNameRoundTrip()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, page);
        QFETCH(QByteArray, written);
        QFETCH(QString, read);
        // The row's tag goes into the file name, so each row has its own file and the rows marked
        // "-" really start without one.
        const QString file = path(QStringLiteral("page %1.bmk").arg(QTest::currentDataTag()));
        if (before != "-")
            QVERIFY(WriteBytes(file, before));
        WriteBookmark(file, QStringLiteral("/c/a.cbz"), 3, page);
        QCOMPARE(ReadAll(file), written);
        const Bookmark b = ReadBookmark(file);
        QCOMPARE(b.Filename, QStringLiteral("/c/a.cbz"));
        QCOMPARE(b.Index, 3);
        QCOMPARE(b.Page, read);
    }

    void keepsOtherContent()
    {
        const QString file = path("kept.bmk");
        // A comment, another section and a foreign key surround the values; only what follows
        // "INDEX=" and "filename=" may change.
        QVERIFY(WriteBytes(file, "; mine\r\n[Other]\r\nx=1\r\n[bookmark]\r\nINDEX=4\r\nNote=keep\r\n"
                                 "filename=/old.cbz\r\n"));
        WriteBookmark(file, QStringLiteral("/new.cbz"), 7);
        QCOMPARE(ReadAll(file), QByteArray("; mine\r\n[Other]\r\nx=1\r\n[bookmark]\r\nINDEX=7\r\n"
                                           "Note=keep\r\nfilename=/new.cbz\r\n"));
    }

    void reads_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("filename");
        QTest::addColumn<int>("index");
        // A hand-edited file may use plain LF line ends and any case.
        QTest::newRow("written by hand, other case")
            << QByteArray("[bookmark]\nFILENAME=/c/a.cbz\nindex=3\n") << "/c/a.cbz" << 3;
        QTest::newRow("hexadecimal 0x") << QByteArray("[BookMark]\r\nFilename=/b\r\nIndex=0x0A\r\n") << "/b" << 10;
        QTest::newRow("hexadecimal 0X") << QByteArray("[BookMark]\r\nFilename=/b\r\nIndex=0X1f\r\n") << "/b" << 31;
        QTest::newRow("hexadecimal $") << QByteArray("[BookMark]\r\nFilename=/b\r\nIndex=$0A\r\n") << "/b" << 10;
        // Text that is no number reads as 0, the same as a missing index, whereas a minus sign is
        // understood and -4 is handed on without being clamped.
        QTest::newRow("not a number") << QByteArray("[BookMark]\r\nFilename=/b\r\nIndex=ten\r\n") << "/b" << 0;
        QTest::newRow("negative") << QByteArray("[BookMark]\r\nFilename=/b\r\nIndex=-4\r\n") << "/b" << -4;
        QTest::newRow("no index") << QByteArray("[BookMark]\r\nFilename=/b\r\n") << "/b" << 0;
        QTest::newRow("other section") << QByteArray("[Marks]\r\nFilename=/b\r\nIndex=2\r\n") << "" << 0;
        QTest::newRow("empty file") << QByteArray() << "" << 0;
        const QByteArray longName(3000, 'n');
        // A value is cut at 2047 characters: the slash and 2046 of the 3000 letters remain, and
        // reading does not fail.
        QTest::newRow("long value cut") << QByteArray("[BookMark]\r\nFilename=/" + longName + "\r\n")
                                        << QString(QLatin1Char('/') + QString(2046, QLatin1Char('n'))) << 0;
    }
    void reads()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, filename);
        QFETCH(int, index);
        const QString file = path("read.bmk");
        // All rows use the same name, so each relies on WriteBytes() replacing what the row before
        // left there.
        QVERIFY(WriteBytes(file, content));
        const Bookmark b = ReadBookmark(file);
        QCOMPARE(b.Filename, filename);
        QCOMPARE(b.Index, index);
        // No row has a Page key, so the page name must come back empty, as it does for bookmarks
        // written without one.
        QVERIFY(b.Page.isEmpty());
    }

    void missingFileReadsEmpty()
    {
        // A missing file is no error when reading; only writing throws.
        const Bookmark b = ReadBookmark(path("nowhere.bmk"));
        QVERIFY(b.Filename.isEmpty());
        QCOMPARE(b.Index, 0);
    }

    void unwritable_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing folder") << path("gone/x.bmk");
        // This plain file stands where the next row needs a folder, so the path cannot be opened
        // or created.
        QVERIFY(WriteBytes(path("plainfile"), "x"));
        QTest::newRow("folder is a file") << path("plainfile/x.bmk");
        QTest::newRow("line break in the book path") << path("newline.bmk");
    }
    void unwritable()
    {
        QFETCH(QString, file);
        // The last row has a good file path but a bad book path, so the book is picked by the
        // row's tag. The QByteArray makes this a comparison of text and not of pointers. Unlike a
        // page name with a line break, which is left empty, such a book path is refused.
        const QString book = QTest::currentDataTag() == QByteArray("line break in the book path")
                                 ? QStringLiteral("/c/a\nb.cbz")
                                 : QStringLiteral("/c/a.cbz");
        try {
            WriteBookmark(file, book, 1);
            QFAIL("no error");
        } catch (const VumoError &e) {
            // The message names the bookmark file, not the book, even when the book path is the
            // cause.
            QCOMPARE(e.text(), QStringLiteral("Unable to write to ") + file);
        }
        // A refused write must not leave an empty or partial file.
        QVERIFY(!QFile::exists(file));
    }

    void readOnlyFolder()
    {
        const QString folder = path("ro");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(WriteBytes(folder + "/old.bmk", "[BookMark]\r\nFilename=/a\r\nIndex=1\r\n"));
        // Without write permission no entry can be created in the folder, but the execute bit
        // still allows the files in it to be opened.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        // Gives the write permission back on each way out, including a failed check or a skip,
        // since the temporary folder could not be emptied otherwise.
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        // Permission bits do not stop a user such as root. The actual access is asked for, because
        // the writes below would then succeed and the test would fail for no reason.
        if (::access(QFile::encodeName(folder).constData(), W_OK) == 0)
            QSKIP("this user may write into read-only folders");
        QVERIFY_THROWS_EXCEPTION(VumoError, WriteBookmark(folder + "/new.bmk", "/c/a.cbz", 1));
        QVERIFY(!QFile::exists(folder + "/new.bmk"));
        // Replacing an existing bookmark must fail as well, and the old index 1 must survive the
        // attempt.
        QVERIFY_THROWS_EXCEPTION(VumoError, WriteBookmark(folder + "/old.bmk", "/c/a.cbz", 2));
        QCOMPARE(ReadBookmark(folder + "/old.bmk").Index, 1);
    }

    void findsOnlyBookmarkFilesOfTheFolder()
    {
        const QString folder = path("BMK");
        // The names cover the filter: an upper-case extension and a hidden file count, another
        // extension and a file in a subfolder do not.
        for (const char *name : {"Zed.bmk", "hero 01.bmk", "a.b.bmk", "UPPER.BMK", "notes.txt",
                                 "sub/inner.bmk", ".hidden.bmk"})
            QVERIFY(WriteBytes(folder + "/" + name, "x"));
        TTreeScanner scanner;
        const QStringList found = FindBookmarkFiles(scanner, {folder});
        QStringList names;
        for (const QString &f : found)
            names << f.mid(folder.size() + 1);
        // The order ignores case, so "hero" stands before "UPPER", and the leading dot sorts
        // before the letters.
        QCOMPARE(names, QStringList({".hidden.bmk", "a.b.bmk", "hero 01.bmk", "UPPER.BMK", "Zed.bmk"}));
        // A folder that does not exist gives an empty list and no error.
        QVERIFY(FindBookmarkFiles(scanner, {path("no such folder")}).isEmpty());
    }

    void userFolderComesFirstAndHidesTheSameName()
    {
        const QString mine = path("data/BMK"), beside = path("prog/BMK");
        for (const char *name : {"b.bmk", "D.bmk"})
            QVERIFY(WriteBytes(mine + "/" + name, "x"));
        for (const char *name : {"a.bmk", "b.bmk", "c.bmk"})
            QVERIFY(WriteBytes(beside + "/" + name, "x"));
        TTreeScanner scanner;
        // The lists are merged and sorted by file name, not folder by folder. For b.bmk, present
        // in both, only the path from the first folder is kept, so the order of the folder list
        // decides.
        QCOMPARE(FindBookmarkFiles(scanner, {mine, beside}),
                 QStringList({beside + "/a.bmk", mine + "/b.bmk", beside + "/c.bmk", mine + "/D.bmk"}));
    }

    void foldersOfAProgram()
    {
        // The variable applies to the whole process, so its value is kept and put back at the end.
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", "/home/u/data/");
        // The program's own folder is repeated below the data folder, so copies installed in
        // different places have separate bookmarks. The slash at the end of the variable must not
        // be doubled.
        QCOMPARE(BookmarkFolder("/usr/bin/vumo-reader"), QString("/home/u/data/VumoReader/usr/bin/BMK/"));
        // "." and ".." are resolved before the path is appended: /opt/r/../s/. becomes /opt/s.
        // Left in, the ".." would be applied inside the data folder.
        QCOMPARE(BookmarkFolder("/opt/r/../s/./vumo-reader"), QString("/home/u/data/VumoReader/opt/s/BMK/"));
        // This variant is the BMK folder right beside the program and does not depend on the
        // variable.
        QCOMPARE(ProgramBookmarkFolder("/opt/r/vumo-reader"), QString("/opt/r/BMK/"));
        qputenv("XDG_DATA_HOME", "relative/data");   // not absolute: the default is used
        QCOMPARE(BookmarkFolder("/opt/r/vumo-reader"),
                 QDir::homePath() + "/.local/share/VumoReader/opt/r/BMK/");
        qputenv("XDG_DATA_HOME", saved);
    }
};

QTEST_GUILESS_MAIN(TestBookmarkFile)
#include "test_bookmarkfile.moc"
