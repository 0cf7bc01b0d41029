#pragma once

#include <QString>

// The application title (what a task bar shows for the program). Kept apart
// from Qt's display name, which X11 would append to every window caption.
void SetApplicationTitle(const QString &title);
QString ApplicationTitle();
