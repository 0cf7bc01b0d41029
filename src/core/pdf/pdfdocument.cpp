/*
 * Opens a PDF through MuPDF and turns each page into a picture, either the page's own JPEG bytes
 * or a PNG drawn by the engine. open() must succeed before pages are asked for. likelyExtension()
 * then guesses the format from the page's resources alone, and picture() takes that guess: it runs
 * the page through a device that counts what is drawn, stores the JPEG if that is exact, and
 * renders otherwise. MuPDF reports errors by jumping out of fz_try, which shapes how locals and
 * clean-up are handled throughout.
 */
#include "core/pdf/pdfdocument.h"

#include "core/pictures/pagedecoder.h"

#include <QFile>

#include <algorithm>
#include <cmath>

extern "C" {
#include <mupdf/fitz.h>
#include <mupdf/pdf.h>
}

namespace {

// The engine's own messages would go to the reader's standard error, one
// line per damaged object; they are counted instead.
void CountWarning(void *user, const char *) { ++*static_cast<int *>(user); }
// Error messages are dropped without a count; the failures themselves arrive in the fz_catch
// blocks.
void DropError(void *, const char *) {}

// Records what a page's content draws: one picture covering the page is a
// page that can be stored as it is; anything else that marks the page
// (text, paths, shadings, groups, a second picture) means the page is drawn.
struct ContentDevice {
    // Must stay the first member: the engine hands back a pointer to it, which Self() casts to the
    // whole struct.
    fz_device super;
    fz_image *image;   // the first picture drawn, kept
    fz_matrix ctm;
    int images;
    // One mark is enough to have the page drawn instead of stored.
    int marks;
    float alpha;
    double wanted;     // pixels per point the largest picture needs
};

ContentDevice *Self(fz_device *dev) { return reinterpret_cast<ContentDevice *>(dev); }

void Mark(fz_device *dev) { ++Self(dev)->marks; }

void FillImage(fz_context *ctx, fz_device *dev, fz_image *image, fz_matrix ctm, float alpha,
               fz_color_params)
{
    ContentDevice *d = Self(dev);
    // The first picture is held with a reference of its own, which MakePicture() drops. Later ones
    // are counted, which already rules out storing the page.
    if (++d->images == 1) {
        d->image = fz_keep_image(ctx, image);
        d->ctm = ctm;
        d->alpha = alpha;
    }
    const fz_rect r = fz_transform_rect(fz_unit_rect, ctm);
    const double w = r.x1 - r.x0, h = r.y1 - r.y0;
    // A picture 1200 by 1800 pixels drawn 400 by 600 points needs 3 pixels per point. The largest
    // need on the page wins, and a picture with no area is passed over to avoid dividing by zero.
    if (w > 0 && h > 0)
        d->wanted = std::max({d->wanted, image->w / w, image->h / h});
}

void FillPath(fz_context *, fz_device *dev, const fz_path *, int, fz_matrix, fz_colorspace *,
              const float *, float, fz_color_params)
{
    Mark(dev);
}
void StrokePath(fz_context *, fz_device *dev, const fz_path *, const fz_stroke_state *, fz_matrix,
                fz_colorspace *, const float *, float, fz_color_params)
{
    Mark(dev);
}
void FillText(fz_context *, fz_device *dev, const fz_text *, fz_matrix, fz_colorspace *,
              const float *, float, fz_color_params)
{
    Mark(dev);
}
void StrokeText(fz_context *, fz_device *dev, const fz_text *, const fz_stroke_state *, fz_matrix,
                fz_colorspace *, const float *, float, fz_color_params)
{
    Mark(dev);
}
void ClipText(fz_context *, fz_device *dev, const fz_text *, fz_matrix, fz_rect) { Mark(dev); }
void FillShade(fz_context *, fz_device *dev, fz_shade *, fz_matrix, float, fz_color_params)
{
    Mark(dev);
}
void FillImageMask(fz_context *, fz_device *dev, fz_image *, fz_matrix, fz_colorspace *,
                   const float *, float, fz_color_params)
{
    Mark(dev);
}
void ClipImageMask(fz_context *, fz_device *dev, fz_image *, fz_matrix, fz_rect) { Mark(dev); }
void BeginMask(fz_context *, fz_device *dev, fz_rect, int, fz_colorspace *, const float *,
               fz_color_params)
{
    Mark(dev);
}
// Even a group that holds nothing but the picture counts as a mark, since a group can carry
// opacity or blending that the stored bytes would not show.
void BeginGroup(fz_context *, fz_device *dev, fz_rect, fz_colorspace *, int, int, int, float)
{
    Mark(dev);
}
int BeginTile(fz_context *, fz_device *dev, fz_rect, fz_rect, float, float, fz_matrix, int)
{
    Mark(dev);
    // 0 tells the engine that the tile is not cached, so its content is run as well.
    return 0;
}

ContentDevice *NewContentDevice(fz_context *ctx)
{
    ContentDevice *d = fz_new_derived_device(ctx, ContentDevice);
    // Clips and invisible text (a scan's recognised words) leave the page
    // as its picture shows it.
    d->super.fill_image = FillImage;
    d->super.fill_path = FillPath;
    d->super.stroke_path = StrokePath;
    d->super.fill_text = FillText;
    d->super.stroke_text = StrokeText;
    d->super.clip_text = ClipText;
    d->super.fill_shade = FillShade;
    d->super.fill_image_mask = FillImageMask;
    d->super.clip_image_mask = ClipImageMask;
    d->super.begin_mask = BeginMask;
    d->super.begin_group = BeginGroup;
    d->super.begin_tile = BeginTile;
    d->image = nullptr;
    // `ctm` says nothing until a picture is drawn, so `images` has to be tested before it is used.
    d->images = d->marks = 0;
    d->alpha = 1;
    d->wanted = 0;
    return d;
}

// The picture covers the page, upright and unscaled in its direction: its
// rectangle holds the page's within a point.
bool CoversPage(fz_matrix ctm, fz_rect page)
{
    // Any b or c means rotation or skew, and a negative a or d means mirroring; the JPEG's bytes
    // alone would lose these.
    if (ctm.b != 0 || ctm.c != 0 || ctm.a <= 0 || ctm.d <= 0)
        return false;
    const fz_rect r = fz_transform_rect(fz_unit_rect, ctm);
    // On a page 600 points wide, a picture from 0.5 to 599.2 still passes.
    return r.x0 <= page.x0 + 1 && r.y0 <= page.y0 + 1 && r.x1 >= page.x1 - 1 &&
           r.y1 >= page.y1 - 1;
}

// The picture's stored bytes are a JPEG that shows it exactly: RGB or grey,
// eight bits, no mask, no decode array, no colour key, no forced colour
// transform. Empty otherwise.
QByteArray StoredJpeg(fz_context *ctx, fz_image *image)
{
    if (image->imagemask || image->mask || image->use_decode || image->use_colorkey ||
        image->bpc != 8 || !image->colorspace)
        return {};
    const enum fz_colorspace_type type = fz_colorspace_type(ctx, image->colorspace);
    // Other colour spaces, CMYK among them, give 0 and send the page to be drawn.
    const int n = type == FZ_COLORSPACE_RGB ? 3 : type == FZ_COLORSPACE_GRAY ? 1 : 0;
    if (n == 0 || image->n != n)
        return {};
    // The compressed buffer belongs to the image, so the bytes are copied out below before the
    // image is dropped.
    fz_compressed_buffer *cb = fz_compressed_image_buffer(ctx, image);
    if (!cb || !cb->buffer || cb->params.type != FZ_IMAGE_JPEG ||
        cb->params.u.jpeg.color_transform != -1)
        return {};
    unsigned char *data = nullptr;
    const size_t size = fz_buffer_storage(ctx, cb->buffer, &data);
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // The JPEG's own header must agree with the component count the PDF declares.
    return IsPlainJpeg(bytes, n) ? bytes : QByteArray();
}

bool IsName(fz_context *ctx, pdf_obj *obj, pdf_obj *name)
{
    return pdf_is_name(ctx, obj) && pdf_name_eq(ctx, obj, name);
}

// The picture object a page's resources name alone, when it is a JPEG of
// RGB or grey that nothing alters.
bool IsLoneJpegObject(fz_context *ctx, pdf_obj *image)
{
    // Forms sit in the same dictionary as pictures and are turned down here.
    if (!IsName(ctx, pdf_dict_get(ctx, image, PDF_NAME(Subtype)), PDF_NAME(Image)))
        return false;
    pdf_obj *filter = pdf_dict_get(ctx, image, PDF_NAME(Filter));
    // Filters are applied in array order, so the last one yields the picture: [FlateDecode
    // DCTDecode] passes. An empty array asks for index -1, which gives null and fails the name
    // test.
    if (pdf_is_array(ctx, filter))
        filter = pdf_array_get(ctx, filter, pdf_array_len(ctx, filter) - 1);
    if (!IsName(ctx, filter, PDF_NAME(DCTDecode)))
        return false;
    // The mere presence of a key turns the picture down, whatever its value.
    for (pdf_obj *key : {PDF_NAME(SMask), PDF_NAME(Mask), PDF_NAME(Decode), PDF_NAME(ImageMask)})
        if (pdf_dict_get(ctx, image, key))
            return false;
    pdf_obj *cs = pdf_dict_get(ctx, image, PDF_NAME(ColorSpace));
    if (IsName(ctx, cs, PDF_NAME(DeviceRGB)) || IsName(ctx, cs, PDF_NAME(DeviceGray)))
        return true;
    if (pdf_is_array(ctx, cs) && IsName(ctx, pdf_array_get(ctx, cs, 0), PDF_NAME(ICCBased))) {
        // An ICC colour space is an array of its name and a stream whose N is the component count:
        // 1 is grey, 3 is RGB, and 4 is refused.
        const int n = pdf_dict_get_int(ctx, pdf_array_get(ctx, cs, 1), PDF_NAME(N));
        return n == 1 || n == 3;
    }
    return false;
}

} // namespace

