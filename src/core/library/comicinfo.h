#pragma once

#include <QByteArray>
#include <QString>

// The fields the library keeps from a book's ComicInfo.xml. Empty strings
// and 0 stand for fields the file does not give.
struct ComicInfo {
    QString series;
    QString number;    // as written ("1", "1.5", "Annual 2"): series order compares it
    int volume = 0;
    QString title;
    QString writer;
    QString penciller;
    int year = 0;
    QString summary;
    int pageCount = 0;
    QString manga;     // "Yes", "No", "YesAndRightToLeft", "Unknown"

    bool rightToLeft() const { return manga == QLatin1String("YesAndRightToLeft"); }
    bool operator==(const ComicInfo &) const = default;
};

// The largest ComicInfo.xml read; a bigger one is left unread.
inline constexpr qint64 kComicInfoCap = 256 * 1024;
// Longest text kept of one field, and the deepest nesting accepted.
inline constexpr int kComicInfoFieldCap = 8 * 1024;
inline constexpr int kComicInfoDepthCap = 16;

// Reads `xml` with limits: nothing past kComicInfoCap, no document type (so
// no entity is ever declared or expanded), nesting up to kComicInfoDepthCap,
// each field cut at kComicInfoFieldCap. Returns false (and what was read up
// to the fault in `info`) when the text is no well-formed ComicInfo.
bool ParseComicInfo(const QByteArray &xml, ComicInfo *info);
