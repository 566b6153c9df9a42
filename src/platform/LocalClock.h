#pragma once

#include <QDateTime>

// The local date and time, for time stamps taken many times a second (one or
// more per erased file). Converting to local time through the C library looks
// the zone file up again on every call; here the offset from UTC is taken
// once a minute per thread (zone rules change on whole minutes), and each
// stamp is the system clock plus that offset.
namespace LocalClock {

QDateTime now();

} // namespace LocalClock
