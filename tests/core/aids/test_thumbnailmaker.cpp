/*
 * Checks the thumbnail path against a plain full decode scaled down by Qt, which serves as the
 * reference. Smooth generated pictures are written as JPEG or PNG, run through
 * DecodeJpegFileScaled or MakeThumbnail, and compared pixel by pixel within a tolerance. Other
 * tests cover pages that cannot be decoded, thumbnails that fit to nothing, and ThumbnailQueue's
 * page order, its bound on running decodes and its cancelling.
 */
#include "core/aids/thumbnailfit.h"
#include "core/aids/thumbnailmaker.h"
#include "core/pictures/pagedecoder.h"
#include "support/fixtures.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// Low-frequency content, so that a DCT-reduced decode and a full decode
// scaled down should agree closely; a fault in scale choice, colour order or
// row addressing shows up as a large difference.
QImage SmoothPicture(int width, int height, int seed = 0)
{
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Green rises from top to bottom, red waves across and blue runs diagonally, so
            // swapped channels or misplaced rows cannot cancel out.
            const double fx = double(x) / width, fy = double(y) / height;
            // The ranges stay within a byte: red 28 to 228, green 30 to 230, blue 38 to 218. The
            // seed shifts only the red wave.
            row[x] = qRgb(int(128 + 100 * std::sin(6.28 * fx + seed)), int(30 + 200 * fy),
                          int(128 + 90 * std::cos(6.28 * (fx + fy))));
        }
    }
    return img;
}

// The largest and the average distance between two pictures, in steps of a colour channel from 0
// to 255.
struct Difference {
    int max = 0;
    double mean = 0;
};

// Both pictures must have 32-bit pixels, b must be at least as large as a, and a must not be
// empty, as the mean divides by its area. None of this is checked here, so callers compare sizes
// and settle formats first.
Difference Compare(const QImage &a, const QImage &b)
{
    Difference d;
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *ra = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            for (int shift : {0, 8, 16}) {
                // The casts to int come before the subtraction, since unsigned values would wrap:
                // 10 - 12 has to give 2 and not a huge number. Shifts 0, 8 and 16 leave the alpha
                // byte out.
                const int diff = std::abs(int((ra[x] >> shift) & 0xff) - int((rb[x] >> shift) & 0xff));
                d.max = std::max(d.max, diff);
                sum += diff;
            }
        }
    }
    d.mean = double(sum) / (3.0 * a.width() * a.height());
    return d;
}

QImage ReferenceThumbnail(const QString &path)
{
    // The target size comes from FitThumbnail, so Qt is told to ignore the aspect ratio; its own
    // rounding could end a pixel off.
    const QImage full = DecodePageFile(path);
    return full.scaled(FitThumbnail(full.size(), kThumbnailBox), Qt::IgnoreAspectRatio,
                       Qt::SmoothTransformation);
}

} // namespace

class TestThumbnailMaker : public QObject {
    Q_OBJECT
private slots:
    void scaledDecode_data();
    void scaledDecode();
    void thumbnail_data();
    void thumbnail();
    void badPages_data();
    void badPages();
    void emptyFit();
    void queueKeepsPageOrder();
    void queueBoundsDecodesInFlight();
    void queueCancel();

private:
    // Shared by all tests, so file names must not clash, and missing.jpg must never be written
    // because badPages counts on its absence.
    QTemporaryDir m_dir;
};

void TestThumbnailMaker::scaledDecode_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("decoded");
    // The smallest of the eighths that still covers the thumbnail size.
    QTest::newRow("page 1988x3056: 1/8") << QSize(1988, 3056) << QSize(249, 382);
    // At 1/8 this page would be 50x75, too small for its thumbnail, so 2/8 is taken.
    QTest::newRow("400x600 needs 2/8") << QSize(400, 600) << QSize(100, 150);
    // 6/8 would be 90 wide and fall short. 7/8 gives 105 x 78.75, and the part pixel is rounded up
    // to 79.
    QTest::newRow("120x90 needs 7/8") << QSize(120, 90) << QSize(105, 79);
    // The thumbnail is larger than the page, so no eighth covers it and nothing is reduced.
    QTest::newRow("small page: full size") << QSize(50, 50) << QSize(50, 50);
}

