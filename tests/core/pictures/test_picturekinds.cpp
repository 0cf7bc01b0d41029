// The picture kinds beyond JPEG and PNG: which names are pages under the
// default rule and with all picture kinds, and the decoders over real files
// of every kind (tests/data/kinds, made by make.sh there), broken ones too.
#include "core/aids/thumbnailfit.h"
#include "core/aids/thumbnailmaker.h"
#include "core/pages/pagekind.h"
#include "core/pictures/jxldecoder.h"
#include "core/pictures/pagedecoder.h"
#include "core/pictures/picturedecoders.h"
#include "gui/viewer/spreadlayout.h"
#include "support/fixtures.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// The picture every good file holds: 16 x 12, pixel (x, y) = (16x, 20y, 200).
QRgb Expected(int x, int y)
{
    return qRgb(16 * x, 20 * y, 200);
}

int Distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

enum Left { Picture, White };

} // namespace

class TestPictureKinds : public QObject {
    Q_OBJECT
private slots:
    void pageRule_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("byDefault");
        QTest::addColumn<int>("kind");   // with all picture kinds
        QTest::newRow("jpg") << "/b/p.jpg" << true << int(PageKind::Jpeg);
        QTest::newRow("JPG") << "/b/P.JPG" << true << int(PageKind::Jpeg);
        QTest::newRow("png") << "/b/p.Png" << true << int(PageKind::Png);
        QTest::newRow("jpeg") << "/b/p.jpeg" << false << int(PageKind::Jpeg);
        QTest::newRow("JPE") << "/b/p.JPE" << false << int(PageKind::Jpeg);
        QTest::newRow("webp") << "/b/p.webp" << false << int(PageKind::Webp);
        QTest::newRow("gif") << "/b/p.GIF" << false << int(PageKind::Gif);
        QTest::newRow("bmp") << "/b/p.bmp" << false << int(PageKind::Bmp);
        QTest::newRow("tif") << "/b/p.tif" << false << int(PageKind::Tiff);
        QTest::newRow("tiff") << "/b/p.TiFf" << false << int(PageKind::Tiff);
        QTest::newRow("avif") << "/b/p.avif" << false << int(PageKind::Avif);
        QTest::newRow("jxl") << "/b/p.JXL" << false << int(PageKind::Jxl);
        QTest::newRow("jfif") << "/b/p.jfif" << false << int(PageKind::Unknown);
        QTest::newRow("svg") << "/b/p.svg" << false << int(PageKind::Unknown);
        QTest::newRow("txt") << "/b/notes.txt" << false << int(PageKind::Unknown);
        QTest::newRow("no dot") << "/b/webp" << false << int(PageKind::Unknown);
        QTest::newRow("dotted folder") << "/b.gif/p" << false << int(PageKind::Unknown);
        QTest::newRow("last dot") << "/b/p.gif.bak" << false << int(PageKind::Unknown);
        QTest::newRow("two dots") << "/b/p.png.webp" << false << int(PageKind::Webp);
    }
    void pageRule()
    {
        QFETCH(QString, path);
        QFETCH(bool, byDefault);
        QFETCH(int, kind);
        QCOMPARE(IsPageName(path), byDefault);
        QCOMPARE(IsPageName(path, false), byDefault);
        QCOMPARE(int(PageKindOf(path)), byDefault ? kind : int(PageKind::Unknown));
        QCOMPARE(int(PageKindOf(path, true)), kind);
        QCOMPARE(IsPageName(path, true), kind != int(PageKind::Unknown));
        QCOMPARE(IsOtherPictureName(path), !byDefault && kind != int(PageKind::Unknown));
    }

    void scanMasks()
    {
        QCOMPARE(PageMasks(), (QStringList{"*.jpg", "*.png"}));
        QCOMPARE(PageMasks(false), PageMasks());
        QCOMPARE(PageMasks(true),
                 (QStringList{"*.jpg", "*.png", "*.jpeg", "*.jpe", "*.webp", "*.gif", "*.bmp",
                              "*.tif", "*.tiff", "*.avif", "*.jxl"}));
    }

    void goodFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tolerance");   // 0 for lossless kinds
        QTest::addColumn<int>("left");        // what the left half shows
        QTest::newRow("jpeg") << "page.jpeg" << 8 << int(Picture);
        QTest::newRow("jpe") << "page.jpe" << 8 << int(Picture);
        QTest::newRow("webp lossless") << "page.webp" << 0 << int(Picture);
        QTest::newRow("webp lossy") << "lossy.webp" << 24 << int(Picture);
        QTest::newRow("webp alpha") << "alpha.webp" << 0 << int(White);
        QTest::newRow("webp animation") << "anim.webp" << 0 << int(Picture);
        QTest::newRow("gif") << "page.gif" << 0 << int(Picture);
        QTest::newRow("gif interlaced") << "interlaced.gif" << 0 << int(Picture);
        QTest::newRow("gif animation") << "anim.gif" << 0 << int(Picture);
        QTest::newRow("gif transparent") << "alpha.gif" << 0 << int(White);
        QTest::newRow("bmp") << "page.bmp" << 0 << int(Picture);
        QTest::newRow("bmp alpha") << "alpha32.bmp" << 0 << int(White);
        QTest::newRow("tif lzw") << "page.tif" << 0 << int(Picture);
        QTest::newRow("tiff deflate") << "page.tiff" << 0 << int(Picture);
        QTest::newRow("tiff alpha") << "alpha.tiff" << 0 << int(White);
        QTest::newRow("avif lossless") << "page.avif" << 0 << int(Picture);
        QTest::newRow("jxl lossless") << "page.jxl" << 0 << int(Picture);
        QTest::newRow("jxl lossy") << "lossy.jxl" << 12 << int(Picture);
        QTest::newRow("jxl alpha") << "alpha.jxl" << 0 << int(White);
        QTest::newRow("jxl animation") << "anim.jxl" << 0 << int(Picture);
    }
    void goodFiles()
    {
        QFETCH(QString, name);
        QFETCH(int, tolerance);
        QFETCH(int, left);
        const QString path = KindsTestFile(name);
        const QImage page = DecodePageFile(path);
        QCOMPARE(page.size(), QSize(16, 12));
        QCOMPARE(page.format(), QImage::Format_RGB32);
        int worst = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb want = (x < 8 && left == White) ? qRgb(255, 255, 255) : Expected(x, y);
                QCOMPARE(qAlpha(page.pixel(x, y)), 255);
                worst = std::max(worst, Distance(page.pixel(x, y), want));
            }
        QVERIFY2(worst <= tolerance, qPrintable(QString("off by %1").arg(worst)));

        // The header alone tells the size the two-page layout needs.
        QCOMPARE(SpreadLayout::PageFileSize(path), QSize(16, 12));

        // The strip: the same picture, fitted to its box.
        const Thumbnail thumb = MakeThumbnail(path);
        QVERIFY(thumb.ok);
        QCOMPARE(thumb.picture.size(), FitThumbnail(QSize(16, 12), kThumbnailBox));
        const QRgb corner = thumb.picture.pixel(thumb.picture.width() - 1, thumb.picture.height() - 1);
        QVERIFY2(Distance(corner, Expected(15, 11)) <= tolerance + 12,
                 qPrintable(QString::number(corner, 16)));
    }

    void scaledWebp()
    {
        // libwebp scales while it decodes when less than the picture is wanted.
        QSize full;
        const QImage small = DecodeWebpData(ReadAll(KindsTestFile("page.webp")),
                                            [](QSize) { return QSize(8, 6); }, &full);
        QCOMPARE(full, QSize(16, 12));
        QCOMPARE(small.size(), QSize(8, 6));
        QCOMPARE(small.format(), QImage::Format_RGB32);
        QVERIFY(Distance(small.pixel(0, 0), Expected(0, 0)) <= 24);
        // More than the picture is never made up.
        QCOMPARE(DecodeWebpData(ReadAll(KindsTestFile("page.webp")),
                                [](QSize) { return QSize(40, 30); }).size(),
                 QSize(16, 12));
    }

    void jxlSamples_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("linear");   // stored as linear light
        QTest::addColumn<int>("tolerance");
        // 16-bit grey (8x + 10y) * 257 + 100: repeated into R, G and B, and
        // scaled to 8 bits.
        QTest::newRow("16-bit grey") << "grey16.jxl" << false << 0;
        // Lossy, its samples linear light: asked for sRGB, libjxl encodes
        // them with the sRGB curve (taken as they are, (8, 5) would be
        // 128 instead of 190).
        QTest::newRow("linear light") << "linear.jxl" << true << 32;
    }
    void jxlSamples()
    {
        QFETCH(QString, name);
        QFETCH(bool, linear);
        QFETCH(int, tolerance);
        const QImage page = DecodeJxlData(ReadAll(KindsTestFile(name)));
        QCOMPARE(page.size(), QSize(16, 12));
        QCOMPARE(page.format(), QImage::Format_RGB32);
        const auto srgb = [](int v) {
            const double l = v / 255.0;
            const double s = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
            return int(std::lround(255 * s));
        };
        int worst = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb e = Expected(x, y);
                const QRgb want = linear ? qRgb(srgb(qRed(e)), srgb(qGreen(e)), srgb(qBlue(e)))
                                         : qRgb(8 * x + 10 * y, 8 * x + 10 * y, 8 * x + 10 * y);
                worst = std::max(worst, Distance(page.pixel(x, y), want));
            }
        QVERIFY2(worst <= tolerance, qPrintable(QString("off by %1").arg(worst)));
    }

    void jxlCutAnywhere()
    {
        // However short of its end a picture stops (in its header or in its
        // pixels), nothing is shown.
        for (const char *name : {"page.jxl", "lossy.jxl", "alpha.jxl", "grey16.jxl"}) {
            const QByteArray whole = ReadAll(KindsTestFile(name));
            QVERIFY(!DecodeJxlData(whole).isNull());
            for (qsizetype n = 0; n < whole.size(); ++n)
                QVERIFY2(DecodeJxlData(whole.left(n)).isNull(),
                         qPrintable(QString("%1 cut to %2 bytes").arg(name).arg(n)));
        }
        // An animation is read no further than its first frame: cut in the
        // second, it still shows the first.
        const QByteArray anim = ReadAll(KindsTestFile("anim.jxl"));
        QCOMPARE(DecodeJxlData(anim.chopped(1)).pixel(0, 0), Expected(0, 0));
    }

    void brokenFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("header");   // what the header claims, when readable
        for (const char *name : {"cut-page.jpeg", "cut-page.webp", "cut-page.gif", "cut-page.bmp",
                                 "cut-page.tif", "cut-page.avif"})
            QTest::newRow(name) << QString(name) << QSize();
        // Its header is whole; the pixels are missing.
        QTest::newRow("cut-page.jxl") << "cut-page.jxl" << QSize(16, 12);
        QTest::newRow("huge webp") << "huge.webp" << QSize(16384, 16384);
        QTest::newRow("huge gif") << "huge.gif" << QSize(65535, 65535);
        QTest::newRow("huge bmp") << "huge.bmp" << QSize(100000, 100000);
        QTest::newRow("huge tif") << "huge.tif" << QSize(100000, 100000);
        QTest::newRow("huge avif") << "huge.avif" << QSize();
        // A real picture past the limit, which would decode: refused all the same.
        QTest::newRow("genuine webp past the limit") << "over-limit.webp" << QSize(8193, 8192);
        QTest::newRow("genuine jxl past the limit") << "over-limit.jxl" << QSize(8193, 8192);
    }
    void brokenFiles()
    {
        QFETCH(QString, name);
        QFETCH(QSize, header);
        const QString path = KindsTestFile(name);
        QVERIFY(DecodePageFile(path).isNull());
        QVERIFY(!MakeThumbnail(path).ok);
        // The forged sizes are read (so it is the limit that refuses them).
        if (header.isValid())
            QCOMPARE(SpreadLayout::PageFileSize(path), header);
    }

    void otherBytesUnderTheirNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray png = ReadAll(ExternalTestFile("pngsuite/basn2c08.png"));
        QVERIFY(!png.isEmpty());
        for (const char *ext : {"webp", "gif", "bmp", "tif", "avif", "jxl", "jpeg"}) {
            QTest::addRow("empty %s", ext) << QString("p.%1").arg(ext) << QByteArray();
            QTest::addRow("text %s", ext) << QString("p.%1").arg(ext) << QByteArray("not a picture");
            QTest::addRow("png as %s", ext) << QString("p.%1").arg(ext) << png;
        }
        // A GIF without any colour table: its indices name no colours.
        QByteArray gif = ReadAll(KindsTestFile("page.gif"));
        const int table = 3 << ((gif.at(10) & 7) + 1);
        QVERIFY(gif.at(10) & 0x80);
        gif[10] = char(gif.at(10) & 0x7f);
        gif.remove(13, table);
        QTest::newRow("gif without colours") << "p.gif" << gif;
    }
    void otherBytesUnderTheirNames()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(WriteBytes(path, bytes));
        // Told by the extension alone: another kind's bytes do not decode.
        QVERIFY(DecodePageFile(path).isNull());
        QVERIFY(!MakeThumbnail(path).ok);
    }
};

QTEST_GUILESS_MAIN(TestPictureKinds)
#include "test_picturekinds.moc"
