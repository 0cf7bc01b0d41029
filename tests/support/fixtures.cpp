/*
 * Builds the pictures, files and folder listings that tests compare against. Pictures and byte
 * patterns are computed from coordinates and a seed, so a test can compute the expected value
 * again instead of storing it. JPEG files go through one row-based writer, which both the image
 * version and the page folders end up using. The listing functions walk a folder without following
 * links and sort their result, so two runs can be compared as lists.
 */
#include "support/fixtures.h"

#include "support/bandedpictures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/stat.h>
#include <jpeglib.h>
#include <png.h>
#include <vector>

// Each channel is a linear function cut to 8 bits. With seed 0, pixel (1, 0) is (7, 0, 3), and at
// x = 37 red wraps from 259 to 3.
QImage MakeTestPicture(int width, int height, int seed)
{
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb((x * 7 + seed * 31) & 0xff, (y * 5 + seed * 17) & 0xff,
                          ((x + y) * 3 + seed) & 0xff);
    }
    return img;
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as failure, not only an error return.
    return f.write(bytes) == bytes.size();
}

// `row` is asked for rows 0 to height - 1 in order. Each pointer must give `width` * 3 bytes of
// RGB and stay valid until that row has been written.
bool WriteJpegRows(const QString &path, int width, int height,
                   const std::function<const uchar *(int y)> &row, int quality)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    FILE *out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out)
        return false;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it is set before this call. The quality comes
    // after, because the defaults would overwrite it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW line = const_cast<uchar *>(row(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &line, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // libjpeg leaves the stream open. Closing it flushes the last buffered bytes, so a full disk
    // can first show up here.
    return std::fclose(out) == 0;
}

bool WriteJpeg(const QString &path, const QImage &image, int quality)
{
    const QImage src = image.convertToFormat(QImage::Format_RGB888);
    // The lambda holds `src` by reference, which is enough because every row is read before this
    // call returns.
    return WriteJpegRows(
        path, src.width(), src.height(), [&src](int y) { return src.constScanLine(y); }, quality);
}

bool WritePng(const QString &path, const QImage &image)
{
    const QImage src = image.convertToFormat(QImage::Format_RGB888);
    QDir().mkpath(QFileInfo(path).absolutePath());
    png_image png {};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(src.width());
    png.height = png_uint_32(src.height());
    png.format = PNG_FORMAT_RGB;
    // QImage pads rows to a multiple of 4 bytes, so the stride is passed: 5 RGB pixels take 15
    // bytes in a row of 16.
    return png_image_write_to_file(&png, QFile::encodeName(path).constData(), 0,
                                   src.constBits(), src.bytesPerLine(), nullptr) != 0;
}

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The width is also the seed, so pages of different widths differ in pattern too. The bytes are
// read before `tmp` goes out of scope and deletes its folder.
QByteArray PageOfWidth(int width)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("p.jpg"));
    WriteJpeg(path, MakeTestPicture(width, 20, width));
    return ReadAll(path);
}

// Every entry below `root`, relative and sorted; with `mark`, "/" after
// folders and "@" after anything that is neither a plain file nor a folder.
static QStringList ListBelow(const QString &root, bool mark)
{
    QStringList out;
    // QDir::System brings in fifos and broken links. Links to folders are listed but not entered.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        QString name = QDir(root).relativeFilePath(fi.filePath());
        // The link test comes first because isFile() and isDir() answer for the link's target.
        if (mark && (fi.isSymLink() || (!fi.isFile() && !fi.isDir())))
            name += QLatin1Char('@');
        else if (mark && fi.isDir())
            name += QLatin1Char('/');
        out << name;
    }
    // The order in which a file system returns entries is not fixed.
    out.sort();
    return out;
}

QStringList Tree(const QString &root) { return ListBelow(root, false); }

QStringList MarkedTree(const QString &root) { return ListBelow(root, true); }

QStringList Snapshot(const QString &root, const QString &skip)
{
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The added '/' keeps neighbours apart: skipping "/t/a" leaves "/t/ab" in. `skip` must be
        // spelled the way the iterator builds paths, starting with `root`.
        if (!skip.isEmpty() && (path == skip || path.startsWith(skip + '/')))
            continue;
        struct stat st {};
        ::lstat(QFile::encodeName(path).constData(), &st);
        // The mode is in octal and includes the file type, such as 100644 for a plain file. lstat
        // describes a link itself, so a changed target path or time shows up.
        out << QString("%1 %2 %3 %4.%5 %6")
                   .arg(path.mid(root.size()))
                   .arg(st.st_mode, 0, 8)
                   .arg(st.st_size)
                   .arg(st.st_mtim.tv_sec)
                   .arg(st.st_mtim.tv_nsec)
                   .arg(st.st_nlink);
    }
    out.sort();
    return out;
}

QStringList NotPlainFiles(const QString &dir)
{
    QStringList bad;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        ::lstat(QFile::encodeName(path).constData(), &st);
        // A link count above 1 means a hard link to another name. Folders are exempt, as their
        // count is often higher than 1.
        if (!S_ISDIR(st.st_mode) && !(S_ISREG(st.st_mode) && st.st_nlink == 1))
            bad << path.mid(dir.size());
    }
    return bad;
}

// With base "/t/", "/t/a.jpg" becomes "a.jpg" and "/u/b.jpg" becomes "!/u/b.jpg". A base without
// its final slash leaves that slash on the results.
QStringList RelativePaths(const QStringList &paths, const QString &base)
{
    QStringList out;
    for (const QString &p : paths)
        out << (p.startsWith(base) ? p.mid(base.size()) : "!" + p);
    return out;
}

QByteArray Content(int size, int seed)
{
    QByteArray b(size, Qt::Uninitialized);
    // Without the i >> 7 term the pattern would repeat every 256 bytes. With seed 0, byte 0 is 0
    // but byte 256 is 2, so a block put in the wrong place is noticed.
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 11 + seed * 29 + (i >> 7)) & 0xff);
    return b;
}

QString ExternalTestFile(const QString &relative)
{
    return QStringLiteral(VUMO_EXTERNAL_TESTDATA "/") + relative;
}

QString KindsTestFile(const QString &name)
{
    return QStringLiteral(VUMO_KINDS_TESTDATA "/") + name;
}

// The page number is the seed, which makes the pages differ. The folder is created by the first
// page written, so a count of 0 creates nothing.
QString MakePageFolder(const QString &folder, int count, int width, int height)
{
    for (int i = 1; i <= count; ++i)
        WriteJpeg(folder + QStringLiteral("/p%1.jpg").arg(i), MakeTestPicture(width, height, i));
    return folder;
}
