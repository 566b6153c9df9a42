#pragma once

// Every test gets this header first (tests/CMakeLists.txt): a busy or small
// machine may run a test many times slower than a developer's desk does, and a
// test that fails there by chance proves nothing. So a time bound in a test
// only stops a hang. Whether a window waits for something is shown by order
// (the server answers only once the test lets it, see LoopbackHttpServer::hold),
// never by a stopwatch.

#include <QtTest/qtestcase.h>

namespace TimeBounds {

// The longest one wait of a test may take before it counts as a hang.
constexpr int kHangMs = 30000;

// A delay many times longer than any limit a test gives the program: a server
// that waits this long has, as far as the test is concerned, never answered.
constexpr int kNeverMs = 4 * kHangMs;

} // namespace TimeBounds

// QtTest's own default for these is five seconds: a stopwatch on a busy machine.
#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), TimeBounds::kHangMs)
#define QTRY_VERIFY2(expr, messageExpression)                                                                \
    QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), TimeBounds::kHangMs)
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT((expr), expected, TimeBounds::kHangMs)
