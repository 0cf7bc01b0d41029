#pragma once

#include "core/adjust/adjustments.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// The decoded pictures of the continuous view. The view names the pages near
// its viewing area and the size each is shown at (in device pixels); they are
// decoded on a thread of their own, reduced by the library towards that size
// (and by us, smoothly or by point sampling, when still more than twice it),
// with the adjustments run on them, and handed back on the owner's thread. Pictures of pages no
// longer named are dropped, so what is held follows the screen, not the book.
class StripPictures : public QObject {
    Q_OBJECT
public:
    struct Wanted {
        int page = -1;
        QString path;
        QSize size; // the shown size, device pixels
    };
    // How every picture is made; a change makes them all anew.
    struct Look {
        bool smooth = false;
        AdjustmentState adjust;
        bool operator==(const Look &) const = default;
    };

    // A one-shot operation on one page's picture (a flip, an inversion, a turn).
    using Edit = std::function<void(QImage &)>;

    explicit StripPictures(QObject *parent = nullptr);
    ~StripPictures() override;

    void setLook(const Look &look);
    const Look &look() const { return m_look; }
    // The pages to hold, nearest the viewing area first (decoded in that
    // order); every other picture goes.
    void want(const std::vector<Wanted> &wanted);
    // Drops every picture and every edit (another book).
    void clear();
    // Runs `edit` over the page's picture held now and over every picture
    // made of it from now on, after the adjustments and the page's earlier
    // edits: the page keeps it until clear(), however often it is made again.
    // Its size is the caller's: one it changes (a quarter turn) is asked for
    // in want() as the size before the edits.
    void edit(int page, const Edit &edit);

    // The page's picture, of its wanted size or, until that is decoded, of
    // an earlier one; null when there is none. Valid until the next want().
    const QImage *picture(int page) const;
    // Whether the page's picture has its wanted size.
    bool isReady(int page) const;
    int held() const { return int(m_pictures.size()); }
    int pending() const { return int(m_pending.size()); }

    // The page file decoded for `size`: the library's reduced decode where
    // the kind has one, brought down to `size` when more than twice it; a
    // page past the full decode's limit (a tall strip) read in bands, each
    // brought down as it comes (JPEG and PNG; other kinds keep the limit);
    // Format_RGB32, null when it cannot be decoded.
    static QImage DecodeShown(const QString &path, QSize size, bool smooth);

signals:
    // A picture arrived for `page`.
    void pictureReady(int page);

private:
    struct Held {
        QString path;
        QSize size;
        QImage image;
    };
    struct Job {
        QString path;
        QSize size;
        quint64 serial = 0;
    };
    struct Shared;

    void start(const Wanted &wanted);
    void dropPictures();
    std::vector<Edit> editsOf(int page) const;
    void arrived(int page, quint64 serial, QImage image);

    Look m_look;
    std::map<int, Held> m_pictures;
    std::map<int, QSize> m_wantedSize;
    std::map<int, Job> m_pending;
    std::map<int, std::vector<Edit>> m_edits;
    quint64 m_serial = 0;
    std::shared_ptr<Shared> m_shared; // what the jobs may still ask
    QThreadPool m_pool;               // last: joined first when this goes
};
