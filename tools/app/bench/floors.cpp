/*
 * Times the plain libraries and programs on the work the reader has to do: unpacking a book,
 * decoding a page, making thumbnails and copying pixels. The extraction floors pick a helper by
 * the kind of book, the decoding floors by the page's suffix, and both return wall-clock
 * milliseconds from NowMs. The decoders write into a Pixels buffer that the caller owns and may
 * reuse from page to page. Failed extraction comes back as a negative time, while a damaged JPEG
 * or WebP page ends the program.
 */
#include "floors.h"

#include "pdffloor.h"

#include "core/aids/thumbnailfit.h"
#include "core/aids/thumbnailmaker.h"
#include "core/archives/shcarchive.h"
#include "core/archives/zlbarchive.h"
#include "core/archives/zlibmultiple.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <archive.h>
#include <archive_entry.h>
#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <jpeglib.h>
#include <memory>
#include <png.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>
#include <webp/decode.h>

// The monotonic clock is not moved when the system's time is set, so differences stay valid. 2 s
// and 500,000 ns give 2000.5.
double NowMs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

long PeakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The line looks like "VmHWM:   123456 kB": the six characters of the label are cut, the
    // blanks trimmed, and the first word is the number.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

namespace {

// libarchive's own read loop, each regular entry written by its base name;
// with `only`, just the first entry of that base name, and no further.
bool LibarchiveExtract(const QString &book, const QString &dir, const QString &only = {})
{
    struct archive *a = archive_read_new();
    // The kinds that ExtractFloor does not send elsewhere end up here, so a new libarchive-based
    // kind needs its format enabled in this list.
    archive_read_support_format_zip_seekable(a);
    archive_read_support_format_rar(a);
    archive_read_support_format_rar5(a);
    archive_read_support_format_cab(a);
    if (archive_read_open_filename(a, QFile::encodeName(book).constData(), 64 * 1024) != ARCHIVE_OK) {
        archive_read_free(a);
        return false;
    }
    bool ok = true;
    struct archive_entry *e = nullptr;
    while (archive_read_next_header(a, &e) == ARCHIVE_OK) {
        if (archive_entry_filetype(e) != AE_IFREG)
            continue;
        // Folders inside the book are dropped, so entries that share a base name write to the same
        // file and the last one stays.
        const QString base = QFileInfo(QString::fromUtf8(archive_entry_pathname(e))).fileName();
        if (!only.isEmpty() && base != only)
            continue;   // libarchive skips the data at the next header
        const QByteArray name = base.toUtf8();
        const QByteArray path = QFile::encodeName(dir) + '/' + name;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0) {
            ok = false;
            continue;
        }
        const void *buf = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        int r;
        // Blocks come with their own offset, and pwrite puts each at its place, so gaps in a
        // sparse entry need no writing. A normal end is ARCHIVE_EOF; anything else marks the
        // extraction as failed.
        while ((r = archive_read_data_block(a, &buf, &size, &offset)) == ARCHIVE_OK)
            if (::pwrite(fd, buf, size, offset) != ssize_t(size))
                ok = false;
        ::close(fd);
        if (r != ARCHIVE_EOF)
            ok = false;
        // Leaving here keeps the rest of the book unread, which is what makes this the floor for a
        // single page.
        if (!only.isEmpty()) {
            archive_read_free(a);
            return ok;
        }
    }
    archive_read_free(a);
    // With `only` set, coming this far means no entry was written under that name, which is a
    // failure even if nothing else went wrong.
    return ok && only.isEmpty();
}

