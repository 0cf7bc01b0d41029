// The .wes restorer: records, block streams, file times, progress, volume
// sets with their disk question, restore modes, error codes and the texts
// raised directly, and names that must never leave the destination.
#include "core/archives/shcarchive.h"
#include "core/base/vumo_error.h"
#include "support/fixtures.h"
#include "support/ownformat_writers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Wes;

namespace {

// Both ages have even seconds (10 and 58) because a DOS time counts seconds in steps of two; an
// odd second would come back changed and break the exact time comparisons below. kAge1 is the
// newer of the two, which restoreModes relies on.
const QDateTime kAge1(QDate(2021, 5, 6), QTime(7, 8, 10));
const QDateTime kAge2(QDate(1999, 12, 31), QTime(23, 59, 58));

} // namespace

// A restorer with recording callbacks.
struct Restorer {
    // The callbacks set in the constructor capture this, so a Restorer must stay where it was
    // built; a copy would go on writing into the lists of the first object.
    TSHCArchive shc;
    QStringList asked, shown;
    QList<QPair<QString, int>> progress;
    int pumps = 0;
    QList<bool> answers; // answers to the disk question; none left: Cancel
    // Text of the VumoError that run() caught. It stays null when RestoreAll returned by itself,
    // so an empty value with a false result means a failure that was reported another way, or a
    // quiet stop.
    QString raised;

    explicit Restorer(bool withProgress = false)
    {
        // Answers are used up in order. Once they run out the reply is Cancel, so a restorer that
        // asks more often than a test planned ends instead of asking for ever, and the extra
        // question shows up in `asked`.
        shc.AskOkCancel = [this](const QString &text) {
            asked << text;
            return answers.isEmpty() ? false : answers.takeFirst();
        };
        shc.ShowError = [this](const QString &text) { shown << text; };
        shc.ProcessMessages = [this] { ++pumps; };
        // Without withProgress the handler stays unset, so the tests also cover a restore that has
        // nobody to report to.
        if (withProgress)
            shc.OnProgress = [this](TSHCArchive &, const QString &f, int p, bool &) {
                progress << qMakePair(f, p);
            };
    }
    // Folds an exception into a false result. False alone therefore does not tell how a restore
    // failed; tests compare `raised` and `shown` as well.
    bool run(const QString &archive, const QString &dest)
    {
        try {
            return shc.RestoreAll(archive, dest);
        } catch (const VumoError &e) {
            raised = e.text();
            return false;
        }
    }
};

class TestShcArchive : public QObject {
    Q_OBJECT

private:
    // Shared by all tests of the class. Archives and destination sit one level down, in "outside",
    // so that a file climbing out of the destination still lands inside the temporary folder,
    // where escaped() can see it.
    QTemporaryDir m_tmp;
    QString m_book;
    QString m_dest;

    // Lists what lies beside the destination apart from the archive and its volumes (book.*). A
    // stored name that climbs one level, such as work/../evil.jpg, would show up here as
    // "evil.jpg".
    QStringList escaped() const
    {
        QStringList out;
        for (const QString &p : Tree(m_tmp.path() + "/outside"))
            if (!p.startsWith("book.") && p != "work" && !p.startsWith("work/"))
                out << p;
        return out;
    }

private slots:
    // Qt Test calls this before each test function and each data row. Removing the whole folder
    // matters for the volume tests: a book.002 left by one row would be found by the "missing"
    // row, which needs it absent.
    void init()
    {
        m_book = m_tmp.path() + "/outside/book.wes";
        m_dest = m_tmp.path() + "/outside/work";
        QDir(m_tmp.path() + "/outside").removeRecursively();
        QDir().mkpath(m_dest);
    }

