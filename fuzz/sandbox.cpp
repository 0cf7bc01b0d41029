/*
 * Gives a fuzz target a private folder tree to extract into and aborts the run when something
 * around the work folder changes. Input files are put beside that folder first, begin() makes it
 * and records the state of everything around it, and end() compares that state, then checks and
 * deletes what was extracted. put() therefore belongs before begin(), and each begin() needs its
 * end() before the next. The listing is built in file-level globals because nftw passes no user
 * argument to its callback, so two listings must not run at once.
 */
#include "sandbox.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The abort makes the fuzzer keep the input as a crash; no destructor runs, so the sandbox stays
// on disk as it was.
[[noreturn]] void Violation(const char *what, const char *path)
{
    std::fprintf(stderr, "\n*** SANDBOX VIOLATION: %s: %s\n", what, path);
    std::fflush(stderr);
    std::abort();
}

QByteArray g_listing;
size_t g_skipPrefix = 0;
QByteArray g_workPath;

int ListOne(const char *path, const struct stat *st, int type, struct FTW *)
{
    const QByteArray p(path);
    // The added slash keeps a sibling such as /a/b/workx in the listing; only the work folder and
    // what lies below it are left out.
    if (p == g_workPath || p.startsWith(g_workPath + '/'))
        return 0;
    // Link count and nanosecond time are part of the line, so a rewrite to the same size or a hard
    // link made to a sentinel still shows as a difference.
    g_listing += QByteArray(path + g_skipPrefix) + ' ' + QByteArray::number(type) + ' '
                 + QByteArray::number(quint64(st->st_mode)) + ' '
                 + QByteArray::number(qint64(st->st_size)) + ' '
                 + QByteArray::number(qint64(st->st_nlink)) + ' '
                 + QByteArray::number(qint64(st->st_mtim.tv_sec)) + '.'
                 + QByteArray::number(qint64(st->st_mtim.tv_nsec)) + '\n';
    return 0;
}

// Only folders and single-link regular files may be made by an extraction,
// each at a path the system can still name (and the reader remove).
void CheckOne(const QByteArray &path, const struct stat &st)
{
    if (S_ISLNK(st.st_mode))
        Violation("a symbolic link was created", path.constData());
    if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode))
        Violation("something other than a regular file was created", path.constData());
    if (S_ISREG(st.st_mode) && st.st_nlink != 1)
        Violation("a hard link was created", path.constData());
    if (path.size() >= PATH_MAX)
        Violation("a path too long to open or remove by name was created", path.left(200).constData());
}

