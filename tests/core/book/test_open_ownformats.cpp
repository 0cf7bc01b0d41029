// Opening the reader's own formats (.cbv/.VUMO, .ilib, .wes) on the real main
// window: pages, captions, the progress bar, the .wes disk question, and how
// broken books end.
#include "core/book/booksession.h"
#include "gui/viewer/pageview.h"
#include "support/fixtures.h"
#include "support/ownformat_writers.h"
#include "support/readerfixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QtTest>

namespace {

} // namespace

// Each test writes its books into m_books, opens them in a reader of its own from ReaderFixture,
// and then reads the outcome from the reader's book state, its widgets and what the fixture's
// prompter recorded.
class TestOpenOwnFormats : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_books;
    // Encoded pages that the tests embed in their books. initTestCase fills them once, and Qt Test
    // runs it before any data function, so the tables can use them as well.
    QByteArray m_jpeg[3];
    QByteArray m_png;

    // Page paths relative to the workspace. The cut is as long as FWorkDir, which ends in a slash,
    // so a page in a folder reads "ch1/p1.jpg" without a leading one.
    static QStringList pages(const TfrmReader &r)
    {
        QStringList out;
        for (const QString &p : r.book.FPages.items())
            out << p.mid(r.book.FWorkDir.size());
        return out;
    }

    // Returns the full path so that a call can stand directly as the argument of OpenBook.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_books.path() + "/" + name;
        WriteBytes(path, bytes);
        return path;
    }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        // The pictures go through files to get their encoded bytes. Widths of 40, 41 and 42 and a
        // different seed keep the three pages apart, so a mixed-up page shows in a byte
        // comparison.
        for (int i = 0; i < 3; ++i) {
            const QString p = m_books.path() + QString("/src/%1.jpg").arg(i);
            QVERIFY(WriteJpeg(p, MakeTestPicture(40 + i, 30, i)));
            m_jpeg[i] = ReadAll(p);
        }
        QVERIFY(WritePng(m_books.path() + "/src/p.png", MakeTestPicture(20, 20, 9)));
        m_png = ReadAll(m_books.path() + "/src/p.png");
    }

    void opensEachFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");

        // The records are stored out of order, and one folder is given with a trailing backslash,
        // one without. Both must end up as plain folders in the page paths.
        const QByteArray cbv = CbvRecord("ch2", "p1.jpg", m_jpeg[1])
                               + CbvRecord("", "cover.png", m_png)
                               + CbvRecord("ch1\\", "p1.jpg", m_jpeg[0])
                               + CbvRecord("", "info.txt", "about");
        // Path order, not record order; info.txt is no picture and so no page.
        const QStringList cbvPages{"ch1/p1.jpg", "ch2/p1.jpg", "cover.png"};
        QTest::newRow("cbv") << "Hero 01.cbv" << cbv << cbvPages;
        // The same bytes under the other extension must open in the same way.
        QTest::newRow("VUMO") << "Hero 02.VUMO" << cbv << cbvPages;

        ZlbWriter zlb;
        // The folder given here must not show: the expected page is plain "b.jpg".
        zlb.addFile("b.jpg", m_jpeg[1], false, "ignored");
        zlb.addFile("a.jpg", m_jpeg[0], true);
        zlb.addFile("c.png", m_png);
        zlb.packedList = true;
        QTest::newRow("ilib") << "Library.ilib" << zlb.build()
                              << QStringList{"a.jpg", "b.jpg", "c.png"};
        // A library without entries is no error: it opens with zero pages, so FLastIndex is
        // expected to be 0 - 1 = -1.
        ZlbWriter empty;
        QTest::newRow("ilib without entries") << "empty.ilib" << empty.build() << QStringList();

        // p02 is stored before p01, yet the pages come sorted. Their C:\Scans folder is dropped,
        // and the FILE:LIST entry between them must not become a page.
        const QByteArray wes = Wes::Header("scans", 0)
                               + Wes::File("C:\\Scans\\p02.jpg", 0, m_jpeg[1], 500, true)
                               + Wes::File("FILE:LIST", 0, "list")
                               + Wes::File("C:\\Scans\\p01.jpg", 0, m_jpeg[0], 16384, false)
                               + Wes::End();
        QTest::newRow("wes") << "Scans.wes" << wes << QStringList{"p01.jpg", "p02.jpg"};
    }

    void opensEachFormat()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        ReaderFixture f;
        TfrmReader &r = f.start();
        r.opener().OpenBook(write(name, bytes));
        QCOMPARE(pages(r), expected);
        QCOMPARE(r.book.FLastIndex, expected.size() - 1);
        QCOMPARE(r.book.FExtractedFiles, r.book.FPages.items());
        // A .wes book is let through with FExtractDone either way; the other formats must have set
        // it.
        QVERIFY(r.book.FExtractDone || name.endsWith(".wes"));
        QCOMPARE(r.windowTitle(), "Vumo - Reader (" + name + ")");
        QCOMPARE(r.pbar->value(), 0);
        QCOMPARE(f.prompter.errors, QStringList());
        QCOMPARE(f.prompter.messages, QStringList());
        // Without pages there is no page number or picture to check.
        if (!expected.isEmpty()) {
            QCOMPARE(r.lblPage->text(), QString("Page 1/%1").arg(expected.size()));
            QVERIFY(!r.imgPage->picture().isNull());
        }
    }

    void progressBarFollowsTheLastFile()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        QList<int> values;
        // Connected before the open, or the first steps would be missed. QProgressBar emits
        // valueChanged only when the value differs, so a repeated value leaves no entry in the
        // list.
        connect(r.pbar, &QProgressBar::valueChanged, this, [&](int v) { values << v; });
        QByteArray data(5000, Qt::Uninitialized);
        for (int i = 0; i < data.size(); ++i)
            data[i] = char((i * 37) ^ (i >> 3));
        // 5000 bytes make four full steps up to 4096, and the last 904 bytes bring the bar to
        // 5000.
        r.opener().OpenBook(write("bar.cbv", CbvRecord("", "data.bin", data)));
        // 1024-byte steps up to the file's size, then CollectPages' 0.
        QCOMPARE(values, QList<int>({1024, 2048, 3072, 4096, 5000, 0}));
    }

    // One page is split across two volumes: the first 100 bytes of b.jpg end set.wes and the rest
    // opens set.002. The page must come out whole, and the files after it must still be found.
    void wesVolumeSet()
    {
        const QByteArray page = m_jpeg[2];
        write("set.wes", Wes::Header("", 0) + Wes::File("C:\\a.jpg", 0, m_jpeg[0])
                             + Wes::File("C:\\b.jpg", 0, page.left(100)) + Wes::NextDisk("002"));
        write("set.002", Wes::Blocks(page.mid(100), 1000) + Wes::File("C:\\c.png", 0, m_png)
                             + Wes::End());
        ReaderFixture f;
        TfrmReader &r = f.start();
        r.opener().OpenBook(m_books.path() + "/set.wes");
        // The question is asked once even though set.002 already lies beside set.wes.
        QCOMPARE(f.prompter.questions,
                 QStringList({"Please insert disk 2 and click OK to continue."}));
        QCOMPARE(pages(r), QStringList({"a.jpg", "b.jpg", "c.png"}));
        // A byte for byte comparison shows that nothing is lost or doubled at the seam after byte
        // 100.
        QCOMPARE(ReadAll(r.book.FWorkDir + "b.jpg"), page);

        // Cancelled: no pages and no message, the caption names the book.
        f.prompter.questions.clear();
        // Same reader, second open: the questions were cleared so that the count covers this open
        // alone, and the three pages of the first open must be gone.
        f.prompter.answerOkCancel = [](const QString &) { return false; };
        r.opener().OpenBook(m_books.path() + "/set.wes");
        QCOMPARE(f.prompter.questions.size(), 1);
        QCOMPARE(pages(r), QStringList());
        QCOMPARE(f.prompter.messages, QStringList());
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader (set.wes)"));
    }

    // A row fills either error or message, never both, and the test takes from that which way the
    // open must end.
    void brokenBooks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");    // the application's error report
        QTest::addColumn<QString>("message");  // the restorer's own box

        const QByteArray cbv =
            CbvRecord("", "a.jpg", m_jpeg[0]) + CbvRecord("", "b.jpg", m_jpeg[1]);
        // Five bytes are missing at the end, so reading the second record runs out of data.
        QTest::newRow("cbv cut") << "cut.cbv" << cbv.chopped(5) << "Stream read error" << QString();
        ZlbWriter zlb;
        zlb.addFile("a.jpg", m_jpeg[0]);
        zlb.addFile("b.jpg", m_jpeg[1]);
        QByteArray flipped = zlb.build();
        // An XOR with 4 toggles one bit, so the byte is sure to change. It is done on the finished
        // file, after build().
        flipped[10] = char(flipped[10] ^ 4);
        QTest::newRow("ilib flipped") << "flip.ilib" << flipped
                                      << "The archive file appears to be corrupted" << QString();
        ZlbWriter badEntry = zlb;
        // Changed in the writer's data before build(), unlike the row above, so the damage belongs
        // to one entry. The error counts entries from 0: File (1) is b.jpg.
        badEntry.data[badEntry.entries[1].dataOffset + 4] ^= 0x40;
        QTest::newRow("ilib entry") << "entry.ilib" << badEntry.build() << "File (1) is corrupt"
                                    << QString();
        // The first file is intact and only the second one fails, yet the book must end with no
        // pages at all.
        QTest::newRow("wes block")
            << "bad.wes"
            << Wes::Header("", 0) + Wes::File("C:\\a.jpg", 0, m_jpeg[0])
                   + Wes::Record("C:\\b.jpg", 0)
                   + "EC9" + Wes::End()
            << QString() << "Cannot read file";
        // The length is given because the data contains zero bytes; without it QByteArray would
        // stop at the first one.
        QTest::newRow("wes header") << "head.wes" << QByteArray("\x05\0\0\0ab", 6)
                                    << "Cannot read archive" << QString();
        // The only file is complete but the closing Wes::End() is left out, so the reader meets
        // the end of the file while it still expects a record.
        QTest::newRow("wes no end") << "end.wes"
                                    << Wes::Header("", 0) + Wes::File("C:\\a.jpg", 0, m_jpeg[0])
                                    << "Stream read error" << QString();
    }

    void brokenBooks()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QFETCH(QString, message);
        ReaderFixture f;
        TfrmReader &r = f.start();
        r.opener().OpenBook(write(name, bytes));
        // Both lists are compared whole, so a second report or one through the wrong channel fails
        // the test as well.
        QCOMPARE(f.prompter.errors, error.isEmpty() ? QStringList() : QStringList{error});
        QCOMPARE(f.prompter.messages, message.isEmpty() ? QStringList() : QStringList{message});
        if (error.isEmpty()) {
            // The restorer reported the failure itself; the open went on without pages.
            QCOMPARE(r.windowTitle(), "Vumo - Reader (" + name + ")");
            QCOMPARE(pages(r), QStringList());
        } else {
            // An error report ends the open before the caption gets the book's name, so the
            // loading text stays.
            QCOMPARE(r.windowTitle(), QString("Vumo - Reader ( -- Loading -- )"));
        }
        // Nothing beside the workspace, and the reader opens the next book.
        QCOMPARE(QDir(f.tempDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
        r.opener().OpenBook(write("next.cbv", CbvRecord("", "n.jpg", m_jpeg[2])));
        QCOMPARE(pages(r), QStringList({"n.jpg"}));
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader (next.cbv)"));
    }

    // A record whose folder is ".." would land beside the workspace, in the fixture's temporary
    // folder. That folder must still hold one entry, and the good record after it must open as the
    // only page.
    void namesStayInTheWorkspace()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        r.opener().OpenBook(write("evil.cbv", CbvRecord("..", "evil.jpg", m_jpeg[0])
                                                  + CbvRecord("", "good.jpg", m_jpeg[1])));
        QCOMPARE(pages(r), QStringList({"good.jpg"}));
        QCOMPARE(QDir(f.tempDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
    }
};

// QTEST_MAIN creates the QApplication that the reader's widgets need.
QTEST_MAIN(TestOpenOwnFormats)
#include "test_open_ownformats.moc"
