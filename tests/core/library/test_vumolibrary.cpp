// vumo-library run as a user runs it, on real small books made here, with
// its index and reading places in folders of the test: add, scan, list,
// search, marks, and a scan killed part way.
#include "core/library/libraryindex.h"
#include "support/archivewriters.h"
#include "support/fixtures.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>

namespace {

// Pages are named from zero, so a three page book ends with p2.jpg. An empty info leaves
// ComicInfo.xml out. The parent folder is made first, and false comes back when either that or the
// writing fails.
bool WriteBook(const QString &path, int pages, const QByteArray &info = {})
{
    QList<ZipTestEntry> entries;
    for (int i = 0; i < pages; ++i)
        entries << ZipTestEntry::file(QByteArray("p") + QByteArray::number(i) + ".jpg",
                                      TestJpegBytes(i));
    if (!info.isEmpty())
        entries << ZipTestEntry::file("ComicInfo.xml", info);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && WriteZip(path, entries);
}

} // namespace

class TestVumoLibrary : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Both tests run on one object and share m_dir, so the second changes this to get an index of
    // its own. environment() and indexFile() both read it, which keeps the program and the test on
    // the same file.
    QString m_data = QStringLiteral("/data");   // below m_dir: the test's XDG_DATA_HOME

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", m_dir.path() + m_data);
        env.insert("XDG_STATE_HOME", m_dir.path() + "/state");
        return env;
    }
    // Runs vumo-library; its exit status (-1 when it did not end) and output.
    int run(const QStringList &args, QByteArray *out = nullptr, QByteArray *err = nullptr)
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(QStringLiteral(VUMO_BIN_DIR "/vumo-library"), args);
        // A crash or two minutes without an end gives -1, which matches no expected status, and
        // leaves out and err as they were.
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
            return -1;
        if (out)
            *out = p.readAllStandardOutput();
        if (err)
            *err = p.readAllStandardError();
        return p.exitCode();
    }
    QString indexFile() const { return m_dir.path() + m_data + "/VumoReader/library.sqlite"; }

private slots:
    void commands();
    void killedScanKeepsWhatWasWritten();
};

void TestVumoLibrary::commands()
{
    const QString books = m_dir.path() + "/books";
    QVERIFY(WriteBook(books + "/Moon/Moon 2.cbz", 3,
                      "<ComicInfo><Series>Moon</Series><Number>2</Number>"
                      "<Title>Second</Title></ComicInfo>"));
    QVERIFY(WriteBook(books + "/Moon/Moon 1.cbz", 4,
                      "<ComicInfo><Series>Moon</Series><Number>1</Number></ComicInfo>"));
    // The name and first bytes suggest a RAR book, but the rest is no archive.
    QVERIFY(WriteBytes(books + "/Bad.cbr", "Rar! but not really"));
    // Left at the third page of Moon 1 by the reader's Resume Books.
    QVERIFY(WriteBytes(m_dir.path() + "/state/VumoReader/places.json",
                       "[{\"book\":\"" + books.toUtf8() +
                           "/Moon/Moon 1.cbz\",\"page\":\"p2.jpg\",\"index\":2}]"));

    QByteArray out, err;
    QCOMPARE(run({"add", books + "/none"}, nullptr, &err), 1);
    QVERIFY(err.contains("is no folder"));
    QCOMPARE(run({"add", books}), 0);
    QCOMPARE(run({"scan"}, &out, &err), 0);
    // The three books are both Moon files and Bad.cbr: an unreadable book counts as read here as
    // well.
    QCOMPARE(out.trimmed(), QByteArray("3 books, 3 read, 0 moved, 0 missing, 1 unreadable"));
    // Progress goes to standard error, so standard output holds the summary alone.
    QVERIFY(err.contains("scanned 3 of 3"));
    QCOMPARE(run({"read", books + "/Moon/Moon 2.cbz"}), 0);
    QCOMPARE(run({"read", books + "/Elsewhere.cbz"}, nullptr, &err), 1);

    QCOMPARE(run({"list", "--json"}, &out), 0);
    const QJsonArray list = QJsonDocument::fromJson(out).array();
    QCOMPARE(list.size(), 3);
    // The list comes in path order, not in the order of writing: Bad.cbr, Moon 1, Moon 2. The
    // checks below by position rely on that.
    QCOMPARE(list[0]["path"].toString(), books + "/Bad.cbr");
    QCOMPARE(list[0]["state"].toString(), QStringLiteral("unreadable"));
    const QJsonObject moon1 = list[1].toObject();
    QCOMPARE(moon1["kind"].toString(), QStringLiteral("CBZ"));
    QCOMPARE(moon1["pages"].toInt(), 4);
    QCOMPARE(moon1["series"].toString(), QStringLiteral("Moon"));
    QCOMPARE(moon1["number"].toString(), QStringLiteral("1"));
    // The stored place counts from zero and the list from one, so index 2 shows as page 3.
    QCOMPARE(moon1["page"].toInt(), 3);
    QCOMPARE(moon1["read"].toBool(), false);
    QCOMPARE(list[2]["title"].toString(), QStringLiteral("Second"));
    // Marking a book read gives it no reading place: page stays null while read is true.
    QVERIFY(list[2]["page"].isNull());
    QCOMPARE(list[2]["read"].toBool(), true);

    QCOMPARE(run({"search", "second"}, &out), 0);
    // A lower case word finds the title Second. Fields are parted by tabs, and the dash stands
    // where there is no page.
    QCOMPARE(out, (books + "/Moon/Moon 2.cbz\tCBZ\t3\tMoon\t2\tSecond\t-\tread\tpresent\n").toUtf8());
    // Finding nothing is still success, with empty output.
    QCOMPARE(run({"search", "nothing like it"}, &out), 0);
    QVERIFY(out.isEmpty());
    // An unknown command ends with 2 and the usage text, apart from the 1 of a command that
    // failed.
    QCOMPARE(run({"frobnicate"}, nullptr, &err), 2);
    QVERIFY(err.startsWith("usage:"));
}