// With `only`, 7zz looks for that name in every folder of the book.
bool SevenZipExtract(const QString &book, const QString &dir, const QString &only = {})
{
    // "e" unpacks without folders, "-y" answers every question so that the run cannot stall, and
    // "-bd" turns off the progress display. The folder must follow "-o" without a space.
    QStringList args{QStringLiteral("e"), QStringLiteral("-y"), QStringLiteral("-bd"),
                     QStringLiteral("-o") + dir};
    if (!only.isEmpty())
        args << QStringLiteral("-r");
    // "--" ends the switches, so a book or page name that begins with a dash is still read as a
    // name.
    args << QStringLiteral("--") << book;
    if (!only.isEmpty())
        args << only;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("7zz"), args);
    // The exit code alone does not prove that the page was found, so its file is looked for as
    // well.
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
           && (only.isEmpty() || QFileInfo::exists(dir + QLatin1Char('/') + only));
}

// Thrown from a reader's callback once `only` is out: nothing more is read.
struct HaveThePage {};

// Our own readers; with `only`, they stop once the entry of that base name
// is written (what comes before it in the book is unpacked too).
bool OwnExtract(const QString &kind, const QString &book, const QString &dir, const QString &only = {})
{
    // False for every name when `only` is empty, so the callbacks below do not throw during a full
    // extraction.
    const auto isIt = [&only](const QString &path) {
        return !only.isEmpty() && QFileInfo(path).fileName() == only;
    };
    try {
        if (kind == QLatin1String("cbv")) {
            TJvZlibMultiple z;
            z.OnDecompressedFile = [&isIt](TJvZlibMultiple &, const QString &name, qint64) {
                if (isIt(name))
                    throw HaveThePage();
            };
            z.UnpackFile(book, dir + QLatin1Char('/'), true, true);
            // With `only` set, a normal return means the callback never met the page, hence false;
            // success for a single page comes through the exception. The other two readers follow
            // the same rule.
            return only.isEmpty();
        }
        if (kind == QLatin1String("ilib")) {
            TZLBArchive z;
            z.OnFileExtracted = [&isIt](const QString &name) {
                if (isIt(name))
                    throw HaveThePage();
            };
            if (!z.Open(book))
                return false;
            z.ExtractAll(dir + QLatin1Char('/'));
            z.Close();
            return only.isEmpty();
        }
        if (kind == QLatin1String("wes")) {
            TSHCArchive s;
            s.RestoreMode = TSHCArchive::rmAll;
            s.RestoreFullPath = false;
            // Questions are declined and errors swallowed, so the run needs nobody to answer; the
            // result of RestoreAll reports the outcome.
            s.AskOkCancel = [](const QString &) { return false; };
            s.ShowError = [](const QString &) {};
            s.OnFileRestored = [&isIt](TSHCArchive &, const QString &name, qint64) {
                if (isIt(name))
                    throw HaveThePage();
            };
            return s.RestoreAll(book, dir + QLatin1Char('/')) && only.isEmpty();
        }
    } catch (const HaveThePage &) {
        return true;
    } catch (...) {
    }
    return false;
}

// A picture buffer that is never zero-filled, as a decoder's own would be;
// it is only reallocated when a larger picture comes.
struct Pixels {
    std::unique_ptr<uchar[]> data;
    size_t size = 0;
    uchar *resize(size_t n)
    {
        if (n > size) {
            // Plain new[] leaves the bytes unset; std::make_unique would clear them and add that
            // cost to the measured time.
            data.reset(new uchar[n]);
            size = n;
        }
        return data.get();
    }
};

struct JpegErr {
    jpeg_error_mgr mgr;
};

// libjpeg requires that error_exit does not return to it, because the decoder cannot go on after a
// fatal error.
[[noreturn]] void JpegFail(j_common_ptr cinfo)
{
    (*cinfo->err->output_message)(cinfo);
    std::abort();   // the floor's own books are never damaged
}

