#pragma once

#include <QtGlobal>

// MS-DOS packed date and time (date in the upper 16 bits, time in the lower
// 16, two-second steps), read as local time.

// Seconds since the epoch, or false when the packed value is no valid date.
bool DosTimeToEpoch(qint32 packed, qint64 *secs);
// The packed value of a moment, or -1 when it lies outside 1980..2107.
qint32 EpochToDosTime(qint64 secs);
