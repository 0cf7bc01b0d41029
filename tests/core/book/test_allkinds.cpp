// All Picture Kinds on the real main window: a book of mixed picture kinds
// opened with the option on (every picture a page, thumbnails included) and
// off (.JPG and .PNG pages only, and one note of what was left out).
#include "core/base/readingsettings.h"
#include "core/book/booksession.h"
#include "gui/aids/thumbnailbrowser.h"
#include "gui/present/presentation.h"
#include "gui/present/readingmenu.h"
#include "gui/viewer/navigation.h"
#include "gui/viewer/pagedisplay.h"
#include "gui/viewer/pageview.h"
#include "support/archivewriters.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"
#include "support/sevenzipbooks.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QtTest>

namespace {

// Page name -> the file of tests/data/kinds it holds.
const QList<QPair<QString, QString>> MixedPages = {
    {"a.jpg", ""},   // a JPEG of our own (tests/data/kinds has none by this name)
    {"b.jpeg", "page.jpeg"}, {"c.webp", "page.webp"}, {"d.gif", "anim.gif"},
    {"e.png", ""},   {"f.bmp", "page.bmp"},   {"g.TIF", "page.tif"}, {"h.avif", "page.avif"},
    {"i.jpe", "page.jpe"}, {"j.jxl", "anim.jxl"},
};
const QStringList DefaultPages = {"a.jpg", "e.png"};

QString LeftOut(int n)
{
    if (n == 1)
        return QStringLiteral("1 picture of this book is of a kind shown only with "
                              "Options > Reading > All Picture Kinds.");
    return QStringLiteral("%1 pictures of this book are of kinds shown only with "
                          "Options > Reading > All Picture Kinds.")
        .arg(n);
}

QStringList Names(const QStringList &paths)
{
    QStringList names;
    for (const QString &p : paths)
        names << QFileInfo(p).fileName();
    return names;
}

} // namespace

class TestAllKinds : public QObject {
    Q_OBJECT
private:
    QTemporaryDir pics;
    QString mixedFolder() const { return pics.filePath("mixed"); }
    QString mixedZip() const { return pics.filePath("mixed.cbz"); }
    QString mixed7z() const { return pics.filePath("mixed.cb7"); }

