/*
 * Goes past the last or first page of a book and checks which book, page and status text the
 * window shows after each press. The shelf built once holds two page folders, a book file and a
 * text file, and each case starts from one of these books. In the table-driven case press gives
 * the page command by the input under test and bookName tells which book is open, so that the
 * state after the first press can be set against the state after the second. The other cases cover
 * an offer that is withdrawn, the option left off and the option kept over a restart.
 */
#include "core/base/readingsettings.h"
#include "core/book/booksession.h"
#include "gui/viewer/navigation.h"
#include "gui/viewer/pageview.h"
#include "support/archivewriters.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"
#include "support/readingsteps.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>

// Next Book at the End on the real main window: the next-page command on
// the last page offers the next book of the folder, the same command again
// opens it; back on the first page likewise with the previous book.
class TestNextBook : public QObject {
    Q_OBJECT
private:
    QTemporaryDir shelf;
    QString at(const QString &name) const { return shelf.path() + "/" + name; }

    // The page command as the user gives it.
    static void press(TfrmReader &r, const QString &input, bool forward)
    {
        // An input not named here ends in the button branch, and so does a backward double-click,
        // since a double-click goes forward only.
        if (input == "key")
            QTest::keyClick(&r, forward ? Qt::Key_Right : Qt::Key_Left);
        else if (input == "page key")
            QTest::keyClick(&r, forward ? Qt::Key_PageDown : Qt::Key_PageUp);
        else if (input == "space")
            QTest::keyClick(&r, Qt::Key_Space, forward ? Qt::NoModifier : Qt::ShiftModifier);
        else if (input == "double-click" && forward)
            QTest::mouseDClick(r.imgPage, Qt::LeftButton, {}, QPoint(5, 5));
        else
            (forward ? r.ToolButton21 : r.ToolButton20)->click();
    }
    // For an opened folder FBookFile holds no path, so the name is taken from the folder of the
    // first page. That branch needs at least one page.
    static QString bookName(TfrmReader &r)
    {
        const QString path =
            r.book.FIsFolder ? QFileInfo(r.book.FPages.at(0)).absolutePath() : r.book.FBookFile;
        return QFileInfo(path).fileName();
    }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        // The expected order on the shelf is book 1, book 2.cbz, book 10. Plain text order would
        // put book 10 before book 2.cbz, so the rows below also check that neighbours are found by
        // number.
        MakePageFolder(at("book 1"), 2);
        QVERIFY(WriteZip(at("book 2.cbz"), {ZipTestEntry::file("p1.jpg", TestJpegBytes(1)),
                                            ZipTestEntry::file("p2.jpg", TestJpegBytes(2))}));
        MakePageFolder(at("book 10"), 3);
        // Sorts after the books but must not be offered: the row for no next book expects book 10
        // to be the end of the folder.
        QVERIFY(WriteBytes(at("notes.txt"), "not a book"));
    }

    void readsOnPastTheEnd_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("offer");
        QTest::addColumn<QString>("opened"); // "" when nothing opens
        const QString next = "Last page. Next: book 2.cbz";
        for (const char *input : {"key", "page key", "space", "double-click", "button"})
            QTest::addRow("next, %s", input) << input << "book 1" << true << next << "book 2.cbz";
        const QString back = "First page. Previous: book 2.cbz";
        // There is no double-click row here, because press would turn it into the button and
        // repeat that row.
        for (const char *input : {"key", "page key", "space", "button"})
            QTest::addRow("previous, %s", input)
                << input << "book 10" << false << back << "book 2.cbz";
        // Covers the step from a book file to a folder; the rows above go from a folder to a book
        // file.
        QTest::newRow("book file to folder") << "key"
                                             << "book 2.cbz" << true << "Last page. Next: book 10"
                                             << "book 10";
        QTest::newRow("no next book")
            << "key"
            << "book 10" << true << "Last page. No next book in this folder."
            << "";
        QTest::newRow("no previous book")
            << "key"
            << "book 1" << false << "First page. No previous book in this folder."
            << "";
    }
    void readsOnPastTheEnd()
    {
        QFETCH(QString, input);
        QFETCH(QString, from);
        QFETCH(bool, forward);
        QFETCH(QString, offer);
        QFETCH(QString, opened);
        ReaderFixture f;
        TfrmReader &r = ShownReader(f, at(from));
        QVERIFY(QTest::qWaitForWindowActive(&r));
        TurnReadingOn(r, ReadingOption::NextBook);
        // Forward rows have to be on the last page first. Backward rows already are where they
        // need to be, as a book opens at its first page.
        if (forward)
            r.navigation().ToolButton22Click();
        // Going forward this is the last index, 1 for the two pages of book 1; going back it is 0.
        const int page = r.book.FPageIndex;

        // The first press may only make the offer: the status bar shows it, while book and page
        // stay.
        press(r, input, forward);
        QCOMPARE(r.sb->currentMessage(), offer);
        QVERIFY(r.sb->isVisible());
        QCOMPARE(bookName(r), from);
        QCOMPARE(r.book.FPageIndex, page);

        press(r, input, forward);
        // With no neighbour the second press leaves the same book and the same message, and there
        // is no opening to wait for.
        if (opened.isEmpty()) {
            QCOMPARE(bookName(r), from);
            QCOMPARE(r.sb->currentMessage(), offer);
            return;
        }
        // The other book may still be loading when the press returns, so its name and then the end
        // of the opening are waited for before the page and the status bar are checked.
        QTRY_COMPARE(bookName(r), opened);
        QTRY_VERIFY(!r.opener().isOpening());
        // The book opens at its first page in both directions: going back from book 10 shows the
        // first page of book 2.cbz, not its last.
        QCOMPARE(r.book.FPageIndex, 0);
        QVERIFY(!r.sb->isVisible());
        QVERIFY(f.prompter.messages.isEmpty());
    }

    // Turning a page withdraws the offer: the next press at the end offers
    // again rather than opening.
    void pageTurnWithdrawsTheOffer()
    {
        ReaderFixture f;
        TfrmReader &r = ShownReader(f, at("book 1"));
        TurnReadingOn(r, ReadingOption::NextBook);
        r.navigation().ToolButton22Click();
        // Already on the last page, so this makes the offer and brings up the status bar.
        r.navigation().ToolButton21Click();
        QVERIFY(r.sb->isVisible());
        r.navigation().ToolButton20Click();
        QCOMPARE(r.book.FPageIndex, 0);
        QVERIFY(!r.sb->isVisible());
        QCOMPARE(r.sb->currentMessage(), QString());
        // The first call turns from index 0 to 1, the last page, and the second meets the end. Had
        // the old offer still held, the second call would have opened book 2.cbz.
        r.navigation().ToolButton21Click();
        r.navigation().ToolButton21Click();
        QCOMPARE(r.sb->currentMessage(), QString("Last page. Next: book 2.cbz"));
        QCOMPARE(bookName(r), QString("book 1"));
        // Turned off, the offer goes and the end is the end again.
        ReadingTick(r, ReadingOption::NextBook)->trigger();
        QVERIFY(!r.sb->isVisible());
        r.navigation().ToolButton21Click();
        r.navigation().ToolButton21Click();
        QCOMPARE(bookName(r), QString("book 1"));
        QCOMPARE(r.book.FPageIndex, 1);
    }

    // Off (the default), the ends of a book stay where they are and the
    // status bar says nothing.
    void offByDefault()
    {
        ReaderFixture f;
        TfrmReader &r = ShownReader(f, at("book 1"));
        QVERIFY(!ReadingTick(r, ReadingOption::NextBook)->isChecked());
        r.navigation().ToolButton22Click();
        // Two presses are needed, because with the option on the first would only offer and the
        // second would open.
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(&r, Qt::Key_Right);
        QCOMPARE(r.book.FPageIndex, 1);
        QCOMPARE(bookName(r), QString("book 1"));
        QVERIFY(!r.sb->isVisible());
    }

    void keptAcrossRestart()
    {
        ReaderFixture f;
        TfrmReader *r = &f.start({at("book 1")});
        TurnReadingOn(*r, ReadingOption::NextBook);
        // The window is closed and destroyed while the fixture lives on, so the second start finds
        // what the first one stored. Between the reset and the new assignment r points to a window
        // that is gone.
        f.close();
        f.reader.reset();
        r = &f.start({at("book 1")});
        QVERIFY(ReadingTick(*r, ReadingOption::NextBook)->isChecked());
        r->navigation().ToolButton22Click();
        r->navigation().ToolButton21Click();
        QCOMPARE(r->sb->currentMessage(), QString("Last page. Next: book 2.cbz"));
    }
};

QTEST_MAIN(TestNextBook)
#include "test_nextbook.moc"