// A JPEG decode with libjpeg-turbo straight into B,G,R,X rows, from the
// file read in one go. `wanted`, when given, picks the smallest DCT scale
// whose result still covers the size it returns for the full size.
void DecodeJpeg(const QString &path, Pixels &out, const std::function<QSize(QSize)> &wanted)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = file.readAll();
    jpeg_decompress_struct cinfo {};
    JpegErr err {};
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegFail;
    jpeg_create_decompress(&cinfo);
    // The decoder reads from `data` in place, so the array has to outlive the decompression.
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    // Must come after jpeg_read_header, which sets a default colour space, and before
    // jpeg_start_decompress, which fixes the output format.
    cinfo.out_color_space = JCS_EXT_BGRX;
    if (wanted) {
        const QSize want = wanted(QSize(int(cinfo.image_width), int(cinfo.image_height)));
        cinfo.scale_denom = 8;
        // Tries 1/8, 2/8 and so on up to full size. For a 1988 x 3056 page and a wanted 390 x 600,
        // 1/8 gives 249 x 382, too small, and 2/8 gives 497 x 764, which is taken.
        for (unsigned num = 1; num <= 8; ++num) {
            cinfo.scale_num = num;
            jpeg_calc_output_dimensions(&cinfo);
            if (int(cinfo.output_width) >= want.width() && int(cinfo.output_height) >= want.height())
                break;
        }
    }
    jpeg_start_decompress(&cinfo);
    const size_t stride = size_t(cinfo.output_width) * 4;
    uchar *pixels = out.resize(stride * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
}

void DecodePng(const QString &path, Pixels &out)
{
    // The simplified libpng interface expects the structure zeroed and its version set before the
    // first call.
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, QFile::encodeName(path).constData()))
        return;
    // The format is chosen between the two calls because PNG_IMAGE_SIZE depends on it. The row
    // stride of 0 below means tightly packed rows.
    image.format = PNG_FORMAT_BGRA;
    png_image_finish_read(&image, nullptr, out.resize(size_t(PNG_IMAGE_SIZE(image))), 0, nullptr);
    png_image_free(&image);
}

// A WebP decode with libwebp into B,G,R,A rows, scaled while decoding to
// the size `wanted` returns for the full size, when given.
void DecodeWebp(const QString &path, Pixels &out, const std::function<QSize(QSize)> &wanted)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = file.readAll();
    const auto *bytes = reinterpret_cast<const uint8_t *>(data.constData());
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    if (WebPGetFeatures(bytes, size_t(data.size()), &config.input) != VP8_STATUS_OK)
        std::abort();   // the floor's own books are never damaged
    QSize size(config.input.width, config.input.height);
    if (wanted) {
        const QSize want = wanted(size);
        // Scaling is used just for a real reduction in both directions; an empty or full-size wish
        // decodes the page as it is.
        if (!want.isEmpty() && want.width() < size.width() && want.height() < size.height()) {
            config.options.use_scaling = 1;
            config.options.scaled_width = want.width();
            config.options.scaled_height = want.height();
            size = want;
        }
    }
    const size_t stride = size_t(size.width()) * 4;
    config.output.colorspace = MODE_BGRA;
    // The pixels go straight into the caller's buffer. WebPFreeDecBuffer leaves external memory
    // alone, so `out` stays valid afterwards.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = out.resize(stride * size_t(size.height()));
    config.output.u.RGBA.stride = int(stride);
    config.output.u.RGBA.size = stride * size_t(size.height());
    if (WebPDecode(bytes, size_t(data.size()), &config) != VP8_STATUS_OK)
        std::abort();
    WebPFreeDecBuffer(&config.output);
}

// The suffix alone decides, not the content; a page that is neither WebP nor PNG is decoded as
// JPEG by the callers.
bool IsWebp(const QString &path)
{
    return path.endsWith(QLatin1String(".webp"), Qt::CaseInsensitive);
}

bool IsPng(const QString &path)
{
    return path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
}

} // namespace

