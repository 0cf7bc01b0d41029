// Page decoding of forged files that must fail, next to their honest twins,
// which must still decode. Found by fuzzing: the cost itself (libpng
// allocating a chunk's declared size) is caught by the fuzz targets' memory
// limit, which replays fuzz/regressions/ on every run.
#include "support/fixtures.h"
#include "viewer/pagedecoder.h"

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
};

QTEST_MAIN(TestPageDecoderLimits)
#include "test_pagedecoder_limits.moc"