    static void setAllKinds(TfrmReader &r, bool on)
    {
        QAction *tick = r.presentation().reading().action(ReadingOption::AllPictureKinds);
        if (tick->isChecked() != on)
            tick->trigger();
    }
    QString open(TfrmReader &r, const QString &kind)
    {
        if (kind == "folder") {
            r.opener().OpenFolder(mixedFolder());
            return mixedFolder();
        }
        const QString book = kind == "cbz" ? mixedZip() : mixed7z();
        r.opener().OpenBook(book);
        return book;
    }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        QList<ZipTestEntry> zip;
        for (const auto &[name, source] : MixedPages) {
            const QString path = mixedFolder() + "/" + name;
            if (name.endsWith(".jpg"))
                QVERIFY(WriteJpeg(path, MakeTestPicture(16, 12, 1)));
            else if (name.endsWith(".png"))
                QVERIFY(WritePng(path, MakeTestPicture(16, 12, 2)));
            else
                {
                QVERIFY(QDir().mkpath(mixedFolder()));
                QVERIFY(QFile::copy(KindsTestFile(source), path));
            }
            zip << ZipTestEntry::file(name.toUtf8(), ReadAll(path));
        }
        QVERIFY(WriteBytes(mixedFolder() + "/notes.txt", "not a picture"));
        zip << ZipTestEntry::file("notes.txt", "not a picture");
        QVERIFY(WriteZip(mixedZip(), zip));
        QVERIFY(Make7zArchive(mixed7z(), mixedFolder(), QDir(mixedFolder()).entryList(QDir::Files)));
    }

    void mixedBook_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("zip") << "cbz";
        QTest::newRow("7z") << "cb7";
    }

    void mixedBook()
    {
        QFETCH(QString, kind);
        QStringList all;
        for (const auto &page : MixedPages)
            all << page.first;

        // Off: the .JPG and .PNG pages alone, and the note once.
        {
            ReaderFixture f;
            TfrmReader &r = f.start();
            open(r, kind);
            QCOMPARE(Names(r.book.FPages.items()), DefaultPages);
            QCOMPARE(r.lblPage->text(), QString("Page 1/2"));
            QCOMPARE(int(r.thumbs().FThumbs().size()), 2);
            QCOMPARE(f.prompter.messages, QStringList{LeftOut(int(all.size()) - 2)});
            // Every open tells again.
            open(r, kind);
            QCOMPARE(f.prompter.messages, QStringList(2, LeftOut(int(all.size()) - 2)));
        }

        // On: every picture is a page, shown and in the strip; no note.
        ReaderFixture f;
        TfrmReader &r = f.start();
        setAllKinds(r, true);
        open(r, kind);
        QCOMPARE(Names(r.book.FPages.items()), all);
        QCOMPARE(f.prompter.messages, QStringList());
        const auto &thumbs = r.thumbs().FThumbs();
        QCOMPARE(int(thumbs.size()), int(all.size()));
        for (int i = 0; i < int(all.size()); ++i) {
            QVERIFY2(thumbs[size_t(i)], qPrintable(all.at(i)));
            QCOMPARE(thumbs[size_t(i)]->picture().size(), QSize(100, 75));
        }
        for (int i = 0; i < int(all.size()); ++i) {
            r.book.FPageIndex = i;
            r.display().ShowPage();
            QCOMPARE(r.imgPage->picture().size(), QSize(16, 12));
            QCOMPARE(r.lblPage->text(), QString("Page %1/%2").arg(i + 1).arg(all.size()));
        }
        QCOMPARE(f.prompter.messages, QStringList());
        // Turned off while the book is open, the book opens again without
        // the other kinds and tells what it left out.
        setAllKinds(r, false);
        QTRY_COMPARE(Names(r.book.FPages.items()), DefaultPages);
        QCOMPARE(f.prompter.messages, QStringList{LeftOut(int(all.size()) - 2)});
        open(r, kind);
        QCOMPARE(Names(r.book.FPages.items()), DefaultPages);
        QCOMPARE(f.prompter.messages, QStringList(2, LeftOut(int(all.size()) - 2)));
    }

    void noNoteWithoutOtherKinds()
    {
        QTemporaryDir dir;
        QVERIFY(WriteJpeg(dir.filePath("p1.jpg"), MakeTestPicture(16, 12, 1)));
        QVERIFY(WriteBytes(dir.filePath("p2.gif.txt"), "x"));
        QVERIFY(WriteZip(dir.filePath("b.cbz"), {ZipTestEntry::file("p1.jpg", TestJpegBytes(1)),
                                                 ZipTestEntry::file("readme.txt")}));
        ReaderFixture f;
        TfrmReader &r = f.start({dir.path()});
        r.opener().OpenBook(dir.filePath("b.cbz"));
        QCOMPARE(r.book.FPages.count(), 1);
        QCOMPARE(f.prompter.messages, QStringList());
    }

    void leftOutPicturesGoWithTheirBook()
    {
        // A 7z book's other files stay in the workspace; its left-out
        // pictures must not, or the next book opened with every kind would
        // take them for its own pages.
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("one")));
        QVERIFY(QFile::copy(KindsTestFile("page.webp"), dir.filePath("one/extra.webp")));
        QVERIFY(WriteJpeg(dir.filePath("one/p1.jpg"), MakeTestPicture(16, 12, 1)));
        QVERIFY(WriteBytes(dir.filePath("one/notes.txt"), "x"));
        QVERIFY(WriteJpeg(dir.filePath("two/q1.jpg"), MakeTestPicture(16, 12, 2)));
        QVERIFY(Make7zArchive(dir.filePath("one.cb7"), dir.filePath("one"),
                              {"extra.webp", "p1.jpg", "notes.txt"}));
        QVERIFY(Make7zArchive(dir.filePath("two.cb7"), dir.filePath("two"), {"q1.jpg"}));

        ReaderFixture f;
        TfrmReader &r = f.start({dir.filePath("one.cb7")});
        QCOMPARE(Names(r.book.FPages.items()), QStringList{"p1.jpg"});
        QCOMPARE(f.prompter.messages, QStringList{LeftOut(1)});
        setAllKinds(r, true);
        r.opener().OpenBook(dir.filePath("two.cb7"));
        QCOMPARE(Names(r.book.FPages.items()), QStringList{"q1.jpg"});
        // The text file stays, as it always did.
        QVERIFY(QFile::exists(r.book.FWorkDir + "notes.txt"));
        QVERIFY(!QFile::exists(r.book.FWorkDir + "extra.webp"));
    }
};

QTEST_MAIN(TestAllKinds)
#include "test_allkinds.moc"
