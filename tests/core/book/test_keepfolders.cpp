// Books whose pages lie in folders, with same names in different folders, on
// the real main window: with "Keep Book Folders" ticked every page shows, in
// path order, thumbnails included, and the book's folders go with its files;
// without it the reader shows what it always showed and says once how many
// pages that left out.
#include "core/base/readingsettings.h"
#include "core/book/booksession.h"
#include "gui/aids/thumbnailbrowser.h"
#include "gui/present/presentation.h"
#include "gui/present/readingmenu.h"
#include "support/archivewriters.h"
#include "support/fixtures.h"
#include "support/ownformat_writers.h"
#include "support/rarwriter.h"
#include "support/readerfixture.h"
#include "support/sevenzipbooks.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QtTest>

namespace {

const QStringList kChapters{"ch1", "ch2"};
const QStringList kNames{"01.jpg", "02.jpg", "03.jpg"};

// ch1/01..03.jpg and ch2/01..03.jpg, six different pictures, as a book of
// `kind`.
bool WriteChapteredBook(const QString &kind, const QString &book)
{
    QList<QPair<QByteArray, QByteArray>> files;   // folder, name -> data
    int seed = 0;
    for (const QString &c : kChapters)
        for (const QString &n : kNames)
            files.append({(c + '/' + n).toUtf8(), TestJpegBytes(++seed)});
    if (kind == "cbz") {
        QList<ZipTestEntry> e{ZipTestEntry::folder("ch1/"), ZipTestEntry::folder("ch2/")};
        for (const auto &[path, data] : files)
            e << ZipTestEntry::file(path, data);
        return WriteZip(book, e);
    }
    if (kind == "cbc") {
        QList<CabTestEntry> e;
        for (const auto &[path, data] : files)
            e.append({QByteArray(path).replace('/', '\\'), data});
        return WriteCab(book, e);
    }
    if (kind == "rar4" || kind == "rar5") {
        QList<RarEntry> e;
        for (const auto &[path, data] : files)
            e.append({QString::fromUtf8(path), data});
        return WriteRarArchive(book, e, kind == "rar4" ? RarFormat::Rar4 : RarFormat::Rar5);
    }
    if (kind == "cb7") {
        const QString src = QFileInfo(book).absolutePath() + "/7zsrc-" + QFileInfo(book).baseName();
        for (const auto &[path, data] : files)
            if (!WriteBytes(src + '/' + QString::fromUtf8(path), data))
                return false;
        return Make7zArchive(book, src, kChapters, {"-t7z"});
    }
    if (kind == "cbv") {
        QByteArray bytes;
        for (const auto &[path, data] : files)
            bytes += CbvRecord(path.left(3), path.mid(4), data);
        return WriteBytes(book, bytes);
    }
    if (kind == "ilib") {
        ZlbWriter zlb;
        for (const auto &[path, data] : files)
            zlb.addFile(path.mid(4), data, false, path.left(3));
        return WriteBytes(book, zlb.build());
    }
    if (kind == "wes") {
        QByteArray bytes = Wes::Header("t", 0);
        for (const auto &[path, data] : files)
            bytes += Wes::File("C:\\" + QByteArray(path).replace('/', '\\'), 0, data);
        return WriteBytes(book, bytes + Wes::End());
    }
    return false;
}

QString Extension(const QString &kind)
{
    return kind.startsWith("rar") ? "cbr" : kind;
}

QStringList AllPages()
{
    QStringList pages;
    for (const QString &c : kChapters)
        for (const QString &n : kNames)
            pages << c + '/' + n;
    return pages;
}

} // namespace

class TestKeepFolders : public QObject {
    Q_OBJECT

    static QAction *keepFolders(TfrmReader &r)
    {
        return r.presentation().reading().action(ReadingOption::KeepFolders);
    }

private slots:
    void initTestCase() { PrepareReaderTests(); }

    void chapteredBook_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("keep");
        // Whether the kind keeps its folders without the option.
        QTest::addColumn<bool>("keepsAnyway");
        for (const bool keep : {true, false})
            for (const char *kind : {"cbz", "cb7", "cbc", "rar4", "rar5", "cbv", "ilib", "wes"}) {
                const bool anyway = QByteArray(kind).startsWith("rar") || QByteArray(kind) == "cbc"
                                    || QByteArray(kind) == "cbv";
                QTest::addRow("%s, %s", kind, keep ? "folders kept" : "as always")
                    << QString(kind) << keep << anyway;
            }
    }
    void chapteredBook()
    {
        QFETCH(QString, kind);
        QFETCH(bool, keep);
        QFETCH(bool, keepsAnyway);
        QTemporaryDir books;
        const QString book = books.filePath("chapters." + Extension(kind));
        QVERIFY(WriteChapteredBook(kind, book));
        const QString next = books.filePath("next.cbz");
        QVERIFY(WriteZip(next, {ZipTestEntry::file("n.jpg", TestJpegBytes(9))}));

        ReaderFixture f;
        TfrmReader &r = f.start();
        if (keep)
            keepFolders(r)->trigger();
        QCOMPARE(keepFolders(r)->isChecked(), keep);
        r.opener().OpenBook(book);
        const QString ws = r.book.FWorkDir;
        QTRY_VERIFY(!r.thumbs().isBuilding());

        const bool all = keep || keepsAnyway;
        QCOMPARE(RelativePaths(r.book.FPages.items(), ws), all ? AllPages() : kNames);
        QCOMPARE(r.book.FLastIndex, all ? 5 : 2);
        QCOMPARE(f.prompter.messages, SameNamesMessages(all ? 0 : 3));
        QVERIFY(f.prompter.errors.isEmpty());
        QCOMPARE(int(r.thumbs().FThumbs().size()), all ? 6 : 3);
        for (const TThumbnail *t : r.thumbs().FThumbs())
            QVERIFY(t);

        // The next book leaves nothing of this one behind, its folders
        // included where it was opened with them; without the option a
        // kind that keeps its folders leaves them, as it always did.
        r.opener().OpenBook(next);
        QTRY_VERIFY(!r.thumbs().isBuilding());
        QCOMPARE(f.prompter.messages.size(), all ? 0 : 1);
        const QStringList left = keepsAnyway && !keep ? QStringList{"ch1", "ch2", "n.jpg"}
                                                      : QStringList{"n.jpg"};
        QCOMPARE(Tree(ws), left);

        // Replaced by another book at the end of its open, the book tells
        // nothing of what it left out.
        connect(
            &r.opener(), &BookSession::opened, this, [&] { r.opener().OpenBook(next); },
            Qt::SingleShotConnection);
        r.opener().OpenBook(book);
        QCOMPARE(RelativePaths(r.book.FPages.items(), ws), QStringList{"n.jpg"});
        QCOMPARE(f.prompter.messages.size(), all ? 0 : 1);
        f.close();
        QCOMPARE(QFileInfo::exists(ws), keepsAnyway && !keep);
    }
};

QTEST_MAIN(TestKeepFolders)
#include "test_keepfolders.moc"
