/*
 * Draws synthetic comic pages and packs them into books of several archive kinds for benchmarks.
 * MakePages renders the pictures in parallel from a seed and leaves them as JPEG and PNG files in
 * one folder; MakeBook then reads those files back and hands them to the writer or outside tool
 * for the kind asked for. The files on disk are the link between the two steps, and their
 * extensions steer how later steps treat them. MakeLinkedFolder grows a long folder book out of a
 * few pages. MakeBook returns an error text, empty on success.
 */
#include "bookmaker.h"

#include "core/pictures/pagedecoder.h"
#include "support/ownformat_writers.h"
#include "support/pdfwriter.h"
#include "support/rarwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtConcurrent/QtConcurrentMap>

#include <archive.h>
#include <archive_entry.h>
#include <cmath>
#include <jpeglib.h>
#include <numeric>
#include <png.h>
#include <unistd.h>
#include <webp/encode.h>

namespace {

// Steps a linear congruential generator that wraps at 32 bits. The caller owns the state, so pages
// drawn in parallel share nothing and a given seed repeats the same numbers.
quint32 Next(quint32 &s)
{
    s = s * 1664525u + 1013904223u;
    return s;
}

// A page that compresses as a photograph does: smooth colour fields and soft
// shapes (a coarse grid, interpolated), a few hard panel edges, fine grain.
std::vector<uchar> PhotoPixels(int w, int h, quint32 seed)
{
    constexpr int Cell = 16;
    // The two extra columns and rows let the interpolation read the right and lower neighbours
    // without a bounds check: for w = 100, gw is 8, the last pixel falls in column 6 and its
    // neighbour is column 7.
    const int gw = w / Cell + 2, gh = h / Cell + 2;
    std::vector<float> grid(size_t(gw) * gh * 3);
    // From here on the order of the Next calls is part of the picture: adding or moving one
    // changes what a given seed draws.
    quint32 s = 0x9E3779B9u ^ (seed * 2654435761u);
    struct Blob {
        float x, y, r, c[3];
    };
    std::vector<Blob> blobs(12);
    for (Blob &b : blobs) {
        b.x = float(Next(s) % unsigned(gw));
        b.y = float(Next(s) % unsigned(gh));
        // Radii count grid cells, 4 to 43 of them, which is 64 to 688 pixels.
        b.r = 4.0f + float(Next(s) % 40u);
        // The cast to int comes before the subtraction, which would wrap in unsigned arithmetic;
        // the shifts run from -100 to 99.
        for (float &c : b.c)
            c = float(int(Next(s) % 200u) - 100);
    }
    const float base[3] = {float(60 + Next(s) % 120u), float(60 + Next(s) % 120u),
                           float(60 + Next(s) % 120u)};
    for (int gy = 0; gy < gh; ++gy) {
        for (int gx = 0; gx < gw; ++gx) {
            float *g = &grid[(size_t(gy) * gw + gx) * 3];
            // The channel number shifts the sine and changes the pace of the cosine, so the three
            // colours drift apart across the page.
            for (int c = 0; c < 3; ++c)
                g[c] = base[c] + 40.0f * std::sin(float(gx) * 0.05f + float(c) + float(seed))
                       + 30.0f * std::cos(float(gy) * 0.031f * float(c + 1));
            for (const Blob &b : blobs) {
                const float dx = float(gx) - b.x, dy = float(gy) - b.y;
                const float f = std::exp(-(dx * dx + dy * dy) / (b.r * b.r));
                for (int c = 0; c < 3; ++c)
                    g[c] += f * b.c[c];
            }
        }
    }
    std::vector<uchar> rgb(size_t(w) * h * 3);
    const int panelX = w / 3 + int(Next(s) % 200u), panelY = h / 2 + int(Next(s) % 300u);
    for (int y = 0; y < h; ++y) {
        const int gy = y / Cell;
        const float fy = float(y % Cell) / Cell;
        uchar *p = rgb.data() + size_t(y) * w * 3;
        // Rows within 5 pixels of the panel line, and the 40 at the top and bottom, are ink over
        // their whole width.
        const bool edgeRow = std::abs(y - panelY) < 6 || y < 40 || y >= h - 40;
        for (int x = 0; x < w; ++x, p += 3) {
            const int gx = x / Cell;
            const float fx = float(x % Cell) / Cell;
            // The corners of the cell: a and b side by side, c and d one grid row (gw * 3 floats)
            // further on.
            const float *a = &grid[(size_t(gy) * gw + gx) * 3];
            const float *b = a + 3;
            const float *c = a + size_t(gw) * 3;
            const float *d = c + 3;
            // The top four bits give 0 to 15, so grain is -8 to 7; the low bits of such a
            // generator repeat after short periods. One value serves all three channels, which
            // keeps the noise grey.
            const int grain = int(Next(s) >> 28) - 8;
            const bool ink = edgeRow || std::abs(x - panelX) < 6 || x < 40 || x >= w - 40;
            for (int k = 0; k < 3; ++k) {
                // At x = 20, gx is 1 and fx is 0.25, so the result is three quarters of column 1
                // and one quarter of column 2; fy then blends the two rows the same way.
                const float top = a[k] + (b[k] - a[k]) * fx;
                const float bottom = c[k] + (d[k] - c[k]) * fx;
                const int v = ink ? 16 + grain : int(top + (bottom - top) * fy) + grain;
                // Base colour, waves and blobs can add up to less than 0 or more than 255, which
                // would wrap in a uchar.
                p[k] = uchar(std::clamp(v, 0, 255));
            }
        }
    }
    return rgb;
}

bool WriteJpegFile(const QString &path, const std::vector<uchar> &rgb, int w, int h)
{
    FILE *out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out)
        return false;
    jpeg_compress_struct cinfo {};
    jpeg_error_mgr jerr {};
    // Set before jpeg_create_compress, which may already report an error through it.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    cinfo.image_width = JDIMENSION(w);
    cinfo.image_height = JDIMENSION(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so the input fields must be set first; the quality
    // comes after, or the defaults would replace it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // jpeg_write_scanlines advances next_scanline, which both picks the row and ends the loop.
        // The cast is there because libjpeg takes rows as non-const.
        JSAMPROW row = const_cast<uchar *>(rgb.data()) + size_t(cinfo.next_scanline) * w * 3;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(out) == 0;
}

bool WritePngFile(const QString &path, const std::vector<uchar> &rgb, int w, int h)
{
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w);
    image.height = png_uint_32(h);
    image.format = PNG_FORMAT_RGB;
    // The stride of w * 3 matches the rows of PhotoPixels, which follow each other without
    // padding.
    const int ok = png_image_write_to_file(&image, QFile::encodeName(path).constData(), 0,
                                           rgb.data(), w * 3, nullptr);
    png_image_free(&image);
    return ok != 0;
}

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Packs the pages in list order under their bare file names, so the folder they came from does not
// show in the book.
QString WriteZip(const QStringList &pages, const QString &book, bool deflate)
{
    struct archive *a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_set_option(a, "zip", "compression", deflate ? "deflate" : "store");
    if (archive_write_open_filename(a, QFile::encodeName(book).constData()) != ARCHIVE_OK) {
        // The text belongs to the archive object, so it is copied before archive_write_free.
        const QString why = QString::fromLocal8Bit(archive_error_string(a));
        archive_write_free(a);
        return why;
    }
    QString error;
    for (const QString &page : pages) {
        const QByteArray data = ReadAll(page);
        struct archive_entry *e = archive_entry_new();
        archive_entry_set_pathname(e, QFileInfo(page).fileName().toUtf8().constData());
        archive_entry_set_size(e, data.size());
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        if (archive_write_header(a, e) != ARCHIVE_OK
            || archive_write_data(a, data.constData(), size_t(data.size())) != data.size())
            error = QString::fromLocal8Bit(archive_error_string(a));
        archive_entry_free(e);
        if (!error.isEmpty())
            break;
    }
    // Closing writes the central directory and can fail even when the entries went in. An earlier
    // error is kept, as it is the cause.
    if (archive_write_close(a) != ARCHIVE_OK && error.isEmpty())
        error = QString::fromLocal8Bit(archive_error_string(a));
    archive_write_free(a);
    return error;
}

