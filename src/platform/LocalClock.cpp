/*
 * Both functions keep their caches in thread-local variables, so they need no lock; text() builds
 * on now() and formats again only when the second or the format changes.
 */
#include "platform/LocalClock.h"

#include <QString>

#include <limits>

QDateTime LocalClock::now()
{
    thread_local qint64 cachedMinute = std::numeric_limits<qint64>::min();
    thread_local int cachedOffset = 0;
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    // Rounds down before 1970 too, where plain division would round towards zero: -1 ms gives (-1
    // - 59999) / 60000 = -1, not 0.
    const qint64 minute = ms >= 0 ? ms / 60000 : (ms - 59999) / 60000;
    if (minute != cachedMinute) {
        cachedOffset = QDateTime::fromMSecsSinceEpoch(minute * 60000, Qt::LocalTime).offsetFromUtc();
        cachedMinute = minute;
    }
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, cachedOffset);
}

QString LocalClock::text(const QString& format)
{
    struct Stamp
    {
        QString format;
        qint64 second = -1;
        QString text;
    };
    thread_local Stamp stamps[4];
    thread_local int next = 0;
    const QDateTime time = now();
    const qint64 second = time.toMSecsSinceEpoch() / 1000;
    for (Stamp& stamp : stamps) {
        if (stamp.second >= 0 && stamp.format == format) {
            if (stamp.second != second) {
                stamp.text = time.toString(format);
                stamp.second = second;
            }
            return stamp.text;
        }
    }
    // No slot holds this format yet. Slots are filled in turn, so a fifth format displaces the
    // oldest.
    Stamp& fresh = stamps[next];
    next = (next + 1) % 4;
    fresh = Stamp{format, second, time.toString(format)};
    return fresh.text;
}
