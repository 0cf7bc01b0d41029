// Opening ZIP and cabinet books on the real main window: pages and lists,
// captions and the application title, the status bar, the messages, a second
// open asked for from inside the first one's pump, and a worker that fails.
#include "core/base/apptitle.h"
#include "core/book/booksession.h"
#include "gui/viewer/pageview.h"
#include "gui/window/opencommands.h"
#include "support/archivewriters.h"
#include "support/bookshelf.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"
#include "support/workerrun.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>

namespace {
// Keeps every caption the window is given.
class CaptionRecorder : public QObject {
public:
    QStringList captions;
    // The widget is watched, not owned, and has to outlive any event passed on to this object.
    // Recording starts here, so captions set earlier are not in the list.
    explicit CaptionRecorder(QWidget *w) : m_w(w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Qt sends this event after the title has changed, so windowTitle() already gives the new
        // text. Returning false lets the window handle the event as usual.
        if (e->type() == QEvent::WindowTitleChange)
            captions << m_w->windowTitle();
        return false;
    }

private:
    QWidget *m_w;
};
}   // namespace

// Follows ZIP and cabinet books through the window and checks the page list, the workspace on
// disk, the captions and the messages once an open is over. Books come from m_books, which all
// tests share, and most tests open them in a ReaderFixture window whose prompter collects the
// messages. Several open two books in one window, because what the first leaves behind is part of
// what is tested. initTestCase must fill m_jpeg before a book with pictures is built.
class TestOpenZipCab : public QObject {
    Q_OBJECT
    BookShelf m_books;
    QByteArray m_jpeg[2];