    void restoresFilesTimesAndProgress()
    {
        // The announced total, 40105, counts the text of dup.png once although the archive holds
        // it twice, and leaves out the 50 bytes of FILE:LIST. The restored files really add up to
        // 40000 + 5 + 5 + 100 = 40110, so the progress has to cope with a total that is too small.
        const QByteArray a = Content(40000, 1), b = Content(100, 2);
        const QByteArray archive =
            Header("Holiday scans", 40000 + 100 + 5)
            + File("C:\\Scans\\p01.jpg", DosTime(kAge1), a, 16384, true)
            + File("FILE:LIST", 0, Content(50, 3), 16384, false)
            + File("D:\\other\\dup.png", DosTime(kAge2), "first", 16384, false)
            + File("E:dup.png", DosTime(kAge2), "later", 16384, true)
            + File("C:\\caf\xe9.jpg", DosTime(kAge1), b, 64, false) + End();
        WriteBytes(m_book, archive);
        Restorer r(true);
        QVERIFY(r.run(m_book, m_dest));
        // Four files are counted but three remain on disk: both dup.png records count, the second
        // replacing the first, while FILE:LIST is passed over and not counted.
        QCOMPARE(r.shc.FilesRestored(), 4);
        QCOMPARE(r.shc.ErrorCode(), 0);
        QCOMPARE(Tree(m_dest), QStringList({QString::fromUtf8("café.jpg"), "dup.png", "p01.jpg"}));
        QCOMPARE(ReadAll(m_dest + "/p01.jpg"), a);
        QCOMPARE(ReadAll(m_dest + "/dup.png"), QByteArray("later"));
        // The name is stored with the single byte E9 and must arrive on disk as a proper é, so
        // stored names are converted from an 8-bit character set and not taken as UTF-8.
        QCOMPARE(ReadAll(m_dest + QString::fromUtf8("/café.jpg")), b);
        QCOMPARE(QFileInfo(m_dest + "/p01.jpg").lastModified(), kAge1);
        QCOMPARE(QFileInfo(m_dest + "/dup.png").lastModified(), kAge2);
        // One pump per block, passed-over blocks included.
        QCOMPARE(r.pumps, 3 + 1 + 1 + 1 + 2);
        const QString p01 = m_dest + "/p01.jpg", dup = m_dest + "/dup.png";
        const QString cafe = m_dest + QString::fromUtf8("/café.jpg");
        // One report per restored block, with the percentage rounded down: 16384 of 40105 is 40.85
        // and gives 40. FILE:LIST pumps messages but reports no progress. A last report with an
        // empty name and 100 closes the restore.
        const QList<QPair<QString, int>> expected = {
            {p01, 40}, {p01, 81}, {p01, 99}, // 16384, 32768, 40000 of 40105
            {dup, 99}, {dup, 99},            // 40005, 40010
            {cafe, 99}, {cafe, 100},         // 40074, 40110 (the total was short)
            {QString(), 100}};
        QCOMPARE(r.progress, expected);
        QCOMPARE(r.shown, QStringList());
    }

    void blocksFillAtMostTheArea()
    {
        // A block that inflates past 16384 bytes gives only its first 16384.
        const QByteArray big = Content(20000, 4);
        // The packed form of the block has to stay within 16384 bytes itself, or it would be
        // refused for its length as in badInput; here it is the inflated size that passes the
        // limit.
        WriteBytes(m_book, Header("", 0) + Record("C:\\big.jpg", 0) + Magic() + ZlibBlock(big)
                               + EndOfBlocks() + End());
        Restorer r(true);
        QVERIFY(r.run(m_book, m_dest));
        QCOMPARE(ReadAll(m_dest + "/big.jpg"), big.left(16384));
        QCOMPARE(r.progress.first().second, 100); // a total of 0 reports 100
    }

    // An archive without files is a success and still sends the closing report of 100. A missing
    // archive fails silently: nothing raised, shown or reported, so the caller has just the return
    // value to go by.
    void emptyAndMissingArchives()
    {
        WriteBytes(m_book, Header("nothing", 0) + End());
        Restorer r(true);
        QVERIFY(r.run(m_book, m_dest));
        QCOMPARE(Tree(m_dest), QStringList());
        QCOMPARE(r.progress, (QList<QPair<QString, int>>{{QString(), 100}}));

        Restorer missing(true);
        QVERIFY(!missing.run(m_tmp.path() + "/none.wes", m_dest));
        QCOMPARE(missing.raised, QString());
        QCOMPARE(missing.progress, (QList<QPair<QString, int>>{}));
        QCOMPARE(missing.shown, QStringList());
    }

