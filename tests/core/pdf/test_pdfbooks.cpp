// Opening PDF books as vumo-extract and the reader do (a book session over
// the real worker): the pages in page order, the embedded JPEGs byte for
// byte, a protected book asked for its password, a damaged one opened as far
// as it can be read, and a file that is no PDF refused with the kind's text.
#include "core/archives/failuretexts.h"
#include "core/book/pdflock.h"
#include "support/fixtures.h"
#include "support/pdfwriter.h"
#include "support/sessionrun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A book of `count` JPEG pages, each its own picture; `jpegs` gets them.
QString JpegBook(const QTemporaryDir &root, int count, QList<QByteArray> *jpegs = nullptr)
{
    PdfWriter pdf;
    for (int i = 0; i < count; ++i) {
        const QByteArray jpeg = SmallJpeg(30 + i, 40, false, false, quint32(i + 7));
        pdf.addJpegPage(jpeg, 30 + i, 40);
        if (jpegs)
            *jpegs << jpeg;
    }
    const QString book = root.filePath("book.pdf");
    return pdf.writeTo(book) ? book : QString();
}

// `book` encrypted with the user password `password` by qpdf.
QString Encrypted(const QString &book, const QString &password)
{
    const QString out = book + ".locked.pdf";
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {"--encrypt", password, "owner-" + password, "256", "--",
                                        book, out});
    if (!qpdf.waitForFinished(60000) || qpdf.exitCode() != 0)
        return {};
    return out;
}

} // namespace

