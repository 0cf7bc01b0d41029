// A book the system refuses to write (the disk full, a quota or a file size
// limit reached) ends its open with one message naming the folder, and
// nothing of it stays behind: the worker takes away what its run wrote and
// leaves what was there before. The refusal is made real by a file size
// limit on the worker (RLIMIT_FSIZE), which the system enforces as it does a
// full disk: the write fails and nothing past the limit is written.
#include "core/archives/failuretexts.h"
#include "support/archivewriters.h"
#include "support/bookshelf.h"
#include "support/fixtures.h"
#include "support/ownformat_writers.h"
#include "support/rarwriter.h"
#include "support/sessionrun.h"
#include "support/workerrun.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

namespace {
// Files the worker starts while it lives get at most `bytes` each.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The readers of our own formats write in this process: a write past
        // the limit must fail there, not end the test with SIGXFSZ.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = SIG_DFL;
};

constexpr int Limit = 1 << 20;
} // namespace

class TestWriteFailure : public QObject {
    Q_OBJECT
    BookShelf m_books;

    // a.jpg and c.jpg fit; b.jpg, between them, is larger than the limit.
    QString book(const QString &kind)
    {
        const QByteArray small = Content(100 * 1000, 1), big = Content(2 * Limit, 2);
        if (kind == "zip")
            return m_books.zip("book.cbz", {ZipTestEntry::file("x/a.jpg", small),
                                            ZipTestEntry::file("x/b.jpg", big),
                                            ZipTestEntry::file("x/c.jpg", small)});
        if (kind == "cbv")
            return m_books.bytes("book.cbv", CbvRecord("x", "a.jpg", small) + CbvRecord("x", "b.jpg", big)
                                                 + CbvRecord("x", "c.jpg", small));
        if (kind == "ilib") {
            ZlbWriter zlb;
            for (const auto &[name, content] : {std::pair{"a.jpg", small}, {"b.jpg", big}, {"c.jpg", small}})
                zlb.addFile(name, content, false, "x");
            return m_books.bytes("book.ilib", zlb.build());
        }
        if (kind == "wes")
            return m_books.bytes("book.wes", Wes::Header("", 0) + Wes::File("C:\\x\\a.jpg", 0, small)
                                                 + Wes::File("C:\\x\\b.jpg", 0, big)
                                                 + Wes::File("C:\\x\\c.jpg", 0, small) + Wes::End());
        if (kind == "cab") {
            const QString path = m_books.filePath("book.cbc");
            WriteCab(path, {{"x\\a.jpg", small}, {"x\\b.jpg", big}, {"x\\c.jpg", small}});
            return path;
        }
        const QString path = m_books.filePath("book.cbr");
        WriteRarArchive(path, {{"x/a.jpg", small}, {"x/b.jpg", big}, {"x/c.jpg", small}},
                        RarFormat::Rar5);
        return path;
    }

private slots:
    void bookNotWritten_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("zip") << "zip";
        QTest::newRow("rar") << "rar";
        QTest::newRow("cab") << "cab";
    }
    void bookNotWritten()
    {
        QFETCH(QString, kind);
        const QString path = book(kind);
        QTemporaryDir root;
        const QString dir = root.filePath("out");
        // What was in the folder before stays.
        QVERIFY(WriteBytes(dir + "/x/mine.txt", "kept"));
        WorkerRun run;
        {
            const FileSizeLimit limit(Limit);
            run = RunWorkerForTest(kind, path, dir);
        }
        QVERIFY(run.ended);
        QVERIFY(!run.libraryFailure);
        QVERIFY(!run.ok);
        QCOMPARE(run.error, FailureText::WriteFailureText(dir, EFBIG));
        QVERIFY2(run.messages.isEmpty(), qPrintable(run.messages.join('|')));
        QCOMPARE(Tree(dir), (QStringList{"x", "x/mine.txt"}));
    }

    // The reader's open of such a book fails with that text: the worker's,
    // or our own readers' in this process, which take away what they wrote
    // as the worker does.
    void openFails_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"zip", "cbv", "ilib", "wes"})
            QTest::newRow(kind) << kind;
    }
    void openFails()
    {
        QFETCH(QString, kind);
        const QString path = book(kind);
        QTemporaryDir root;
        SessionRun run;
        {
            const FileSizeLimit limit(Limit);
            run = OpenWithSession(path, root.filePath("ws"), {});
        }
        QVERIFY(!run.opened);
        QCOMPARE(run.error, FailureText::WriteFailureText(root.filePath("ws"), EFBIG));
        QVERIFY(run.messages.isEmpty());
        QCOMPARE(Tree(root.filePath("ws")), QStringList{});
    }
};

QTEST_GUILESS_MAIN(TestWriteFailure)
#include "test_writefailure.moc"
