#pragma once

#include <QByteArray>
#include <QString>

struct fz_context;
struct fz_document;
struct pdf_document;

// A PDF book read with the MuPDF engine, page by page, for the extraction
// worker (the reader itself never links the engine). Each page becomes one
// picture: the page's own JPEG, bit for bit, when the page is nothing but
// that one picture covering it; otherwise the page as the engine draws it,
// as PNG, at the resolution of its largest picture (300 dpi without one),
// never past kMaxPagePixels. Nothing here throws; every failure of the
// engine is a result.
class PdfDocument {
public:
    PdfDocument();
    ~PdfDocument();
    PdfDocument(const PdfDocument &) = delete;
    PdfDocument &operator=(const PdfDocument &) = delete;

    enum class Opened { Ok, NotPdf, NeedsPassword, WrongPassword };
    // Opens `path` as a PDF (never as any other kind the engine knows),
    // with `password` when it asks for one.
    Opened open(const QString &path, const QByteArray &password = {});
    int pageCount() const { return m_pages; }

    // The extension page `index` will most likely be written with, told
    // from its objects without reading any picture: "jpg" when its only
    // resource is one JPEG picture of RGB or grey with nothing that changes
    // its pixels, "png" otherwise. picture() writes a "jpg" page as PNG
    // only when its content draws more than that picture over the page.
    QString likelyExtension(int index) const;

    struct Picture {
        bool ok = false;
        QByteArray bytes;
        QString extension;   // "jpg" (stored as it is) or "png"
    };
    // Page `index`'s picture; not ok when the engine cannot read the page.
    // `likely` is likelyExtension(index): a "png" page is never stored.
    Picture picture(int index, const QString &likely) const;

    // How many problems the engine noted while reading (warnings of a
    // damaged file, repaired or not); they are not printed.
    int warnings() const { return m_warnings; }

private:
    fz_context *m_ctx = nullptr;
    pdf_document *m_pdf = nullptr;
    int m_pages = 0;
    int m_warnings = 0;
};

// The render scale, in pixels per point, for a page of `widthPt` x
// `heightPt` points whose largest picture needs `wanted` (0 when it has
// none: 300 dpi), lowered so the page stays within kMaxPagePixels.
double RenderScale(double widthPt, double heightPt, double wanted);

// Whether `jpeg` starts as a baseline or progressive JPEG (SOF0, SOF1 or
// SOF2) with `components` components: what every page decoder reads.
bool IsPlainJpeg(const QByteArray &jpeg, int components);