// A stored ZIP of the pages as WebP pictures at quality 90, encoded by
// libwebp next to the book and removed again.
QString WriteWebpZip(const QStringList &pages, const QString &book)
{
    const QString dir = book + QStringLiteral(".webp");
    // Clears what an interrupted run may have left under this name.
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    QStringList webps;
    for (const QString &page : pages)
        webps << dir + QLatin1Char('/') + QFileInfo(page).completeBaseName() + QStringLiteral(".webp");
    std::vector<int> indices(size_t(pages.size()));
    std::iota(indices.begin(), indices.end(), 0);
    std::atomic<bool> ok {true};
    // Each call writes its own file and ok only ever turns false, so the calls may finish in any
    // order. The list of names was built beforehand, which keeps the book in page order.
    QtConcurrent::blockingMap(indices, [&](int i) {
        const QImage picture = DecodePageFile(pages.at(i));
        uint8_t *out = nullptr;
        const size_t size = picture.isNull() ? 0
                            : WebPEncodeBGRA(picture.constBits(), picture.width(), picture.height(),
                                             int(picture.bytesPerLine()), 90.0f, &out);
        QFile f(webps.at(i));
        if (size == 0 || !f.open(QIODevice::WriteOnly)
            || f.write(reinterpret_cast<const char *>(out), qint64(size)) != qint64(size))
            ok = false;
        WebPFree(out);
    });
    // blockingMap has returned, so the files are written and closed by now.
    const QString error = ok ? WriteZip(webps, book, false) : QStringLiteral("WebP encoding failed");
    QDir(dir).removeRecursively();
    return error;
}

