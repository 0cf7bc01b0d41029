/*
 * Draws a tiled picture or plain colour behind several widgets and runs the submenu that picks it.
 * A click records the choice in FBackground and FColour; ApplyBackground() goes the other way,
 * from those stored values to a picture and a tick. Both ways end in show() or showColour(), which
 * set the ticks, collect the clients anew and hand a pixmap to the painter, an event filter on
 * those clients.
 */
#include "gui/present/backgrounds.h"

#include "core/present/backgroundart.h"
#include "gui/base/prompter.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>

void BackgroundPainter::setClients(const QList<QWidget *> &clients)
{
    // A widget left out of the new list must lose the filter, or it would go on being tiled. The
    // pointers turn null when a widget is destroyed.
    for (const QPointer<QWidget> &w : std::as_const(m_clients))
        if (w)
            w->removeEventFilter(this);
    m_clients.clear();
    for (QWidget *w : clients)
        if (w) {
            w->installEventFilter(this);
            m_clients << w;
        }
}

// Repaints the clients known at this moment, so setClients() has to run first for new ones to show
// the picture at once.
void BackgroundPainter::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    for (const QPointer<QWidget> &w : std::as_const(m_clients))
        if (w)
            w->update();
}

bool BackgroundPainter::eventFilter(QObject *watched, QEvent *event)
{
    // A paint event reaches the filter after the widget's own background was
    // filled and before its paintEvent(): the tiles go in between.
    if (event->type() == QEvent::Paint && isActive()) {
        auto *w = static_cast<QWidget *>(watched);
        QPainter p(w);
        p.setClipRegion(static_cast<QPaintEvent *>(event)->region());
        // Tiling the whole rectangle keeps the pattern fixed to the corner; the clip limits
        // drawing to the part being repainted.
        p.drawTiledPixmap(w->rect(), m_picture);
    }
    // False lets the event go on to the widget, which paints its content over the tiles.
    return false;
}

Backgrounds::Backgrounds(QWidget *window, QAbstractScrollArea *viewingArea, QWidget *stripPanel,
                         Prompter &prompter)
    : QObject(window), m_window(window), m_prompter(prompter), m_viewingArea(viewingArea),
      m_stripPanel(stripPanel)
{
    m_menu = new QMenu(tr("Background"), window);
    m_menu->setObjectName(QStringLiteral("Background1"));
    struct Entry {
        const char *name;
        const char *caption;
        int tag;
    };
    //: The viewing area's background pictures; "None" shows none
    static const Entry entries[] = {
        {"None1", QT_TR_NOOP("None"), 0},
        {"Fire1", QT_TR_NOOP("Fire"), 1},
        {"FireWater1", QT_TR_NOOP("Fire Water"), 2},
        {"LineEffect1", QT_TR_NOOP("Line Effect"), 3},
        {"SineWave1", QT_TR_NOOP("Sine Wave"), 4},
        {"WavesandStuff1", QT_TR_NOOP("Waves and Stuff"), 5},
        {"Whirl1", QT_TR_NOOP("Whirl"), 6},
        {"Metal1", QT_TR_NOOP("Metal"), 7},
        {"BrushedMetal1", QT_TR_NOOP("Brushed Metal"), 8},
    };
    for (const Entry &e : entries) {
        QAction *a = m_menu->addAction(tr(e.caption));
        a->setObjectName(QLatin1String(e.name));
        a->setCheckable(true);
        a->setData(e.tag);
        connect(a, &QAction::triggered, this, [this, a] { Fire1Click(a); });
        // The index in this list equals the tag, which ApplyBackground() relies on; separators and
        // PlainColour1 stay out of it.
        m_entries << a;
        if (e.tag == 0)
            m_menu->addSeparator()->setObjectName(QStringLiteral("N3"));
    }
    m_menu->addSeparator();
    PlainColour1 = m_menu->addAction(tr("Plain &Colour..."));
    PlainColour1->setObjectName(QStringLiteral("PlainColour1"));
    PlainColour1->setCheckable(true);
    PlainColour1->setData(PlainColourValue);
    connect(PlainColour1, &QAction::triggered, this, &Backgrounds::PlainColour1Click);
}

void Backgrounds::PlainColour1Click()
{
    // The viewing area's own grey until a colour was chosen.
    QColor colour = FColour >= 0 ? QColor::fromRgb(QRgb(FColour)) : QColor(0x80, 0x80, 0x80);
    if (!m_prompter.askColour(m_window, tr("Plain Colour"), &colour)) {
        // The entry ticked itself when chosen; the ticks go back as they were.
        ApplyBackground();
        return;
    }
    // rgb() has 0xFF in its top byte, which would make the int negative and read as no colour
    // chosen: 0xFF336699 is kept as 0x336699.
    FColour = int(colour.rgb() & 0xFFFFFF);
    FBackground = PlainColourValue;
    showColour();
}

void Backgrounds::showColour()
{
    QPixmap plain(64, 64);
    plain.fill(QColor::fromRgb(QRgb(FColour)));
    for (QAction *a : std::as_const(m_entries))
        a->setChecked(false);
    PlainColour1->setChecked(true);
    setClients();
    m_painter.setPicture(plain);
}

int Backgrounds::pictureFor(int background)
{
    if (background == FireValue)
        return 0;
    if (background >= 1 && background < BackgroundPictureCount)
        return background;
    return -1;
}

void Backgrounds::Fire1Click(QAction *sender)
{
    const int tag = sender->data().toInt();
    if (tag <= 0) {
        FBackground = 0;
        show(-1, m_entries.first());
        return;
    }
    // Tag 1 is picture 0, whose number would clash with None, so 8 is stored; tag 5 is stored as 4
    // and shows picture 4.
    FBackground = tag == 1 ? FireValue : tag - 1;
    show(tag - 1, sender);
}

void Backgrounds::ApplyBackground()
{
    if (FBackground == PlainColourValue && FColour >= 0) {
        showColour();
        return;
    }
    const int picture = pictureFor(FBackground);
    // Stays null for a number without a picture, so show() ticks nothing. A stored 8 gives picture
    // 0 and entry 1, a stored 4 gives entry 5.
    QAction *tick = nullptr;
    if (FBackground <= 0)
        tick = m_entries.first();
    else if (picture >= 0)
        tick = m_entries.at(picture + 1);
    show(picture, tick);
}

void Backgrounds::show(int picture, QAction *tick)
{
    // Also restores the tick of an entry that unticked itself by being clicked while on.
    for (QAction *a : std::as_const(m_entries))
        a->setChecked(a == tick);
    PlainColour1->setChecked(false);
    setClients();
    m_painter.setPicture(picture >= 0 ? QPixmap::fromImage(BackgroundPicture(picture))
                                      : QPixmap());
}

// Runs at each change of background, so a strip scroll box built since the last one is picked up;
// a missing one is passed as null and skipped.
void Backgrounds::setClients()
{
    // The strip is built by its own part; find its scroll box by name.
    auto *strip = m_stripPanel->findChild<QAbstractScrollArea *>(QStringLiteral("scThumbs"));
    m_painter.setClients({m_window, m_viewingArea->viewport(), m_stripPanel,
                          strip ? strip->viewport() : nullptr});
}
