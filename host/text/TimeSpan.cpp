/*
 * Builds spans from whole components or from doubles, and does arithmetic on their tick counts
 * with overflow checks. The double factories all go through Interval, which rounds to milliseconds
 * before scaling to ticks. Text output is left to TimeSpanFormat.
 */
#include "host/text/TimeSpan.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "host/text/FormatError.h"
#include "host/text/TimeSpanFormat.h"

namespace host {
namespace {

std::int64_t CheckedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) throw std::overflow_error("TimeSpan overflowed");
    return sum;
}

std::int64_t CheckedMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) throw std::overflow_error("TimeSpan overflowed");
    return product;
}

// value x millisecondsPerUnit, rounded to whole milliseconds half away from zero.
TimeSpan Interval(double value, double millisecondsPerUnit) {
    // NaN must be refused first: it would pass both limit comparisons below, and casting it to an
    // integer is undefined.
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan of NaN");
    // Adding half and letting the cast cut the fraction does the rounding: 1.5 becomes 2.0 and
    // gives 2, -1.5 becomes -2.0 and gives -2.
    const double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    // The largest millisecond count whose ticks fit in 64 bits, so the multiplication after the
    // check cannot overflow. Infinities fail the check too.
    constexpr double limit =
        static_cast<double>(std::numeric_limits<std::int64_t>::max() / TimeSpan::TicksPerMillisecond);
    if (milliseconds > limit || milliseconds < -limit) throw std::overflow_error("TimeSpan overflowed");
    return TimeSpan(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Components need not be in their usual ranges: 25 hours becomes 1 day and 1 hour. With int
    // arguments this sum always fits in 64 bits; only the scaling to ticks can overflow.
    const std::int64_t totalMilliseconds =
        ((std::int64_t(days) * 86400 + std::int64_t(hours) * 3600 + std::int64_t(minutes) * 60 + seconds) *
         1000) +
        milliseconds;
    ticks_ = CheckedMultiply(totalMilliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, 86'400'000.0);
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, 3'600'000.0);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, 60'000.0);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, 1000.0);
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, 1.0);
}

TimeSpan TimeSpan::Duration() const {
    // The smallest tick count has no positive counterpart, so negating it would overflow.
    if (ticks_ == std::numeric_limits<std::int64_t>::min()) throw std::overflow_error("TimeSpan overflowed");
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return TimeSpan(CheckedAdd(ticks_, other.ticks_));
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    // Subtracts directly instead of adding the negated span, which would fail for the smallest
    // span even where the difference fits.
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference))
        throw std::overflow_error("TimeSpan overflowed");
    return TimeSpan(difference);
}

TimeSpan TimeSpan::operator-() const {
    if (ticks_ == std::numeric_limits<std::int64_t>::min()) throw std::overflow_error("TimeSpan overflowed");
    return TimeSpan(-ticks_);
}

std::string TimeSpan::ToString() const {
    // "c" is a format that Format accepts, so the optional holds a value.
    return *TimeSpanFormat::Format(*this, "c");
}

std::string TimeSpan::ToString(std::string_view format) const {
    auto text = TimeSpanFormat::Format(*this, format);
    if (!text) throw FormatError("Bad time span format: " + std::string(format));
    return *text;
}

}  // namespace host
