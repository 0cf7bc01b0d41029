/*
 * Feeds files from the external test set to the PNG and JPEG decoders, and bare path strings to
 * PageKindOf. Each _data slot builds the rows that Qt Test hands, one at a time, to the slot of
 * the same name, which fetches the columns by name and type. A null QImage is the sign of failure
 * looked for, and Qt's own image reading is the reference for sizes and JPEG pixels. The slots
 * share no state, so a single one can be run alone.
 */
#include "core/pictures/pagedecoder.h"
#include "support/fixtures.h"

#include <QDir>
#include <QImageReader>
#include <QtTest>

// Page decoding against real files made by other tools: valid pictures decode
// to the size an independent reader sees, broken ones fail without harm.
class TestPageDecoder : public QObject {
    Q_OBJECT
private slots:
    void pngSuite_data()
    {
        QTest::addColumn<QString>("file");
        const QDir dir(ExternalTestFile("pngsuite"));
        for (const QString &name : dir.entryList({"*.png"}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << dir.filePath(name);
    }
    void pngSuite()
    {
        QFETCH(QString, file);
        const QImage page = DecodePngFile(file);
        // The suite marks its corrupt files with a leading x. They must give null, which has no
        // format or size left to compare, hence the early return.
        if (QFileInfo(file).fileName().startsWith('x')) {
            QVERIFY(page.isNull());
            return;
        }
        QVERIFY(!page.isNull());
        QCOMPARE(page.format(), QImage::Format_RGB32);
        // Colours are libpng's (gamma applied where the file asks for it);
        // exact pixels of plain pages are checked on the page display.
        QCOMPARE(page.size(), QImageReader(file).size());
    }

    void jpegFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("valid");
        for (const char *f : {"libjpeg-turbo/testorig.jpg", "libjpeg-turbo/testimgint.jpg",
                              "libjpeg-turbo/testimgari.jpg", "jpeg-decoder/reftest/rgb.jpg",
                              "jpeg-decoder/reftest/ycck.jpg", "jpeg-decoder/reftest/restarts.jpg",
                              "jpeg-decoder/reftest/grayscale_long.jpg",
                              "jpeg-decoder/reftest/progressive3.jpg"})
            QTest::newRow(f) << ExternalTestFile(f) << true;
        for (const char *f : {"libjpeg-turbo/monkey12.jpg", "jpeg-decoder/reftest/mozilla/jpg-size-6x6.jpg",
                              "jpeg-decoder/crashtest/max_size.jpg", "jpeg-decoder/crashtest/empty.jpg",
                              "jpeg-decoder/crashtest/missing-sof.jpg",
                              "jpeg-decoder/crashtest/null_height.jpg"})
            QTest::newRow(f) << ExternalTestFile(f) << false;
    }
    void jpegFiles()
    {
        QFETCH(QString, file);
        QFETCH(bool, valid);
        const QImage page = DecodeJpegFile(file);
        // Checks both ways at once: a good file that gives null fails here, and so does a broken
        // one that gives a picture.
        QCOMPARE(!page.isNull(), valid);
        if (valid) {
            QCOMPARE(page.format(), QImage::Format_RGB32);
            QCOMPARE(page.size(), QImageReader(file).size());
            // Same pixels as an independent decode, give or take the IDCT's rounding.
            const QImage ref = QImage(file).convertToFormat(QImage::Format_RGB32);
            int worst = 0;
            // Every third pixel both ways is enough of a sample: a 30 x 20 picture is compared at
            // 10 x 7 = 70 points.
            for (int y = 0; y < page.height(); y += 3)
                for (int x = 0; x < page.width(); x += 3) {
                    const QRgb a = page.pixel(x, y), b = ref.pixel(x, y);
                    // Keeps the largest gap in a single channel, not a sum: (100, 50, 20) against
                    // (103, 44, 20) gives 6, which passes the limit of 8.
                    worst = std::max({worst, std::abs(qRed(a) - qRed(b)),
                                      std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                }
            QVERIFY2(worst <= 8, qPrintable(QString("largest difference %1").arg(worst)));
        }
    }

    // The results are dropped on purpose, as some of these files may decode and some not; getting
    // to the end is the test.
    void damagedJpegsNeverCrash()
    {
        const QDir crash(ExternalTestFile("jpeg-decoder/crashtest"));
        for (const QString &name : crash.entryList({"*.jpg"}, QDir::Files))
            DecodeJpegFile(crash.filePath(name));
        for (const char *f : {"extraneous-data", "partial_progressive", "progressive-missing-dc",
                              "progressive-missing-ac"})
            DecodeJpegFile(ExternalTestFile(QString("jpeg-decoder/reftest/%1.jpg").arg(f)));
    }

    void kindByExtensionOnly_data()
    {
        QTest::addColumn<QString>("path");
        // Held as int, so a mismatch prints both numbers.
        QTest::addColumn<int>("kind");
        QTest::newRow("upper") << "/a/P.JPG" << int(PageKind::Jpeg);
        QTest::newRow("png") << "/a/p.Png" << int(PageKind::Png);
        // Unknown under the default rule, which PageKindOf follows when given the path alone.
        QTest::newRow("jpeg") << "/a/p.jpeg" << int(PageKind::Unknown);
        // The only dot belongs to the folder, so the file itself has no extension.
        QTest::newRow("dotted folder") << "/a.jpg/p" << int(PageKind::Unknown);
        QTest::newRow("last dot") << "/a/p.png.jpg" << int(PageKind::Jpeg);
    }
    void kindByExtensionOnly()
    {
        QFETCH(QString, path);
        QFETCH(int, kind);
        QCOMPARE(int(PageKindOf(path)), kind);
    }
};

QTEST_GUILESS_MAIN(TestPageDecoder)
#include "test_pagedecoder.moc"