// Waits without a time limit. A program that cannot start, crashes or exits nonzero gives an error
// ending in the last 400 characters of its output, where the merged channels include stderr.
QString RunTool(const QString &program, const QStringList &args, const QString &dir)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAll()).right(400);
    return {};
}

// Bare names work for RunTool because it runs in the pages' folder, so the pages must all lie in
// that one folder.
QStringList Names(const QStringList &pages)
{
    QStringList names;
    for (const QString &p : pages)
        names << QFileInfo(p).fileName();
    return names;
}

// Streams one record after another into the book, so no whole book is held.
QString WriteRecords(const QString &book, const QByteArray &head, const QStringList &pages,
                     const std::function<QByteArray(const QString &, const QByteArray &)> &record,
                     const QByteArray &tail)
{
    QFile out(book);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return out.errorString();
    out.write(head);
    for (const QString &page : pages)
        out.write(record(QFileInfo(page).fileName(), ReadAll(page)));
    out.write(tail);
    return out.flush() ? QString() : out.errorString();
}

// One backed-up file: each block packed with zlib unless that makes it no
// smaller, then stored raw, as a backup program would.
QByteArray WesFile(const QByteArray &name, const QByteArray &content)
{
    QByteArray out = Wes::Record(name, 0) + Wes::Magic();
    constexpr int Block = 16384;
    // 40000 bytes make blocks of 16384, 16384 and 7232; empty content makes none, leaving just the
    // record, the magic and the end mark.
    for (qsizetype at = 0; at < content.size(); at += Block) {
        const QByteArray raw = content.mid(at, Block);
        const QByteArray packed = Wes::ZlibBlock(raw);
        out += packed.size() < raw.size() + 4 ? packed : Wes::RawBlock(raw);
    }
    return out + Wes::EndOfBlocks();
}

} // namespace

