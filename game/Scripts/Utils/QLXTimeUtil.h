#pragma once
// QLXTimeUtil: the game's time base, UTC unix seconds and UTC day numbers on the engine's clock (every saved
// timestamp, offer timer and daily reset uses it), and the duration texts of clocks and countdowns.
//
//   label->SetText(QLXTimeUtil::ParseSecondToTime(remaining, ":"));     // "05:09", "01:00:00"
//   offer->SetText(QLXTimeUtil::ParseSecondToFormatHHMMSS(left));       // "1h1m1s"
//
// The texts take any number: negative and not-a-number seconds show as zero, and seconds beyond what a
// duration holds (about 29,000 years) as that longest duration.

#include <cstdint>
#include <string>
#include <string_view>

#include "host/text/DateTime.h"

namespace velmo {

class QLXTimeUtil {
public:
    static constexpr float SecondPerMinute = 60.0f;
    static constexpr float SecondPerHour = 3600.0f;
    static constexpr std::int64_t SecondPerDay = 86400;

    static std::int64_t UtcSecondNow();
    // Days since 1970-01-01 UTC; the division is done in 64 bits, so days after 2038 count on.
    static int UtcDayNow();
    // The UTC date that many seconds after 1970; outside the calendar, the minimum date with an error line.
    static host::DateTime SecondToUtcDate(std::int64_t seconds);
    // Whole seconds since 1970, toward zero; the date's kind is not looked at.
    static std::int64_t DateToSecond(const host::DateTime& date);

    // "00:07" below a minute, "05:09" below an hour, else "hh:mm:ss" with the hours within the day.
    static std::string ParseSecondToTime(float seconds, std::string_view separator);
    // "<h>h<m>m<s>s" without leading zeros, the hours within the day (86400 shows "0h0m0s").
    static std::string ParseSecondToFormatHHMMSS(std::int64_t seconds);
};

}  // namespace velmo