// Everything in the open folder `fd`: each entry is shown to `visit` (path
// is `at` + "/" + name); files are removed when asked; the folders come back.
QList<QByteArray> ListFolder(int fd, const QByteArray &at, void (*visit)(const QByteArray &, const struct stat &),
                             bool remove)
{
    QList<QByteArray> folders;
    // closedir() closes the descriptor it was given, so it gets a duplicate and `fd` stays open
    // for the caller.
    DIR *dir = ::fdopendir(::dup(fd));
    if (!dir)
        Violation("cannot read", at.left(200).constData());
    while (const dirent *de = ::readdir(dir)) {
        const QByteArray name(de->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat st {};
        if (::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            Violation("cannot look at", (at + '/' + name).left(200).constData());
        if (visit)
            visit(at + '/' + name, st);
        // Folders are only collected, even when removing: they must be emptied first, which
        // WalkBelow does.
        if (S_ISDIR(st.st_mode))
            folders.append(name);
        else if (remove && ::unlinkat(fd, name.constData(), 0) != 0)
            Violation("cannot clean up", (at + '/' + name).left(200).constData());
    }
    ::closedir(dir);
    return folders;
}

// Walks everything below `root` folder by folder, each opened relative to the
// one above and left through "..", never by its full path: no depth or length
// of names can stop it, so what an input made is always seen and removed and
// cannot hide the next finding. With `remove`, `root` goes too.
void WalkBelow(const QByteArray &root, void (*visit)(const QByteArray &, const struct stat &),
               bool remove)
{
    int fd = ::open(root.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        Violation("cannot open", root.constData());
    struct Level {
        QByteArray name;            // of this folder in the one above
        QList<QByteArray> folders;  // its folders, entered one after the other
        qsizetype next = 0;
    };
    QList<Level> levels{{QByteArray(), ListFolder(fd, root, visit, remove), 0}};
    QByteArray at = root;
    for (;;) {
        Level &level = levels.last();
        if (level.next < level.folders.size()) {
            // `next` moves on before the append below, which may reallocate the list and leave
            // `level` dangling.
            const QByteArray name = level.folders.at(level.next++);
            // A folder left without search permission is opened all the same.
            ::fchmodat(fd, name.constData(), 0700, 0);
            const int child = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0)
                Violation("cannot enter", (at + '/' + name).left(200).constData());
            ::close(fd);
            fd = child;
            at += '/' + name;
            levels.append({name, ListFolder(fd, at, visit, remove), 0});
            continue;
        }
        if (levels.size() == 1)
            break;
        const int parent = ::openat(fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (parent < 0)
            Violation("cannot go back up from", at.left(200).constData());
        ::close(fd);
        fd = parent;
        const QByteArray name = levels.takeLast().name;
        // Takes off the name and its slash: /r/a/b becomes /r/a after a chop of 2.
        at.chop(name.size() + 1);
        // Its files went in ListFolder and its subfolders on their own way up, so it is empty by
        // now.
        if (remove && ::unlinkat(fd, name.constData(), AT_REMOVEDIR) != 0)
            Violation("cannot clean up", (at + '/' + name).left(200).constData());
    }
    ::close(fd);
    if (remove && ::rmdir(root.constData()) != 0)
        Violation("cannot clean up", root.constData());
}

void MakeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        Violation("cannot write", QFile::encodeName(path).constData());
}

} // namespace

Sandbox::Sandbox()
{
    QByteArray tmpl = QFile::encodeName(QStringLiteral("%1/vumo-fuzz-XXXXXX")
                                            .arg(qEnvironmentVariable("TMPDIR", "/tmp")));
    // mkdtemp fills in the X's in place, so m_root is read from the buffer afterwards.
    if (!::mkdtemp(tmpl.data()))
        Violation("cannot make the sandbox", tmpl.constData());
    m_root = QFile::decodeName(tmpl);
    m_nest = m_root + QStringLiteral("/a/b");
    m_work = m_nest + QStringLiteral("/work");
    ::mkdir(QFile::encodeName(m_root + QStringLiteral("/a")).constData(), 0700);
    ::mkdir(QFile::encodeName(m_nest).constData(), 0700);
    // From the work folder, ../x.jpg, ../../x.jpg and ../../../x.jpg each hit one of these, so
    // overwriting through a climbing path alters the listing.
    for (const QString &dir : {m_root, m_root + QStringLiteral("/a"), m_nest})
        MakeFile(dir + QStringLiteral("/x.jpg"), "sentinel");
    // Relative paths now resolve inside the watched tree, so a stray write to one shows too.
    if (::chdir(QFile::encodeName(m_root + QStringLiteral("/a")).constData()) != 0)
        Violation("cannot enter", "ROOT/a");
}

Sandbox::~Sandbox()
{
    ::chdir("/");
    WalkBelow(QFile::encodeName(m_root), nullptr, true);
}

QString Sandbox::put(const QString &name, const QByteArray &bytes)
{
    const QString path = m_nest + QLatin1Char('/') + name;
    MakeFile(path, bytes);
    m_put.append(path);
    return path;
}

QString Sandbox::put(const QString &name, const uint8_t *data, size_t size)
{
    return put(name, QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                             qsizetype(size)));
}

QByteArray Sandbox::listing() const
{
    g_listing.clear();
    const QByteArray root = QFile::encodeName(m_root);
    g_skipPrefix = size_t(root.size());
    g_workPath = QFile::encodeName(m_work);
    // FTW_PHYS reports links themselves instead of following them; 16 caps the folders nftw holds
    // open.
    nftw(root.constData(), ListOne, 16, FTW_PHYS);
    return g_listing;
}

void Sandbox::begin()
{
    // Also fails when the folder is still there from a begin() without its end().
    if (::mkdir(QFile::encodeName(m_work).constData(), 0700) != 0)
        Violation("cannot make the work folder", QFile::encodeName(m_work).constData());
    // Taken after the mkdir, which itself changes the parent folder's time.
    m_before = listing();
}

void Sandbox::end()
{
    const QByteArray work = QFile::encodeName(m_work);
    // Folders left without search permission could hide what is inside.
    ::chmod(work.constData(), 0700);
    // Must come before the clean-up, as removing the work folder changes its parent's time.
    const QByteArray after = listing();
    if (after != m_before) {
        std::fprintf(stderr, "before:\n%s\nafter:\n%s\n", m_before.constData(),
                     after.constData());
        Violation("the folders around the destination changed", QFile::encodeName(m_root).constData());
    }
    WalkBelow(work, CheckOne, true);
    for (const QString &path : std::as_const(m_put))
        ::unlink(QFile::encodeName(path).constData());
    m_put.clear();
}

void StartFuzzApplication(int *argc, char ***argv)
{
    // Made once and never deleted. QCoreApplication keeps a reference to *argc, so both arguments
    // must stay valid for the whole run.
    static QCoreApplication *app = new QCoreApplication(*argc, *argv);
    (void)app;
}
