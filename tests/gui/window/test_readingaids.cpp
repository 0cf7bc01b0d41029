#include "core/aids/bookmarkfile.h"
#include "core/base/apptitle.h"
#include "core/base/readingsettings.h"
#include "core/book/booksession.h"
#include "gui/aids/bookmarkmenu.h"
#include "gui/base/prompter.h"
#include "gui/present/presentation.h"
#include "gui/present/readingmenu.h"
#include "gui/viewer/navigation.h"
#include "gui/window/opencommands.h"
#include "support/archivewriters.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QtTest>

namespace {

TfrmReader &restart(ReaderFixture &f, const QStringList &arguments = {})
{
    f.close();
    f.reader.reset();
    return f.start(arguments);
}

QAction *resumeEntry(TfrmReader &r)
{
    return r.presentation().reading().action(ReadingOption::ResumeBooks);
}

// The Open menu as it shows when it opens.
QStringList openMenu(TfrmReader &r)
{
    emit r.popFile->aboutToShow();
    QStringList captions;
    for (QAction *a : r.popFile->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return captions;
}

QAction *openMenuEntry(TfrmReader &r, int index)
{
    emit r.popFile->aboutToShow();
    return r.popFile->actions().at(index);
}

QString shownName(TfrmReader &r)
{
    return QFileInfo(r.book.FPages.at(r.book.FPageIndex)).fileName();
}

} // namespace

// Resume Books and the recent books of the Open menu, on the real main window.
class TestReadingAids : public QObject {
    Q_OBJECT
private:
    QTemporaryDir pics;
    QString path(const QString &name) const { return pics.path() + QLatin1Char('/') + name; }

    QString makeFolder(const QString &name, int count) const { return MakePageFolder(path(name), count); }
    QString makeZip(const QString &name, int count) const
    {
        QList<ZipTestEntry> entries;
        for (int i = 1; i <= count; ++i)
            entries << ZipTestEntry::file(QStringLiteral("p%1.jpg").arg(i).toLatin1(),
                                          TestJpegBytes(i));
        WriteZip(path(name), entries);
        return path(name);
    }
    // Opens a book file or a folder as the open commands do.
    static void open(TfrmReader &r, const QString &book)
    {
        r.openCommands().OpenFromCommandLine(book);
    }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        makeFolder("five", 5);
        makeFolder("other", 2);
        makeZip("five.cbz", 5);
    }

    // --- Resume Books ---

    void resumeOpensAtThePageLeft_data()
    {
        QTest::addColumn<QString>("book");
        QTest::newRow("folder") << QStringLiteral("five");
        QTest::newRow("cbz") << QStringLiteral("five.cbz");
    }
    void resumeOpensAtThePageLeft()
    {
        QFETCH(QString, book);
        ReaderFixture f;
        TfrmReader *r = &f.start();
        QCOMPARE(resumeEntry(*r)->text(), QStringLiteral("R&esume Books"));
        QVERIFY(resumeEntry(*r)->isCheckable());
        resumeEntry(*r)->trigger();
        open(*r, path(book));
        r->navigation().ToolButton21Click();
        r->navigation().ToolButton21Click();
        open(*r, path("other"));
        QCOMPARE(r->book.FPageIndex, 0); // a book never read starts at its first page
        open(*r, path(book));
        QCOMPARE(r->book.FPageIndex, 2);
        QCOMPARE(r->lblPage->text(), QStringLiteral("Page 3/5"));

        // Closing keeps the place too, and the option stays ticked.
        r->navigation().ToolButton22Click();
        r = &restart(f, {path(book)});
        QVERIFY(resumeEntry(*r)->isChecked());
        QCOMPARE(r->book.FPageIndex, 4);
        QCOMPARE(r->lblPage->text(), QStringLiteral("Page 5/5"));
        QCOMPARE(shownName(*r), QStringLiteral("p5.jpg"));
    }

    void resumeOffOpensAtTheFirstPage()
    {
        ReaderFixture f;
        TfrmReader *r = &f.start({path("five")});
        r->navigation().ToolButton22Click();
        open(*r, path("other"));
        open(*r, path("five"));
        QCOMPARE(r->book.FPageIndex, 0);
        r->navigation().ToolButton22Click();
        r = &restart(f, {path("five")});
        QVERIFY(!resumeEntry(*r)->isChecked());
        QCOMPARE(r->book.FPageIndex, 0);
        QVERIFY(!QFileInfo::exists(f.stateDir() + "/VumoReader/places.json"));
        // Off keeps the settings file free of a "Reading" section.
        f.close();
        QVERIFY(!ReadAll(f.root.path() + "/config/VumoReader" + f.programDir() + "/vumo-reader.ini")
                     .contains("Reading"));
    }

