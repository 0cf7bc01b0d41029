#pragma once

#include "core/aids/thumbnailcache.h"

#include <QImage>
#include <QObject>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QFrame;
class QProgressBar;
class QScrollArea;
class QToolButton;
class ShownPageFrame;

// One thumbnail: a 100 x 100 control that draws its picture centred and
// unscaled (one picture pixel per device pixel, at the picture's own device
// pixel ratio) with its page number at the bottom, and reports a
// double-click with its page index.
class TThumbnail : public QWidget {
    Q_OBJECT
public:
    explicit TThumbnail(QWidget *parent);
    int Tag = 0;   // the page index
    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }

signals:
    void doubleClicked(int tag);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
};

// The thumbnail strip in the main window's left panel: one thumbnail per
// page of the open book, built after every open, shown and hidden by the
// thumbnails button. A double-click on a thumbnail asks for its page.
class ThumbnailBrowser : public QObject {
    Q_OBJECT
public:
    // The strip fills `panel`, which `browserButton` shows and hides; a build
    // moves `bar`. Closing `window` stops a build still running.
    ThumbnailBrowser(QWidget *window, QFrame *panel, QToolButton *browserButton,
                     QProgressBar *bar);
    ~ThumbnailBrowser() override;

    QScrollArea *scThumbs = nullptr;

    // Slot i holds page i's thumbnail, or null when that page could not be
    // decoded. As many slots as the book has pages.
    const std::vector<TThumbnail *> &FThumbs() const { return m_thumbs; }

    void btnBrowserClick();
    // Keeps made strips in `folder` and builds a book's strip from there
    // when it was kept before (the same pictures, order and progress).
    void useCache(const QString &folder);
    ThumbnailCache *cache() const { return m_cache.get(); }
    // Makes the thumbnails of `pages` (the book's, or none when the book is
    // about to be replaced), in page order, pumping events after each page.
    // With a cache and `book`, the strip is kept, or taken from the cache.
    void BuildThumbnails(const QStringList &pages, const StripBook &book = {});
    // Whether the last build took its thumbnails from the cache.
    bool builtFromCache() const { return m_fromCache; }
    // Removes every thumbnail; a build still running is stopped first.
    void ClearThumbnails();
    // Stops a running build at its next page; what it made so far stays.
    // Also when an open is asked for during one: the book being built is
    // about to go.
    void StopBuild();
    bool isBuilding() const { return m_building; }
    // Frames the thumbnail of the page shown (now, or once it is made) and
    // scrolls it into view.
    void MarkShownPage(int index);
    const ShownPageFrame *shownPageFrame() const { return m_mark; }

signals:
    // A thumbnail was double-clicked: show the page at `index`.
    void pageChosen(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void finishBuild();
    void placeMark();

    QWidget *m_window;
    QFrame *m_panel;
    QToolButton *m_button;
    QProgressBar *m_bar;
    QWidget *m_content = nullptr;
    std::vector<TThumbnail *> m_thumbs;
    ShownPageFrame *m_mark = nullptr;
    int m_shown = -1;
    bool m_building = false;
    bool m_fromCache = false;
    std::unique_ptr<ThumbnailCache> m_cache;
    // Changes whenever a build starts or is stopped; a build whose number is
    // no longer current stops at its next page.
    std::uint64_t m_build = 0;
    // Lets a build that pumps events notice that the strip went away.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
