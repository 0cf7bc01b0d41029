#include "core/book/treescanner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace {

struct Entry {
    QString path;
    qint64 size = 0;
};

void Pump()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// Wildcard match without regard to case; '*' any run, '?' one character.
bool Match(const QChar *n, const QChar *nEnd, const QChar *m, const QChar *mEnd)
{
    const QChar *starM = nullptr, *starN = nullptr;
    while (n < nEnd) {
        // A '*' in the mask is always a wildcard, even against a '*' in the name.
        if (m < mEnd && *m == QLatin1Char('*')) {
            starM = ++m;
            starN = n;
        } else if (m < mEnd && (*m == QLatin1Char('?') || m->toCaseFolded() == n->toCaseFolded())) {
            ++n;
            ++m;
        } else if (starM) {
            m = starM;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (m < mEnd && *m == QLatin1Char('*'))
        ++m;
    return m == mEnd;
}

} // namespace

bool TTreeScanner::MatchesMask(const QString &name, const QString &mask)
{
    // "*.*" matches every name, with or without a dot, as file dialogs expect.
    if (mask == QLatin1String("*.*"))
        return true;
    return Match(name.constData(), name.constData() + name.size(), mask.constData(),
                 mask.constData() + mask.size());
}

QString TTreeScanner::NormaliseFolder(const QString &path)
{
    QString p = path;
    if (!p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    // Take the folder part: up to the last separator, dropping that separator
    // unless it is the root or doubled.
    const qsizetype last = p.lastIndexOf(QLatin1Char('/'));
    QString folder = p.left(last + 1);
    if (last > 0 && folder.at(last - 1) != QLatin1Char('/'))
        folder.chop(1);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void TTreeScanner::Scan()
{
    m_searchInProgress = true;
    m_fileFound.clear();
    m_fileSize = 0;
    if (InitialDirectory.isEmpty())
        InitialDirectory = QDir::currentPath();
    InitialDirectory = NormaliseFolder(InitialDirectory);
    ContinueScan = true;
    struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{m_searchInProgress};
    ScanFolder(InitialDirectory);
}

void TTreeScanner::ScanFolder(const QString &folder)
{
    Pump();
    if (!ContinueScan)
        return;
    m_fileSize = 0;
    m_fileFound = folder;
    if (OnDirectoryFound)
        OnDirectoryFound(*this);

    std::vector<QString> folders;
    std::vector<Entry> files;
    const QByteArray native = QFile::encodeName(folder);
    if (DIR *dir = ::opendir(native.constData())) {
        while (const dirent *de = ::readdir(dir)) {
            const QString name = QFile::decodeName(de->d_name);
            if (name == QLatin1String(".") || name == QLatin1String(".."))
                continue;
            const QByteArray full = native + de->d_name;
            struct stat st {};
            // Links are not followed: a folder book is the user's own folder,
            // but a link to a folder could lead the walk in circles.
            if (::lstat(full.constData(), &st) != 0)
                continue;
            if (S_ISLNK(st.st_mode)) {
                struct stat target {};
                if (::stat(full.constData(), &target) != 0 || !S_ISREG(target.st_mode))
                    continue;
                st = target;
            }
            if (S_ISDIR(st.st_mode)) {
                if (!name.startsWith(QLatin1Char('.'))) // hidden folders are skipped
                    folders.push_back(folder + name + QLatin1Char('/'));
            } else if (S_ISREG(st.st_mode) && MatchesMask(name, FileMask)) {
                // Hidden files are reported; fifos and devices never are, reading
                // one as a page could block the window.
                files.push_back({folder + name, qint64(st.st_size)});
            }
        }
        ::closedir(dir);
    }
    std::sort(files.begin(), files.end(), [this](const Entry &a, const Entry &b) {
        return m_collator.compare(a.path, b.path) < 0;
    });
    std::sort(folders.begin(), folders.end(), [this](const QString &a, const QString &b) {
        return m_collator.compare(a, b) < 0;
    });

    for (const Entry &f : files) {
        m_fileFound = f.path;
        m_fileSize = qint32(std::min<qint64>(f.size, std::numeric_limits<qint32>::max()));
        if (OnFileFound)
            OnFileFound(*this);
    }
    m_fileSize = 0;
    for (const QString &sub : folders) {
        if (Recursive) {
            ScanFolder(sub);
        } else {
            m_fileFound = sub;
            if (OnDirectoryFound)
                OnDirectoryFound(*this);
        }
    }
    if (OnDirectoryDone)
        OnDirectoryDone(*this);
}
