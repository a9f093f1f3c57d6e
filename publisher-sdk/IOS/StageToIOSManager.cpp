/*
 * Converts a local date to Unix time by shifting the epoch into local time.
 */
#include "publisher-sdk/IOS/StageToIOSManager.h"

#include <cmath>

#include "host/core/Engine.h"

namespace VeySDK {

std::int64_t StageToIOSManager::GetTimeStamp(const host::DateTime& date, bool bflag) {
    const int offsetMinutes = host::Engine::Current().clock().LocalOffsetMinutes();
    // At an offset of +480 minutes the epoch reads 08:00 local, so 1970-01-01 08:00:02 gives 2
    // seconds or 2000 milliseconds.
    const host::DateTime localEpoch =
        host::DateTime(1970, 1, 1).AddTicks(std::int64_t{offsetMinutes} * host::TimeSpan::TicksPerMinute);
    const std::int64_t ticks = (date - localEpoch).ticks();
    const auto unit = static_cast<double>(bflag ? host::TimeSpan::TicksPerSecond : host::TimeSpan::TicksPerMillisecond);
    return static_cast<std::int64_t>(std::llround(static_cast<double>(ticks) / unit));
}

}  // namespace VeySDK