double RenderScale(double widthPt, double heightPt, double wanted)
{
    // Without any picture to go by, the page is drawn at 300 dots per inch: 612 by 792 points
    // become 2550 by 3300 pixels.
    double scale = wanted > 0 ? wanted : 300.0 / 72.0;
    const double pixels = widthPt * scale * heightPt * scale;
    // The area grows with the square of the scale, hence the root. A page at four times the limit
    // has its scale multiplied by 0.4995, which ends just below the limit.
    if (widthPt > 0 && heightPt > 0 && pixels > double(kMaxPagePixels))
        scale *= std::sqrt(double(kMaxPagePixels) / pixels) * 0.999;
    return scale;
}

bool IsPlainJpeg(const QByteArray &jpeg, int components)
{
    // Read as unsigned, since a signed char would never equal 0xFF.
    const auto *p = reinterpret_cast<const uchar *>(jpeg.constData());
    const qsizetype size = jpeg.size();
    if (size < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return false;
    qsizetype i = 2;
    while (i + 4 <= size) {
        if (p[i] != 0xFF)
            return false;
        const uchar marker = p[i + 1];
        if (marker == 0xFF) {   // fill byte
            ++i;
            continue;
        }
        // The length counts its own two bytes but not the marker's two, so less than 2 is
        // malformed and the step to the next segment is 2 + length. A length of 16 moves on by 18.
        const int length = (p[i + 2] << 8) | p[i + 3];
        if (length < 2)
            return false;
        // C4, C8 and CC lie within the range of frame markers but are not frame headers.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            // A frame header: its kind and its number of components.
            if (marker > 0xC2 || i + 10 > size)
                return false;
            return p[i + 9] == components;
        }
        if (marker == 0xDA || marker == 0xD9)
            return false;   // data before any frame header
        i += 2 + length;
    }
    return false;
}