void TestThumbnailMaker::scaledDecode()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, decoded);
    const QString path = m_dir.filePath(QStringLiteral("scaled.jpg"));
    QVERIFY(WriteJpeg(path, SmoothPicture(picture.width(), picture.height())));

    QSize full;
    // The callback turns the picture's full size into the size wanted, from which the decoder
    // picks its scale; the full size also comes back through the last argument.
    const QImage scaled = DecodeJpegFileScaled(
        path, [](QSize s) { return FitThumbnail(s, kThumbnailBox); }, &full);
    QCOMPARE(full, picture);
    QCOMPARE(scaled.size(), decoded);
    QCOMPARE(scaled.format(), QImage::Format_RGB32);

    // The reference is decoded from the same JPEG and not taken from the source picture, so
    // compression loss is in both and only the reduction is measured.
    const QImage reference = DecodeJpegFile(path).scaled(decoded, Qt::IgnoreAspectRatio,
                                                         Qt::SmoothTransformation);
    const Difference d = Compare(scaled, reference);
    // The two ways of scaling filter differently, so small deviations are accepted; the mean
    // catches an overall shift and the maximum a local fault.
    QVERIFY2(d.mean < 2.5 && d.max < 24,
             qPrintable(QStringLiteral("mean %1 max %2").arg(d.mean).arg(d.max)));
}

void TestThumbnailMaker::thumbnail_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("picture");
    // The names mix lower and upper case extensions, as both must be recognised, and the sizes
    // cover shrinking and enlarging.
    QTest::newRow("jpeg page") << "p.jpg" << QSize(1988, 3056);
    QTest::newRow("jpeg landscape") << "l.JPG" << QSize(900, 600);
    QTest::newRow("jpeg enlarged") << "s.jpg" << QSize(40, 30);
    QTest::newRow("png page") << "p.png" << QSize(800, 1200);
    QTest::newRow("png enlarged") << "s.PNG" << QSize(50, 70);
}

void TestThumbnailMaker::thumbnail()
{
    QFETCH(QString, name);
    QFETCH(QSize, picture);
    const QString path = m_dir.filePath(name);
    const QImage source = SmoothPicture(picture.width(), picture.height(), 3);
    QVERIFY(name.endsWith(QLatin1String("jpg"), Qt::CaseInsensitive) ? WriteJpeg(path, source)
                                                                      : WritePng(path, source));

    const Thumbnail t = MakeThumbnail(path);
    QVERIFY(t.ok);
    const QImage reference = ReferenceThumbnail(path);
    QCOMPARE(t.picture.size(), FitThumbnail(picture, kThumbnailBox));
    // Must hold before Compare, which walks both pictures by the size of the first.
    QCOMPARE(t.picture.size(), reference.size());
    // Compare reads rows as 32-bit pixels, so both sides are brought to that format whatever the
    // thumbnail uses.
    const Difference d = Compare(t.picture.convertToFormat(QImage::Format_RGB32),
                                 reference.convertToFormat(QImage::Format_RGB32));
    QVERIFY2(d.mean < 2.5 && d.max < 24,
             qPrintable(QStringLiteral("mean %1 max %2").arg(d.mean).arg(d.max)));
}

void TestThumbnailMaker::badPages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("garbage jpeg") << "bad.jpg" << QByteArray("not a picture at all");
    // A valid PNG signature with two stray bytes after it, so a look at the signature alone would
    // accept the file. The length is given to fix the array at ten bytes.
    QTest::newRow("garbage png") << "bad.png" << QByteArray("\x89PNG\r\n\x1a\nxx", 10);
    QTest::newRow("empty file") << "empty.jpg" << QByteArray();
    QTest::newRow("other kind") << "page.gif" << QByteArray("GIF89a");
    // The empty name tells the test to write no file and use a path that does not exist.
    QTest::newRow("missing") << "" << QByteArray();
}

