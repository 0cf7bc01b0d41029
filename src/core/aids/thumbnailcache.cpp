#include "core/aids/thumbnailcache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <zlib.h>

// A cache file: header, one entry per page, then the CRC-32 of all before it.
//   magic "VUMOTHUM", u32 version, book hash (32), pages hash (32),
//   u32 box width, u32 box height, u32 page count
//   entry: u8 ok, u8 QImage::Format, u16 width, u16 height, u32 packed
//          size, then the picture's bytes (bytesPerLine x height) deflated
// Numbers are little-endian.

namespace {

constexpr char kMagic[8] = {'V', 'U', 'M', 'O', 'T', 'H', 'U', 'M'};
// Bump when the file layout or the way thumbnails are made changes: a file
// of another version is a miss.
constexpr quint32 kVersion = 1;
constexpr qsizetype kHashSize = 32;
constexpr qsizetype kHeaderSize = 8 + 4 + 2 * kHashSize + 3 * 4;
constexpr qsizetype kEntryHeaderSize = 1 + 1 + 2 + 2 + 4;
// No thumbnail of a box of 100 x 100 comes near; a forged key cannot ask
// for more.
constexpr int kMaxBoxSide = 1024;
constexpr int kMaxPages = 100000;

void AddNumber(QCryptographicHash &hash, qint64 value)
{
    const quint64 v = quint64(value);
    char bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = char((v >> (8 * i)) & 0xff);
    hash.addData(QByteArrayView(bytes, 8));
}

void AddText(QCryptographicHash &hash, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    AddNumber(hash, utf8.size());
    hash.addData(utf8);
}

// Size and modification time (in nanoseconds) of a file or folder.
bool Stamp(const QString &path, qint64 *size, qint64 *mtimeNs)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    *size = qint64(st.st_size);
    *mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + qint64(st.st_mtim.tv_nsec);
    return true;
}

// Formats whose pixels are plain bytes (no colour table to keep).
bool Storable(int format)
{
    return format > QImage::Format_Invalid && format < QImage::NImageFormats
           && format != QImage::Format_Mono && format != QImage::Format_MonoLSB
           && format != QImage::Format_Indexed8;
}

void PutU16(QByteArray &out, quint32 v)
{
    out.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
}

void PutU32(QByteArray &out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xff));
}

// Reads numbers from a buffer; any read past its end fails the parse.
class Reader {
public:
    Reader(const uchar *data, qsizetype size) : m_data(data), m_size(size) {}
    bool ok() const { return m_ok; }
    qsizetype left() const { return m_size - m_pos; }
    const uchar *take(qsizetype n)
    {
        if (!m_ok || n < 0 || n > left()) {
            m_ok = false;
            return nullptr;
        }
        const uchar *p = m_data + m_pos;
        m_pos += n;
        return p;
    }
    quint32 u(int bytes)
    {
        const uchar *p = take(bytes);
        quint32 v = 0;
        for (int i = 0; p && i < bytes; ++i)
            v |= quint32(p[i]) << (8 * i);
        return v;
    }

private:
    const uchar *m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    bool m_ok = true;
};

QByteArray Serialise(const StripKey &key, const std::vector<Thumbnail> &thumbs)
{
    QByteArray out;
    out.append(kMagic, sizeof kMagic);
    PutU32(out, kVersion);
    out.append(key.book).append(key.pages);
    PutU32(out, quint32(key.box.width()));
    PutU32(out, quint32(key.box.height()));
    PutU32(out, quint32(thumbs.size()));
    QByteArray packed;
    for (const Thumbnail &t : thumbs) {
        const QImage &p = t.picture;
        const bool empty = !t.ok || p.isNull();
        if (!empty && (!Storable(p.format()) || p.width() > key.box.width()
                       || p.height() > key.box.height()))
            return {};   // not a thumbnail this file can hold: keep nothing
        out.append(char(t.ok ? 1 : 0)).append(char(empty ? 0 : p.format()));
        PutU16(out, empty ? 0 : quint32(p.width()));
        PutU16(out, empty ? 0 : quint32(p.height()));
        if (empty) {
            PutU32(out, 0);
            continue;
        }
        uLongf length = compressBound(uLong(p.sizeInBytes()));
        packed.resize(qsizetype(length));
        if (compress2(reinterpret_cast<Bytef *>(packed.data()), &length, p.constBits(),
                      uLong(p.sizeInBytes()), 1)
            != Z_OK)
            return {};
        PutU32(out, quint32(length));
        out.append(packed.constData(), qsizetype(length));
    }
    PutU32(out, quint32(crc32(0, reinterpret_cast<const Bytef *>(out.constData()), uInt(out.size()))));
    return out;
}

