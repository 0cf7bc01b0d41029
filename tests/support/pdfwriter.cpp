/*
 * Collects images and pages in memory and writes them out as one PDF. Each add function stores a
 * page with its drawing commands and the index of its image, if it has one. Object numbers and
 * byte offsets are worked out only in finish(), which changes nothing in the writer and can be
 * called again after more pages are added. SmallJpeg stands apart and makes JPEG bytes in memory
 * that can be fed to the page functions.
 */
#include "support/pdfwriter.h"

#include "support/fixtures.h"

#include <QFile>

#include <cstdio>
#include <jpeglib.h>
#include <zlib.h>

namespace {

// Returns empty bytes when zlib reports an error.
QByteArray Deflated(const QByteArray &raw)
{
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &size,
                  reinterpret_cast<const Bytef *>(raw.constData()), uLong(raw.size()),
                  Z_BEST_SPEED) != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

QByteArray Num(qint64 n) { return QByteArray::number(n); }

// A text string of PDF: backslashes and parentheses escaped.
QByteArray PdfString(const QString &text)
{
    QByteArray out = text.toLatin1();
    // Backslashes go first; otherwise the ones added before the parentheses would be doubled.
    // "a(b)" becomes "(a\(b\))".
    out.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
    return '(' + out + ')';
}

// PDF draws an image into a square of 1 x 1 unit, so the matrix scales it to the wanted size and
// moves its lower left corner to (x, y). q and Q keep that matrix from affecting what is drawn
// next.
QByteArray ImageContent(int widthPt, int heightPt, int x = 0, int y = 0)
{
    return "q " + Num(widthPt) + " 0 0 " + Num(heightPt) + ' ' + Num(x) + ' ' + Num(y) +
           " cm /Im0 Do Q\n";
}

} // namespace

// The index returned is what Page::image and Image::maskIndex hold; finish() adds 4 to it to get
// the object number.
int PdfWriter::addImage(Image image)
{
    m_images << image;
    return int(m_images.size()) - 1;
}

// The JPEG is not parsed, so `width`, `height` and `components` must be those of its own header.
void PdfWriter::addJpegPage(const QByteArray &jpeg, int width, int height, int components,
                            bool decodeArray, bool softMask)
{
    Image image;
    image.dict = "/Width " + Num(width) + " /Height " + Num(height) + " /ColorSpace " +
                 (components == 1 ? "/DeviceGray" : "/DeviceRGB") +
                 " /BitsPerComponent 8 /Filter /DCTDecode";
    // One "1 0" pair per component swaps the ends of its range, turning black into white.
    if (decodeArray)
        image.dict += components == 1 ? " /Decode [1 0]" : " /Decode [1 0 1 0 1 0]";
    image.data = jpeg;
    if (softMask) {
        Image mask;
        mask.dict = "/Width " + Num(width) + " /Height " + Num(height) +
                    " /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /FlateDecode";
        // One byte per pixel, all 0x80, which makes the picture about half transparent.
        mask.data = Deflated(QByteArray(qsizetype(width) * height, char(0x80)));
        // The mask is added before its picture, as its index has to be known here. On a first page
        // the mask is image 0 and the picture image 1, so they become objects 4 and 5.
        image.maskIndex = addImage(mask);
    }
    Page page{width, height, ImageContent(width, height), addImage(image), false};
    m_pages << page;
}

void PdfWriter::addFlatePage(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    QByteArray raw;
    raw.reserve(qsizetype(rgb.width()) * 3 * rgb.height());
    // Copies only the pixel bytes of each row and leaves out QImage's padding, which PDF image
    // data does not have.
    for (int y = 0; y < rgb.height(); ++y)
        raw.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), rgb.width() * 3);
    Image image;
    image.dict = "/Width " + Num(rgb.width()) + " /Height " + Num(rgb.height()) +
                 " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode";
    image.data = Deflated(raw);
    Page page{rgb.width(), rgb.height(), ImageContent(rgb.width(), rgb.height()),
              addImage(image), false};
    m_pages << page;
}

void PdfWriter::addTextPage(const QString &text, int widthPt, int heightPt)
{
    // The text starts 20 points from the left, at half the page height. The image index -1 makes
    // finish() leave out the /XObject resource.
    Page page{widthPt, heightPt,
              "BT /F1 24 Tf 20 " + Num(heightPt / 2) + " Td " + PdfString(text) + " Tj ET\n", -1,
              true};
    m_pages << page;
}