    // The place is the page's name first, its index only when the name is gone.
    void placeFollowsThePage_data()
    {
        QTest::addColumn<int>("leftAt");
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("expected");
        QTest::newRow("new first page") << 2 << QStringList() << "p0.jpg"
                                        << "p3.jpg";
        QTest::newRow("page gone") << 2 << QStringList{"p3.jpg"} << ""
                                   << "p4.jpg";
        QTest::newRow("index past the end") << 4 << QStringList{"p4.jpg", "p5.jpg"} << ""
                                            << "p3.jpg";
    }
    void placeFollowsThePage()
    {
        QFETCH(int, leftAt);
        QFETCH(QStringList, removed);
        QFETCH(QString, added);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (int i = 1; i <= 5; ++i)
            QVERIFY(WriteJpeg(dir.filePath(QStringLiteral("p%1.jpg").arg(i)),
                              MakeTestPicture(30, 40, i)));
        ReaderFixture f;
        TfrmReader *r = &f.start();
        resumeEntry(*r)->trigger();
        open(*r, dir.path());
        r->navigation().imgPageClick(leftAt);   // as a thumbnail's double-click
        f.close();
        for (const QString &name : removed)
            QVERIFY(QFile::remove(dir.filePath(name)));
        if (!added.isEmpty())
            QVERIFY(WriteJpeg(dir.filePath(added), MakeTestPicture(30, 40, 9)));
        r = &restart(f, {dir.path()});
        QCOMPARE(shownName(*r), expected);
        QCOMPARE(
            r->lblPage->text(),
            QStringLiteral("Page %1/%2").arg(r->book.FPageIndex + 1).arg(r->book.FPages.count()));
    }

