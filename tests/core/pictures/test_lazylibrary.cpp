// libavif and libjxl are loaded with the first page that needs them, not at
// start: a program that never meets such a page never maps them.
#include "core/pictures/avifdecoder.h"
#include "core/pictures/jxldecoder.h"
#include "core/pictures/lazylibrary.h"
#include "lazysonames.h"
#include "support/fixtures.h"

#include <QFile>
#include <QtTest>

namespace {

bool Mapped(const char *soname)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(soname);
}

QByteArray Bytes(const QString &name)
{
    QFile f(KindsTestFile(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestLazyLibrary : public QObject {
    Q_OBJECT
private slots:
    // One process, in this order: nothing mapped at start, each library
    // mapped by its own kind's first page.
    void loadedByTheFirstPageOfTheirKind()
    {
        QVERIFY(!Mapped(VUMO_LIBAVIF_SONAME));
        QVERIFY(!Mapped(VUMO_LIBJXL_SONAME));

        QCOMPARE(AvifSize(Bytes(QStringLiteral("page.avif"))), QSize(16, 12));
        QVERIFY(Mapped(VUMO_LIBAVIF_SONAME));
        QVERIFY(!Mapped(VUMO_LIBJXL_SONAME));

        QCOMPARE(DecodeJxlData(Bytes(QStringLiteral("page.jxl"))).size(), QSize(16, 12));
        QVERIFY(Mapped(VUMO_LIBJXL_SONAME));
    }

    // What cannot be found gives null, never a crash; the decoders then fail
    // as for a damaged picture.
    void missingLibraryOrFunction()
    {
        LazyLibrary none("libvumo-no-such-library.so.0");
        QVERIFY(!none.symbol("anything"));
        LazyLibrary zlib("libz.so.1");
        QVERIFY(zlib.symbol("zlibVersion"));
        QVERIFY(!zlib.symbol("vumoNoSuchFunction"));
        void (*function)() = nullptr;
        QVERIFY(!zlib.resolve("vumoNoSuchFunction", &function));
        QVERIFY(!function);
    }
};

QTEST_GUILESS_MAIN(TestLazyLibrary)
#include "test_lazylibrary.moc"