void TestThumbnailMaker::badPages()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QString path = m_dir.filePath(QStringLiteral("missing.jpg"));
    if (!name.isEmpty()) {
        path = m_dir.filePath(name);
        QVERIFY(WriteBytes(path, bytes));
    }
    const Thumbnail t = MakeThumbnail(path);
    QVERIFY(!t.ok);
    // A failed page must not carry a partial picture either.
    QVERIFY(t.picture.isNull());
}

void TestThumbnailMaker::emptyFit()
{
    // 1 x 1000 fits to 0 x 100: a thumbnail without a picture, not a failure.
    const QString path = m_dir.filePath(QStringLiteral("thin.jpg"));
    QVERIFY(WriteJpeg(path, MakeTestPicture(1, 1000)));
    const Thumbnail t = MakeThumbnail(path);
    QVERIFY(t.ok);
    QVERIFY(t.picture.isNull());

    // A truncated JPEG is a failed page, not a half-grey thumbnail.
    const QString cut = m_dir.filePath(QStringLiteral("cut.jpg"));
    QVERIFY(WriteJpeg(cut, SmoothPicture(300, 400)));
    QFile f(cut);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.resize(f.size() / 2));
    // Closed before the decode so that the shortened file is what gets read.
    f.close();
    QVERIFY(!MakeThumbnail(cut).ok);
}

void TestThumbnailMaker::queueKeepsPageOrder()
{
    // Each good page has its own width, from 60 to 170, and its own seed, so two swapped pages
    // would show. The broken page 5 must keep its place as a failed entry and not shift the later
    // ones.
    QStringList pages;
    for (int i = 0; i < 12; ++i) {
        const QString path = m_dir.filePath(QStringLiteral("q%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        if (i == 5)
            QVERIFY(WriteBytes(path, "broken"));
        else
            QVERIFY(WriteJpeg(path, MakeTestPicture(60 + 10 * i, 200, i)));
        pages << path;
    }
    ThumbnailQueue queue(pages, kThumbnailBox, 2);
    QCOMPARE(queue.count(), 12);
    for (int i = 0; i < 12; ++i) {
        QVERIFY(!queue.atEnd());
        const Thumbnail t = queue.takeNext();
        // Made directly from the same file, so the queue must give exactly the same pixels; for
        // page 5 both pictures are null.
        const Thumbnail direct = MakeThumbnail(pages.at(i));
        QCOMPARE(t.ok, i != 5);
        QCOMPARE(t.picture, direct.picture);
    }
    QVERIFY(queue.atEnd());
}

void TestThumbnailMaker::queueBoundsDecodesInFlight()
{
    // Full-size decodes only live inside running tasks; with two workers and
    // a caller that may help while it waits, no more than three at once.
    const QString png = m_dir.filePath(QStringLiteral("big.png"));
    QVERIFY(WritePng(png, MakeTestPicture(600, 900)));
    // One file listed 40 times: far more pages than workers, so an unbounded queue would have room
    // to exceed the limit.
    const QStringList pages(40, png);
    ThumbnailQueue queue(pages, kThumbnailBox, 2);
    while (!queue.atEnd())
        QVERIFY(queue.takeNext().ok);
    // A peak of zero would mean that nothing was counted, and the upper limit would then prove
    // nothing.
    QVERIFY(queue.peakDecoding() >= 1);
    QVERIFY2(queue.peakDecoding() <= 3, qPrintable(QString::number(queue.peakDecoding())));
}

void TestThumbnailMaker::queueCancel()
{
    const QString png = m_dir.filePath(QStringLiteral("c.png"));
    QVERIFY(WritePng(png, MakeTestPicture(300, 400)));
    ThumbnailQueue queue(QStringList(50, png), kThumbnailBox, 2);
    QVERIFY(queue.takeNext().ok);
    // 49 pages are still untaken here, yet the queue must report its end at once, so a loop on
    // atEnd stops.
    queue.cancel();
    QVERIFY(queue.atEnd());
    // Destruction waits for what still runs and must not hang.
}

QTEST_GUILESS_MAIN(TestThumbnailMaker)
#include "test_thumbnailmaker.moc"
