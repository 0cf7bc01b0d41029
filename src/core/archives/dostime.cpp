/*
 * Converts between packed DOS date-times and epoch seconds through the machine's local time zone,
 * so one packed value gives different seconds in different zones.
 */
#include "core/archives/dostime.h"

#include <QDateTime>

bool DosTimeToEpoch(qint32 packed, qint64 *secs)
{
    const auto v = quint32(packed);
    const int year = 1980 + int((v >> 25) & 0x7f);
    const int month = int((v >> 21) & 0x0f);
    const int day = int((v >> 16) & 0x1f);
    const int hour = int((v >> 11) & 0x1f);
    const int minute = int((v >> 5) & 0x3f);
    const int second = int(v & 0x1f) * 2;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return false;
    const QDateTime dt(date, time, Qt::LocalTime);
    if (!dt.isValid())
        return false;
    *secs = dt.toSecsSinceEpoch();
    return true;
}

qint32 EpochToDosTime(qint64 secs)
{
    const QDateTime dt = QDateTime::fromSecsSinceEpoch(secs, Qt::LocalTime);
    const QDate d = dt.date();
    const QTime t = dt.time();
    if (d.year() < 1980 || d.year() > 2107)
        return -1;
    // 15 March 2024 gives 44 << 9 | 3 << 5 | 15 = 22639.
    const quint32 date = quint32(d.year() - 1980) << 9 | quint32(d.month()) << 5 | quint32(d.day());
    const quint32 time =
        quint32(t.hour()) << 11 | quint32(t.minute()) << 5 | quint32(t.second() / 2);
    // From 2044 on the top bit is set and the result is negative; -1 stays distinct, as its month
    // field would be 15.
    return qint32(date << 16 | time);
}