    // With RestoreFullPath the folders of the stored name are made below the destination and the
    // drive is dropped. A name with ".." among its folders is left out, and the restore still
    // counts as successful.
    void fullPathsStayInside()
    {
        WriteBytes(m_book, Header("", 1) + File("C:\\Scans\\sub\\p.jpg", 0, "p")
                               + File("C:\\..\\evil.jpg", 0, "evil") + End());
        Restorer r;
        r.shc.RestoreFullPath = true;
        QVERIFY(r.run(m_book, m_dest));
        QCOMPARE(Tree(m_dest), QStringList({"Scans", "Scans/sub", "Scans/sub/p.jpg"}));
        QCOMPARE(escaped(), QStringList());
    }

    void volumeSet_data()
    {
        QTest::addColumn<bool>("withEvent");
        QTest::newRow("question box") << false;
        QTest::newRow("OnNeedDisk") << true;
    }

    void volumeSet()
    {
        QFETCH(bool, withEvent);
        // The total 35070 is 5000 + 30000 + 70. File b is cut after 20000 bytes, so its last 10000
        // come from the second volume.
        const QByteArray a = Content(5000, 5), b = Content(30000, 6), c = Content(70, 7);
        WriteBytes(m_book, Header("set", 35070) + File("C:\\a.jpg", DosTime(kAge2), a)
                               + File("C:\\b.jpg", DosTime(kAge1), b.left(20000))
                               + NextDisk("002"));
        // The volume file exists already: the question is asked all the same.
        WriteBytes(m_tmp.path() + "/outside/book.002",
                   Blocks(b.mid(20000)) + File("C:\\c.jpg", DosTime(kAge2), c) + NextDisk("003"));
        // A volume begins with the blocks that continue the last file of the volume before it.
        // File c was already whole, so this one opens with an empty block stream before the end
        // mark.
        WriteBytes(m_tmp.path() + "/outside/book.003", Blocks("") + End());
        Restorer r;
        // One OK for each volume change. In the OnNeedDisk row they stay unused, because the event
        // takes the place of the question box.
        r.answers = {true, true};
        QList<int> disks;
        // The bool argument is left as it came, and the restore goes on; a handler need not set it
        // to continue.
        if (withEvent)
            r.shc.OnNeedDisk = [&](TSHCArchive &, int disk, bool &) { disks << disk; };
        QVERIFY(r.run(m_book, m_dest));
        QCOMPARE(ReadAll(m_dest + "/a.jpg"), a);
        QCOMPARE(ReadAll(m_dest + "/b.jpg"), b);
        QCOMPARE(ReadAll(m_dest + "/c.jpg"), c);
        // The age of b is known from the first volume but must still be on the file after the
        // second one has added to it, so a time set before the last write would be lost.
        QCOMPARE(QFileInfo(m_dest + "/b.jpg").lastModified(), kAge1);
        QCOMPARE(QFileInfo(m_dest + "/c.jpg").lastModified(), kAge2);
        if (withEvent) {
            QCOMPARE(disks, QList<int>({2, 3}));
            QCOMPARE(r.asked, QStringList());
        } else {
            QCOMPARE(r.asked, QStringList({"Please insert disk 2 and click OK to continue.",
                                           "Please insert disk 3 and click OK to continue."}));
        }
    }

    void volumeTrouble_data()
    {
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QByteArray>("second");   // book.002, none when empty
        QTest::addColumn<QByteArray>("third");    // book.003, none when empty
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("shown");
        // A valid continuation: in the rows that use it, what fails is the way to the second
        // volume and not its content.
        const QByteArray tail = Blocks("-rest") + End();
        QTest::newRow("cancelled") << QList<bool>{false} << tail << QByteArray() << 1 << QString();
        // OK is answered while book.002 does not exist, so the same question comes again; the
        // Cancel that follows ends the restore without a message.
        QTest::newRow("missing") << QList<bool>{true, false} << QByteArray() << QByteArray() << 2
                                 << QString();
        // The second volume names itself as the next one. It is refused before another question,
        // which is why one answer is left over.
        QTest::newRow("loops to itself")
            << QList<bool>{true, true} << QByteArray(Blocks("-rest") + NextDisk("002"))
            << QByteArray() << 1 << "Cannot read archive";
        // The way is 002, 003, then 002 again. The refusal comes after two questions, so it is not
        // enough to compare a volume with the one just read; without this check an obliging user
        // would be asked without end.
        QTest::newRow("loops back")
            << QList<bool>{true, true, true} << QByteArray(Blocks("-rest") + NextDisk("003"))
            << QByteArray(Blocks("") + NextDisk("002")) << 2 << "Cannot read archive";
        // The volume text becomes part of a file name, so "/.." has to be turned down before the
        // question is asked and before a path is built from it.
        QTest::newRow("not a number")
            << QList<bool>{true} << tail << QByteArray() << 0 << "Cannot read archive";
    }

