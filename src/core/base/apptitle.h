#pragma once

#include <QString>

// The program's name as captions and message boxes show it.
QString ProgramName();

// A window caption: the program's name, then in brackets what the window
// shows (the book or folder, or what the program is busy with). `inBrackets`
// is used as given, spaces and all.
QString WindowCaption(const QString &inBrackets);

// The application title (what a task bar shows for the program). Kept apart
// from Qt's display name, which X11 would append to every window caption.
void SetApplicationTitle(const QString &title);
QString ApplicationTitle();
