#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Which pages are shown together when two pages stand side by side: the
// first page (the cover) alone, then pairs; a page wider than high stands
// alone and the pairs start again after it. Every page belongs to exactly
// one spread, whichever way it is reached.
struct Spread {
    int first = 0;   // index of its first page in reading order
    int count = 1;   // 1 or 2
    bool operator==(const Spread &) const = default;
};

class SpreadLayout {
public:
    // The picture size of a page file; an invalid size for one that cannot
    // be read (such a page pairs like a narrow one).
    using SizeOf = std::function<QSize(const QString &path)>;
    explicit SpreadLayout(SizeOf sizeOf = PageFileSize);

    // The spread holding `index`; {index, 1} for an index outside `pages`.
    Spread spreadAt(const QStringList &pages, int index);

    // The size from the picture's header, without decoding it.
    static QSize PageFileSize(const QString &path);

    // The two pictures side by side, `left` on the left, at one height: the
    // shorter is scaled to the taller's height, keeping its shape, smoothly
    // (as Smooth Pages draws) or by point sampling. Nothing of the picture
    // is left over, so the pair stands on the viewing area's own background.
    static QImage Compose(const QImage &left, const QImage &right, bool smooth);

private:
    bool standsAlone(const QStringList &pages, int index);

    SizeOf m_sizeOf;
    // Page widths by index (-1 unknown) for the list held in m_pages. Holding
    // the list makes any change of the book's list detach from it, so a new
    // book (even with the same file names) never meets an old answer.
    QStringList m_pages;
    std::vector<signed char> m_wide;
};
