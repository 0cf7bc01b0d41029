// Cabinets and RAR books closed while they unpack, on the real main window:
// the worker lists their files from the archive's headers first. The
// scenarios every kind shares are in the other test_unpacking files; this
// one ends otherwise for these two kinds, whose close leaves the book's
// folder. Checks rest on the order of the worker's reports, never on
// timing; the stand-in worker goes silent after the first page.
#include "core/book/booksession.h"
#include "gui/viewer/pageview.h"
#include "support/archivewriters.h"
#include "support/bookshelf.h"
#include "support/fixtures.h"
#include "support/rarwriter.h"
#include "support/readerfixture.h"
#include "support/workerrun.h"

#include <QLabel>
#include <QtTest>

class TestUnpackingCabRar : public QObject {
    Q_OBJECT
    BookShelf m_books;

    // The pages in the folder Hero, out of page order in a cabinet, a note
    // among them in a RAR book with the last page after it.
    const QList<CabTestEntry> CabPages{{"Hero\\a.jpg", PageOfWidth(10)},
                                       {"Hero\\c.jpg", PageOfWidth(30)},
                                       {"Hero\\b.jpg", PageOfWidth(20)},
                                       {"Hero\\notes.bin", QByteArray(100000, 'n')}};
    const QList<RarEntry> RarPages{{"Hero", {}, RarEntry::Directory},
                                   {"Hero\\a.jpg", PageOfWidth(10)},
                                   {"Hero/b.jpg", PageOfWidth(20)},
                                   {"Hero/notes.txt", "n"},
                                   {"Hero/c.jpg", PageOfWidth(30)}};
    const QStringList PageList{"Hero/a.jpg", "Hero/b.jpg", "Hero/c.jpg"};

private slots:
    void initTestCase() { PrepareReaderTests(); }
    void cleanup() { qunsetenv("VUMO_WORKER_TEST_HOOK"); }

    // Paused after the first page (the stand-in goes silent): the headers
    // gave the pages before any data, the first one is on screen once its
    // file is written, and the close takes every file written but the
    // book's folder, which stays as after any such book without the book's
    // folders kept.
    void closedAfterTheFirstPage_data()
    {
        QTest::addColumn<QString>("book");
        const QString cab = m_books.filePath("paused.cbc");
        QVERIFY(WriteCab(cab, CabPages));
        QTest::newRow("cbc") << cab;
        for (const auto &[tag, format] :
             {std::pair{"rar4", RarFormat::Rar4}, std::pair{"rar5", RarFormat::Rar5}}) {
            const QString book = m_books.filePath(QString("%1.cbr").arg(tag));
            QVERIFY(WriteRarArchive(book, RarPages, format));
            QTest::newRow(tag) << book;
        }
    }
    void closedAfterTheFirstPage()
    {
        QFETCH(QString, book);
        ReaderFixture f;
        f.workerProgram = StandInWorkerForTests();
        TfrmReader &r = f.start();
        const QString ws = r.book.FWorkDir;
        bool seen = false;
        connect(
            &r.opener(), &BookSession::firstPageReady, this,
            [&] {
                qunsetenv("VUMO_WORKER_TEST_HOOK");
                seen = true;
                QVERIFY(r.opener().isOpening());
                QVERIFY(r.opener().unpacked().isUnpacking());
                QCOMPARE(RelativePaths(r.book.FPages.items(), ws), PageList);
                QCOMPARE(r.imgPage->picture().width(), 10);
                QCOMPARE(r.lblPage->text(), QString("Page 1/3"));
                QVERIFY(QFileInfo::exists(ws + "Hero/a.jpg"));
                f.close();
            },
            Qt::SingleShotConnection);
        qputenv("VUMO_WORKER_TEST_HOOK", "pauseafterfirstpage");
        r.opener().OpenBook(book);
        QVERIFY(seen);
        QVERIFY(!r.opener().isOpening());
        QVERIFY(f.prompter.messages.isEmpty());
        QCOMPARE(MarkedTree(ws), QStringList{"Hero/"});
    }
};

QTEST_MAIN(TestUnpackingCabRar)
#include "test_unpacking_cabrar.moc"