// Built once, on the first call. Each name here has its branch in MakeBook, so a new kind needs
// both; an empty extension means that the book is a folder.
const std::vector<BookKindInfo> &BenchKinds()
{
    static const std::vector<BookKindInfo> kinds = {
        {QStringLiteral("cbz-stored"), QStringLiteral(".cbz")},
        {QStringLiteral("cbz-deflated"), QStringLiteral(".cbz")},
        {QStringLiteral("cbr"), QStringLiteral(".cbr")},
        {QStringLiteral("cb7"), QStringLiteral(".cb7")},
        {QStringLiteral("cbc"), QStringLiteral(".cbc")},
        {QStringLiteral("cbv"), QStringLiteral(".cbv")},
        {QStringLiteral("ilib"), QStringLiteral(".ilib")},
        {QStringLiteral("wes"), QStringLiteral(".wes")},
        // The same pages as WebP pictures, read with All Picture Kinds.
        {QStringLiteral("cbz-webp"), QStringLiteral(".cbz")},
        // The JPEG pages embedded as they are (the PNG ones as Flate pixels).
        {QStringLiteral("pdf"), QStringLiteral(".pdf")},
        {QStringLiteral("folder"), QString()},
    };
    return kinds;
}

// The index counts from 0 and the name from 1: index 11 gives p0012. The zero padding makes name
// order equal page order up to 9999 pages.
QString PageFileName(int index)
{
    const bool png = (index + 1) % kPngEvery == 0;
    return QStringLiteral("p%1.%2")
        .arg(index + 1, 4, 10, QLatin1Char('0'))
        .arg(png ? QStringLiteral("png") : QStringLiteral("jpg"));
}

// Page i is drawn from seed + i, so seeds 1 and 2 overlap: page 1 of the first equals page 0 of
// the second. If one page fails the list comes back empty, which MakeBook then reports as "no
// pages", while files already written stay.
QStringList MakePages(const QString &folder, int count, quint32 seed)
{
    QDir().mkpath(folder);
    QStringList paths;
    std::vector<int> indices(static_cast<size_t>(count));
    std::iota(indices.begin(), indices.end(), 0);
    for (int i : indices)
        paths << QDir(folder).filePath(PageFileName(i));
    std::atomic<bool> ok {true};
    QtConcurrent::blockingMap(indices, [&](int i) {
        const std::vector<uchar> rgb = PhotoPixels(kPageWidth, kPageHeight, seed + quint32(i));
        const QString &path = paths.at(i);
        const bool written = path.endsWith(QLatin1String(".png"))
                                 ? WritePngFile(path, rgb, kPageWidth, kPageHeight)
                                 : WriteJpegFile(path, rgb, kPageWidth, kPageHeight);
        if (!written)
            ok = false;
    });
    return ok ? paths : QStringList();
}