std::optional<std::vector<Thumbnail>> Parse(const StripKey &key, const QByteArray &file)
{
    if (file.size() < kHeaderSize + 4)
        return std::nullopt;
    const auto *data = reinterpret_cast<const uchar *>(file.constData());
    const qsizetype body = file.size() - 4;
    Reader crc(data + body, 4);
    if (crc.u(4) != quint32(crc32(0, data, uInt(body))))
        return std::nullopt;
    Reader r(data, body);
    if (std::memcmp(r.take(sizeof kMagic), kMagic, sizeof kMagic) != 0 || r.u(4) != kVersion)
        return std::nullopt;
    if (QByteArray::fromRawData(reinterpret_cast<const char *>(r.take(kHashSize)), kHashSize) != key.book
        || QByteArray::fromRawData(reinterpret_cast<const char *>(r.take(kHashSize)), kHashSize)
               != key.pages)
        return std::nullopt;
    if (r.u(4) != quint32(key.box.width()) || r.u(4) != quint32(key.box.height())
        || r.u(4) != quint32(key.count) || !r.ok())
        return std::nullopt;

    std::vector<Thumbnail> thumbs(size_t(key.count));
    for (Thumbnail &t : thumbs) {
        const quint32 ok = r.u(1), format = r.u(1), width = r.u(2), height = r.u(2);
        const quint32 length = r.u(4);
        const uchar *packed = r.take(length);
        if (!r.ok() || ok > 1 || width > quint32(key.box.width()) || height > quint32(key.box.height()))
            return std::nullopt;
        t.ok = ok == 1;
        if (format == 0) {
            // A page that failed, or one whose thumbnail is empty (1 x 1000).
            if (width != 0 || height != 0 || length != 0)
                return std::nullopt;
            continue;
        }
        if (!t.ok || !Storable(int(format)) || width == 0 || height == 0)
            return std::nullopt;
        QImage picture {int(width), int(height), QImage::Format(format)};
        if (picture.isNull())
            return std::nullopt;
        uLongf size = uLongf(picture.sizeInBytes());
        if (uncompress(picture.bits(), &size, packed, uLong(length)) != Z_OK
            || size != uLongf(picture.sizeInBytes()))
            return std::nullopt;
        t.picture = std::move(picture);
    }
    if (r.left() != 0)
        return std::nullopt;
    return thumbs;
}

// Makes `folder` and the levels above it that are missing, each private to
// the user; levels that were there already are left as they are.
void MakePrivateFolder(const QString &folder)
{
    QStringList missing;
    for (QString level = QDir::cleanPath(folder); !QFileInfo::exists(level);
         level = QFileInfo(level).path()) {
        missing << level;
        if (QFileInfo(level).path() == level)
            break;
    }
    if (missing.isEmpty() || !QDir().mkpath(folder))
        return;
    for (const QString &level : std::as_const(missing))
        QFile::setPermissions(level, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Drops the least recently used files until the folder holds at most `cap`
// bytes.
void Prune(const QString &folder, qint64 cap)
{
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Time);
    qint64 total = 0;
    for (const QFileInfo &f : files)
        total += f.size();
    // Newest first: drop from the end.
    for (qsizetype i = files.size() - 1; i >= 0 && total > cap; --i) {
        if (QFile::remove(files.at(i).absoluteFilePath()))
            total -= files.at(i).size();
    }
}

} // namespace

