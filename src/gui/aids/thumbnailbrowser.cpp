#include "gui/aids/thumbnailbrowser.h"

#include "core/aids/thumbnailmaker.h"
#include "gui/aids/stripmarks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

constexpr int kLeft = 20;
constexpr int kFirstTop = 10;
constexpr int kStep = 105;   // 100 high, 5 between
constexpr int kWheelStep = 50;

// The strip's scroll box. A wheel notch over it scrolls it 50 pixels, and
// only it: the page beside it stays where the reader left it.
class ThumbScrollBox : public QScrollArea {
public:
    explicit ThumbScrollBox(QWidget *parent) : QScrollArea(parent) {}

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        m_remainder += event->angleDelta().y();
        const int notches = m_remainder / 120;
        m_remainder -= notches * 120;
        // Turning away from the user (positive) scrolls up.
        QScrollBar *bar = verticalScrollBar();
        bar->setValue(bar->value() - notches * kWheelStep);
        event->accept();
    }

private:
    int m_remainder = 0;
};

} // namespace

TThumbnail::TThumbnail(QWidget *parent) : QWidget(parent)
{
    resize(100, 100);
}

void TThumbnail::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void TThumbnail::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_picture.isNull()) {
        // Centred in device pixels: a picture made for a screen of ratio 2
        // has twice the pixels across and lands on whole device pixels.
        const qreal dpr = m_picture.devicePixelRatio();
        const int left = (qRound(width() * dpr) - m_picture.width()) / 2;
        const int top = (qRound(height() * dpr) - m_picture.height()) / 2;
        p.drawImage(QPointF(left / dpr, top / dpr), m_picture);
    }
    PaintPageNumber(p, rect(), Tag + 1);
}

void TThumbnail::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    emit doubleClicked(Tag);
}

ThumbnailBrowser::ThumbnailBrowser(QWidget *window, QFrame *panel, QToolButton *browserButton,
                                   QProgressBar *bar)
    : m_window(window), m_panel(panel), m_button(browserButton), m_bar(bar)
{
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    scThumbs = new ThumbScrollBox(panel);
    scThumbs->setObjectName(QStringLiteral("scThumbs"));
    scThumbs->setFrameShape(QFrame::NoFrame);
    // The strip never takes the focus: the wheel reaches it under the
    // pointer anyway, and the page keys must keep working after a jump
    // (showing a page hides the page view for a moment, which would hand
    // the focus on to the strip).
    scThumbs->setFocusPolicy(Qt::NoFocus);
    scThumbs->setWidgetResizable(true);
    scThumbs->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(scThumbs);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("thumbCanvas"));
    scThumbs->setWidget(m_content);
    // setWidget makes the canvas opaque; a background picture behind the
    // strip must show between the thumbnails.
    m_content->setAutoFillBackground(false);
    m_mark = new ShownPageFrame(m_content);

    connect(m_button, &QToolButton::clicked, this, &ThumbnailBrowser::btnBrowserClick);
    // Closing the window ends a build that is still running.
    m_window->installEventFilter(this);
}

ThumbnailBrowser::~ThumbnailBrowser()
{
    // The widgets may already be on their way out; only end the build.
    ++m_build;
}

bool ThumbnailBrowser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Close)
        StopBuild();
    return QObject::eventFilter(watched, event);
}

void ThumbnailBrowser::btnBrowserClick()
{
    // Whether the panel itself is hidden, not whether it is on screen: the
    // strip can be shown before the window is (a restored window).
    m_panel->setVisible(m_panel->isHidden());
    m_button->setChecked(!m_panel->isHidden());
    // A hidden strip has no height to scroll in: the shown page's thumbnail
    // comes into view now.
    if (!m_panel->isHidden())
        placeMark();
}

void ThumbnailBrowser::useCache(const QString &folder)
{
    m_cache = std::make_unique<ThumbnailCache>(folder);
}

