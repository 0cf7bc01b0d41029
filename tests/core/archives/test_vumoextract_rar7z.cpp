// vumo-extract BOOK DIR for RAR and 7z books: the pages in the reader's order
// on standard output, what the reader would show on standard error.
#include "support/fixtures.h"
#include "support/rarwriter.h"
#include "support/sevenzipbooks.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
struct Result {
    int exitCode = -1;
    QString out, err;
};

// Takes just the two paths and no switches, so these tests see the default reading options. Output
// is collected after the process ends or 120 seconds have passed.
Result RunTool(const QString &book, const QString &dir)
{
    QProcess p;
    p.start(QStringLiteral(VUMO_BIN_DIR "/vumo-extract"), {book, dir});
    p.waitForFinished(120000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
} // namespace

// The two kinds differ by default: RAR pages are listed with their folders, 7z pages by bare name.
class TestVumoExtractRar7z : public QObject {
    Q_OBJECT
private slots:
    // Whole paths are sorted, so a/p10.JPG leads although p10 alone would not come before
    // cover.png. The backslash becomes a slash, the extension keeps its capitals, and the
    // directory entry b is no page.
    void rarPagesKeepTheirFolders()
    {
        QTemporaryDir root;
        const QString book = root.filePath("Hero 01.cbr");
        QVERIFY(WriteRarArchive(book,
                                {{"b", {}, RarEntry::Directory},
                                 {"b\\p2.jpg", "2", RarEntry::File},
                                 {"a/p10.JPG", "10", RarEntry::File},
                                 {"cover.png", "c", RarEntry::File},
                                 {"notes.txt", "n", RarEntry::File}},
                                RarFormat::Rar5));
        const Result r = RunTool(book, root.filePath("out"));
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QString("a/p10.JPG\nb/p2.jpg\ncover.png\n"));
        QCOMPARE(r.err, QString());
        // Extracted although it is not listed, since standard output names pages only.
        QVERIFY(QFile::exists(root.filePath("out/notes.txt")));
    }

    // A missing RAR is told in one line and still ends with status 0.
    void rarThatCannotBeOpened()
    {
        QTemporaryDir root;
        const Result r = RunTool(root.filePath("none.rar"), root.filePath("out"));
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, QString("Unable to open that file\n"));
    }

    // Folders a and b vanish, so the bare names are sorted: p10.png before p2.jpg, as '1' is less
    // than '2'.
    void sevenZipPagesLandFlat()
    {
        QTemporaryDir root, src;
        QVERIFY(WriteBytes(src.filePath("b/p2.jpg"), "2"));
        QVERIFY(WriteBytes(src.filePath("a/p10.png"), "10"));
        // The leading dash must not make the file name pass for a switch anywhere on the way.
        const QString book = root.filePath("-Hero 01.cb7");
        QVERIFY(Make7zArchive(book, src.path(), {"a", "b"}));
        const Result r = RunTool(book, root.filePath("out"));
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QString("p10.png\np2.jpg\n"));
        QCOMPARE(r.err, QString());
    }

    // An encrypted 7z ends in the single line with the number 2, and the exit status stays 0 as
    // for other books that fail to open.
    void sevenZipFailureShowsTheCode()
    {
        QTemporaryDir root;
        const Result r = RunTool(
            ExternalTestFile("libarchive/7z/encrypted/test_read_format_7zip_encryption.7z"),
            root.filePath("out"));
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QString("Term 2\n"));
    }
};

QTEST_GUILESS_MAIN(TestVumoExtractRar7z)
#include "test_vumoextract_rar7z.moc"
