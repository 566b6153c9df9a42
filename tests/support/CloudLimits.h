#pragma once

#include "cloud/VantorCloudService.h"
#include "support/TimeBounds.h"

// The cloud client's time limits in tests: long enough that a loopback server
// on a busy machine always answers in time, and short only while a test waits
// for a service that never answers.
namespace CloudLimits {

inline void generous()
{
    VantorCloudService::setTimeouts(TimeBounds::kHangMs, TimeBounds::kHangMs, TimeBounds::kHangMs);
}

// Short limits on probes and posts for one scope; the generous ones come back at its end.
class Short
{
public:
    explicit Short(int requestMs)
    {
        VantorCloudService::setTimeouts(TimeBounds::kHangMs, requestMs, requestMs);
    }
    ~Short() { generous(); }
    Short(const Short&) = delete;
    Short& operator=(const Short&) = delete;
};

} // namespace CloudLimits
