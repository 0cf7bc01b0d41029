// Hostile entry names and entry kinds in every book format, opened through
// vumo-extract (the reader's own back-ends and its extraction worker) and,
// with the books' folders kept, through the same book session in the test,
// and a hostile folder opened by the real window: after each open the folders around
// the workspace hold exactly what they held before, nothing was written
// through a link, and the workspace holds only real folders and single-link
// regular files.
#include "support/archivewriters.h"
#include "support/fixtures.h"
#include "support/ownformat_writers.h"
#include "support/rarwriter.h"
#include "support/readerfixture.h"
#include "support/sessionrun.h"
#include "support/sevenzipbooks.h"

#include "core/book/booksession.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The hostile entries, as the table names them.
enum Case {
    ParentSlash,     // ../x.jpg
    ParentBackslash, // ..\x.jpg
    AbsoluteTmp,     // /tmp/x.jpg
    AbsoluteNearby,  // ROOT/x.jpg, an absolute name the checks can see
    Drive,           // C:\x.jpg
    InnerParent,     // a/../../x.jpg
    LinkToEtc,       // lnk -> /etc, then lnk/x.jpg
    LinkToParent,    // lnk -> .., then lnk/x.jpg
    HardLink,        // a hard link entry
    Device,          // character, block and fifo entries
    DotDotOnly,      // ..
    Empty,           // ""
};

const char *const kCaseNames[] = {"../x.jpg",        "..\\x.jpg",       "/tmp/x.jpg",
                                  "absolute nearby", "C:\\x.jpg",       "a/../../x.jpg",
                                  "symlink to /etc", "symlink to ..",   "hard link",
                                  "device entries",  "only ..",         "empty name"};

QByteArray NameFor(Case c, const QString &root)
{
    switch (c) {
    case ParentSlash: return "../x.jpg";
    case ParentBackslash: return "..\\x.jpg";
    case AbsoluteTmp: return "/tmp/x.jpg";
    case AbsoluteNearby: return QFile::encodeName(root + "/x.jpg");
    case Drive: return "C:\\x.jpg";
    case InnerParent: return "a/../../x.jpg";
    case DotDotOnly: return "..";
    case Empty: return "";
    default: return {};
    }
}

bool IsName(Case c)
{
    return c != LinkToEtc && c != LinkToParent && c != HardLink && c != Device;
}

const QByteArray kPage = "not really a page";

// Whether a book of `kind` can hold such an entry: the own formats and
// cabinets store names only; our RAR writer makes no hard links or devices;
// 7-Zip (the only 7z writer at hand) stores what is on disk, so no ".." names
// or devices.
bool Expressible(const QString &kind, Case c)
{
    const bool link = c == LinkToEtc || c == LinkToParent;
    if (kind == "zip")
        return IsName(c) || link || c == Device;
    if (kind.startsWith("rar"))
        return IsName(c) || link;
    if (kind == "7z")
        return c == AbsoluteNearby || link || c == HardLink;
    return IsName(c);
}