PdfDocument::PdfDocument()
{
    // A null context is not reported here; open() answers NotPdf for it.
    m_ctx = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
    if (m_ctx) {
        // The engine keeps the address of m_warnings, so this object must stay where it is while
        // the context lives.
        fz_set_warning_callback(m_ctx, CountWarning, &m_warnings);
        fz_set_error_callback(m_ctx, DropError, nullptr);
    }
}

PdfDocument::~PdfDocument()
{
    if (m_ctx) {
        // The document goes first, as dropping it needs the context. It may be null when no open
        // succeeded.
        pdf_drop_document(m_ctx, m_pdf);
        fz_drop_context(m_ctx);
    }
}

PdfDocument::Opened PdfDocument::open(const QString &path, const QByteArray &password)
{
    if (!m_ctx)
        return Opened::NotPdf;
    const QByteArray name = QFile::encodeName(path);
    pdf_document *pdf = nullptr;
    fz_try(m_ctx) pdf = pdf_open_document(m_ctx, name.constData());
    fz_catch(m_ctx) return Opened::NotPdf;
    // Stored before the password is checked, so the destructor frees the document when the
    // password is refused too.
    m_pdf = pdf;
    fz_document *doc = reinterpret_cast<fz_document *>(m_pdf);
    // False for a file that opens with an empty password, so a book restricted by an owner
    // password alone does not ask for one.
    if (fz_needs_password(m_ctx, doc)) {
        if (password.isEmpty())
            return Opened::NeedsPassword;
        if (!fz_authenticate_password(m_ctx, doc, password.constData()))
            return Opened::WrongPassword;
    }
    int pages = 0;
    // fz_var keeps the value intact across the engine's jump to fz_catch.
    fz_var(pages);
    fz_try(m_ctx) pages = fz_count_pages(m_ctx, doc);
    fz_catch(m_ctx) pages = 0;
    m_pages = pages;
    // A document without pages, or whose pages cannot be counted, is reported as NotPdf.
    return m_pages > 0 ? Opened::Ok : Opened::NotPdf;
}

