#include "core/base/workspace.h"
#include "core/book/booksession.h"
#include "gui/viewer/pageview.h"
#include "gui/window/opencommands.h"
#include "support/archivewriters.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"
#include "support/sevenzipbooks.h"

#include <QtTest>
#include <memory>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int ModeOf(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(QDir::cleanPath(path)).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

bool MakeLink(const QString &target, const QString &link)
{
    return ::symlink(QFile::encodeName(target).constData(),
                     QFile::encodeName(QDir::cleanPath(link)).constData()) == 0;
}

bool MakeFolder(const QString &path, int mode)
{
    return QDir().mkpath(path) && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// The user's own pictures, which no workspace mishap may touch.
struct UserFolder {
    QString root;
    explicit UserFolder(const QString &path) : root(path)
    {
        WriteJpeg(root + "/mine1.jpg", MakeTestPicture(12, 12, 11));
        WritePng(root + "/sub/mine2.png", MakeTestPicture(12, 12, 12));
        WriteJpeg(root + "/p1.jpg", MakeTestPicture(12, 12, 13));
    }
    // Every file with its bytes: equal snapshots mean nothing was touched.
    QStringList contents() const
    {
        QStringList out;
        for (const QString &name : Tree(root))
            out << name + '=' + QString::fromLatin1(ReadAll(root + '/' + name).toHex());
        return out;
    }
};

} // namespace

class TestWorkspace : public QObject {
    Q_OBJECT
    QTemporaryDir m_books;

    // The same book as a ZIP and as a 7z archive: p1.jpg (a name the user's
    // folder holds too) and p2.jpg.
    QString book(const QString &kind)
    {
        const QString path = m_books.filePath("book." + kind);
        if (QFile::exists(path))
            return path;
        if (kind == "cbz") {
            WriteZip(path, {ZipTestEntry::file("p1.jpg", TestJpegBytes(1)),
                            ZipTestEntry::file("p2.jpg", TestJpegBytes(2))});
            return path;
        }
        QTemporaryDir src;
        WriteBytes(src.filePath("p1.jpg"), TestJpegBytes(1));
        WriteBytes(src.filePath("p2.jpg"), TestJpegBytes(2));
        return Make7zArchive(path, src.path(), {"p1.jpg", "p2.jpg"}) ? path : QString();
    }

private slots:
    void initTestCase() { PrepareReaderTests(); }