    void volumeTrouble()
    {
        QFETCH(QList<bool>, answers);
        QFETCH(QByteArray, second);
        QFETCH(QByteArray, third);
        QFETCH(int, questions);
        QFETCH(QString, shown);
        const bool badNumber = QByteArray(QTest::currentDataTag()) == "not a number";
        // The total of 10 is "start" plus "-rest", the two halves of a.jpg.
        WriteBytes(m_book, Header("", 10) + File("C:\\a.jpg", 0, "start")
                               + NextDisk(badNumber ? "/.." : "002"));
        if (!second.isEmpty())
            WriteBytes(m_tmp.path() + "/outside/book.002", second);
        if (!third.isEmpty())
            WriteBytes(m_tmp.path() + "/outside/book.003", third);
        Restorer r;
        r.answers = answers;
        QVERIFY(!r.run(m_book, m_dest));
        QCOMPARE(r.raised, QString());
        QCOMPARE(r.asked.size(), questions);
        QCOMPARE(r.shown, shown.isEmpty() ? QStringList() : QStringList{shown});
        QVERIFY(ReadAll(m_dest + "/a.jpg").startsWith("start")); // restored before stays
        QCOMPARE(escaped(), QStringList());
    }

    // Failures come out in two ways, as a raised VumoError or as a text through ShowError, and
    // each row fixes which one applies. A row with both texts empty must succeed.
    void badInput_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QString>("raised");
        QTest::addColumn<QString>("shown");
        const QByteArray head = Header("t", 100);
        // An intact file placed before the damage, so that badInput can check that it was restored
        // and kept.
        const QByteArray first = File("C:\\first.jpg", 0, "1");
        const QByteArray packed = ZlibCompress("content");
        QTest::newRow("header cut") << head.left(9) << "Cannot read archive" << QString();
        QTest::newRow("title huge") << LittleEndian32(0x7fffffff) + QByteArray(20, 'x')
                                    << "Cannot read archive" << QString();
        QTest::newRow("title negative") << LittleEndian32(-5) + QByteArray(20, 'x')
                                        << "Cannot read archive" << QString();
        QTest::newRow("no end mark") << head + first << "Stream read error" << QString();
        QTest::newRow("name length huge") << head + first + LittleEndian32(0x7fffffff) + "C:\\x"
                                          << "Stream read error" << QString();
        // All 40000 bytes of the name are present and the record goes on properly after them, so
        // the error must come from a limit on the length and not from running out of data.
        QTest::newRow("name longer than a path")
            << head + first + LittleEndian32(40000) + QByteArray(40000, 'n') + LittleEndian32(0)
                   + Blocks("") + End()
            << "Stream read error" << QString();
        // A negative length is no error: reading goes on right behind its four bytes, and
        // first.jpg is still restored.
        QTest::newRow("name length negative")
            << head + LittleEndian32(-7) + first + End() << QString() << QString();
        QTest::newRow("restored without mark")
            << head + first + Record("C:\\x.jpg", 0) + "EC3\0" + EndOfBlocks() + End() << QString()
            << "Cannot read file";
        // The same damage as in the row before, but in a file that is passed over: here the error
        // is raised, whereas for a file being restored it is shown.
        QTest::newRow("passed over without mark")
            << head + first + Record("FILE:LIST", 0) + "XX\0\0" + EndOfBlocks() + End()
            << "Invalid archive type" << QString();
        QTest::newRow("ends inside a file")
            << head + first + Record("C:\\x.jpg", 0) + Magic() + LittleEndian32(-100) + "short"
            << QString() << "Cannot read file";
        QTest::newRow("ends inside a passed-over file")
            << head + first + Record("FILE:LIST", 0) + Magic() + LittleEndian32(-100) + "short"
            << "Stream read error" << QString();
        // The block starts with a valid zlib header, so inflating begins and then fails on the
        // data behind it.
        QTest::newRow("damaged zlib block")
            << head + first + Record("C:\\x.jpg", 0) + Magic() + LittleEndian32(8)
                   + "\x78\x9c\xff\xff\xff\xff\xff\xff"
                   + EndOfBlocks() + End()
            << QString() << "Compression error";
        // One past the limit of 16384 on either side of zero, then the two extremes of the type.
        // The smallest value has no positive counterpart in 32 bits, so a check that merely
        // negates the length would let it through.
        for (qint32 length : {16385, -16385, qint32(0x80000000), 0x7fffffff})
            QTest::addRow("block length %d", length)
                << head + first + Record("C:\\x.jpg", 0) + Magic() + LittleEndian32(length)
                       + QByteArray(20000, 'z') + EndOfBlocks() + End()
                << QString() << "Cannot read archive";
        // The length limit holds for passed-over files too, and it is shown, unlike the cut-off
        // passed-over file above, which raises.
        QTest::newRow("passed-over block too long")
            << head + first + Record("FILE:LIST", 0) + Magic() + LittleEndian32(-20000)
                   + QByteArray(20000, 'z') + EndOfBlocks() + End()
            << QString() << "Cannot read archive";
        // Nothing is left after the last backslash, so there is no name to create a file under.
        QTest::newRow("no file name") << head + first + File("C:\\dir\\", 0, "x") + End()
                                      << QString() << "Cannot read file";
        QTest::newRow("not an archive") << QByteArray(3, 'x') << "Cannot read archive" << QString();
    }

    void badInput()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QString, raised);
        QFETCH(QString, shown);
        WriteBytes(m_book, archive);
        Restorer r;
        const bool ok = r.run(m_book, m_dest);
        QCOMPARE(r.raised, raised);
        QCOMPARE(r.shown, shown.isEmpty() ? QStringList() : QStringList{shown});
        QCOMPARE(ok, raised.isEmpty() && shown.isEmpty());
        QCOMPARE(escaped(), QStringList());
        QVERIFY(QFileInfo(m_dest).isDir());
        // Picks the rows whose archive gets past its header. Those that fail earlier are short, at
        // most 4 + 20 = 24 bytes, and contain no first.jpg.
        if (archive.size() > 30 && !archive.startsWith(LittleEndian32(-5)))
            QCOMPARE(ReadAll(m_dest + "/first.jpg"), QByteArray("1"));
        // The busy state must be cleared on each way out, a raised exception included, or the
        // object could not tell that it is free again.
        QVERIFY(!r.shc.Busy());
    }

    void errorEventAndCancel()
    {
        WriteBytes(m_book, Header("", 0) + Record("C:\\x.jpg", 0) + Magic() + LittleEndian32(4)
                               + "\x78\x9c\xff\xff" + EndOfBlocks() + End());
        Restorer r;
        QList<QPair<int, QString>> errors;
        // With OnError set, the code and text go to the handler and ShowError stays silent.
        r.shc.OnError = [&](TSHCArchive &, int code, const QString &text) {
            errors << qMakePair(code, text);
        };
        QVERIFY(!r.run(m_book, m_dest));
        QCOMPARE(errors, (QList<QPair<int, QString>>{{6, "Compression error"}}));
        QCOMPARE(r.shown, QStringList());

        // A progress handler that clears Continue stops the restore quietly.
        WriteBytes(m_book, Header("", 0) + File("C:\\a.jpg", 0, Content(40000), 16384, false)
                               + File("C:\\b.jpg", 0, "b") + End());
        Restorer stop;
        stop.shc.OnProgress = [](TSHCArchive &, const QString &, int, bool &go) { go = false; };
        QVERIFY(!stop.run(m_book, m_dest));
        QCOMPARE(stop.shown, QStringList());
        // The handler is first called after one block of 16384 bytes, and the stop takes effect
        // there: the partial a.jpg stays on disk and b.jpg is not begun.
        QCOMPARE(QFileInfo(m_dest + "/a.jpg").size(), 16384);
        QVERIFY(!QFileInfo::exists(m_dest + "/b.jpg"));
    }

    // `existing`: the file already there is older (-1), of the same age (0) or
    // newer (1) than the stored one.
    void restoreModes_data()
    {
        // `replaced` tells whether there.jpg takes the stored content, `created` whether new.jpg,
        // which has no counterpart on disk, is written at all.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("existing");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("created");
        using S = TSHCArchive;
        QTest::newRow("all") << int(S::rmAll) << 1 << true << true;
        // The file on disk is older than the stored one, so keeping it shows that this mode does
        // not look at ages.
        QTest::newRow("no overwrite") << int(S::rmNoOverwrite) << -1 << false << true;
        QTest::newRow("newer, older there") << int(S::rmNewer) << -1 << true << true;
        // The comparison is strict: a stored file of equal age does not count as newer.
        QTest::newRow("newer, same age there") << int(S::rmNewer) << 0 << false << true;
        QTest::newRow("newer, newer there") << int(S::rmNewer) << 1 << false << true;
        // A newer file on disk is replaced all the same, since this mode asks just whether the
        // file exists; new.jpg is therefore not made.
        QTest::newRow("existing") << int(S::rmExisting) << 1 << true << false;
        QTest::newRow("existing newer, older there")
            << int(S::rmExistingNewer) << -1 << true << false;
        QTest::newRow("existing newer, newer there") << int(S::rmExistingNewer) << 1 << false
                                                     << false;
    }

    void restoreModes()
    {
        QFETCH(int, mode);
        QFETCH(int, existing);
        QFETCH(bool, replaced);
        QFETCH(bool, created);
        WriteBytes(m_dest + "/there.jpg", "old");
        QFile there(m_dest + "/there.jpg");
        // QFile can set a file time only while the file is open.
        QVERIFY(there.open(QIODevice::ReadWrite));
        QVERIFY(there.setFileTime(existing < 0 ? kAge2 : existing == 0 ? kAge1 : kAge1.addDays(1),
                                  QFileDevice::FileModificationTime));
        there.close();
        WriteBytes(m_book, Header("", 0) + File("C:\\there.jpg", DosTime(kAge1), "new")
                               + File("C:\\new.jpg", DosTime(kAge1), "new") + End());
        Restorer r;
        r.shc.RestoreMode = TSHCArchive::TRestoreMode(mode);
        // Files left out by the mode are no failure; the result is true in each row.
        QVERIFY(r.run(m_book, m_dest));
        QCOMPARE(ReadAll(m_dest + "/there.jpg"), QByteArray(replaced ? "new" : "old"));
        QCOMPARE(QFileInfo::exists(m_dest + "/new.jpg"), created);
    }

    void namesStayInside_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("dotdot") << QByteArray("C:\\x\\..");
        QTest::newRow("only dotdot") << QByteArray("..");
        QTest::newRow("slash dotdot") << QByteArray("C:/x/..");
    }

    // A name whose last part is ".." is skipped without a message and the next file is still
    // restored. This differs from an empty last part, which badInput expects to end the restore
    // with an error.
    void namesStayInside()
    {
        QFETCH(QByteArray, name);
        WriteBytes(m_book, Header("", 0) + File(name, 0, "evil") + File("C:\\good.jpg", 0, "good")
                               + End());
        Restorer r;
        QVERIFY(r.run(m_book, m_dest));
        QCOMPARE(Tree(m_dest), QStringList({"good.jpg"}));
        QCOMPARE(escaped(), QStringList());
    }

    void renamedTargetsStayInside()
    {
        WriteBytes(m_book, Header("", 0) + File("C:\\a.jpg", 0, "a") + File("C:\\b.jpg", 0, "b")
                               + End());
        Restorer r;
        // The handler may change the target path through its reference, so the path has to be
        // checked again after the call. The one for b.jpg begins with the destination but leaves
        // it through "..", so comparing the beginning of the text would not do; the file is left
        // out and the run still succeeds.
        r.shc.OnRestoreFile = [&](TSHCArchive &, QString &f, qint32, bool &) {
            f = f.endsWith("a.jpg") ? m_dest + "/renamed.jpg" : m_dest + "/../evil.jpg";
        };
        QVERIFY(r.run(m_book, m_dest));
        QCOMPARE(Tree(m_dest), QStringList({"renamed.jpg"}));
        QCOMPARE(escaped(), QStringList());
    }
};

// These tests need no window, so a plain core application is enough and they run without a
// display.
QTEST_GUILESS_MAIN(TestShcArchive)
#include "test_shcarchive.moc"
