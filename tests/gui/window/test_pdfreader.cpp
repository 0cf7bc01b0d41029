// PDF books in the reader's window: given on the command line the first page
// is on screen; a protected book asks for its password in a dialog of the
// window, and Cancel ends the open with a clear text, the shown book kept.
#include "core/book/booksession.h"
#include "core/pictures/pagedecoder.h"
#include "gui/viewer/pageview.h"
#include "support/fixtures.h"
#include "support/pdfwriter.h"
#include "support/readerfixture.h"

#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// Writes a PDF book of count pages and returns its path, or an empty string if the writing failed.
// Page i is 40 + i wide and 50 high and has its own picture number, so no two pages are alike:
// three pages are 40, 41 and 42 wide.
QString JpegBook(const QString &path, int count)
{
    PdfWriter pdf;
    for (int i = 0; i < count; ++i)
        pdf.addJpegPage(SmallJpeg(40 + i, 50, false, false, quint32(i + 3)), 40 + i, 50);
    return pdf.writeTo(path) ? path : QString();
}

} // namespace

// Each case writes its books into the root folder of its own fixture, so the cases share no files.
// The two cases on protected books lock a plain one with the qpdf program and are skipped where it
// is not installed.
class TestPdfReader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PrepareReaderTests(); }

    void commandLineBookShowsItsFirstPage()
    {
        ReaderFixture f;
        const QString book = JpegBook(f.root.filePath("Hero 01.pdf"), 3);
        QVERIFY(!book.isEmpty());
        TfrmReader &r = f.start({book});
        QCOMPARE(r.book.FPages.count(), 3);
        QCOMPARE(r.lblPage->text(), QString("Page 1/3"));
        // This is the size of the first page as JpegBook makes it; the second page would be 41
        // wide.
        QCOMPARE(r.imgPage->picture().size(), QSize(40, 50));
        QCOMPARE(r.imgPage->picture(), DecodePageFile(r.book.FPages.at(0)));
        // A book file appears in the title by its file name alone, whereas a folder appears with
        // its full path.
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader (Hero 01.pdf)"));
        QVERIFY(f.prompter.messages.isEmpty());
    }

    void protectedBookAsksInTheWindow_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("opens");
        QTest::newRow("right") << QStringList{"s3cret"} << true;
        QTest::newRow("wrong, then right") << QStringList{"nope", "s3cret"} << true;
        // With no answers queued the first question is cancelled. In the next row the one wrong
        // answer is used up first and the second question is cancelled.
        QTest::newRow("cancel") << QStringList{} << false;
        QTest::newRow("cancel, wrong first") << QStringList{"nope"} << false;
    }
    void protectedBookAsksInTheWindow()
    {
        QFETCH(QStringList, answers);
        QFETCH(bool, opens);
        if (QStandardPaths::findExecutable("qpdf").isEmpty())
            QSKIP("qpdf is not installed (scripts/setup.sh installs it)");
        ReaderFixture f;
        const QString plain = JpegBook(f.root.filePath("plain.pdf"), 2);
        const QString book = f.root.filePath("locked.pdf");
        // qpdf takes the user password, then the owner password, then the key length. The user
        // password is the one that opens the book in the table above. Exit code 0 shows that the
        // locked book was written.
        QCOMPARE(QProcess::execute("qpdf", {"--encrypt", "s3cret", "owner", "256", "--", plain,
                                            book}),
                 0);
        // The answers must be queued before the start, because the book from the command line is
        // opened, and its password asked for, within that call.
        f.prompter.passwordAnswers = answers;
        TfrmReader &r = f.start({book});
        // There is one question for each answer and, when the open is given up, one more that was
        // cancelled. A single wrong answer therefore makes two questions.
        QCOMPARE(f.prompter.passwordQuestions.size(), answers.size() + (opens ? 0 : 1));
        QCOMPARE(f.prompter.passwordQuestions.first(),
                 QString("This PDF book is protected by a password."));
        if (opens) {
            QCOMPARE(r.book.FPages.count(), 2);
            QCOMPARE(r.imgPage->picture(), DecodePageFile(r.book.FPages.at(0)));
        } else {
            QVERIFY(r.book.FPages.isEmpty());
            // Messages and errors are joined, so the text may arrive as either, but nothing else
            // may be reported beside it.
            QCOMPARE(f.prompter.messages + f.prompter.errors,
                     QStringList{"The PDF book was not opened: it cannot be read without its "
                                 "password."});
        }
    }

    // Cancelling a locked book's password keeps the book on screen: its
    // pages, its files and the page shown.
    void cancelledPasswordKeepsTheShownBook()
    {
        if (QStandardPaths::findExecutable("qpdf").isEmpty())
            QSKIP("qpdf is not installed (scripts/setup.sh installs it)");
        ReaderFixture f;
        const QString shown = JpegBook(f.root.filePath("shown.pdf"), 3);
        const QString plain = JpegBook(f.root.filePath("plain.pdf"), 2);
        const QString book = f.root.filePath("locked.pdf");
        QCOMPARE(QProcess::execute("qpdf", {"--encrypt", "s3cret", "owner", "256", "--", plain,
                                            book}),
                 0);
        TfrmReader &r = f.start({shown});
        // Leaves the first page, so that a book set back to its start would be noticed below.
        QTest::keyClick(&r, Qt::Key_Right);
        QCOMPARE(r.lblPage->text(), QString("Page 2/3"));
        // The page list, picture and title are copied before the failed open, to be compared with
        // the window after it.
        const QStringList pages = r.book.FPages.items();
        const QImage picture = r.imgPage->picture();
        const QString title = r.windowTitle();

        // No password answer is queued in this case, so the one question is cancelled.
        r.opener().OpenBook(book);
        QCOMPARE(f.prompter.passwordQuestions,
                 QStringList{"This PDF book is protected by a password."});
        QCOMPARE(f.prompter.messages + f.prompter.errors,
                 QStringList{"The PDF book was not opened: it cannot be read without its "
                             "password."});
        QCOMPARE(r.book.FPages.items(), pages);
        // An unchanged list is not enough: the page files must still be on disk, or the next turn
        // would find nothing to decode.
        for (const QString &page : pages)
            QVERIFY2(QFileInfo::exists(page), qPrintable(page));
        QCOMPARE(r.lblPage->text(), QString("Page 2/3"));
        QCOMPARE(r.imgPage->picture(), picture);
        QCOMPARE(r.windowTitle(), title);
        // One more turn shows that the kept book can still be read on, not just that its last
        // picture stayed.
        QTest::keyClick(&r, Qt::Key_Right);
        QCOMPARE(r.lblPage->text(), QString("Page 3/3"));
    }
};

QTEST_MAIN(TestPdfReader)
#include "test_pdfreader.moc"