void TestVumoLibrary::killedScanKeepsWhatWasWritten()
{
    m_data = QStringLiteral("/data-killed");
    const QString books = m_dir.path() + "/many";
    for (int i = 0; i < 900; ++i)
        QVERIFY(WriteBook(QStringLiteral("%1/%2/book %3.cbz").arg(books).arg(i % 7).arg(i), 1));
    QCOMPARE(run({"add", books}), 0);

    // Killed once the first batch is in; the second or third is on its way.
    QProcess p;
    p.setProcessEnvironment(environment());
    QByteArray err;
    // The wait below runs the event loop, which delivers this signal and lets err grow.
    connect(&p, &QProcess::readyReadStandardError, [&] { err += p.readAllStandardError(); });
    p.start(QStringLiteral(VUMO_BIN_DIR "/vumo-library"), {"scan"});
    QVERIFY(p.waitForStarted());
    // The second condition ends the wait when the scan finishes or fails early.
    QTRY_VERIFY_WITH_TIMEOUT(err.contains("scanned 256 of 900") || p.state() == QProcess::NotRunning,
                             60000);
    // A finished process has no id: kill(0) would end this test's whole
    // process group, ctest with it.
    const qint64 pid = p.processId();
    if (pid > 0)
        ::kill(pid_t(pid), SIGKILL);
    // The process must be gone before its index is opened below.
    QVERIFY(p.state() == QProcess::NotRunning || p.waitForFinished());

    qint64 kept = 0;
    {
        // The inner block closes this index before the next scan opens the same file.
        LibraryIndex index(indexFile());
        QVERIFY(index.message().isEmpty());
        QVERIFY(index.integrityOk());
        kept = index.books().size();
        QVERIFY(kept >= 256);
        // Books are kept in whole batches of 256, so 256, 512 or 768 may remain, or 900 if the
        // scan ended before the kill.
        QVERIFY(kept % 256 == 0 || kept == 900);
    }
    QByteArray out;
    QCOMPARE(run({"scan"}, &out), 0);
    // Only the books not kept are read again: with 512 kept, the second scan reads 388.
    QVERIFY2(out.startsWith("900 books, " + QByteArray::number(900 - kept) + " read"), out);
}

QTEST_GUILESS_MAIN(TestVumoLibrary)
#include "test_vumolibrary.moc"
