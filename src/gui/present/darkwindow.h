#pragma once

#include <QPalette>

// The program's look with Options > Reading > Dark Window: the Fusion style
// with a dark palette for menus, tool bar, strip, status bar and dialogs.
// Widgets that pin a colour of their own (the viewing area's grey) keep it.
// Turned off, the style and palette the program started with come back;
// until it is first turned on nothing about the look is touched.
namespace DarkWindow {

void Apply(bool on);
bool IsApplied();
// The dark palette itself.
QPalette Palette();

} // namespace DarkWindow