// The time covers everything the helper does, including starting 7zz for a cb7. A kind not named
// here goes to libarchive.
double ExtractFloor(const QString &kind, const QString &book, const QString &dir)
{
    const double t0 = NowMs();
    bool ok = true;
    if (kind == QLatin1String("folder"))
        return 0.0;
    if (kind == QLatin1String("cb7"))
        ok = SevenZipExtract(book, dir);
    else if (kind == QLatin1String("pdf"))
        ok = PdfExtract(book, dir);
    else if (kind == QLatin1String("cbv") || kind == QLatin1String("ilib") || kind == QLatin1String("wes"))
        ok = OwnExtract(kind, book, dir);
    else
        ok = LibarchiveExtract(book, dir);
    const double ms = NowMs() - t0;
    return ok ? ms : -1.0;
}

double ExtractPageFloor(const QString &kind, const QString &book, const QString &page, const QString &dir)
{
    if (kind == QLatin1String("folder"))
        return 0.0;
    const double t0 = NowMs();
    bool ok = true;
    if (kind == QLatin1String("cb7"))
        ok = SevenZipExtract(book, dir, page);
    else if (kind == QLatin1String("pdf"))
        ok = PdfExtract(book, dir, page);
    else if (kind == QLatin1String("cbv") || kind == QLatin1String("ilib") || kind == QLatin1String("wes"))
        ok = OwnExtract(kind, book, dir, page);
    else
        ok = LibarchiveExtract(book, dir, page);
    const double ms = NowMs() - t0;
    return ok ? ms : -1.0;
}

double DecodeFloor(const QString &page)
{
    Pixels pixels;
    const double t0 = NowMs();
    if (IsPng(page))
        DecodePng(page, pixels);
    else if (IsWebp(page))
        DecodeWebp(page, pixels, {});
    else
        DecodeJpeg(page, pixels, {});
    return NowMs() - t0;
}

double ScaledDecodeFloor(const QString &page, QSize box)
{
    Pixels pixels;
    // Fits the page into the box with its proportions kept and never enlarges it: 1988 x 3056 in a
    // box of 400 x 600 becomes 390 x 600.
    const auto wanted = [box](QSize full) {
        return full.width() <= box.width() && full.height() <= box.height()
                   ? full
                   : full.scaled(box, Qt::KeepAspectRatio);
    };
    const double t0 = NowMs();
    if (IsPng(page))
        DecodePng(page, pixels);
    else if (IsWebp(page))
        DecodeWebp(page, pixels, wanted);
    else
        DecodeJpeg(page, pixels, wanted);
    return NowMs() - t0;
}

double ThumbnailFloor(const QStringList &pages, int threads)
{
    std::atomic<int> next {0};
    const auto work = [&] {
        Pixels pixels;
        const auto wanted = [](QSize full) { return FitThumbnail(full, kThumbnailBox); };
        // The shared counter hands each index to exactly one thread, so a slow page holds up just
        // the thread that has it. Each thread stops at its first index past the end.
        for (int i = next++; i < pages.size(); i = next++) {
            if (IsPng(pages.at(i)))
                DecodePng(pages.at(i), pixels);
            else if (IsWebp(pages.at(i)))
                DecodeWebp(pages.at(i), pixels, wanted);
            else
                DecodeJpeg(pages.at(i), pixels, wanted);
        }
    };
    // Starting and joining the threads is part of the time, which ends when the last page is done.
    const double t0 = NowMs();
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(work);
    for (std::thread &t : pool)
        t.join();
    return NowMs() - t0;
}

double CopyFloor(const QImage &picture)
{
    // The vector is zero-filled before the clock starts, so its memory is already in place and the
    // time is that of the copy alone.
    std::vector<uchar> copy(size_t(picture.sizeInBytes()));
    const double t0 = NowMs();
    std::memcpy(copy.data(), picture.constBits(), copy.size());
    const double ms = NowMs() - t0;
    // Keep the copy observable so it is not optimised away.
    volatile uchar sink = copy[copy.size() / 2];
    (void)sink;
    return ms;
}