QString PdfDocument::likelyExtension(int index) const
{
    bool jpeg = false;
    fz_var(jpeg);
    fz_try(m_ctx)
    {
        // No content is run here, so the answer is cheap but may be wrong. Resources and Rotate
        // may be set higher in the page tree, hence the inheritable lookups.
        pdf_obj *page = pdf_lookup_page_obj(m_ctx, m_pdf, index);
        pdf_obj *resources = pdf_dict_get_inheritable(m_ctx, page, PDF_NAME(Resources));
        pdf_obj *xobjects = pdf_dict_get(m_ctx, resources, PDF_NAME(XObject));
        const int rotate = pdf_to_int(m_ctx, pdf_dict_get_inheritable(m_ctx, page, PDF_NAME(Rotate)));
        // A font listed in the resources is enough for "png", whether or not the page uses it. A
        // turned page is ruled out because the JPEG's bytes would show it unturned; a rotation of
        // 360 counts as none.
        jpeg = rotate % 360 == 0 && !pdf_dict_get(m_ctx, resources, PDF_NAME(Font)) &&
               !pdf_dict_get(m_ctx, resources, PDF_NAME(Shading)) &&
               pdf_dict_len(m_ctx, xobjects) == 1 &&
               IsLoneJpegObject(m_ctx, pdf_dict_get_val(m_ctx, xobjects, 0));
    }
    fz_catch(m_ctx) jpeg = false;
    return jpeg ? QStringLiteral("jpg") : QStringLiteral("png");
}

namespace {

// One page's picture, made inside the engine's error handling: everything it
// changes is reached through `out`, so the handling's jump back loses nothing.
void MakePicture(fz_context *ctx, pdf_document *pdf, int index, bool mayStore,
                 PdfDocument::Picture *out)
{
    // All start as null and are marked with fz_var, so fz_always can drop them wherever the work
    // was broken off.
    fz_page *page = nullptr;
    ContentDevice *device = nullptr;
    fz_pixmap *pixmap = nullptr;
    fz_buffer *png = nullptr;
    fz_var(page);
    fz_var(device);
    fz_var(pixmap);
    fz_var(png);
    fz_try(ctx)
    {
        page = fz_load_page(ctx, reinterpret_cast<fz_document *>(pdf), index);
        const fz_rect bounds = fz_bound_page(ctx, page);
        device = NewContentDevice(ctx);
        // The identity matrix leaves the pictures' matrices in points, the same units as `bounds`,
        // which CoversPage() relies on.
        fz_run_page(ctx, page, &device->super, fz_identity, nullptr);
        fz_close_device(ctx, &device->super);
        if (mayStore && device->images == 1 && device->marks == 0 && device->alpha == 1 &&
            CoversPage(device->ctm, bounds))
            out->bytes = StoredJpeg(ctx, device->image);
        // Empty bytes mean either that storing was not allowed or that StoredJpeg() turned the
        // picture down; both lead to drawing.
        if (!out->bytes.isEmpty()) {
            out->extension = QStringLiteral("jpg");
        } else {
            const double scale = RenderScale(bounds.x1 - bounds.x0, bounds.y1 - bounds.y0,
                                             device->wanted);
            // The last argument asks for no alpha channel, so the page is drawn on white.
            pixmap = fz_new_pixmap_from_page(ctx, page, fz_scale(float(scale), float(scale)),
                                             fz_device_rgb(ctx), 0);
            png = fz_new_buffer_from_pixmap_as_png(ctx, pixmap, fz_default_color_params);
            unsigned char *data = nullptr;
            const size_t size = fz_buffer_storage(ctx, png, &data);
            // Copied, because the buffer is dropped below.
            out->bytes = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
            out->extension = QStringLiteral("png");
        }
        out->ok = true;
    }
    fz_always(ctx)
    {
        if (device) {
            // The device does not know of the reference FillImage() took, so it is dropped
            // separately and before the device that holds the pointer.
            fz_drop_image(ctx, device->image);
            fz_drop_device(ctx, &device->super);
        }
        fz_drop_buffer(ctx, png);
        fz_drop_pixmap(ctx, pixmap);
        fz_drop_page(ctx, page);
    }
    fz_catch(ctx)
    {
        out->ok = false;
        // Bytes may have been set before the error, and a failed picture must not carry them.
        out->bytes.clear();
    }
}

} // namespace

PdfDocument::Picture PdfDocument::picture(int index, const QString &likely) const
{
    Picture result;
    // A page guessed as "png" is drawn even if its JPEG could be stored, so it keeps the extension
    // it was given. One guessed as "jpg" may still come out as PNG, so the caller has to go by the
    // result's extension.
    MakePicture(m_ctx, m_pdf, index, likely == QLatin1String("jpg"), &result);
    return result;
}