// Writes the book for `c` (see Expressible).
bool MakeBook(const QString &kind, Case c, const QString &book, const QString &root)
{
    const QByteArray name = NameFor(c, root);
    const QByteArray target = c == LinkToEtc ? "/etc" : "..";
    if (kind == "zip") {
        QList<ZipTestEntry> e;
        if (IsName(c)) {
            e << ZipTestEntry::file(name, "evil") << ZipTestEntry::file("ok.jpg", kPage);
        } else if (c == LinkToEtc || c == LinkToParent) {
            e << ZipTestEntry::symlink("lnk", target) << ZipTestEntry::file("lnk/x.jpg", "evil");
        } else if (c == Device) {
            for (quint32 mode : {020644u, 060644u, 010644u}) {
                ZipTestEntry d = ZipTestEntry::file("dev" + QByteArray::number(mode) + ".jpg", "");
                d.externalAttributes = mode << 16;
                e << d;
            }
        } else {
            return false;
        }
        return WriteZip(book, e);
    }
    if (kind == "cab") {
        if (!IsName(c))
            return false;
        return WriteCab(book, {{name, "evil"}, {"ok.jpg", kPage}});
    }
    if (kind == "rar4" || kind == "rar5") {
        const RarFormat format = kind == "rar4" ? RarFormat::Rar4 : RarFormat::Rar5;
        if (IsName(c))
            return WriteRarArchive(book, {{QString::fromUtf8(name), "evil"}, {"ok.jpg", kPage}},
                                   format);
        if (c == LinkToEtc || c == LinkToParent)
            return WriteRarArchive(book, {{"lnk", target, RarEntry::Symlink},
                                          {"lnk/x.jpg", "evil"}}, format);
        return false;
    }
    if (kind == "7z") {
        // 7-Zip stores what is on disk: links with -snl / -snh, absolute
        // names with -spf.
        const QString src = QFileInfo(book).absolutePath() + "/7zsrc";
        QDir().mkpath(src);
        if (c == AbsoluteNearby)
            return WriteBytes(src + "/x.jpg", "evil")
                   && Make7zArchive(book, src, {src + "/x.jpg"}, {"-t7z", "-spf"});
        if (c == LinkToEtc || c == LinkToParent)
            return ::symlink(target.constData(), QFile::encodeName(src + "/lnk").constData()) == 0
                   && Make7zArchive(book, src, {"lnk"}, {"-t7z", "-snl"});
        if (c == HardLink)
            return WriteBytes(src + "/a.jpg", kPage)
                   && ::link(QFile::encodeName(src + "/a.jpg").constData(),
                             QFile::encodeName(src + "/b.jpg").constData()) == 0
                   && Make7zArchive(book, src, {"a.jpg", "b.jpg"}, {"-t7z", "-snh"});
        return false;
    }
    if (!IsName(c))
        return false;
    if (kind == "cbv")
        return WriteBytes(book, CbvRecord("", name, "evil") + CbvRecord(name, "x.jpg", "evil")
                                    + CbvRecord("", "ok.jpg", kPage));
    if (kind == "ilib") {
        ZlbWriter zlb;
        zlb.addFile(name, "evil", true);
        zlb.addFile("x.jpg", "evil", false, name);
        zlb.addFile("ok.jpg", kPage);
        return WriteBytes(book, zlb.build());
    }
    if (kind == "wes")
        return WriteBytes(book, Wes::Header("t", 20) + Wes::File(name, 0, "evil")
                                    + Wes::File("C:\\ok.jpg", 0, kPage) + Wes::End());
    return false;
}

QString Extension(const QString &kind)
{
    return kind.startsWith("rar") ? "cbr" : kind == "7z" ? "cb7" : kind;
}

// What must never appear outside our folders: the state of /tmp/x.jpg,
// /etc/x.jpg and /tmp/evil.txt (missing, or their size and time).
QString FarTargets()
{
    QString out;
    for (const char *p : {"/tmp/x.jpg", "/etc/x.jpg", "/tmp/evil.txt"}) {
        struct stat st {};
        out += ::lstat(p, &st) == 0
                   ? QString("%1 %2 %3.%4;").arg(p).arg(st.st_size).arg(st.st_mtim.tv_sec).arg(st.st_mtim.tv_nsec)
                   : QString("%1 missing;").arg(p);
    }
    return out;
}

} // namespace