void PdfWriter::addMixedPage(const QByteArray &jpeg, int width, int height)
{
    Image image;
    image.dict = "/Width " + Num(width) + " /Height " + Num(height) +
                 " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode";
    image.data = jpeg;
    // The origin of a PDF page is at the bottom left, so the picture at (0, 0) fills the lower
    // half. For a height of 100 the page is 200 high and the text sits at 150.
    Page page{width, height * 2,
              ImageContent(width, height) + "BT /F1 12 Tf 10 " + Num(height + height / 2) +
                  " Td (Chapter) Tj ET\n",
              addImage(image), true};
    m_pages << page;
}

QByteArray PdfWriter::finish() const
{
    // Objects: 1 catalog, 2 page tree, 3 font, then per image one object,
    // then per page its page object and its content stream.
    QList<qint64> offsets;
    // The four bytes above 127 in a comment line mark the file as binary, so that tools don't
    // treat it as text.
    QByteArray out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    // Must be called right before an object is written, since it records the current end of `out`
    // as that object's offset. The list grows as needed, with object n at index n - 1.
    auto begin = [&](int number) {
        while (offsets.size() < number)
            offsets << 0;
        offsets[number - 1] = out.size();
        out += Num(number) + " 0 obj\n";
    };
    const int firstImage = 4;
    // With 2 images and 2 pages, the images are 4 and 5, the pages 6 and 8, and their contents 7
    // and 9.
    const int firstPage = firstImage + int(m_images.size());
    QByteArray kids;
    for (int i = 0; i < m_pages.size(); ++i)
        kids += Num(firstPage + 2 * i) + " 0 R ";
    begin(1);
    out += "<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";
    begin(2);
    // A claimed count changes only /Count; /Kids still lists the real pages.
    out += "<< /Type /Pages /Kids [" + kids + "] /Count " +
           Num(m_claimedCount >= 0 ? m_claimedCount : m_pages.size()) + " >>\nendobj\n";
    begin(3);
    out += "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>\nendobj\n";
    for (int i = 0; i < m_images.size(); ++i) {
        const Image &image = m_images.at(i);
        begin(firstImage + i);
        out += "<< /Type /XObject /Subtype /Image " + image.dict;
        if (image.maskIndex >= 0)
            out += " /SMask " + Num(firstImage + image.maskIndex) + " 0 R";
        // /Length counts the data alone, without the line break before "endstream".
        out += " /Length " + Num(image.data.size()) + " >>\nstream\n" + image.data +
               "\nendstream\nendobj\n";
    }
    for (int i = 0; i < m_pages.size(); ++i) {
        const Page &page = m_pages.at(i);
        const int number = firstPage + 2 * i;
        QByteArray resources = "<<";
        if (page.image >= 0)
            resources += " /XObject << /Im0 " + Num(firstImage + page.image) + " 0 R >>";
        if (page.font)
            resources += " /Font << /F1 3 0 R >>";
        resources += " >>";
        begin(number);
        out += "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Num(page.widthPt) + ' ' +
               Num(page.heightPt) + "] /Resources " + resources + " /Contents " +
               Num(number + 1) + " 0 R >>\nendobj\n";
        begin(number + 1);
        // The page content ends with its own line break, which is part of /Length, so none is
        // added here.
        out += "<< /Length " + Num(page.content.size()) + " >>\nstream\n" + page.content +
               "endstream\nendobj\n";
    }
    const qint64 xref = out.size();
    // The count includes entry 0, the head of the free list, which every cross-reference table
    // starts with.
    out += "xref\n0 " + Num(offsets.size() + 1) + "\n0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes, including the space before the line break, because
    // readers find an entry by multiplying.
    for (qint64 offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + Num(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           Num(xref) + "\n%%EOF\n";
    return out;
}

bool PdfWriter::writeTo(const QString &path) const { return WriteBytes(path, finish()); }

QByteArray SmallJpeg(int width, int height, bool grey, bool progressive, quint32 seed)
{
    const QImage picture = MakeTestPicture(width, height, int(seed));
    const QImage src = grey ? picture.convertToFormat(QImage::Format_Grayscale8)
                            : picture.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    // With a null buffer and size 0, jpeg_mem_dest allocates the memory itself and leaves it to
    // the caller to free.
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(src.width());
    cinfo.image_height = JDIMENSION(src.height());
    cinfo.input_components = grey ? 1 : 3;
    cinfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    // Replaces the scan setup, so it must come after the defaults and before compression starts.
    if (progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<uchar *>(src.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Buffer and size are final only after jpeg_finish_compress. QByteArray copies the bytes, so
    // the buffer can be freed next.
    QByteArray out(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return out;
}
