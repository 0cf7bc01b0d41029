#pragma once

class QMenu;
class QToolButton;

// Opens `menu` with its top-left corner at the button's left edge and its top
// + 32 in the button's window, as every tool button that drops a menu does.
void ShowMenuBelow(QToolButton *button, QMenu *menu);
