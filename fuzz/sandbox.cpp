#include "sandbox.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
    if (p == g_workPath || p.startsWith(g_workPath + '/'))
        return 0;
    g_listing += QByteArray(path + g_skipPrefix) + ' ' + QByteArray::number(type) + ' '
                 + QByteArray::number(quint64(st->st_mode)) + ' '
                 + QByteArray::number(qint64(st->st_size)) + ' '
                 + QByteArray::number(qint64(st->st_nlink)) + ' '
                 + QByteArray::number(qint64(st->st_mtim.tv_sec)) + '.'
                 + QByteArray::number(qint64(st->st_mtim.tv_nsec)) + '\n';
    return 0;
}

// Only folders and single-link regular files may be made by an extraction.
int CheckOne(const char *path, const struct stat *st, int type, struct FTW *)
{
    if (type == FTW_SL || type == FTW_SLN)
        Violation("a symbolic link was created", path);
    if (type == FTW_DNR)
        Violation("a folder that cannot be read was created", path);
    if (type == FTW_F) {
        if (!S_ISREG(st->st_mode))
            Violation("something other than a regular file was created", path);
        if (st->st_nlink != 1)
            Violation("a hard link was created", path);
    }
    return 0;
}

int RemoveOne(const char *path, const struct stat *, int, struct FTW *)
{
    if (::remove(path) != 0)
        Violation("cannot clean up", path);
    return 0;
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
    if (!::mkdtemp(tmpl.data()))
        Violation("cannot make the sandbox", tmpl.constData());
    m_root = QFile::decodeName(tmpl);
    m_nest = m_root + QStringLiteral("/a/b");
    m_work = m_nest + QStringLiteral("/work");
    ::mkdir(QFile::encodeName(m_root + QStringLiteral("/a")).constData(), 0700);
    ::mkdir(QFile::encodeName(m_nest).constData(), 0700);
    for (const QString &dir : {m_root, m_root + QStringLiteral("/a"), m_nest})
        MakeFile(dir + QStringLiteral("/x.jpg"), "sentinel");
    if (::chdir(QFile::encodeName(m_root + QStringLiteral("/a")).constData()) != 0)
        Violation("cannot enter", "ROOT/a");
}

Sandbox::~Sandbox()
{
    ::chdir("/");
    nftw(QFile::encodeName(m_root).constData(), RemoveOne, 16, FTW_DEPTH | FTW_PHYS);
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
    nftw(root.constData(), ListOne, 16, FTW_PHYS);
    return g_listing;
}

void Sandbox::begin()
{
    if (::mkdir(QFile::encodeName(m_work).constData(), 0700) != 0)
        Violation("cannot make the work folder", QFile::encodeName(m_work).constData());
    m_before = listing();
}

void Sandbox::end()
{
    const QByteArray work = QFile::encodeName(m_work);
    // Folders left without search permission could hide what is inside.
    ::chmod(work.constData(), 0700);
    nftw(work.constData(), CheckOne, 16, FTW_PHYS);
    const QByteArray after = listing();
    if (after != m_before) {
        std::fprintf(stderr, "before:\n%s\nafter:\n%s\n", m_before.constData(),
                     after.constData());
        Violation("the folders around the destination changed", QFile::encodeName(m_root).constData());
    }
    nftw(work.constData(), RemoveOne, 16, FTW_DEPTH | FTW_PHYS);
    for (const QString &path : std::as_const(m_put))
        ::unlink(QFile::encodeName(path).constData());
    m_put.clear();
}

void StartFuzzApplication(int *argc, char ***argv)
{
    static QCoreApplication *app = new QCoreApplication(*argc, *argv);
    (void)app;
}
