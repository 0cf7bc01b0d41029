/*
 * Copies the pages of a PDF into image files with plain MuPDF calls. PdfExtract owns the context
 * and the document and hands page indexes one by one to WritePage, which takes the first XObject
 * entry of the page as its picture. MuPDF raises errors by a long jump, so a failure inside
 * WritePage ends the loop and lands in the catch of PdfExtract, which makes it false.
 */
#include "pdffloor.h"

#include <QDir>
#include <QFile>

extern "C" {
#include <mupdf/fitz.h>
#include <mupdf/pdf.h>
}

namespace {

// Page `index` into `dir` as `name` (by default its number and kind): the
// bytes of its one picture when they are a JPEG, else the page drawn at that
// picture's resolution, as PNG.
void WritePage(fz_context *ctx, pdf_document *pdf, int index, const QString &dir, QString name)
{
    pdf_obj *page = pdf_lookup_page_obj(ctx, pdf, index);
    // Resources may sit on a parent node of the page tree, so a plain lookup on the page itself
    // could miss them.
    pdf_obj *xobjects = pdf_dict_get(ctx, pdf_dict_get_inheritable(ctx, page, PDF_NAME(Resources)),
                                     PDF_NAME(XObject));
    fz_image *image = pdf_load_image(ctx, pdf, pdf_dict_get_val(ctx, xobjects, 0));
    fz_compressed_buffer *cb = fz_compressed_image_buffer(ctx, image);
    const bool jpeg = cb && cb->params.type == FZ_IMAGE_JPEG;
    if (name.isEmpty())
        name = QStringLiteral("p%1.%2")
                   .arg(index + 1, 4, 10, QLatin1Char('0'))
                   .arg(jpeg ? QStringLiteral("jpg") : QStringLiteral("png"));
    const QByteArray path = QFile::encodeName(QDir(dir).filePath(name));
    if (jpeg) {
        fz_save_buffer(ctx, cb->buffer, path.constData());
    } else {
        fz_page *p = fz_load_page(ctx, reinterpret_cast<fz_document *>(pdf), index);
        const fz_rect r = fz_bound_page(ctx, p);
        // Page bounds are in points: a picture 1240 pixels wide on a page 595 points wide gives a
        // scale of about 2.08.
        const float scale = float(image->w) / (r.x1 - r.x0);
        fz_pixmap *pix = fz_new_pixmap_from_page(ctx, p, fz_scale(scale, scale), fz_device_rgb(ctx), 0);
        fz_save_pixmap_as_png(ctx, pix, path.constData());
        fz_drop_pixmap(ctx, pix);
        fz_drop_page(ctx, p);
    }
    fz_drop_image(ctx, image);
}

} // namespace

bool PdfExtract(const QString &book, const QString &dir, const QString &firstPageAs)
{
    fz_context *ctx = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
    if (!ctx)
        return false;
    bool ok = true;
    pdf_document *pdf = nullptr;
    // Both variables change inside the try, and without fz_var their values could be stale after
    // the long jump.
    fz_var(pdf);
    fz_var(ok);
    fz_try(ctx)
    {
        pdf = pdf_open_document(ctx, QFile::encodeName(book).constData());
        const int count = firstPageAs.isEmpty() ? pdf_count_pages(ctx, pdf) : 1;
        for (int i = 0; i < count; ++i)
            WritePage(ctx, pdf, i, dir, firstPageAs);
    }
    fz_always(ctx) pdf_drop_document(ctx, pdf);
    fz_catch(ctx) ok = false;
    fz_drop_context(ctx);
    return ok;
}
