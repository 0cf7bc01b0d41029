/*
 * Switches the whole application between its starting look and a dark Fusion one. Apply() saves
 * the current style and palette on the way in and puts them back on the way out, with two
 * function-local statics holding the saved look and the on/off state.
 */
#include "gui/present/darkwindow.h"

#include <QApplication>
#include <QStyle>

namespace {

// The look the program started with, kept when the dark one first comes.
struct StartLook {
    // Kept by name because QApplication deletes the old style object when another is set;
    // setStyle() can build it again from the name.
    QString style;
    QPalette palette;
};

StartLook &startLook()
{
    static StartLook look;
    return look;
}

bool &applied()
{
    static bool on = false;
    return on;
}

} // namespace

QPalette DarkWindow::Palette()
{
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x24, 0x24, 0x24);
    const QColor text(0xEE, 0xEE, 0xEE);
    const QColor dimmed(0x80, 0x80, 0x80);
    const QColor highlight(0x2A, 0x82, 0xDA);
    QPalette p;
    // Every role set, so nothing of the start palette shows through.
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, dimmed);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(0xFF, 0x50, 0x50));
    // The bevel shades derive from the window grey: 53 becomes about 79 at lighter(150) and about
    // 33 at darker(160).
    p.setColor(QPalette::Light, window.lighter(150));
    p.setColor(QPalette::Midlight, window.lighter(125));
    p.setColor(QPalette::Mid, window.darker(130));
    p.setColor(QPalette::Dark, window.darker(160));
    p.setColor(QPalette::Shadow, QColor(0x14, 0x14, 0x14));
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, highlight.lighter(130));
    p.setColor(QPalette::LinkVisited, QColor(0xA0, 0x80, 0xE0));
    p.setColor(QPalette::NoRole, window);
    // setColor() without a group fills the disabled group too, so these overrides have to come
    // after the general colours.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        p.setColor(QPalette::Disabled, role, dimmed);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    return p;
}

bool DarkWindow::IsApplied()
{
    return applied();
}

void DarkWindow::Apply(bool on)
{
    // A second Apply(true) would save the dark look as the starting one, and Apply(false) before
    // the first would restore an empty one.
    if (on == applied())
        return;
    if (on) {
        // Must be read before setStyle() and setPalette() replace both.
        startLook() = {QApplication::style()->name(), QApplication::palette()};
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(Palette());
    } else {
        QApplication::setStyle(startLook().style);
        QApplication::setPalette(startLook().palette);
    }
    applied() = on;
}