QString MakeBook(const QString &kind, const QStringList &pages, const QString &book)
{
    if (pages.isEmpty())
        return QStringLiteral("no pages");
    const QString dir = QFileInfo(pages.first()).absolutePath();
    // The old book goes first because 7zz's "a" command would add to an existing archive instead
    // of replacing it.
    QFile::remove(book);
    if (kind == QLatin1String("cbz-stored") || kind == QLatin1String("cbz-deflated"))
        return WriteZip(pages, book, kind == QLatin1String("cbz-deflated"));
    if (kind == QLatin1String("cbz-webp"))
        return WriteWebpZip(pages, book);
    if (kind == QLatin1String("cbr")) {
        QList<RarEntry> entries;
        for (const QString &page : pages) {
            RarEntry e;
            e.name = QFileInfo(page).fileName();
            e.data = ReadAll(page);
            entries << e;
        }
        return WriteRarArchive(book, entries, RarFormat::Rar4) ? QString()
                                                                 : QStringLiteral("RAR writer failed");
    }
    // The "--" ends the switches, so no page name can be read as one. A relative book path would
    // be resolved against dir, where the tool runs.
    if (kind == QLatin1String("cb7"))
        return RunTool(QStringLiteral("7zz"),
                       QStringList{QStringLiteral("a"), QStringLiteral("-bd"), QStringLiteral("-t7z"),
                                   QStringLiteral("-mx=1"), book, QStringLiteral("--")}
                           + Names(pages),
                       dir);
    if (kind == QLatin1String("cbc"))
        return RunTool(QStringLiteral("gcab"),
                       QStringList{QStringLiteral("-c"), QStringLiteral("-z"), QStringLiteral("-n"), book}
                           + Names(pages),
                       dir);
    if (kind == QLatin1String("cbv"))
        return WriteRecords(book, {}, pages,
                            [](const QString &name, const QByteArray &data) {
                                return CbvRecord(QByteArray(), name.toLatin1(), data);
                            },
                            {});
    if (kind == QLatin1String("ilib")) {
        ZlbWriter zlb;
        for (const QString &page : pages)
            zlb.addFile(QFileInfo(page).fileName().toLatin1(), ReadAll(page));
        QFile out(book);
        if (!out.open(QIODevice::WriteOnly) || out.write(zlb.build()) < 0)
            return out.errorString();
        return {};
    }
    if (kind == QLatin1String("wes")) {
        // The header goes out before the pages are read, so the total is taken from file sizes. It
        // is summed in 64 bits and capped to fit the qint32: 3 GiB becomes 2147483647.
        qint64 total = 0;
        for (const QString &page : pages)
            total += QFileInfo(page).size();
        return WriteRecords(book, Wes::Header("bench", qint32(qMin<qint64>(total, INT_MAX))), pages,
                            [](const QString &name, const QByteArray &data) {
                                return WesFile(name.toLatin1(), data);
                            },
                            Wes::End());
    }
    if (kind == QLatin1String("pdf")) {
        PdfWriter pdf;
        for (const QString &page : pages) {
            // JPEG bytes go in undecoded with the fixed page size, so these pages must have the
            // size MakePages draws.
            if (page.endsWith(QLatin1String(".jpg")))
                pdf.addJpegPage(ReadAll(page), kPageWidth, kPageHeight);
            else
                pdf.addFlatePage(QImage(page));
        }
        return pdf.writeTo(book) ? QString() : QStringLiteral("PDF writer failed");
    }
    // The pages' own folder is the book, so there is nothing to write.
    if (kind == QLatin1String("folder"))
        return {};
    return QStringLiteral("unknown kind ") + kind;
}

// Empties the target folder before reading the pages, so they must not lie inside it. Linked pages
// share their data with the originals: changing one in place changes both.
bool MakeLinkedFolder(const QStringList &pages, int count, const QString &folder)
{
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder) || pages.isEmpty())
        return false;
    for (int i = 0; i < count; ++i) {
        // Page i takes a page of the same kind (JPEG or PNG), so the book
        // keeps the mix.
        const QString name = PageFileName(i);
        // Starts at i modulo the page count and walks on to a matching extension, at most once
        // round. With 6 pages and every 4th a PNG, i = 7 needs a PNG: it starts at page 1 and
        // stops at page 3, p0004.png.
        int from = i % int(pages.size());
        for (int tries = 0; tries < pages.size()
                            && QFileInfo(pages.at(from)).suffix() != QFileInfo(name).suffix();
             ++tries)
            from = (from + 1) % int(pages.size());
        const QString target = QDir(folder).filePath(name);
        // A hard link cannot cross file systems, so a failed link falls back to a copy.
        if (::link(QFile::encodeName(pages.at(from)).constData(),
                   QFile::encodeName(target).constData()) != 0
            && !QFile::copy(pages.at(from), target))
            return false;
    }
    return true;
}
