#include "core/library/bookprobe.h"

#include "core/archives/cabheaders.h"
#include "core/archives/firstpage.h"
#include "core/archives/rarheaders.h"
#include "core/archives/storednames.h"
#include "core/archives/zipdirectory.h"
#include "core/archives/zlibmultiple.h"
#include "core/book/bookkind.h"
#include "core/library/bookbytes.h"
#include "core/pages/pagekind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtEndian>

#include <zlib.h>

namespace {

const QString kComicInfoName = QStringLiteral("ComicInfo.xml");

// The names of a book's files, from its directory; false when it cannot be
// read. `listed` is false for kinds not read here.
struct Names {
    bool listed = true;
    bool ok = false;
    QStringList names;
};

Names RarNames(const QString &path)
{
    Names out;
    const RarHeaderCount count = CountRarEntries(RarVolumeSet(path));
    out.ok = count.opened;
    for (const RarHeaderEntry &e : count.entries)
        if (!e.folder)
            out.names << e.name;
    return out;
}

Names CabNames(const QString &path)
{
    Names out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    const QList<QByteArray> names = ReadCabFileNames(file);
    out.ok = !names.isEmpty();
    for (const QByteArray &raw : names)
        out.names << DecodeAsStored(raw);
    return out;
}

Names CbvNames(const QString &path)
{
    Names out;
    bool complete = false;
    for (const QString &name : TJvZlibMultiple::ListFile(path, QString(), true, &complete))
        if (!name.isEmpty())
            out.names << name;
    out.ok = complete;
    return out;
}

Names FolderNames(const QString &path)
{
    Names out;
    QDir dir(path);
    out.ok = dir.exists();
    out.names = dir.entryList(QDir::Files | QDir::Hidden);
    return out;
}

// One row per kind the library reads a directory of, by the kinds table's
// first extension (a ZIP is read in ProbeBook, through one open file).
struct DirectoryReader {
    const char *kind;
    Names (*read)(const QString &path);
};
constexpr DirectoryReader kReaders[] = {
    {"CBR", &RarNames},
    {"CBC", &CabNames},
    {"CBV", &CbvNames},
};

QString KindOf(const QString &path, bool folder)
{
    if (folder)
        return QStringLiteral("FOLDER");
    const BookKindRow *row = BookKindOf(path);
    return row ? row->extensions.first().mid(1) : QString();
}

} // namespace

bool IsLibraryBookFile(const QString &path)
{
    return BookKindOf(path) != nullptr;
}

QString ContentKey(const QString &path)
{
    BookBytes bytes(path);
    return bytes.load() ? bytes.contentKey() : QString();
}

