/*
 * Wraps the UTC date helpers and turns second counts into clock texts. Both text methods bring bad
 * input to zero first, then split the total with division and remainder. The float version goes
 * through whole milliseconds, so that rounding and the upper limit are settled before any integer
 * arithmetic.
 */
#include "game/Scripts/Utils/QLXTimeUtil.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "host/core/Debug.h"
#include "host/text/Format.h"
#include "ui-framework/Utils/DateUtils.h"

namespace velmo {

namespace {

// The longest duration in whole milliseconds, as C#'s TimeSpan holds it.
constexpr double kMaxMilliseconds = 922337203685477.0;

// Non-negative seconds to whole milliseconds, to the nearest, at most the longest duration.
std::int64_t ClampedMilliseconds(float seconds) {
    const double ms = std::round(static_cast<double>(seconds) * 1000.0);
    // The limit is tested while the value is still a double, since converting one too large for
    // the integer type is undefined behaviour.
    return ms >= kMaxMilliseconds ? static_cast<std::int64_t>(kMaxMilliseconds) : static_cast<std::int64_t>(ms);
}

std::string TwoDigits(std::int64_t value) { return host::Format("{0:00}", value); }

}  // namespace

std::int64_t QLXTimeUtil::UtcSecondNow() { return tarn::utils::DateUtils::UtcSecondNow(); }

int QLXTimeUtil::UtcDayNow() { return tarn::utils::DateUtils::SecondsToUtcDay(UtcSecondNow()); }

host::DateTime QLXTimeUtil::SecondToUtcDate(std::int64_t seconds) {
    try {
        // Only the out-of-range error becomes the minimum date; any other exception passes to the
        // caller.
        return tarn::utils::DateUtils::SecondToUtcDate(seconds);
    } catch (const std::out_of_range&) {
        host::Debug::LogError("Second out of the calendar: " + std::to_string(seconds));
        return host::DateTime::MinValue();
    }
}

std::int64_t QLXTimeUtil::DateToSecond(const host::DateTime& date) {
    return tarn::utils::DateUtils::DateToUtcSecond(date);
}

std::string QLXTimeUtil::ParseSecondToTime(float seconds, std::string_view separator) {
    if (!(seconds > 0)) seconds = 0;  // negatives and NaN show as zero
    const std::string sep(separator);
    // The fraction is dropped here, so 59.9 shows as "00:59".
    if (seconds < SecondPerMinute) return "00:" + TwoDigits(static_cast<std::int64_t>(seconds));
    // Rounding to milliseconds before dividing absorbs float error: 309.9996 becomes 310000 ms and
    // shows as 05:10, where plain truncation would give 05:09.
    const std::int64_t totalSeconds = ClampedMilliseconds(seconds) / 1000;
    const std::int64_t s = totalSeconds % 60;
    const std::int64_t m = totalSeconds / 60 % 60;
    if (seconds < SecondPerHour) return TwoDigits(m) + sep + TwoDigits(s);
    // Full days are dropped: 90000 seconds are 25 hours and show as 01:00:00.
    const std::int64_t h = totalSeconds / 3600 % 24;
    return TwoDigits(h) + sep + TwoDigits(m) + sep + TwoDigits(s);
}

std::string QLXTimeUtil::ParseSecondToFormatHHMMSS(std::int64_t seconds) {
    const std::int64_t t = seconds > 0 ? seconds : 0;
    // The operators run left to right, so 3661 gives 3661 / 3600 % 24 = 1 hour, 61 % 60 = 1 minute
    // and 1 second.
    return std::to_string(t / 3600 % 24) + "h" + std::to_string(t / 60 % 60) + "m" + std::to_string(t % 60) + "s";
}

}  // namespace velmo
