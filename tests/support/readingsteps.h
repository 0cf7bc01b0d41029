#pragma once

#include "core/base/readingsettings.h"

#include <QString>

class QAction;
class TfrmReader;
struct ReaderFixture;

// Steps shared by the tests of the reading options on the real window.

// The tick of `option` in the reading menu.
QAction *ReadingTick(TfrmReader &r, ReadingOption option);
// Ticks `option` unless it is ticked already.
void TurnReadingOn(TfrmReader &r, ReadingOption option);
// The window started with `book` on its command line, and shown.
TfrmReader &ShownReader(ReaderFixture &f, const QString &book);
// The page fits the viewing area, touches it on at least one side, is
// centred in it and leaves nothing to scroll (QTest failures on the way).
void CheckFitsWhole(TfrmReader &r);
// Lets every event already queued (zero-time timers included) run.
void SettleEvents();
