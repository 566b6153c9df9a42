#pragma once

#include <QDateTime>

// The local date and time, for time stamps taken many times a second (one or
// more per erased file). Converting to local time through the C library looks
// the zone file up again on every call; here the offset from UTC is taken
// once a minute per thread (zone rules change on whole minutes), and each
// stamp is the system clock plus that offset.
namespace LocalClock {

QDateTime now();

// now() in the given format. Stamps of one second in the same format share
// one text: a run that stamps many items a second keeps one copy, not many.
QString text(const QString& format);

} // namespace LocalClock
