#pragma once

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>

class QAction;
class QMenu;
class QAbstractScrollArea;
class QWidget;
class Prompter;

// Paints one picture tiled over the background of its clients (the window,
// the viewing area, the thumbnail strip) while it is on; off, every client
// shows its own colour again. The tiles are painted under each client's own
// painting, so what a client draws (frames, pages, thumbnails, tool bar)
// stays on top; they start at the client's top-left corner.
class BackgroundPainter : public QObject {
public:
    void setClients(const QList<QWidget *> &clients);
    void setPicture(const QPixmap &picture); // a null picture switches it off
    bool isActive() const { return !m_picture.isNull(); }
    const QPixmap &picture() const { return m_picture; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QPointer<QWidget>> m_clients;
    QPixmap m_picture;
};

// The "Background" submenu, the background number kept in the settings and
// the painter that shows it.
//
// Stored numbers: 0 none, 1..7 the pictures 1..7 ("Fire Water" .. "Brushed
// Metal"), 8 picture 0 ("Fire"): "Fire" needs a number of its own to be
// told from "None" after a restart; 9 the plain colour kept beside it
// (FColour). Any other number, and 9 with no colour kept, shows no picture
// and ticks no entry, and is written back unchanged.
class Backgrounds : public QObject {
    Q_OBJECT
public:
    static constexpr int FireValue = 8;
    static constexpr int PlainColourValue = 9;

    // The picture goes behind `window`, the viewing area and the strip's
    // panel with the strip's scroll box in it; the colour dialog is asked
    // through `prompter`.
    Backgrounds(QWidget *window, QAbstractScrollArea *viewingArea, QWidget *stripPanel,
                Prompter &prompter);

    // "Plain &Colour...", after the pictures: asks for a colour (starting at
    // the one last chosen) and shows it behind everything; cancelled, the
    // background stays as it was.
    QAction *PlainColour1 = nullptr;
    void PlainColour1Click();
    // The plain colour last chosen, 0xRRGGBB; -1 while none ever was.
    int FColour = -1;

    QMenu *menu() const { return m_menu; }
    // The nine entries in menu order: None1, Fire1 .. BrushedMetal1 (the
    // separator N3 is not listed). Each carries its tag in data().
    const QList<QAction *> &entries() const { return m_entries; }
    BackgroundPainter &sysBG() { return m_painter; }

    int FBackground = 0;

    // Any entry of the submenu; the entry is the sender.
    void Fire1Click(QAction *sender);
    // At start-up, after FBackground was read.
    void ApplyBackground();

    // The picture a stored number shows: -1 for none.
    static int pictureFor(int background);

private:
    void show(int picture, QAction *tick);
    void showColour();
    void setClients();

    QWidget *m_window;
    Prompter &m_prompter;
    QAbstractScrollArea *m_viewingArea;
    QWidget *m_stripPanel;
    QMenu *m_menu = nullptr;
    QList<QAction *> m_entries;
    BackgroundPainter m_painter;
};
