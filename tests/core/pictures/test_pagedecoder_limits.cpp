// Page decoding of forged files that must fail, next to their honest twins,
// which must still decode. Found by fuzzing: the cost itself (libpng
// allocating a chunk's declared size) is caught by the fuzz targets' memory
// limit, which replays fuzz/regressions/ on every run.
#include "core/pictures/pagedecoder.h"
#include "support/fixtures.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <zlib.h>

namespace {

QByteArray Chunk(const QByteArray &type, const QByteArray &data, qint64 declaredLength = -1)
{
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(declaredLength < 0 ? data.size() : declaredLength), out.data());
    const QByteArray body = type + data;
    out += body;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()),
                                        uInt(body.size()))),
                          crc.data());
    return out + crc;
}

// A small PNG with a tEXt chunk after its header.
QByteArray PngWithText(qint64 declaredLength)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("p.png");
    if (!WritePng(path, MakeTestPicture(5, 4, 1)))
        return {};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray png = f.readAll();
    png.insert(8 + 25, Chunk("tEXt", QByteArray("Comment\0forged", 14), declaredLength));
    return png;
}

// A small baseline JPEG whose frame header claims `width` x `height`.
QByteArray JpegClaiming(int width, int height)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("p.jpg");
    if (!WriteJpeg(path, MakeTestPicture(5, 4, 1)))
        return {};
    QByteArray jpeg = ReadAll(path);
    const qsizetype sof = jpeg.indexOf("\xff\xc0");
    if (sof < 0)
        return {};
    qToBigEndian<quint16>(quint16(height), jpeg.data() + sof + 5);
    qToBigEndian<quint16>(quint16(width), jpeg.data() + sof + 7);
    return jpeg;
}

} // namespace

class TestPageDecoderLimits : public QObject {
    Q_OBJECT
private slots:
    void textChunks_data()
    {
        QTest::addColumn<qint64>("declared");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("honest") << qint64(-1) << true;
        // libpng would allocate the declared 1.9 GB before finding the file short.
        QTest::newRow("longer than the file") << qint64(0x74000000) << false;
        QTest::newRow("one byte too long") << qint64(15) << false;
    }
    void textChunks()
    {
        QFETCH(qint64, declared);
        QFETCH(bool, decodes);
        const QByteArray png = PngWithText(declared);
        QVERIFY(!png.isEmpty());
        const QImage page = DecodePngData(png);
        QCOMPARE(!page.isNull(), decodes);
        if (decodes)
            QCOMPARE(page.size(), QSize(5, 4));
    }

    // The pixel limit holds for JPEG pages too, and is met before the decoder
    // is asked for a size, let alone allocates the picture.
    void jpegHeaderSizes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("honest") << 5 << 4 << true;
        QTest::newRow("one column past the limit") << 8193 << 8192 << false;
    }
    void jpegHeaderSizes()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, decodes);
        const QByteArray jpeg = JpegClaiming(width, height);
        QVERIFY(!jpeg.isEmpty());
        bool sized = false;
        const QImage page = DecodeJpegDataScaled(jpeg, [&](QSize full) {
            sized = true;
            return full;
        });
        QCOMPARE(!page.isNull(), decodes);
        QCOMPARE(sized, decodes);
    }
};

QTEST_MAIN(TestPageDecoderLimits)
#include "test_pagedecoder_limits.moc"