class TestPdfBooks : public QObject {
    Q_OBJECT
private slots:
    void pagesInPageOrderAsEmbedded()
    {
        QTemporaryDir root;
        QList<QByteArray> jpegs;
        const QString book = JpegBook(root, 12, &jpegs);
        const SessionRun run = OpenWithSession(book, root.filePath("ws"), {});
        QVERIFY(run.opened);
        QVERIFY(run.messages.isEmpty());
        QCOMPARE(run.pages.size(), 12);
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(run.pages.at(i), QString("%1.jpg").arg(i + 1, 4, 10, QLatin1Char('0')));
            QCOMPARE(ReadAll(root.filePath("ws/" + run.pages.at(i))), jpegs.at(i));
        }
    }

    // vumo-extract itself: the pages it prints are the embedded JPEGs.
    void vumoExtractWritesTheEmbeddedJpegs()
    {
        QTemporaryDir root;
        QList<QByteArray> jpegs;
        const QString book = JpegBook(root, 3, &jpegs);
        QProcess extract;
        extract.start(QStringLiteral(VUMO_BIN_DIR "/vumo-extract"), {book, root.filePath("out")});
        QVERIFY(extract.waitForFinished(60000));
        QCOMPARE(extract.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(extract.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
                 (QStringList{"0001.jpg", "0002.jpg", "0003.jpg"}));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(ReadAll(root.filePath(QString("out/%1.jpg").arg(i + 1, 4, 10, QLatin1Char('0')))),
                     jpegs.at(i));
    }

    // A protected book asks for its password, again after a wrong one, and
    // opens with the right one; Cancel ends the open with a clear text.
    void passwordAsked_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<bool>("opens");
        const QString needs = FailureText::PdfNeedsPassword;
        const QString wrong = FailureText::PdfWrongPassword;
        QTest::newRow("right at once") << QStringList{"s3cret"} << QStringList{needs} << true;
        QTest::newRow("wrong, then right")
            << QStringList{"guess", "s3cret"} << QStringList{needs, wrong} << true;
        QTest::newRow("cancelled") << QStringList{} << QStringList{needs} << false;
        QTest::newRow("wrong, then cancelled")
            << QStringList{"guess"} << QStringList{needs, wrong} << false;
    }
    void passwordAsked()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, questions);
        QFETCH(bool, opens);
        if (QStandardPaths::findExecutable("qpdf").isEmpty())
            QSKIP("qpdf is not installed (scripts/setup.sh installs it)");
        QTemporaryDir root;
        QList<QByteArray> jpegs;
        const QString book = Encrypted(JpegBook(root, 2, &jpegs), "s3cret");
        QVERIFY(!book.isEmpty());
        const SessionRun run = OpenWithSession(book, root.filePath("ws"), {}, answers);
        QCOMPARE(run.passwordQuestions, questions);
        if (opens) {
            QVERIFY(run.opened);
            QCOMPARE(run.pages, (QStringList{"0001.jpg", "0002.jpg"}));
            // Decrypted, the pictures are again the ones embedded.
            QCOMPARE(ReadAll(root.filePath("ws/0002.jpg")), jpegs.at(1));
        } else {
            // Refused before anything was deleted or written.
            QVERIFY(!run.opened);
            QVERIFY(run.refused);
            QCOMPARE(run.messages, QStringList{"The PDF book was not opened: it cannot be read "
                                               "without its password."});
            QVERIFY(run.pages.isEmpty());
            QVERIFY(QDir(root.filePath("ws")).isEmpty());
        }
    }

    // A damaged book opens the pages the engine can read and says once how
    // many it could not.
    void damagedBookOpensWhatCanBeRead()
    {
        QTemporaryDir root;
        PdfWriter pdf;
        QList<QByteArray> jpegs;
        for (int i = 0; i < 3; ++i) {
            jpegs << SmallJpeg(20, 30, false, false, quint32(i + 1));
            pdf.addJpegPage(jpegs.last(), 20, 30);
        }
        pdf.claimPageCount(5);
        const QString book = root.filePath("damaged.pdf");
        QVERIFY(pdf.writeTo(book));
        const SessionRun run = OpenWithSession(book, root.filePath("ws"), {});
        QVERIFY(run.opened);
        QCOMPARE(run.pages, (QStringList{"0001.jpg", "0002.jpg", "0003.jpg"}));
        QCOMPARE(ReadAll(root.filePath("ws/0003.jpg")), jpegs.at(2));
        QCOMPARE(run.messages, QStringList{"2 pages of this PDF book could not be read."});
    }

    // The lock is told from the trailer at either end, so a book's password
    // is asked before the shown book goes; a key cut by the tail's edge or
    // a small file's middle still counts.
    void lockSeenAtEitherEnd_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("locked");
        const QByteArray key = "/Encrypt 9 0 R";
        const QByteArray fill(70 * 1024, ' ');
        QTest::newRow("no key") << QByteArray("%PDF-1.7\n" + fill + "trailer <<>>") << false;
        QTest::newRow("key in the head") << QByteArray("%PDF-1.7\n<<" + key + ">>" + fill) << true;
        QTest::newRow("key in the tail") << QByteArray("%PDF-1.7\n" + fill + fill + key) << true;
        QByteArray edge = "%PDF-1.7\n" + fill + fill;
        // Three bytes of the key before the last 64 KiB, the rest in them.
        edge.insert(edge.size() + key.size() - 64 * 1024 - 3, key);
        QTest::newRow("key across the tail's edge") << edge << true;
        QTest::newRow("small file, key past the head")
            << QByteArray("%PDF-1.7\n" + fill.left(65530) + key) << true;
        QTest::newRow("key only in the middle")
            << QByteArray("%PDF-1.7\n" + fill + key + fill) << false;
    }
    void lockSeenAtEitherEnd()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, locked);
        QTemporaryDir root;
        QFile file(root.filePath("book.pdf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QCOMPARE(PdfLooksLocked(file.fileName()), locked);
        QVERIFY(!PdfLooksLocked(root.filePath("missing.pdf")));
    }

    void notPdfGivesTheKindsMessage()
    {
        QTemporaryDir root;
        const QString book = root.filePath("book.pdf");
        QVERIFY(WriteBytes(book, "this is not a PDF book\n"));
        const SessionRun run = OpenWithSession(book, root.filePath("ws"), {});
        QCOMPARE(run.messages, QStringList{FailureText::PdfCannotOpen});
        QVERIFY(run.pages.isEmpty());
    }
};

QTEST_MAIN(TestPdfBooks)
#include "test_pdfbooks.moc"
