/*
 * Tests bookmarks from both ends: what is written when a page is bookmarked, and where the reader
 * lands when a bookmark is opened. The books are written once for the whole class, while each test
 * starts its own reader with an empty bookmark folder. A bookmark stores the book's path, a
 * zero-based page index and the page's name; on opening, the name decides and the index serves
 * when no page has that name. Menu entries are rebuilt when the popup opens, so the tests trigger
 * that before reading them, and bookmarks start at position 3, after Add, Delete and the
 * separator.
 */
#include "core/aids/bookmarkfile.h"
#include "core/book/booksession.h"
#include "gui/aids/bookmarkmenu.h"
#include "gui/aids/tfrmselect.h"
#include "gui/present/presentation.h"
#include "gui/present/readingmenu.h"
#include "support/archivewriters.h"
#include "support/fixtures.h"
#include "support/modalanswer.h"
#include "support/ownformat_writers.h"
#include "support/readerfixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Goes by the page list and the current index, not by the picture on screen, so it also answers
// right after a test has set FPageIndex itself. The index must lie inside the list.
QString ShownName(const TfrmReader &r)
{
    return QFileInfo(r.book.FPages.at(r.book.FPageIndex)).fileName();
}

QStringList Captions(const QMenu *menu)
{
    QStringList out;
    for (const QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

} // namespace

// Bookmarks on the real main window: the menu, adding, and opening them.
class TestBookmarks : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_books;
    QString m_hero;       // a three-page book
    QString m_hero2;      // another book of the same name in another folder
    QString m_twelve;     // pages 1.jpg to 12.jpg, whose order the number order changes
    QString m_chapters;   // pages in folders inside the book

    static QString bmk(ReaderFixture &f, const QString &name)
    {
        return BookmarkFolder(f.reader->environment().programFile) + name;
    }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        m_hero = m_books.path() + "/comics/Hero 01.cbv";
        // A book is just its records one after another; each takes a folder, a file name and the
        // picture's bytes.
        QVERIFY(WriteBytes(m_hero, CbvRecord("", "p1.jpg", TestJpegBytes(1))
                                       + CbvRecord("", "p2.jpg", TestJpegBytes(2))
                                       + CbvRecord("", "p3.jpg", TestJpegBytes(3))));
        m_hero2 = m_books.path() + "/other/Hero 01.cbv";
        QVERIFY(WriteBytes(m_hero2, CbvRecord("", "only.jpg", TestJpegBytes(4))));
        QVERIFY(WriteJpeg(m_books.path() + "/folder/a.jpg", MakeTestPicture(30, 40)));
        QList<ZipTestEntry> twelve;
        // The names carry no leading zeros, so the orders differ: sorted as text, 10.jpg comes
        // right after 1.jpg, while by number it is tenth.
        for (int i = 1; i <= 12; ++i)
            twelve << ZipTestEntry::file(QByteArray::number(i) + ".jpg", TestJpegBytes(i));
        m_twelve = m_books.path() + "/comics/Twelve.cbz";
        QVERIFY(WriteZip(m_twelve, twelve));
        m_chapters = m_books.path() + "/comics/Chapters.cbv";
        // Two pages share the file name p1.jpg, so only the path inside the book tells them apart.
        QVERIFY(WriteBytes(m_chapters, CbvRecord("", "cover.jpg", TestJpegBytes(1))
                                           + CbvRecord("vol 1", "p1.jpg", TestJpegBytes(2))
                                           + CbvRecord("vol 2", "p1.jpg", TestJpegBytes(3))));
    }

    void menuListsTheFolderAtEveryOpening()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        BookmarkMenu &m = r.bookmarks();
        m.popBookmarksPopup();
        QCOMPARE(Captions(m.popBookmarks), QStringList({"Add", "Delete", "-"}));

        // Two of these must not appear: notes.txt has another extension and inner.bmk lies in a
        // subfolder. "a.b.bmk" shows that only the last extension is cut off.
        for (const char *name : {"Zed.bmk", "hero 01.bmk", "a.b.bmk", "Tom & Jerry.bmk", "notes.txt",
                                 "sub/inner.bmk"})
            QVERIFY(WriteBytes(bmk(f, name), "x"));
        // Opening the menu from its button rebuilds it.
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        // No direct call to the popup handler here, so the entries checked below can come only
        // from the button's own route.
        r.ToolButton9->click();
        QTRY_VERIFY(m.popBookmarks->isVisible());
        const QPoint below = r.mapToGlobal(r.ToolButton9->mapTo(&r, QPoint(0, 32)));
        QCOMPARE(m.popBookmarks->pos(), below);
        m.popBookmarks->hide();
        // The order ignores case, or Tom and Zed would come before "a.b". The ampersand is doubled
        // because a single one in a menu text marks an access key.
        QCOMPARE(Captions(m.popBookmarks),
                 QStringList({"Add", "Delete", "-", "a.b", "hero 01", "Tom && Jerry", "Zed"}));
        const QList<QAction *> entries = m.popBookmarks->actions().mid(3);
        // The caption has lost the extension and may have a doubled ampersand, so the full path
        // travels in the entry's data. Entries and FBookmarkFiles must stay in the same order.
        for (int k = 0; k < entries.size(); ++k) {
            QCOMPARE(entries[k]->toolTip(), m.FBookmarkFiles[k]);
            QCOMPARE(entries[k]->data().toString(), m.FBookmarkFiles[k]);
        }
        QCOMPARE(m.FBookmarkFiles.first(), bmk(f, "a.b.bmk"));

        QVERIFY(QFile::remove(bmk(f, "Zed.bmk")));
        m.popBookmarksPopup();
        QCOMPARE(Captions(m.popBookmarks).size(), 6);
    }

    void addWritesThePageShown()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        BookmarkMenu &m = r.bookmarks();
        // No book yet: nothing written.
        m.Add1Click();
        QVERIFY(QDir(bmk(f, "")).isEmpty());

        r.opener().OpenBook(m_hero);
        QCOMPARE(r.book.FPages.count(), 3);
        // Set directly, without displaying the page: Add takes the page from this index.
        r.book.FPageIndex = 2;
        m.popBookmarksPopup();
        m.popBookmarks->actions().at(0)->trigger();   // "Add"
        // Compares the file byte for byte, with its CRLF line ends. Index counts from 0, so the
        // third page is stored as 2.
        QCOMPARE(ReadAll(bmk(f, "Hero 01.bmk")),
                 QByteArray("[BookMark]\r\nFilename=" + QFile::encodeName(m_hero)
                            + "\r\nIndex=2\r\nPage=p3.jpg\r\n"));
        m.popBookmarksPopup();
        QCOMPARE(m.popBookmarks->actions().at(3)->text(), QStringLiteral("Hero 01"));

        // Another book of the same name takes the same file over.
        r.opener().OpenBook(m_hero2);
        // The file for the first book is still there. The prompter is left at its default answer,
        // which lets the replacement through.
        m.Add1Click();
        QCOMPARE(ReadAll(bmk(f, "Hero 01.bmk")),
                 QByteArray("[BookMark]\r\nFilename=" + QFile::encodeName(m_hero2)
                            + "\r\nIndex=0\r\nPage=only.jpg\r\n"));

        // A folder opened as the book is never bookmarked.
        QVERIFY(QFile::remove(bmk(f, "Hero 01.bmk")));
        r.opener().OpenFolder(m_books.path() + "/folder");
        QVERIFY(r.book.FIsFolder);
        m.Add1Click();
        // The old bookmark was removed first, so an empty folder proves that this click wrote
        // nothing.
        QVERIFY(QDir(bmk(f, "")).isEmpty());
        QVERIFY(f.prompter.errors.isEmpty());
    }

    // One bookmark per book name: taking over another book file's bookmark
    // of that name is asked first, the same book's is moved silently, and a
    // folder says why it has none.
    void addAsksBeforeTakingAnotherBooksBookmark()
    {
        QTemporaryDir dir;
        QList<ZipTestEntry> pages;
        for (int i = 1; i <= 8; ++i)
            pages << ZipTestEntry::file("p" + QByteArray::number(i) + ".jpg", TestJpegBytes(i));
        const QString cbz = dir.path() + "/a/basic.cbz";
        QVERIFY(WriteZip(cbz, pages));
        // Folder and extension are not part of a bookmark's name, so this book and basic.cbz both
        // lead to basic.bmk.
        const QString cbv = dir.path() + "/b/basic.cbv";
        QVERIFY(WriteBytes(cbv, CbvRecord("", "only.jpg", TestJpegBytes(9))));
        ReaderFixture f;
        TfrmReader &r = f.start();
        BookmarkMenu &m = r.bookmarks();
        r.opener().OpenBook(cbz);
        r.book.FPageIndex = 6;
        m.Add1Click();
        r.book.FPageIndex = 7;
        m.Add1Click();   // the same book: moved without a word
        QVERIFY(f.prompter.questions.isEmpty());
        QCOMPARE(ReadBookmark(bmk(f, "basic.bmk")).Index, 7);
        // Moves the bookmark back to index 6, which the question below names as page 7, since it
        // counts pages from 1.
        r.book.FPageIndex = 6;
        m.Add1Click();

        r.opener().OpenBook(cbv);
        const QByteArray before = ReadAll(bmk(f, "basic.bmk"));
        f.prompter.answerOkCancel = [](const QString &) { return false; };
        m.Add1Click();
        const QString asked = "The bookmark basic points to basic.cbz, page 7. Replace it?";
        QCOMPARE(f.prompter.questions, QStringList{asked});
        // Refusing must leave the other book's bookmark exactly as it was.
        QCOMPARE(ReadAll(bmk(f, "basic.bmk")), before);
        f.prompter.answerOkCancel = [](const QString &) { return true; };
        m.Add1Click();
        QCOMPARE(f.prompter.questions, (QStringList{asked, asked}));
        QCOMPARE(ReadBookmark(bmk(f, "basic.bmk")).Filename, cbv);
        // The bookmark now points to this book, so the number of questions stays at 2.
        m.Add1Click();   // now its own
        QCOMPARE(f.prompter.questions.size(), 2);

        // A folder of pictures cannot be bookmarked, and the user is told so.
        r.opener().OpenFolder(m_books.path() + "/folder");
        QVERIFY(f.prompter.messages.isEmpty());
        m.Add1Click();
        QCOMPARE(f.prompter.messages, QStringList{BookmarkMenu::FolderNotBookmarked});
        QCOMPARE(ReadBookmark(bmk(f, "basic.bmk")).Filename, cbv);
        QVERIFY(f.prompter.errors.isEmpty());
    }

    void programFolderIsNeverWrittenAndStillRead()
    {
        ReaderFixture f;
        // Bookmarks an earlier copy kept beside the program are still listed.
        const QString beside = f.programDir() + "/BMK/";
        // Has no Page line, so opening it has to rely on the index alone.
        QVERIFY(WriteBytes(beside + "Old.bmk", "[BookMark]\r\nFilename=" + QFile::encodeName(m_hero)
                                                   + "\r\nIndex=1\r\n"));
        TfrmReader &r = f.start();
        QVERIFY(bmk(f, "").startsWith(f.dataDir() + "/VumoReader/"));
        BookmarkMenu &m = r.bookmarks();
        r.opener().OpenBook(m_hero2);
        m.Add1Click();
        QVERIFY(QFile::exists(bmk(f, "Hero 01.bmk")));
        QCOMPARE(QDir(beside).entryList(QDir::Files), QStringList("Old.bmk"));
        m.popBookmarksPopup();
        // Bookmarks from both folders appear as one sorted list, with no sign of where each comes
        // from.
        QCOMPARE(Captions(m.popBookmarks), QStringList({"Add", "Delete", "-", "Hero 01", "Old"}));
        // Position 4 is Old, after the three fixed items and Hero 01. Its index 1 is the second
        // page, hence "Page 2/3" below.
        m.popBookmarks->actions().at(4)->trigger();
        QCOMPARE(r.book.FBookFile, m_hero);
        QCOMPARE(r.book.FPageIndex, 1);
        QCOMPARE(r.lblPage->text(), QStringLiteral("Page 2/3"));
    }

    void keysBookmarkAndClose_data()
    {
        QTest::addColumn<int>("closeKey");
        QTest::newRow("Ctrl+W") << int(Qt::Key_W);
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q);
    }
    void keysBookmarkAndClose()
    {
        QFETCH(int, closeKey);
        ReaderFixture f;
        TfrmReader &r = f.start({m_hero});
        r.show();
        // Shortcuts are delivered only to the active window, so being visible is not enough for
        // the key presses below.
        QVERIFY(QTest::qWaitForWindowActive(&r));
        QTest::keyClick(&r, Qt::Key_Right);
        QTest::keyClick(&r, Qt::Key_B, Qt::ControlModifier);
        // The Right key moved from index 0 to 1 before Ctrl+B, so the stored index shows that the
        // bookmark follows the current page.
        QCOMPARE(ReadBookmark(bmk(f, "Hero 01.bmk")).Index, 1);
        QTest::keyClick(&r, Qt::Key(closeKey), Qt::ControlModifier);
        QTRY_VERIFY(!r.isVisible());
        QVERIFY(QDir(f.tempDir()).isEmpty());   // closed as the Close button does
    }

    void addReportsAnUnwritableFile()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        r.opener().OpenBook(m_hero);
        // The bookmark folder is gone and a file stands in its place.
        const QString folder = bmk(f, "");
        QVERIFY(QDir(folder).removeRecursively());
        // The folder path ends in a slash, which is cut off to name a file. With a file in its
        // place, writing inside fails for any user, which removed permissions would not ensure for
        // root.
        QVERIFY(WriteBytes(folder.chopped(1), "not a folder"));
        r.bookmarks().Add1Click();
        QCOMPARE(f.prompter.errors,
                 QStringList(QStringLiteral("Unable to write to ") + folder + "Hero 01.bmk"));
    }

    void openGoesToTheStoredPage_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<int>("page");
        // The book has three pages, so valid indexes run from 0 to 2. Both "0x" and "$" introduce
        // hexadecimal numbers, and text that is no number counts as 0.
        QTest::newRow("decimal") << QByteArray("1") << 1;
        QTest::newRow("0x") << QByteArray("0x2") << 2;
        QTest::newRow("$") << QByteArray("$1") << 1;
        QTest::newRow("not a number") << QByteArray("ten") << 0;
        // Out of the book: brought to its nearest page.
        QTest::newRow("past the end") << QByteArray("99") << 2;
        QTest::newRow("negative") << QByteArray("-5") << 0;
    }
    void openGoesToTheStoredPage()
    {
        QFETCH(QByteArray, index);
        QFETCH(int, page);
        ReaderFixture f;
        TfrmReader &r = f.start();
        // Written by hand, with names in other cases.
        QVERIFY(WriteBytes(bmk(f, "mine.bmk"),
                           "[bookmark]\r\nFILENAME=" + QFile::encodeName(m_hero) + "\r\nindex=" + index + "\r\n"));
        BookmarkMenu &m = r.bookmarks();
        m.popBookmarksPopup();
        QCOMPARE(m.popBookmarks->actions().size(), 4);
        // Without a Page line the index decides. For "99" it is brought down to 2, and the label
        // then reads "Page 3/3".
        m.popBookmarks->actions().at(3)->trigger();
        QCOMPARE(r.book.FBookFile, m_hero);
        QCOMPARE(r.book.FPageIndex, page);
        QCOMPARE(r.lblPage->text(), QStringLiteral("Page %1/3").arg(page + 1));
        QCOMPARE(r.windowTitle(), QStringLiteral("Vumo - Reader (Hero 01.cbv)"));
        QVERIFY(f.prompter.messages.isEmpty());
        QVERIFY(f.prompter.errors.isEmpty());
    }

    // A bookmark made under one page order opens the same page under the
    // other: the page's name finds it, not its place in the list.
    void openFindsThePageInTheOtherOrder_data()
    {
        QTest::addColumn<bool>("numberOrderWhenAdded");
        QTest::newRow("made in the plain order") << false;
        QTest::newRow("made in number order") << true;
    }
    void openFindsThePageInTheOtherOrder()
    {
        QFETCH(bool, numberOrderWhenAdded);
        ReaderFixture f;
        TfrmReader &r = f.start();
        // This action toggles the order, so one trigger before adding and one after it cover both
        // directions.
        QAction *numberOrder = r.presentation().reading().action(ReadingOption::NumberOrder);
        if (numberOrderWhenAdded)
            numberOrder->trigger();
        r.opener().OpenBook(m_twelve);
        QCOMPARE(r.book.FPages.count(), 12);
        // Page 10.jpg: the 10th in number order, the 2nd in the plain order.
        const int before = numberOrderWhenAdded ? 9 : 1, after = numberOrderWhenAdded ? 1 : 9;
        r.book.FPageIndex = before;
        QCOMPARE(ShownName(r), QStringLiteral("10.jpg"));
        r.bookmarks().Add1Click();
        const Bookmark mark = ReadBookmark(bmk(f, "Twelve.bmk"));
        QCOMPARE(mark.Index, before);
        QCOMPARE(mark.Page, QStringLiteral("10.jpg"));

        numberOrder->trigger();
        QCOMPARE(numberOrder->isChecked(), !numberOrderWhenAdded);
        // Opens another book in between, so that the bookmark has to load Twelve again and list
        // its pages in the new order.
        r.opener().OpenBook(m_hero);
        r.bookmarks().popBookmarksPopup();
        r.bookmarks().popBookmarks->actions().at(3)->trigger();
        QCOMPARE(r.book.FBookFile, m_twelve);
        // Following the index alone would miss. Made in the plain order, it is 1, which is 2.jpg
        // in number order; made in number order, it is 9, which is 7.jpg in the plain order.
        QCOMPARE(r.book.FPageIndex, after);
        QCOMPARE(ShownName(r), QStringLiteral("10.jpg"));
        QCOMPARE(r.lblPage->text(), QStringLiteral("Page %1/12").arg(after + 1));
        QVERIFY(f.prompter.messages.isEmpty());
        QVERIFY(f.prompter.errors.isEmpty());
    }

    // The page's name is its path inside the book, so pages of the same
    // file name in other folders are told apart; a name the book no longer
    // has leaves the index to find the page, as for older bookmark files.
    void openGoesToTheNamedPage_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<QString>("shown");   // the page shown, inside the book
        // The pages are cover.jpg at 0, "vol 1/p1.jpg" at 1 and "vol 2/p1.jpg" at 2. Index 0 would
        // show the cover, so landing on the last page proves that the name wins.
        QTest::newRow("named, index elsewhere") << QByteArray("vol 2/p1.jpg") << QByteArray("0") << "vol 2/p1.jpg";
        QTest::newRow("named, index past the end") << QByteArray("vol 1/p1.jpg") << QByteArray("7") << "vol 1/p1.jpg";
        QTest::newRow("name gone") << QByteArray("vol 3/p1.jpg") << QByteArray("1") << "vol 1/p1.jpg";
        // A bare file name is not matched against pages in folders, since it would fit two of
        // them; index 2 decides.
        QTest::newRow("name without its folder") << QByteArray("p1.jpg") << QByteArray("2") << "vol 2/p1.jpg";
        // Key names in the file may be in any case, but the page's name must match exactly. Here
        // it does not, so index 0 leads to the cover.
        QTest::newRow("name in other letters") << QByteArray("VOL 2/P1.JPG") << QByteArray("0") << "cover.jpg";
        QTest::newRow("empty name") << QByteArray("") << QByteArray("2") << "vol 2/p1.jpg";
    }
    void openGoesToTheNamedPage()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, index);
        QFETCH(QString, shown);
        ReaderFixture f;
        TfrmReader &r = f.start();
        QVERIFY(WriteBytes(bmk(f, "mine.bmk"), "[bookmark]\r\nfilename=" + QFile::encodeName(m_chapters)
                                                   + "\r\nindex=" + index + "\r\nPAGE=" + page + "\r\n"));
        r.bookmarks().OpenBookmark(bmk(f, "mine.bmk"));
        QCOMPARE(r.book.FBookFile, m_chapters);
        // Pages are listed as files under the working folder; taking that folder off leaves the
        // path inside the book, which is the form a bookmark stores.
        QCOMPARE(PageNames(r.book.FPages, r.book.FWorkDir),
                 QStringList({"cover.jpg", "vol 1/p1.jpg", "vol 2/p1.jpg"}));
        QCOMPARE(PageName(r.book.FPages.at(r.book.FPageIndex), r.book.FWorkDir), shown);
        QCOMPARE(r.lblPage->text(), QStringLiteral("Page %1/3").arg(r.book.FPageIndex + 1));

        // Adding it again stores the name with its folder.
        r.bookmarks().Add1Click();
        // The new bookmark takes the book's name and not that of mine.bmk. It holds the page
        // actually shown, even when the old name matched nothing.
        QCOMPARE(ReadBookmark(bmk(f, "Chapters.bmk")).Page, shown);
    }

    void openChosenDuringAnotherOpenLandsOnItsPage()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        QVERIFY(WriteBytes(bmk(f, "mine.bmk"),
                           "[BookMark]\r\nFilename=" + QFile::encodeName(m_hero) + "\r\nIndex=2\r\n"));
        // The bookmark is chosen while the other book is still being opened.
        QTimer::singleShot(0, &r, [&] { r.bookmarks().OpenBookmark(bmk(f, "mine.bmk")); });
        // The timer can fire only while events are being processed, so the bookmark is opened from
        // within this call. The later choice has to win, with its own book and page.
        r.opener().OpenBook(m_hero2);
        QCOMPARE(r.book.FBookFile, m_hero);
        QCOMPARE(r.lblPage->text(), QString("Page 3/3"));
    }

    void openWithoutItsBook_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("book deleted") << QByteArray("[BookMark]\r\nFilename=/no/such/book.cbz\r\nIndex=1\r\n");
        // The path exists but is a folder, so a check for mere existence would not be enough.
        QTest::newRow("names a folder") << QByteArray("[BookMark]\r\nFilename=" + QFile::encodeName(QDir::tempPath()) + "\r\n");
        // The path stands outside any section and so is not found; the file counts as naming no
        // book.
        QTest::newRow("no section") << QByteArray("Filename=/x.cbz\r\n");
        QTest::newRow("empty") << QByteArray();
    }
    void openWithoutItsBook()
    {
        QFETCH(QByteArray, content);
        ReaderFixture f;
        TfrmReader &r = f.start();
        r.opener().OpenBook(m_hero);
        // Away from the first page, so that a book opened again from its start would not pass for
        // one left alone.
        r.book.FPageIndex = 1;
        QVERIFY(WriteBytes(bmk(f, "stale.bmk"), content));
        r.bookmarks().OpenBookmark(bmk(f, "stale.bmk"));
        // All four cases give the same message, and the book already open keeps its file, page and
        // page list.
        QCOMPARE(f.prompter.messages, QStringList("Bookmark references a file that no longer exists"));
        QCOMPARE(r.book.FBookFile, m_hero);
        QCOMPARE(r.book.FPageIndex, 1);
        QCOMPARE(r.book.FPages.count(), 3);
    }

    void deleteShowsTheDialog()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        QVERIFY(WriteBytes(bmk(f, "One.bmk"), "x"));
        QStringList listed;
        bool modal = false;
        AnswerModal<TfrmSelect>([&](TfrmSelect *dlg) {
            // Must be read while the dialog is open, since it no longer exists once the handler
            // has returned.
            modal = dlg->isModal() && dlg->parentWidget() == &r;
            for (int i = 0; i < dlg->lbBooks->count(); ++i)
                listed << dlg->lbBooks->item(i)->text();
            dlg->Button2->click();
        });
        r.bookmarks().popBookmarksPopup();
        r.bookmarks().popBookmarks->actions().at(1)->trigger();   // "Delete"
        QVERIFY(modal);
        QCOMPARE(listed, QStringList("One"));
        QVERIFY(QFile::exists(bmk(f, "One.bmk")));
        // The dialog is a child of the window, so one that was merely closed would remain until
        // the reader ends, and one more would be added at each use.
        QVERIFY(r.findChildren<TfrmSelect *>().isEmpty());
    }
};

QTEST_MAIN(TestBookmarks)
#include "test_bookmarks.moc"
