/*
 * Pops up a menu 32 pixels below its button's top edge, in screen coordinates.
 */
#include "gui/base/menubelow.h"

#include <QMenu>
#include <QToolButton>

void ShowMenuBelow(QToolButton *button, QMenu *menu)
{
    QWidget *window = button->window();
    const QPoint corner = button->mapTo(window, QPoint(0, 0)) + QPoint(0, 32);
    menu->popup(window->mapToGlobal(corner));
}
