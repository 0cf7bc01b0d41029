// PDF books in the extraction worker, with the real engine: every page one
// picture named in page order, a page that is one JPEG written as its own
// bytes, every other page drawn as PNG at the resolution it needs, the names
// told before any page is written and the first page written first.
#include "core/archives/failuretexts.h"
#include "core/pictures/pagedecoder.h"
#include "support/fixtures.h"
#include "support/pdfwriter.h"
#include "support/workerrun.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList FilesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files, QDir::Name);
}

} // namespace

class TestPdfBackEnd : public QObject {
    Q_OBJECT
private slots:
    // A page that is nothing but one JPEG over the page comes out bit for
    // bit, whichever way the JPEG was made; the names are told first.
    void jpegPagesAreStoredAsTheyAre_data()
    {
        QTest::addColumn<bool>("grey");
        QTest::addColumn<bool>("progressive");
        QTest::newRow("rgb baseline") << false << false;
        QTest::newRow("rgb progressive") << false << true;
        QTest::newRow("grey baseline") << true << false;
        QTest::newRow("grey progressive") << true << true;
    }
    void jpegPagesAreStoredAsTheyAre()
    {
        QFETCH(bool, grey);
        QFETCH(bool, progressive);
        QTemporaryDir root;
        PdfWriter pdf;
        QList<QByteArray> jpegs;
        for (int i = 0; i < 3; ++i) {
            jpegs << SmallJpeg(40 + i, 60, grey, progressive, quint32(i + 1));
            pdf.addJpegPage(jpegs.last(), 40 + i, 60, grey ? 1 : 3);
        }
        const QString book = root.filePath("book.pdf");
        QVERIFY(pdf.writeTo(book));
        const WorkerRun run = RunWorkerForTest("pdf", book, root.filePath("ws"));
        QVERIFY(run.ok);
        QVERIFY(run.messages.isEmpty());
        const QStringList names{"0001.jpg", "0002.jpg", "0003.jpg"};
        QCOMPARE(FilesIn(root.filePath("ws")), names);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(ReadAll(root.filePath("ws/" + names.at(i))), jpegs.at(i));
        QCOMPARE(run.events.mid(0, 4),
                 (QStringList{"L:0001.jpg", "L:0002.jpg", "L:0003.jpg", "E:0001.jpg"}));
        QCOMPARE(run.done, names);
    }

    // Pages that are not one plain JPEG are drawn by the engine and written
    // as PNG: at the picture's own resolution when there is one, at 300 dpi
    // when there is none.
    void otherPagesAreDrawn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        QTest::newRow("flate picture") << "flate" << QSize(50, 70);
        QTest::newRow("jpeg with a decode array") << "decode" << QSize(50, 70);
        QTest::newRow("jpeg with a soft mask") << "smask" << QSize(50, 70);
        QTest::newRow("text") << "text" << QSize(1250, 834);
        QTest::newRow("picture and text") << "mixed" << QSize(50, 140);
    }
    void otherPagesAreDrawn()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        QTemporaryDir root;
        PdfWriter pdf;
        const QByteArray jpeg = SmallJpeg(50, 70);
        if (kind == "flate")
            pdf.addFlatePage(MakeTestPicture(50, 70, 3));
        else if (kind == "decode")
            pdf.addJpegPage(jpeg, 50, 70, 3, true);
        else if (kind == "smask")
            pdf.addJpegPage(jpeg, 50, 70, 3, false, true);
        else if (kind == "text")
            pdf.addTextPage("Chapter One", 300, 200);
        else
            pdf.addMixedPage(jpeg, 50, 70);
        const QString book = root.filePath("book.pdf");
        QVERIFY(pdf.writeTo(book));
        const WorkerRun run = RunWorkerForTest("pdf", book, root.filePath("ws"));
        QVERIFY(run.ok);
        QCOMPARE(FilesIn(root.filePath("ws")), QStringList{"0001.png"});
        const QImage page = DecodePngFile(root.filePath("ws/0001.png"));
        QCOMPARE(page.size(), size);
        if (kind == "flate") {
            // Pixels kept without loss come out as they went in.
            const QImage want = MakeTestPicture(50, 70, 3).convertToFormat(QImage::Format_RGB32);
            QCOMPARE(page.pixel(10, 10), want.pixel(10, 10));
            QCOMPARE(page.pixel(40, 60), want.pixel(40, 60));
        }
        if (kind == "decode") {
            // The decode array inverts the picture: what is dark in the JPEG is light.
            const QImage stored = DecodeJpegData(jpeg);
            QVERIFY(qAbs(qGray(page.pixel(5, 5)) - (255 - qGray(stored.pixel(5, 5)))) < 24);
        }
    }

    // Names are as wide as the page count needs (at least four digits), so
    // name order is page order.
    void namesFollowThePageCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("12 pages") << 12 << "0001.jpg" << "0012.jpg";
        QTest::newRow("10000 pages") << 10000 << "00001.jpg" << "10000.jpg";
    }
    void namesFollowThePageCount()
    {
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QTemporaryDir root;
        PdfWriter pdf;
        const QByteArray jpeg = SmallJpeg(8, 8);
        for (int i = 0; i < count; ++i)
            pdf.addJpegPage(jpeg, 8, 8);
        const QString book = root.filePath("book.pdf");
        QVERIFY(pdf.writeTo(book));
        const WorkerRun run = RunWorkerForTest("pdf", book, root.filePath("ws"));
        QVERIFY(run.ok);
        const QStringList files = FilesIn(root.filePath("ws"));
        QCOMPARE(files.size(), count);
        QCOMPARE(files.first(), first);
        QCOMPARE(files.last(), last);
        QCOMPARE(run.done, files);
    }

    // A file that is no PDF ends without success and without a text; the
    // branch gives the kind's message.
    void notPdf_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("just some words, no PDF at all\n");
        QTest::newRow("jpeg") << SmallJpeg(8, 8);
        QTest::newRow("header only") << QByteArray("%PDF-1.4\n%%EOF\n");
    }
    void notPdf()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir root;
        const QString book = root.filePath("book.pdf");
        QVERIFY(WriteBytes(book, content));
        const WorkerRun run = RunWorkerForTest("pdf", book, root.filePath("ws"));
        QVERIFY(run.ended);
        QVERIFY(!run.ok);
        QVERIFY(!run.libraryFailure);
        QCOMPARE(run.error, QString());
        QVERIFY(FilesIn(root.filePath("ws")).isEmpty());
    }
};

QTEST_MAIN(TestPdfBackEnd)
#include "test_pdfbackend.moc"