void ProbeBook(LibraryBook &book, const BookOptions &options)
{
    const bool folder = QFileInfo(book.path).isDir();
    book.kind = KindOf(book.path, folder);
    book.pages = -1;
    book.cover.clear();
    book.hasInfo = false;
    book.info = {};
    book.state = LibraryBook::State::Present;
    Names names{false, false, {}};
    QByteArray comicInfo;
    if (folder) {
        book.contentKey = QStringLiteral("folder:") + book.path;
        names = FolderNames(book.path);
        for (const QString &name : std::as_const(names.names))
            if (name.compare(kComicInfoName, Qt::CaseInsensitive) == 0) {
                QFile f(book.path + QLatin1Char('/') + name);
                if (f.size() <= kComicInfoCap && f.open(QIODevice::ReadOnly))
                    comicInfo = f.readAll();
            }
    } else if (book.kind == QLatin1String("CBZ")) {
        // The key, the directory and the ComicInfo.xml from one read of
        // each end of the file (the whole of a small book).
        BookBytes file(book.path);
        if (file.load()) {
            book.contentKey = file.contentKey();
            const ZipDirectory dir = ReadZipDirectory(file);
            names.listed = true;
            names.ok = dir.opened && dir.complete;
            for (const ZipDirEntry &e : dir.entries)
                if (!e.isDirectory() && !e.isSpecial())
                    names.names << e.name;
            if (names.names.contains(kComicInfoName, Qt::CaseInsensitive))
                comicInfo = ReadZipEntryFrom(file, dir, kComicInfoName, kComicInfoCap);
        }
    } else {
        book.contentKey = ContentKey(book.path);
        for (const DirectoryReader &r : kReaders)
            if (book.kind == QLatin1String(r.kind))
                names = r.read(book.path);
    }
    if (!folder && book.contentKey.isEmpty()) {
        book.state = LibraryBook::State::Unreadable;
        return;
    }
    if (!names.listed)
        return;
    if (!names.ok) {
        book.state = LibraryBook::State::Unreadable;
        return;
    }
    // The pages as the open writes them: without their folders unless the
    // book's folders are kept, and of names that fall together one page.
    QStringList written;
    QSet<QString> pages;
    for (const QString &name : std::as_const(names.names)) {
        const QString target = folder || options.keepFolders
                                   ? name
                                   : name.mid(std::max(name.lastIndexOf(QLatin1Char('/')),
                                                       name.lastIndexOf(QLatin1Char('\\'))) +
                                              1);
        written << target;
        if (IsPageName(target, options.allPictureKinds))
            pages.insert(target);
    }
    book.pages = int(pages.size());
    // The cover is kept by its stored name, so it can be read from the book;
    // of names that fall together the last written is the page.
    const QString first = FirstPageName(QString(), written, options);
    if (!first.isEmpty())
        book.cover = names.names.at(written.lastIndexOf(first));
    if (!comicInfo.isEmpty())
        book.hasInfo = ParseComicInfo(comicInfo, &book.info);
}

QByteArray ReadZipEntry(const QString &zipPath, const QString &name, qint64 cap)
{
    QFile file(zipPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ReadZipEntryFrom(file, ReadZipDirectory(file), name, cap);
}

QByteArray ReadZipEntryFrom(QIODevice &file, const ZipDirectory &dir, const QString &name,
                            qint64 cap)
{
    for (const ZipDirEntry &e : dir.entries) {
        if (e.name.compare(name, Qt::CaseInsensitive) != 0 || e.isEncrypted() || e.size > cap ||
            (e.method != 0 && e.method != 8) || e.disk != 0)
            continue;
        // The data follows the local header (30 bytes, its name and extra field).
        uchar local[30];
        if (!file.seek(e.localOffset) || file.read(reinterpret_cast<char *>(local), 30) != 30 ||
            qFromLittleEndian<quint32>(local) != 0x04034b50)
            return {};
        const qint64 data = e.localOffset + 30 + qFromLittleEndian<quint16>(local + 26) +
                            qFromLittleEndian<quint16>(local + 28);
        if (!file.seek(data))
            return {};
        if (e.method == 0) {
            const QByteArray out = file.read(e.size);
            return out.size() == e.size ? out : QByteArray();
        }
        z_stream zs{};
        if (inflateInit2(&zs, -MAX_WBITS) != Z_OK)
            return {};
        QByteArray out(int(e.size), Qt::Uninitialized);
        zs.next_out = reinterpret_cast<Bytef *>(out.data());
        zs.avail_out = uInt(out.size());
        int result = Z_OK;
        QByteArray chunk;
        // Fed in pieces: the directory gives the unpacked size, and the
        // stream's end tells where the packed data ends.
        while (result == Z_OK) {
            chunk = file.read(16 * 1024);
            if (chunk.isEmpty())
                break;
            zs.next_in = reinterpret_cast<Bytef *>(chunk.data());
            zs.avail_in = uInt(chunk.size());
            result = inflate(&zs, Z_NO_FLUSH);
            if (result == Z_BUF_ERROR && zs.avail_out == 0)
                break;
        }
        const bool whole = result == Z_STREAM_END && zs.total_out == uLong(e.size);
        inflateEnd(&zs);
        return whole ? out : QByteArray();
    }
    return {};
}