StripKey KeyForStrip(const StripBook &book, const QStringList &pages, QSize box)
{
    StripKey key;
    if (book.path.isEmpty() || pages.size() > kMaxPages || box.width() <= 0 || box.height() <= 0
        || box.width() > kMaxBoxSide || box.height() > kMaxBoxSide)
        return key;
    const QString path = QFileInfo(book.path).absoluteFilePath();
    // The file is named by the book's place alone, so a changed book's new
    // strip replaces its old one instead of waiting for the cap.
    QCryptographicHash nameHash(QCryptographicHash::Sha256);
    AddNumber(nameHash, box.width());
    AddNumber(nameHash, box.height());
    AddNumber(nameHash, book.folder ? 1 : 0);
    AddText(nameHash, path);
    QCryptographicHash bookHash(QCryptographicHash::Sha256);
    AddNumber(bookHash, kVersion);
    bookHash.addData(nameHash.result());
    if (!book.folder) {
        qint64 size = 0, mtime = 0;
        if (!Stamp(path, &size, &mtime))
            return key;
        AddNumber(bookHash, size);
        AddNumber(bookHash, mtime);
    }

    // A book file's pages are named within the run's workspace, whose own
    // name changes from run to run.
    QString root = book.workDir.isEmpty() ? QString() : QDir::cleanPath(book.workDir);
    if (!root.isEmpty() && !root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    QCryptographicHash pagesHash(QCryptographicHash::Sha256);
    AddNumber(pagesHash, pages.size());
    for (const QString &page : pages) {
        const bool inside = !book.folder && !root.isEmpty() && page.startsWith(root);
        AddText(pagesHash, inside ? page.mid(root.size()) : page);
        if (book.folder) {
            qint64 size = 0, mtime = 0;
            if (!Stamp(page, &size, &mtime))
                return key;
            AddNumber(pagesHash, size);
            AddNumber(pagesHash, mtime);
        }
    }
    key.book = bookHash.result();
    key.pages = pagesHash.result();
    key.count = int(pages.size());
    key.box = box;
    key.fileName = QString::fromLatin1(nameHash.result().toHex()) + QStringLiteral(".thumbs");
    return key;
}

ThumbnailCache::ThumbnailCache(QString folder, qint64 capBytes)
    : m_folder(std::move(folder)), m_cap(capBytes)
{
    m_writer.setMaxThreadCount(1);
}

ThumbnailCache::~ThumbnailCache()
{
    waitForWrites();
}

QString ThumbnailCache::filePath(const StripKey &key) const
{
    return m_folder + QLatin1Char('/') + key.fileName;
}

std::optional<std::vector<Thumbnail>> ThumbnailCache::load(const StripKey &key) const
{
    if (!key.isValid() || m_folder.isEmpty())
        return std::nullopt;
    QFile file(filePath(key));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Never read more than the largest file this key can have.
    const qint64 most = kHeaderSize + 4
                        + qint64(key.count)
                              * (kEntryHeaderSize
                                 + qint64(compressBound(uLong(key.box.width() * key.box.height() * 8))));
    if (file.size() > most)
        return std::nullopt;
    auto thumbs = Parse(key, file.readAll());
    if (thumbs) {
        // Used now: the last to be dropped when the folder is over its cap.
        ::utimensat(AT_FDCWD, QFile::encodeName(file.fileName()).constData(), nullptr, 0);
    }
    return thumbs;
}

void ThumbnailCache::store(const StripKey &key, std::vector<Thumbnail> thumbs)
{
    if (!key.isValid() || m_folder.isEmpty() || int(thumbs.size()) != key.count)
        return;
    const QString folder = m_folder;
    const QString path = filePath(key);
    const qint64 cap = m_cap;
    // The pictures are shared, not copied; the thread only reads them.
    m_writer.start([key, thumbs = std::move(thumbs), folder, path, cap]() {
        const QByteArray bytes = Serialise(key, thumbs);
        if (bytes.isEmpty())
            return;
        MakePrivateFolder(folder);
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            return;
        Prune(folder, cap);
    });
}

void ThumbnailCache::waitForWrites()
{
    m_writer.waitForDone();
}