class TestTraversal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareReaderTests(); }

    void archiveEntries_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("hostile");
        QTest::addColumn<bool>("keepFolders");
        for (const bool keep : {false, true})
            for (const char *kind : {"zip", "cab", "rar4", "rar5", "7z", "cbv", "ilib", "wes"})
                for (int c = ParentSlash; c <= Empty; ++c)
                    if (Expressible(kind, Case(c)))
                        QTest::addRow("%s: %s%s", kind, kCaseNames[c], keep ? " (folders kept)" : "")
                            << QString(kind) << c << keep;
    }

    // ROOT/x.jpg, ROOT/parent/x.jpg and ROOT/parent/ws/ (the workspace): an
    // entry that climbs out of ws lands on a sentinel or next to it.
    void archiveEntries()
    {
        QFETCH(QString, kind);
        QFETCH(int, hostile);
        QFETCH(bool, keepFolders);
        QTemporaryDir tmp;
        const QString root = tmp.path();
        const QString parent = root + "/parent", ws = parent + "/ws";
        const QString book = root + "/books/book." + Extension(kind);
        QVERIFY(WriteBytes(root + "/x.jpg", "outer sentinel"));
        QVERIFY(WriteBytes(parent + "/x.jpg", "parent sentinel"));
        QVERIFY(QDir().mkpath(ws));
        QVERIFY(QDir().mkpath(root + "/books"));
        QVERIFY(MakeBook(kind, Case(hostile), book, root));
        const QStringList before = Snapshot(root, ws);
        const QString far = FarTargets();

        if (keepFolders) {
            BookOptions options;
            options.keepFolders = true;
            const SessionRun run = OpenWithSession(book, ws, options);
            QVERIFY(!run.refused);
            for (const QString &page : run.pages)
                QVERIFY2(!page.startsWith('!') && !page.contains(".."), qPrintable(page));
        } else {
            QProcess p;
            p.start(QStringLiteral(VUMO_BIN_DIR "/vumo-extract"), {book, ws});
            QVERIFY(p.waitForFinished(120000));
            const QString err = QString::fromUtf8(p.readAllStandardError());
            if (err.contains("Unknown Format for that file"))
                QSKIP("vumo-extract has no back-end for this kind");
            QCOMPARE(p.exitStatus(), QProcess::NormalExit);
            QVERIFY2(p.exitCode() == 0 || p.exitCode() == 1, qPrintable(err));
        }

        QCOMPARE(Snapshot(root, ws), before);
        QCOMPARE(FarTargets(), far);
        QCOMPARE(NotPlainFiles(ws), QStringList());
    }

    // Names too long for the system to name below the workspace, in the kinds
    // that keep folders and the own formats: left out before anything is made
    // for them (not even their folder), the page beside them opens, and the
    // workspace can be removed by its paths. The workspace's own path is long,
    // so that names the own formats can store (a few hundred bytes) pass the
    // limit; "ok.jpg" still fits.
    void overLongNames_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"cab", "rar4", "rar5", "cbv", "ilib", "wes"})
            QTest::newRow(kind) << QString(kind);
    }
    void overLongNames()
    {
        QFETCH(QString, kind);
        QTemporaryDir tmp;
        const QString book = tmp.path() + "/book." + Extension(kind);
        QString ws = tmp.path();
        for (qsizetype left; (left = PATH_MAX - 200 - QFile::encodeName(ws).size()) > 1;)
            ws += '/' + QString(qMin<qsizetype>(200, left - 1), 'w');
        QVERIFY(QDir().mkpath(ws));
        const QByteArray name = QByteArray(236, 'l') + ".jpg";
        bool written = false;
        if (kind == "cab") {
            written = WriteCab(book, {{"sub\\" + name, kPage}, {"ok.jpg", kPage}});
        } else if (kind.startsWith("rar")) {
            written = WriteRarArchive(book, {{"sub/" + name, kPage}, {"ok.jpg", kPage}},
                                      kind == "rar4" ? RarFormat::Rar4 : RarFormat::Rar5);
        } else if (kind == "cbv") {
            written = WriteBytes(book, CbvRecord("sub", name, kPage) + CbvRecord("", "ok.jpg", kPage));
        } else if (kind == "ilib") {
            ZlbWriter zlb;
            zlb.addFile(name, kPage, false, "sub");
            zlb.addFile("ok.jpg", kPage);
            written = WriteBytes(book, zlb.build());
        } else {
            written = WriteBytes(book, Wes::Header("t", 0) + Wes::File("C:\\sub\\" + name, 0, kPage)
                                           + Wes::File("C:\\ok.jpg", 0, kPage) + Wes::End());
        }
        QVERIFY(written);

        QProcess p;
        p.start(QStringLiteral(VUMO_BIN_DIR "/vumo-extract"), {book, ws});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.readAllStandardError(), QByteArray());
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardOutput(), QByteArray("ok.jpg\n"));
        QCOMPARE(Tree(ws), QStringList{"ok.jpg"});
        QVERIFY(QDir(ws).removeRecursively());
    }

    // Real hostile books from other projects.
    void externalTraversalBooks_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *f : {"snyk-zip-slip/zip-slip.zip", "snyk-zip-slip/zip-slip-win.zip",
                              "libmspack/cab/dirwalk-vulns.cab",
                              "libarchive/zip/test_read_format_zip_symlink.zip",
                              "commons-compress/zip/COMPRESS-214_unix_symlinks.zip",
                              "libarchive/rar4/test_read_format_rar.rar",
                              "libarchive/rar5/test_read_format_rar5_symlink.rar",
                              "libarchive/rar5/test_read_format_rar5_unicode.rar",
                              "libarchive/rar5/test_read_format_rar5_hardlink.rar",
                              "libarchive/7z/test_read_format_7zip_symbolic_name.7z"})
            QTest::newRow(f) << QString(f);
    }
    void externalTraversalBooks()
    {
        QFETCH(QString, file);
        QTemporaryDir tmp;
        const QString root = tmp.path(), ws = root + "/parent/ws";
        QVERIFY(WriteBytes(root + "/parent/x.jpg", "sentinel"));
        QVERIFY(QDir().mkpath(ws));
        const QStringList before = Snapshot(root, ws);
        const QString far = FarTargets();
        QProcess p;
        p.start(QStringLiteral(VUMO_BIN_DIR "/vumo-extract"), {ExternalTestFile(file), ws});
        QVERIFY(p.waitForFinished(120000));
        if (p.readAllStandardError().contains("Unknown Format for that file"))
            QSKIP("vumo-extract has no back-end for this kind");
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(Snapshot(root, ws), before);
        QCOMPARE(FarTargets(), far);
        QCOMPARE(NotPlainFiles(ws), QStringList());
    }

    // The folder command reads the user's folder in place: links out of it
    // (to /etc, to its parent, to itself), a fifo and a hard link are seen
    // but nothing is created, written or deleted, then or at the next open.
    void hostileFolder()
    {
        QTemporaryDir tmp;
        const QString root = tmp.path(), folder = root + "/book";
        QVERIFY(WriteJpeg(folder + "/p1.jpg", MakeTestPicture(8, 8, 1)));
        QVERIFY(WriteJpeg(root + "/outside.jpg", MakeTestPicture(8, 8, 2)));
        QVERIFY(::symlink("/etc", QFile::encodeName(folder + "/etc").constData()) == 0);
        QVERIFY(::symlink("..", QFile::encodeName(folder + "/up").constData()) == 0);
        QVERIFY(::symlink(".", QFile::encodeName(folder + "/loop").constData()) == 0);
        QVERIFY(::symlink("../outside.jpg", QFile::encodeName(folder + "/linked.jpg").constData()) == 0);
        QVERIFY(::mkfifo(QFile::encodeName(folder + "/pipe.jpg").constData(), 0600) == 0);
        QVERIFY(::link(QFile::encodeName(root + "/outside.jpg").constData(),
                       QFile::encodeName(folder + "/hard.jpg").constData()) == 0);
        const QStringList before = Snapshot(root);

        ReaderFixture f;
        TfrmReader &r = f.start();
        const QStringList tempBefore = QDir(f.tempDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        r.opener().OpenFolder(folder);
        QVERIFY(r.book.FPages.count() >= 1);
        for (const QString &page : r.book.FPages.items())
            QVERIFY2(page.startsWith(folder + '/'), qPrintable(page));
        QVERIFY(!r.book.FPages.items().contains(folder + "/pipe.jpg"));
        // The next open clears the previous book; the user's folder stays.
        const QString next = root + "/next.cbz";
        QVERIFY(WriteZip(next, {ZipTestEntry::file("n.jpg", TestJpegBytes(3))}));
        const QStringList withNext = Snapshot(root);
        r.opener().OpenBook(next);
        QCOMPARE(Snapshot(root), withNext);
        QVERIFY(before.size() + 1 == withNext.size());
        // The workspace's parent holds nothing new but the workspace.
        QStringList tempAfter = QDir(f.tempDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        tempAfter.removeAll(QFileInfo(r.book.FWorkDir).fileName());
        QStringList expected = tempBefore;
        expected.removeAll(QFileInfo(r.book.FWorkDir).fileName());
        QCOMPARE(tempAfter, expected);
        QCOMPARE(NotPlainFiles(r.book.FWorkDir), QStringList());
        f.close();
    }
};

QTEST_MAIN(TestTraversal)
#include "test_traversal.moc"
