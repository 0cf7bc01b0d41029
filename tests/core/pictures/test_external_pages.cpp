// Every real-world picture in tests/data/external opened as a page
// (DecodePageFile) and as a thumbnail (MakeThumbnail): intact pictures show at
// their size, the ones known to be broken fail, none crashes.
#include "core/aids/thumbnailmaker.h"
#include "core/pictures/pagedecoder.h"
#include "support/fixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QTest>

namespace {

// What a file is held to: Shows needs page and thumbnail both good, Fails needs both refused,
// Either asserts neither outcome.
enum class Expect { Shows, Fails, Either };

// Goes by path prefix and bare file name, and the first match wins. `rel` must be relative to the
// external folder, with forward slashes, or the prefixes do not match and a broken file is taken
// for Shows.
Expect Expected(const QString &rel)
{
    const QString name = QFileInfo(rel).fileName();
    if (rel.startsWith("pngsuite/x") || name == "monkey12.jpg" || name == "jpg-size-6x6.jpg")
        return Expect::Fails;   // broken, 12-bit, or a PNG named .jpg
    // The excepted file falls through to Shows, so it must decode at full size.
    if (rel.startsWith("jpeg-decoder/crashtest/") && name != "multiple-0xff-before-eoi.jpg")
        return Expect::Either;  // damaged; libjpeg recovers from some of them
    for (const char *damaged : {"extraneous-data", "partial_progressive", "progressive-missing-dc",
                                "progressive-missing-ac"})
        if (name == QLatin1String(damaged) + ".jpg")
            return Expect::Either;
    return Expect::Shows;
}

} // namespace

class TestExternalPages : public QObject {
    Q_OBJECT

private slots:
    void pages_data()
    {
        QTest::addColumn<QString>("rel");
        const QDir ext(ExternalTestFile(""));
        QDirIterator it(ext.path(), {"*.jpg", "*.png", "*.JPG", "*.PNG"}, QDir::Files,
                        QDirIterator::Subdirectories);
        // Gathered and sorted first because QDirIterator promises no order; this way the rows run
        // alike each time.
        QStringList files;
        while (it.hasNext())
            files << ext.relativeFilePath(it.next());
        files.sort();
        for (const QString &rel : files)
            QTest::newRow(qPrintable(rel)) << rel;
    }

    void pages()
    {
        QFETCH(QString, rel);
        const QString file = ExternalTestFile(rel);
        // Both calls come before the verdict is looked up, so Either files are decoded too and a
        // crash on one ends the run.
        const QImage page = DecodePageFile(file);
        const Thumbnail thumb = MakeThumbnail(file);
        switch (Expected(rel)) {
        case Expect::Fails:
            QVERIFY(page.isNull());
            QVERIFY(!thumb.ok);
            break;
        case Expect::Shows:
            QVERIFY(!page.isNull());
            QCOMPARE(page.format(), QImage::Format_RGB32);
            QCOMPARE(page.size(), QImageReader(file).size());
            QVERIFY(thumb.ok);
            break;
        case Expect::Either:
            break;
        }
        // Checked whatever the verdict: an Either file that yields a thumbnail must still fit the
        // box.
        if (!thumb.picture.isNull())
            QVERIFY(thumb.picture.width() <= kThumbnailBox.width()
                    && thumb.picture.height() <= kThumbnailBox.height());
    }
};

QTEST_MAIN(TestExternalPages)
#include "test_external_pages.moc"