    // A places file edited by hand (or by another version) never takes the
    // reader outside the book.
    void handEditedPlaceStaysInTheBook_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<int>("expected");
        QTest::newRow("beyond the end") << QByteArray("99") << 4;
        QTest::newRow("negative") << QByteArray("-5") << 0;
        QTest::newRow("not a number") << QByteArray("\"ten\"") << 0;
    }
    void handEditedPlaceStaysInTheBook()
    {
        QFETCH(QByteArray, index);
        QFETCH(int, expected);
        ReaderFixture f;
        // The book's path as a JSON string, the index as written by hand.
        const QByteArray book = QJsonDocument(QJsonArray{path("five")})
                                    .toJson(QJsonDocument::Compact)
                                    .chopped(1)
                                    .mid(1);
        QVERIFY(WriteBytes(f.stateDir() + "/VumoReader/places.json",
                           "[{\"book\": " + book + ", \"page\": \"gone.jpg\", \"index\": " + index +
                               "}]"));
        TfrmReader &r = f.start();
        resumeEntry(r)->trigger();
        open(r, path("five"));
        QCOMPARE(r.book.FPageIndex, expected);
        // A file that is not a list at all is no place.
        QVERIFY(WriteBytes(f.stateDir() + "/VumoReader/places.json", "{broken"));
        r.navigation().ToolButton22Click();
        open(r, path("other"));
        open(r, path("five"));
        QCOMPARE(r.book.FPageIndex, 4);
    }

    // A bookmark's page wins over the place the book was left at.
    void bookmarkWinsOverResume()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        resumeEntry(r)->trigger();
        open(r, path("five.cbz"));
        r.navigation().ToolButton21Click();
        r.bookmarks().Add1Click(); // page 2
        r.navigation().ToolButton22Click();
        open(r, path("other"));
        r.bookmarks().OpenBookmark(BookmarkFolder(f.programDir() + "/vumo-reader") + "five.bmk");
        QCOMPARE(r.book.FPageIndex, 1);
        QCOMPARE(r.lblPage->text(), QStringLiteral("Page 2/5"));
    }

    // --- Recent books ---

    void recentBooksInTheOpenMenu()
    {
        ReaderFixture f;
        TfrmReader *r = &f.start();
        QCOMPARE(openMenu(*r), (QStringList{"&File", "&Directory"}));

        f.prompter.folderAnswers = {path("five"), path("other")};
        f.prompter.openFileAnswers = {path("five.cbz")};
        r->Directory1->trigger();
        r->File1->trigger();
        r->Directory1->trigger();
        QCOMPARE(openMenu(*r),
                 (QStringList{"&File", "&Directory", "-", "&1 other/", "&2 five.cbz", "&3 five/"}));
        QCOMPARE(openMenuEntry(*r, 4)->toolTip(), path("five.cbz"));

        // Each entry opens as its command would, without a dialog.
        openMenuEntry(*r, 5)->trigger();
        QVERIFY(r->book.FIsFolder);
        QCOMPARE(r->book.FBookFile, QStringLiteral("Directory"));
        QCOMPARE(r->windowTitle(), "Vumo - Reader (" + path("five") + ")");
        QCOMPARE(r->openCommands().lastOpened(), path("five"));
        QCOMPARE(openMenu(*r),
                 (QStringList{"&File", "&Directory", "-", "&1 five/", "&2 other/", "&3 five.cbz"}));
        openMenuEntry(*r, 5)->trigger();
        QVERIFY(!r->book.FIsFolder);
        QCOMPARE(r->book.FBookFile, path("five.cbz"));
        QCOMPARE(r->windowTitle(), QStringLiteral("Vumo - Reader (five.cbz)"));
        QCOMPARE(f.prompter.dialogStarts.size(), 3);

        // Kept for the next start; what is gone is left out.
        r = &restart(f);
        QCOMPARE(openMenu(*r),
                 (QStringList{"&File", "&Directory", "-", "&1 five.cbz", "&2 five/", "&3 other/"}));
        QVERIFY(QFile::copy(path("five.cbz"), path("gone.cbz")));
        open(*r, path("gone.cbz"));
        QVERIFY(QFile::remove(path("gone.cbz")));
        QCOMPARE(openMenu(*r),
                 (QStringList{"&File", "&Directory", "-", "&1 five.cbz", "&2 five/", "&3 other/"}));
        // A book that cannot be opened is no recent book.
        QVERIFY(WriteBytes(path("notes.txt"), "text"));
        open(*r, path("notes.txt"));
        QCOMPARE(openMenu(*r).size(), 6);
    }

    // A book whose open failed joins no recent books, and the boxes of its
    // open carry its name; once it failed, no book is open and they carry
    // the program's name alone.
    void failedBookIsNoRecentBook_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("failed");   // ended by an error, not a book without pages
        QTest::newRow("zip that is none") << "bad.cbz" << QByteArray("not a zip at all") << false;
        QTest::newRow("rar that is none") << "bad.cbr" << QByteArray("Rar!\x1a\x07\x00 broken") << false;
        QTest::newRow("7z that is none") << "bad.cb7" << QByteArray("7z\xbc\xaf\x27\x1c broken") << false;
        QTest::newRow("own kind that is none") << "bad.cbv" << QByteArray("\x01\x02 broken") << true;
    }
    void failedBookIsNoRecentBook()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, failed);
        QVERIFY(WriteBytes(path(name), bytes));
        ReaderFixture f;
        TfrmReader &r = f.start();
        open(r, path("five.cbz"));
        QCOMPARE(MessageBoxTitle(), QStringLiteral("five.cbz"));
        QStringList titles;
        f.prompter.onError = [&titles](const QString &) { titles << MessageBoxTitle(); };
        f.prompter.onMessage = f.prompter.onError;
        open(r, path(name));
        QCOMPARE(r.book.FPages.count(), 0);
        QCOMPARE(titles.size(), 1);
        QCOMPARE(titles.first(), name);
        QCOMPARE((failed ? f.prompter.errors : f.prompter.messages).size(), 1);
        QCOMPARE(openMenu(r), (QStringList{"&File", "&Directory", "-", "&1 five.cbz"}));
        // Still named in the caption, the book without pages names the boxes.
        QCOMPARE(MessageBoxTitle(), failed ? ProgramName() : name);
    }

    void recentBooksKeepTheLastTen()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        for (int i = 0; i < 12; ++i) {
            QVERIFY(QDir().mkpath(path(QStringLiteral("many/f%1").arg(i))));
            open(r, path(QStringLiteral("many/f%1").arg(i)));
        }
        const QStringList menu = openMenu(r);
        QCOMPARE(menu.size(), 3 + 10);
        QCOMPARE(menu.at(3), QStringLiteral("&1 f11/"));
        QCOMPARE(menu.last(), QStringLiteral("&0 f2/"));
    }
};

QTEST_MAIN(TestReadingAids)
#include "test_readingaids.moc"