    // A folder entry, two pages and a text file. ZIP books are unpacked flat, so the tests expect
    // p2.jpg and not Hero/p2.jpg, and the folder entry appears in no list.
    QList<ZipTestEntry> pages()
    {
        return {ZipTestEntry::folder("Hero/"), ZipTestEntry::file("Hero/p2.jpg", m_jpeg[0]),
                ZipTestEntry::file("Hero/p10.jpg", m_jpeg[1]), ZipTestEntry::file("Hero/notes.txt", "n")};
    }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        m_jpeg[0] = TestJpegBytes(1);
        m_jpeg[1] = TestJpegBytes(2);
    }
    void cleanup() { qunsetenv("VUMO_WORKER_TEST_HOOK"); }

    void commandLineOpen()
    {
        const QString book = m_books.zip("Hero 01.cbz", pages());
        ReaderFixture f;
        TfrmReader &r = f.start({book});
        const QString ws = r.book.FWorkDir;
        QCOMPARE(RelativePaths(r.book.FPages.items(), ws), (QStringList{"p10.jpg", "p2.jpg"}));
        // The extracted files keep the order of the archive and include notes.txt, while the pages
        // above are sorted as text, which puts p10 before p2.
        QCOMPARE(RelativePaths(r.book.FExtractedFiles, ws), (QStringList{"p2.jpg", "p10.jpg", "notes.txt"}));
        QCOMPARE(r.book.FLastIndex, 1);
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader (Hero 01.cbz)"));
        QCOMPARE(ApplicationTitle(), QString("Hero 01.cbz"));
        QVERIFY(!r.imgPage->picture().isNull());
        QVERIFY(r.sb->isHidden());
        QVERIFY(f.prompter.messages.isEmpty());
        QVERIFY(f.prompter.errors.isEmpty());
    }

    void fileCommandShowsProgressAndCaptions()
    {
        const QString first = m_books.zip("first.zip", {ZipTestEntry::file("old.jpg", m_jpeg[0])});
        const QString book = m_books.zip("Book.CBZ", pages());
        ReaderFixture f;
        TfrmReader &r = f.start({first});
        // Proves that the first book really was unpacked; otherwise its absence from the workspace
        // at the end would mean nothing. The file name is appended directly, so FWorkDir must end
        // with a separator.
        QVERIFY(QFile::exists(r.book.FWorkDir + "old.jpg"));
        // Created after the first book is open, so that only the captions of the second open are
        // recorded.
        CaptionRecorder captions(&r);
        QStringList status;
        bool statusShown = true;
        connect(r.sb, &QStatusBar::messageChanged, this, [&](const QString &text) {
            status << text;
            // One message shown while the bar is hidden turns the flag false for good. Empty texts
            // are skipped, because the last one comes from hiding the bar itself.
            if (!text.isEmpty())
                statusShown = statusShown && !r.sb->isHidden();
        });
        f.prompter.openFileAnswers = {book};
        r.openCommands().File1Click();
        QCOMPARE(captions.captions, (QStringList{"Vumo - Reader ( -- Loading -- )",
                                                 "Vumo - Reader ( ---Creating Thumbs --- )",
                                                 "Vumo - Reader (Book.CBZ)"}));
        // The end of the batch carries no name; hiding the bar clears it.
        QCOMPARE(status, (QStringList{"Extracting p2.jpg", "Extracting p10.jpg",
                                      "Extracting notes.txt", "Extracting ", ""}));
        QVERIFY(statusShown);
        QVERIFY(r.sb->isHidden());
        QCOMPARE(r.sb->currentMessage(), QString());
        QCOMPARE(ApplicationTitle(), QString("Book.CBZ"));
        // The first book's files went when the second was opened.
        QCOMPARE(Tree(r.book.FWorkDir), (QStringList{"notes.txt", "p10.jpg", "p2.jpg"}));
        QCOMPARE(r.book.FPages.count(), 2);
    }

    // A second open asked for while the first one pumps events runs after
    // it, and only its pages are in the lists.
    void secondOpenFromInsideThePump()
    {
        const QString first = m_books.zip("one.cbz", pages());
        const QString second =
            m_books.zip("two.cbz", {ZipTestEntry::file("x/only.jpg", m_jpeg[1])});
        ReaderFixture f;
        TfrmReader &r = f.start();
        bool asked = false;
        connect(r.sb, &QStatusBar::messageChanged, this, [&](const QString &text) {
            // The flag is set before OpenBook is called, since the second book sends "Extracting"
            // messages too and would otherwise ask for itself again.
            if (!asked && text.startsWith("Extracting")) {
                asked = true;
                r.opener().OpenBook(second);
                // The call above has only left a request, and the open still running is no longer
                // the current one. A failed check here leaves just the lambda, but the test is
                // still marked as failed.
                QVERIFY(!r.opener().isCurrentOpen());
            }
        });
        r.opener().OpenBook(first);
        QVERIFY(asked);
        QCOMPARE(RelativePaths(r.book.FPages.items(), r.book.FWorkDir), QStringList{"only.jpg"});
        QCOMPARE(RelativePaths(r.book.FExtractedFiles, r.book.FWorkDir), QStringList{"only.jpg"});
        QCOMPARE(Tree(r.book.FWorkDir), QStringList{"only.jpg"});
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader (two.cbz)"));
        QVERIFY(!r.opener().isOpening());
    }

    void messagesOfABrokenBook_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("messages");
        // The files expected in the workspace afterwards. A book without pictures still leaves its
        // notes.txt there, although it has no pages and causes no message.
        QTest::addColumn<QStringList>("workspace");
        QTest::newRow("not a zip") << QByteArray("plain text") << QStringList{"This archive is not a valid Zip archive"}
                                   << QStringList{};
        QTest::newRow("zero bytes") << QByteArray() << QStringList{"This archive is not a valid Zip archive"}
                                    << QStringList{};
        ZipTestEntry locked = ZipTestEntry::file("locked.jpg");
        // Bit 0 of the flags in a ZIP entry marks it as encrypted, so setting it is enough to have
        // the page left out.
        locked.flags = 1;
        QTest::newRow("encrypted pages") << MakeZip({locked})
            << QStringList{"This book holds pages that are encrypted. They were left out."} << QStringList{};
        QTest::newRow("no pictures") << MakeZip({ZipTestEntry::file("notes.txt", "n")}) << QStringList{}
                                     << QStringList{"notes.txt"};
    }
    void messagesOfABrokenBook()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, workspace);
        const QString good = m_books.zip("good.cbz", pages());
        const QString book = m_books.filePath("broken.cbz");
        QVERIFY(WriteBytes(book, bytes));
        ReaderFixture f;
        // A good book with two pages is opened first, so that anything of it that survives the
        // broken one can be noticed.
        TfrmReader &r = f.start({good});
        r.opener().OpenBook(book);
        QCOMPARE(f.prompter.messages, messages);
        QVERIFY(r.book.FPages.isEmpty());
        QCOMPARE(r.book.FLastIndex, -1);
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader (broken.cbz)"));
        QCOMPARE(Tree(r.book.FWorkDir), workspace);
        QVERIFY(r.ToolButton21->isEnabled());
        // No picture of the good book stays under the broken one's name; the
        // label keeps what it showed, and the status bar is empty and hidden.
        QVERIFY(r.imgPage->picture().isNull());
        QCOMPARE(r.lblPage->text(), QString("Page 1/2"));
        QVERIFY(r.sb->isHidden());
        QCOMPARE(r.sb->currentMessage(), QString());
    }

    void crashingWorkerLeavesTheReaderUp()
    {
        const QString book = m_books.zip("crash.cbz", pages());
        ReaderFixture f;
        f.workerProgram = StandInWorkerForTests();
        TfrmReader &r = f.start();
        // No book was given to start(), so the hook can still be set here, ahead of the first
        // open.
        qputenv("VUMO_WORKER_TEST_HOOK", "abort");
        r.opener().OpenBook(book);
        QCOMPARE(f.prompter.messages, QStringList{"Fatal Error in UnzDLL.DLL: abort exception"});
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader (crash.cbz)"));
        // With the hook gone the same window and the same worker program open the same book
        // properly, so a crash leaves nothing behind that blocks the next open.
        qunsetenv("VUMO_WORKER_TEST_HOOK");
        r.opener().OpenBook(book);
        QCOMPARE(r.book.FPages.count(), 2);
        QVERIFY(!r.imgPage->picture().isNull());
    }

    void missingWorkerProgram()
    {
        const QString book = m_books.zip("lone.cbz", pages());
        ReaderFixture f;
        // The window is built by hand instead of through start(), with a worker path where no file
        // exists. It is declared after the fixture and so destroyed before it, which matters
        // because it holds a pointer to the fixture's prompter.
        TfrmReader::Environment env;
        env.programFile = f.programDir() + "/vumo-reader";
        env.prompter = &f.prompter;
        env.tempFolder = f.tempDir();
        env.workerProgram = f.programDir() + "/no-such-worker";
        TfrmReader r(env);
        r.opener().OpenBook(book);
        QCOMPARE(f.prompter.messages, QStringList{"UNZDLL.DLL not found!"});
        QVERIFY(r.book.FPages.isEmpty());
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader (lone.cbz)"));
    }

    void cabinetBooks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("cbc") << "Book.cbc";
        QTest::newRow("cab") << "Book.CAB";
    }
    void cabinetBooks()
    {
        QFETCH(QString, name);
        const QString book = m_books.filePath(name);
        // b.png holds no picture and is still expected as a page, so pages are chosen by name and
        // not by content. The folder in pages\a.jpg is kept, with a forward slash, and c.txt is in
        // neither list.
        QVERIFY(WriteCab(book, {{"pages\\a.jpg", m_jpeg[0]}, {"b.png", "not really"}, {"c.txt", "t"}}));
        ReaderFixture f;
        TfrmReader &r = f.start({book});
        QCOMPARE(RelativePaths(r.book.FPages.items(), r.book.FWorkDir), (QStringList{"b.png", "pages/a.jpg"}));
        QCOMPARE(r.book.FExtractedFiles, r.book.FPages.items());
        QCOMPARE(r.windowTitle(), "Vumo - Reader (" + name + ")");
    }

    void failedCabinet()
    {
        const QString book = m_books.filePath("set.cbc");
        QByteArray bytes = MakeCab({{"a.jpg", m_jpeg[0]}, {"b.jpg", QByteArray(100000, 'b')}});
        // The second file alone holds 100000 bytes, so taking 40000 off the end stays within its
        // data and leaves a.jpg whole. Even so the book ends with no pages and no message.
        bytes.truncate(bytes.size() - 40000);   // the second file's data is cut off
        QVERIFY(WriteBytes(book, bytes));
        ReaderFixture f;
        TfrmReader &r = f.start({book});
        QVERIFY(f.prompter.messages.isEmpty());
        QVERIFY(r.book.FPages.isEmpty());
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader (set.cbc)"));
        // What it wrote goes with the next book.
        const QString next = m_books.zip("next.cbz", {ZipTestEntry::file("n.jpg", m_jpeg[1])});
        r.opener().OpenBook(next);
        QCOMPARE(Tree(r.book.FWorkDir), QStringList{"n.jpg"});
    }
};

QTEST_MAIN(TestOpenZipCab)
#include "test_open_zipcab.moc"