void ThumbnailBrowser::BuildThumbnails(const QStringList &pages, const StripBook &book)
{
    // `pages` is a copy taken once: the build works on the list as it was
    // when it started.
    const std::uint64_t build = ++m_build;
    const std::weak_ptr<int> alive = m_alive;
    m_building = true;
    scThumbs->setEnabled(false);
    // A progress bar whose range is 0..0 shows a busy animation instead of
    // a position, so a book of one page (or none) keeps a range of 0..1.
    m_bar->setMaximum(qMax(1, int(pages.size()) - 1));
    m_thumbs.assign(size_t(pages.size()), nullptr);

    // The page just shown reaches the screen before the decodes below take
    // every core. The pump may stop this build (another book was asked for).
    QCoreApplication::processEvents();
    if (alive.expired() || build != m_build)
        return;
    // The pictures are made at the screen's device pixels (the box twice
    // as large at ratio 2) and kept under that box, so the strips of two
    // ratios never stand in for each other.
    const qreal dpr = m_content->devicePixelRatioF();
    const QSize box = dpr == 1.0 ? kThumbnailBox : kThumbnailBox * dpr;
    // A kept strip is placed exactly as a fresh one, page by page.
    const StripKey key = m_cache ? KeyForStrip(book, pages, box) : StripKey();
    const auto kept = m_cache ? m_cache->load(key) : std::nullopt;
    m_fromCache = kept.has_value();
    std::vector<Thumbnail> toKeep;
    ThumbnailQueue queue(kept ? QStringList() : pages, box);
    int top = kFirstTop;
    for (int i = 0; i < pages.size(); ++i) {
        const Thumbnail made = kept ? (*kept)[size_t(i)] : queue.takeNext();
        if (!kept && key.isValid())
            toKeep.push_back(made);
        // A page that cannot be decoded leaves its slot empty and its place
        // in the column to the next page.
        if (made.ok) {
            auto *thumb = new TThumbnail(m_content);
            thumb->setGeometry(kLeft, top, 100, 100);
            QImage picture = made.picture;
            picture.setDevicePixelRatio(dpr);
            thumb->setPicture(picture);
            thumb->Tag = i;
            connect(thumb, &TThumbnail::doubleClicked, this,
                    [this](int tag) { emit pageChosen(tag); });
            thumb->show();
            m_thumbs[size_t(i)] = thumb;
            m_content->setMinimumSize(kLeft + 100, top + 100);
            if (i == m_shown)
                placeMark();
            top += kStep;
        }
        m_bar->setValue(i);
        QCoreApplication::processEvents();
        if (alive.expired() || build != m_build)
            return;   // stopped; whoever stopped it has tidied up
    }
    // Only a whole strip is kept.
    if (!kept && key.isValid())
        m_cache->store(key, std::move(toKeep));
    finishBuild();
}

void ThumbnailBrowser::finishBuild()
{
    m_building = false;
    m_bar->setValue(0);
    m_panel->update();
    scThumbs->update();
    scThumbs->setEnabled(true);
}

void ThumbnailBrowser::StopBuild()
{
    if (!m_building)
        return;
    ++m_build;
    finishBuild();
}

void ThumbnailBrowser::ClearThumbnails()
{
    StopBuild();
    for (TThumbnail *thumb : m_thumbs)
        delete thumb;
    m_thumbs.clear();
    m_mark->frame(nullptr);
    m_content->setMinimumSize(0, 0);
    scThumbs->verticalScrollBar()->setValue(0);
}

void ThumbnailBrowser::MarkShownPage(int index)
{
    m_shown = index;
    placeMark();
}

void ThumbnailBrowser::placeMark()
{
    TThumbnail *thumb =
        m_shown >= 0 && size_t(m_shown) < m_thumbs.size() ? m_thumbs[size_t(m_shown)] : nullptr;
    m_mark->frame(thumb);
    if (thumb)
        scThumbs->ensureWidgetVisible(thumb, 0, kFirstTop);   // the first one shows its top gap
}
