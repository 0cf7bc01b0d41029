#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// Writes small PDF files for the tests and the benchmark: one page per call,
// each page either one picture covering it (a JPEG stored as it is, or
// pixels kept with Flate) or a line of text, so a test knows exactly what
// every page holds. The file is plain PDF 1.4 with a cross-reference table.
class PdfWriter {
public:
    // A page that is the JPEG `jpeg` (`width` x `height` pixels, 3 or 1
    // components) stored as it is (DCTDecode), one point per pixel.
    // `decodeArray` adds a /Decode that inverts it; `softMask` adds a grey
    // mask of the same size.
    void addJpegPage(const QByteArray &jpeg, int width, int height, int components = 3,
                     bool decodeArray = false, bool softMask = false);
    // A page that is `picture` stored as 8-bit RGB pixels with FlateDecode.
    void addFlatePage(const QImage &picture);
    // A page of `widthPt` x `heightPt` points with `text` written on it.
    void addTextPage(const QString &text, int widthPt = 300, int heightPt = 200);
    // A page that shows the JPEG `jpeg` in its lower half and text above it.
    void addMixedPage(const QByteArray &jpeg, int width, int height);

    // The whole file.
    QByteArray finish() const;
    bool writeTo(const QString &path) const;

    int pageCount() const { return int(m_pages.size()); }
    // The page tree claims `count` pages whatever it holds: a damaged book
    // whose missing pages the engine cannot load.
    void claimPageCount(int count) { m_claimedCount = count; }

private:
    struct Image {
        QByteArray dict;   // the stream dictionary's own entries
        QByteArray data;
        int maskIndex = -1;
    };
    struct Page {
        int widthPt = 0, heightPt = 0;
        QByteArray content;
        int image = -1;   // index into m_images
        bool font = false;
    };
    int addImage(Image image);
    QList<Image> m_images;
    QList<Page> m_pages;
    int m_claimedCount = -1;
};

// The JPEG of a `width` x `height` picture of a few coloured bands, made with
// libjpeg-turbo (grey when `grey`, progressive when `progressive`).
QByteArray SmallJpeg(int width, int height, bool grey = false, bool progressive = false,
                     quint32 seed = 1);