    void trailingSeparator_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("root") << "/" << "/";
        QTest::newRow("folder") << "/x" << "/x/";
        QTest::newRow("already") << "/x/" << "/x/";
    }
    void trailingSeparator()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(AddTrailingBackslash(in), out);
    }

    void workspaceIsFreshAndPrivate()
    {
        QTemporaryDir temp;
        Workspace a, b;
        QVERIFY(a.CreateWorkspaceFolder(temp.path()));
        QVERIFY(b.CreateWorkspaceFolder(temp.path()));
        QVERIFY(a.path().startsWith(temp.path() + '/'));
        QVERIFY(a.path().endsWith('/'));
        QVERIFY(a.path() != b.path());
        QCOMPARE(ModeOf(a.path()), 0700);
        QVERIFY(a.failure().isEmpty());
        // The folder command removes it; it comes back private, at its path.
        const QString path = a.path();
        a.RemoveWorkspaceFolder();
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(a.EnsureWorkspaceFolder());
        QCOMPARE(a.path(), path);
        QCOMPARE(ModeOf(path), 0700);
        // A workspace that holds files is not removed.
        QVERIFY(WriteBytes(path + "left.txt", "t"));
        a.RemoveWorkspaceFolder();
        QVERIFY(QFileInfo(path).isDir());
    }

    // Whatever stands at the workspace's path that is not the folder we made
    // is never used, nor changed: a fresh workspace is made instead.
    void foreignFolderIsNotTakenOver_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("whileHeld");
        QTest::newRow("link to the user's folder") << "link" << false;
        QTest::newRow("folder open to all") << "open folder" << false;
        QTest::newRow("plain file") << "file" << false;
        QTest::newRow("workspace swapped for a link") << "link" << true;
        QTest::newRow("workspace opened to all") << "chmod" << true;
    }
    void foreignFolderIsNotTakenOver()
    {
        QFETCH(QString, planted);
        QFETCH(bool, whileHeld);
        QTemporaryDir temp;
        UserFolder victim(temp.path() + "/victim");
        const QStringList before = victim.contents();
        Workspace ws;
        QVERIFY(QDir().mkdir(temp.path() + "/tmp"));
        QVERIFY(ws.CreateWorkspaceFolder(temp.path() + "/tmp"));
        const QString path = ws.path();
        const QString bare = QDir::cleanPath(path);
        if (whileHeld && planted == "link")
            QVERIFY(QDir().rename(bare, temp.path() + "/moved"));
        else if (!whileHeld)
            ws.RemoveWorkspaceFolder();
        if (planted == "link")
            QVERIFY(MakeLink(victim.root, bare));
        else if (planted == "open folder")
            QVERIFY(MakeFolder(bare, 0777));
        else if (planted == "file")
            QVERIFY(WriteBytes(bare, "f"));
        else
            QVERIFY(::chmod(QFile::encodeName(bare).constData(), 0755) == 0);

        QVERIFY(ws.EnsureWorkspaceFolder());
        QVERIFY(ws.path() != path);
        QCOMPARE(ModeOf(ws.path()), 0700);
        QVERIFY(QFileInfo(ws.path()).isDir() && !QFileInfo(QDir::cleanPath(ws.path())).isSymLink());
        // Deleting and removing go to the new folder only.
        ws.DeleteExtractedFiles({path + "mine1.jpg", path + "p1.jpg"});
        ws.RemoveWorkspaceFolder();
        QCOMPARE(victim.contents(), before);
        QVERIFY(QFileInfo::exists(bare) || QFileInfo(bare).isSymLink());
    }

    void impossibleWorkspaceSaysWhy_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("error");
        QTest::newRow("temporary folder is a file") << "file" << int(ENOTDIR);
        QTest::newRow("temporary folder missing") << "missing" << int(ENOENT);
        QTest::newRow("temporary folder read-only") << "read-only" << int(EACCES);
    }
    void impossibleWorkspaceSaysWhy()
    {
        QFETCH(QString, kind);
        QFETCH(int, error);
        if (kind == "read-only" && ::geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QTemporaryDir root;
        const QString temp = root.path() + "/tmp";
        if (kind == "file")
            QVERIFY(WriteBytes(temp, "not a folder"));
        else if (kind == "read-only")
            QVERIFY(MakeFolder(temp, 0500));
        Workspace ws;
        QVERIFY(!ws.CreateWorkspaceFolder(temp));
        QCOMPARE(ws.path(), QString());
        QCOMPARE(ws.failure(), "Unable to create a workspace folder in " + temp + ": "
                                   + QString::fromLocal8Bit(strerror(error)));
        // Nothing to delete in, nothing made anywhere else.
        ws.DeleteExtractedFiles({temp + "/x.jpg"});
        QVERIFY(!ws.EnsureWorkspaceFolder());
        QCOMPARE(Tree(root.path()), kind == "missing" ? QStringList{} : QStringList{"tmp"});
        ::chmod(QFile::encodeName(temp).constData(), 0700);
    }

    void deleteRemovesOnlyListedFilesInside()
    {
        QTemporaryDir temp;
        UserFolder victim(temp.path() + "/victim");
        const QStringList before = victim.contents();
        Workspace ws;
        QVERIFY(ws.CreateWorkspaceFolder(temp.path()));
        const QString w = ws.path();
        QVERIFY(WriteBytes(w + "keep.jpg", "k"));
        QVERIFY(WriteBytes(w + "gone.jpg", "g"));
        QVERIFY(WriteBytes(w + "deep/er/gone.png", "g"));
        QVERIFY(QDir().mkdir(w + "sub"));
        QVERIFY(MakeLink(victim.root, w + "link"));
        ws.DeleteExtractedFiles({w + "gone.jpg", w + "missing.jpg", w + "sub", w + "deep/er/gone.png",
                                 w + "link/mine1.jpg", w + "../victim/p1.jpg",
                                 victim.root + "/sub/mine2.png", w + "link"});
        QCOMPARE(MarkedTree(w), (QStringList{"deep/", "deep/er/", "keep.jpg", "sub/"}));
        QCOMPARE(victim.contents(), before);
    }

    // With the folders: those emptied on the way to the listed files go,
    // deepest first, and so does a listed empty folder; a folder still
    // holding something stays, and nothing is reached through a link.
    void deleteWithFoldersRemovesOnlyEmptiedFoldersInside()
    {
        QTemporaryDir temp;
        UserFolder victim(temp.path() + "/victim");
        QVERIFY(QDir().mkpath(victim.root + "/empty/inner"));
        const QStringList before = victim.contents();
        Workspace ws;
        QVERIFY(ws.CreateWorkspaceFolder(temp.path()));
        const QString w = ws.path();
        QVERIFY(WriteBytes(w + "ch1/01.jpg", "a"));
        QVERIFY(WriteBytes(w + "deep/er/est/01.jpg", "b"));
        QVERIFY(WriteBytes(w + "held/01.jpg", "c"));
        QVERIFY(WriteBytes(w + "held/notes.txt", "not listed"));
        QVERIFY(QDir().mkpath(w + "listed/empty"));
        QVERIFY(MakeLink(victim.root, w + "link"));
        ws.DeleteExtractedFiles({w + "ch1/01.jpg", w + "deep/er/est/01.jpg", w + "held/01.jpg",
                                 w + "listed/empty", w + "link/empty/inner/x.jpg",
                                 w + "../victim/empty/inner/x.jpg", victim.root + "/empty/x.jpg"},
                                true);
        QCOMPARE(MarkedTree(w), (QStringList{"held/", "held/notes.txt", "link@"}));
        QCOMPARE(victim.contents(), before);
        QVERIFY(QFileInfo(victim.root + "/empty/inner").isDir());
    }

    // Workspaces of runs that died go at the next start; everything else in
    // the temporary folder stays as it was.
    void staleWorkspacesAreRemoved()
    {
        QTemporaryDir root;
        const QString temp = root.path() + "/tmp";
        UserFolder victim(root.path() + "/victim");
        QVERIFY(::chmod(QFile::encodeName(victim.root).constData(), 0700) == 0);
        const QStringList before = victim.contents();
        QVERIFY(QDir().mkdir(temp));

        // A run that died: our name, our mode, no lock; files, folders, a
        // read-only folder and links out.
        const QString dead = temp + "/12345-abcdefgh";
        QVERIFY(MakeFolder(dead, 0700));
        QVERIFY(WriteBytes(dead + "/p1.jpg", "1"));
        QVERIFY(WriteBytes(dead + "/Hero/Issue/p2.jpg", "2"));
        QVERIFY(WriteBytes(dead + "/locked/p3.jpg", "3"));
        QVERIFY(::chmod(QFile::encodeName(dead + "/locked").constData(), 0500) == 0);
        QVERIFY(MakeLink(victim.root, dead + "/to-victim"));
        QVERIFY(MakeLink(victim.root + "/mine1.jpg", dead + "/Hero/mine1.jpg"));
        // A run whose reader went without a word: its lock went with it.
        auto killed = std::make_unique<Workspace>();
        QVERIFY(killed->CreateWorkspaceFolder(temp));
        const QString killedPath = QDir::cleanPath(killed->path());
        QVERIFY(WriteBytes(killedPath + "/page.jpg", "k"));
        killed.reset();
        // A running reader's, and things that only look like workspaces.
        Workspace live;
        QVERIFY(live.CreateWorkspaceFolder(temp));
        QVERIFY(WriteBytes(live.path() + "page.jpg", "l"));
        QVERIFY(MakeFolder(temp + "/12346-abcdefgh", 0755));
        QVERIFY(WriteBytes(temp + "/12346-abcdefgh/theirs.jpg", "t"));
        QVERIFY(MakeLink(victim.root, temp + "/12347-abcdefgh"));
        QVERIFY(WriteBytes(temp + "/12348-abcdefgh", "a file"));
        QVERIFY(MakeFolder(temp + "/vumo-abcdefgh", 0700));
        QVERIFY(MakeFolder(temp + "/12349-ABCDEFGH", 0700));
        QVERIFY(MakeFolder(temp + "/12350-abcdefghi", 0700));
        const QString liveName = QFileInfo(QDir::cleanPath(live.path())).fileName();

        RemoveStaleWorkspaces(temp);
        QStringList left = QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        QStringList kept{"12346-abcdefgh", "12347-abcdefgh", "12348-abcdefgh", "12349-ABCDEFGH",
                         "12350-abcdefghi", liveName, "vumo-abcdefgh"};
        left.sort();
        kept.sort();
        QCOMPARE(left, kept);
        QCOMPARE(Tree(live.path()), QStringList{"page.jpg"});
        QCOMPARE(Tree(temp + "/12346-abcdefgh"), QStringList{"theirs.jpg"});
        QCOMPARE(victim.contents(), before);
        QVERIFY(!QFileInfo::exists(killedPath));
    }

    // A reader killed between making its folder and locking it leaves an
    // empty folder of mode 0500; the next start removes it, but never one
    // whose maker holds its lock, nor one that holds something.
    void unclaimedFolderOfAKilledStartIsRemoved()
    {
        QTemporaryDir root;
        const QString temp = root.path();
        const QString dead = temp + "/12351-abcdefgh";
        const QString starting = temp + "/12352-abcdefgh";
        const QString full = temp + "/12353-abcdefgh";
        QVERIFY(MakeFolder(dead, 0500));
        QVERIFY(MakeFolder(starting, 0500));
        QVERIFY(WriteBytes(full + "/theirs.jpg", "t"));
        QVERIFY(::chmod(QFile::encodeName(full).constData(), 0500) == 0);
        const int held = ::open(QFile::encodeName(starting).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(held >= 0 && ::flock(held, LOCK_EX | LOCK_NB) == 0);

        RemoveStaleWorkspaces(temp);
        ::close(held);
        QVERIFY(!QFileInfo::exists(dead));
        QVERIFY(QFileInfo(starting).isDir());
        QCOMPARE(Tree(full), QStringList{"theirs.jpg"});
        QVERIFY(::chmod(QFile::encodeName(full).constData(), 0700) == 0);
    }

    // The reproduction on the real window: a reader killed with a book open
    // leaves its workspace; the next start removes it, but never the
    // workspace of a reader still running.
    void killedReaderWorkspaceGoesAtNextStart()
    {
        ReaderFixture f;
        TfrmReader::Environment env;
        env.programFile = f.programDir() + "/vumo-reader";
        env.prompter = &f.prompter;
        env.tempFolder = f.tempDir();
        env.workerProgram = QStringLiteral(VUMO_BIN_DIR "/vumo-extract");
        auto first = std::make_unique<TfrmReader>(env);
        first->opener().OpenBook(book("cbz"));
        const QString killedWork = first->book.FWorkDir;
        QCOMPARE(Tree(killedWork), (QStringList{"p1.jpg", "p2.jpg"}));

        TfrmReader running(env);
        running.opener().OpenBook(book("cbz"));
        QCOMPARE(Tree(killedWork), (QStringList{"p1.jpg", "p2.jpg"}));   // still running
        first.reset();   // gone without closing: its files stay
        QCOMPARE(Tree(killedWork), (QStringList{"p1.jpg", "p2.jpg"}));

        TfrmReader next(env);
        QVERIFY(!QFileInfo::exists(killedWork));
        QCOMPARE(Tree(running.book.FWorkDir), (QStringList{"p1.jpg", "p2.jpg"}));
        QVERIFY(QFileInfo(next.book.FWorkDir).isDir());
        QVERIFY(f.prompter.messages.isEmpty());
    }

    // No workspace can be made: book files are refused before anything
    // changes, with the folder and the reason; folder books still open, and
    // the user's folder (the current one) is never used instead.
    void bookFilesRefusedWithoutWorkspace_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("zip") << "cbz";
        QTest::newRow("7z") << "cb7";
    }
    void bookFilesRefusedWithoutWorkspace()
    {
        QFETCH(QString, kind);
        const QString bookFile = book(kind);
        QVERIFY(!bookFile.isEmpty());
        ReaderFixture f;
        UserFolder user(f.root.path() + "/user");
        const QStringList before = user.contents();
        QVERIFY(QDir(f.tempDir()).removeRecursively());
        QVERIFY(WriteBytes(f.tempDir(), "TMPDIR is a file"));
        // The folder the reader was started in: the user's.
        struct CurrentFolder {
            QString before = QDir::currentPath();
            ~CurrentFolder() { QDir::setCurrent(before); }
        } cwd;
        QVERIFY(QDir::setCurrent(user.root));
        const QString expected = "Unable to create a workspace folder in " + f.tempDir() + ": "
                                 + QString::fromLocal8Bit(strerror(ENOTDIR));

        // Named on the command line.
        TfrmReader &r = f.start({bookFile});
        QCOMPARE(user.contents(), before);
        QCOMPARE(f.prompter.messages, QStringList{expected});
        QCOMPARE(r.book.FWorkDir, QString());
        QVERIFY(r.book.FPages.isEmpty());
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader ( --- Untitled --- )"));

        // A folder book opens; the next book file leaves it on screen.
        r.opener().OpenFolder(user.root);
        const QStringList pages = r.book.FPages.items();
        QCOMPARE(pages.size(), 2);
        const QImage shown = r.imgPage->picture();
        const QString title = r.windowTitle();
        f.prompter.openFileAnswers = {bookFile};
        r.openCommands().File1Click();
        QCOMPARE(user.contents(), before);
        QCOMPARE(f.prompter.messages, (QStringList{expected, expected}));
        QCOMPARE(r.book.FPages.items(), pages);
        QCOMPARE(r.windowTitle(), title);
        QCOMPARE(r.imgPage->picture(), shown);
        QVERIFY(r.book.FIsFolder);
        f.close();
        QCOMPARE(user.contents(), before);
        QVERIFY(f.prompter.errors.isEmpty());
    }

    // The folder command removed the workspace and a link to the user's
    // folder was planted at its path: the next book goes into a fresh
    // workspace, and nothing of the user's folder is written, shown or deleted.
    void linkAtRemadeWorkspaceIsNotFollowed_data() { bookFilesRefusedWithoutWorkspace_data(); }
    void linkAtRemadeWorkspaceIsNotFollowed()
    {
        QFETCH(QString, kind);
        const QString bookFile = book(kind);
        QVERIFY(!bookFile.isEmpty());
        ReaderFixture f;
        UserFolder victim(f.root.path() + "/victim");
        const QStringList before = victim.contents();
        TfrmReader &r = f.start({bookFile});
        const QString work = r.book.FWorkDir;
        QCOMPARE(r.book.FPages.count(), 2);
        r.opener().OpenFolder(victim.root + "/sub");
        QVERIFY(!QFileInfo::exists(work));
        QVERIFY(MakeLink(victim.root, work));

        r.opener().OpenBook(bookFile);
        QCOMPARE(victim.contents(), before);
        QVERIFY(f.prompter.messages.isEmpty());
        QVERIFY(r.book.FWorkDir != work);
        QCOMPARE(RelativePaths(r.book.FPages.items(), r.book.FWorkDir), (QStringList{"p1.jpg", "p2.jpg"}));
        QCOMPARE(r.imgPage->picture().size(), QSize(24, 16));
        r.opener().OpenFolder(victim.root + "/sub");
        f.close();
        QCOMPARE(victim.contents(), before);
        QVERIFY(QFileInfo(QDir::cleanPath(work)).isSymLink());
    }
};

QTEST_MAIN(TestWorkspace)
#include "test_workspace.moc"
