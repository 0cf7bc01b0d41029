// Pages decoded for a view that shows them smaller: the row reducer's
// arithmetic, and pictures past the full decode's limit (a tall strip) read
// in bands into no more than their shown size.
#include "core/pictures/pagedecoder.h"
#include "core/pictures/rowreducer.h"
#include "core/pictures/strippictures.h"
#include "support/bandedpictures.h"
#include "support/fixtures.h"
#include "support/pixels.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QImage Reduced(const QImage &source, QSize size, bool smooth)
{
    RowReducer reducer(source.size(), size, smooth);
    for (int y = 0; y < source.height(); ++y) {
        if (reducer.done())
            return {}; // more rows than the picture has
        reducer.addRow(source.constScanLine(y));
    }
    return reducer.take();
}

} // namespace

class TestReducedDecode : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir;
    // Past kMaxPagePixels: 72 and 80 million pixels, four bands of colour.
    const QList<QRgb> bands{qRgb(220, 30, 30), qRgb(30, 200, 40), qRgb(30, 40, 210),
                            qRgb(240, 220, 20)};
    QString tallJpeg() const { return dir.filePath("tall.jpg"); } // 1200 x 60000
    QString tallPng() const { return dir.filePath("tall.png"); }  // 200 x 400000

private slots:
    void initTestCase()
    {
        QVERIFY(WriteBandedJpeg(tallJpeg(), 1200, 60000, bands));
        QVERIFY(WriteBandedPng(tallPng(), 200, 400000, bands));
    }

    // A box: each result pixel the rounded mean of the pixels it covers;
    // points: the pixel at its centre.
    void reducesRowsAsTheyCome()
    {
        const QImage grey = GreyPicture(4, 4,
                                        {0, 10, 20, 30,    //
                                         40, 50, 60, 70,   //
                                         80, 90, 100, 110, //
                                         120, 130, 140, 151});
        QCOMPARE(GreyValues(Reduced(grey, QSize(2, 2), true)), QList<int>({25, 45, 105, 125}));
        QCOMPARE(GreyValues(Reduced(grey, QSize(2, 2), false)), QList<int>({50, 70, 130, 151}));
        QCOMPARE(GreyValues(Reduced(grey, QSize(1, 1), true)), QList<int>({75}));
        // 4 x 4 into 3 x 3 by points: columns and rows 0, 2 and 3.
        QCOMPARE(GreyValues(Reduced(grey, QSize(3, 3), false)),
                 QList<int>({0, 20, 30, 80, 100, 110, 120, 140, 151}));
        const QImage same = Reduced(grey, grey.size(), true);
        QCOMPARE(GreyValues(same), GreyValues(grey));
        QVERIFY(OpaqueX(same));
        // Never enlarged.
        QCOMPARE(Reduced(grey, QSize(8, 2), true).size(), QSize(4, 2));
        const QImage noise = NoisePicture(37, 101, 3);
        QCOMPARE(Reduced(noise, noise.size(), false), noise);
    }

    void fittedSize_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<qint64>("max");
        QTest::addColumn<QSize>("fitted");
        QTest::newRow("smaller") << QSize(2000, 60000) << QSize(800, 24000) << qint64(1 << 26)
                                 << QSize(800, 24000);
        QTest::newRow("never larger")
            << QSize(500, 1000) << QSize(800, 1600) << qint64(1 << 26) << QSize(500, 1000);
        QTest::newRow("past the limit")
            << QSize(1000, 100000) << QSize(1000, 100000) << qint64(25000000) << QSize(500, 50000);
        QTest::newRow("at least a pixel")
            << QSize(10, 10) << QSize(0, 0) << qint64(100) << QSize(1, 1);
    }
    void fittedSize()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, shown);
        QFETCH(qint64, max);
        QFETCH(QSize, fitted);
        QCOMPARE(RowReducer::Fitted(source, shown, max), fitted);
    }

    // The full decode keeps its limit; the strip's decode of the same file
    // gives its shown size (smaller in proportion where that would pass the
    // limit) with every band in its place, top to bottom.
    void tallPagesShowWhole_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<bool>("smooth");
        QTest::addColumn<QSize>("made");
        QTest::addColumn<int>("tolerance");
        const QSize jpegShown(300, 15000), pngShown(150, 300000);
        QTest::newRow("jpeg") << tallJpeg() << jpegShown << false << jpegShown << 12;
        QTest::newRow("jpeg smooth") << tallJpeg() << jpegShown << true << jpegShown << 12;
        QTest::newRow("jpeg at full size")
            << tallJpeg() << QSize(1200, 60000) << true << QSize(1158, 57926) << 12;
        QTest::newRow("png") << tallPng() << pngShown << false << pngShown << 0;
        QTest::newRow("png smooth") << tallPng() << pngShown << true << pngShown << 0;
        QTest::newRow("png narrow")
            << tallPng() << QSize(20, 40000) << true << QSize(20, 40000) << 0;
    }
    void tallPagesShowWhole()
    {
        QFETCH(QString, file);
        QFETCH(QSize, shown);
        QFETCH(bool, smooth);
        QFETCH(QSize, made);
        QFETCH(int, tolerance);
        QVERIFY(qint64(PageHeaderSize(file).width()) * PageHeaderSize(file).height() >
                kMaxPagePixels);
        QVERIFY(DecodePageFile(file).isNull());
        const QImage page = StripPictures::DecodeShown(file, shown, smooth);
        QCOMPARE(page.size(), made);
        QVERIFY(qint64(page.width()) * page.height() <= kMaxPagePixels);
        QCOMPARE(page.format(), QImage::Format_RGB32);
        const int h = page.height();
        for (int band = 0; band < bands.size(); ++band) {
            // A row well inside each band, at the middle and at both edges.
            const int y = int((qint64(2 * band + 1) * h) / (2 * bands.size()));
            for (int x : {0, page.width() / 2, page.width() - 1})
                QVERIFY2(NearColour(page.pixel(x, y), bands.at(band), tolerance),
                         qPrintable(QStringLiteral("band %1 at %2,%3").arg(band).arg(x).arg(y)));
        }
        QVERIFY(NearColour(page.pixel(page.width() / 2, 0), bands.first(), tolerance));
        QVERIFY(NearColour(page.pixel(page.width() / 2, h - 1), bands.last(), tolerance));
    }

    // The reduced decode at a picture's own size is the full decode, whatever
    // the PNG's kind of pixels (PngSuite's plain, non-interlaced files).
    void reducedPngIsTheFullDecode_data()
    {
        QTest::addColumn<QString>("file");
        const QDir suite(ExternalTestFile("pngsuite"));
        // The fourth letter tells an interlaced file (i) from a plain one
        // (n); an x first, a broken one.
        for (const QString &name : suite.entryList({"???n*.png"}, QDir::Files, QDir::Name))
            if (!name.startsWith('x'))
                QTest::newRow(qPrintable(name)) << suite.filePath(name);
    }
    void reducedPngIsTheFullDecode()
    {
        QFETCH(QString, file);
        const QImage full = DecodePngFile(file);
        QVERIFY(!full.isNull());
        const QImage reduced = DecodePageFileReduced(file, full.size(), false);
        QCOMPARE(reduced.size(), full.size());
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x)
                if (reduced.pixel(x, y) != full.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("%1,%2: %3 for %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(reduced.pixel(x, y), 8, 16)
                                         .arg(full.pixel(x, y), 8, 16)));
    }

    // Forged and damaged files fail as the full decodes do: a header
    // claiming a huge picture with no rows behind it, an interlaced PNG
    // (its rows come only with the whole), a file cut short.
    void damagedFilesFail()
    {
        QCOMPARE(DecodePageFileReduced(dir.filePath("none.jpg"), QSize(10, 10), true), QImage());
        QByteArray jpeg = ReadAll(tallJpeg());
        QVERIFY(
            DecodeJpegDataReduced(jpeg.left(jpeg.size() / 2), QSize(300, 15000), true).isNull());
        QByteArray png = ReadAll(tallPng());
        QVERIFY(DecodePngDataReduced(png.left(png.size() / 2), QSize(150, 300000), true).isNull());
        const QString interlaced = ExternalTestFile("pngsuite/basi2c08.png");
        QVERIFY(!DecodePngFile(interlaced).isNull());
        QVERIFY(DecodePageFileReduced(interlaced, QSize(16, 16), true).isNull());
        QVERIFY(
            DecodePageFileReduced(ExternalTestFile("pngsuite/xs1n0g01.png"), QSize(16, 16), true)
                .isNull());
    }
};

QTEST_MAIN(TestReducedDecode)
#include "test_reduceddecode.moc"
