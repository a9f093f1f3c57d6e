/*
 * Checks turning dates into text and text back into dates by format strings, mostly with tables of
 * cases run through one loop. Format and ParseExact answer with an empty optional when they cannot
 * do the work, while ToString throws a FormatError for a bad format. The last test joins both
 * directions by reading back what ToString wrote.
 */
#include "host/text/DateFormat.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/text/FormatError.h"
#include "tests/host/text/TextPrinters.h"

namespace {

using host::DateFormat;
using host::DateTime;

// Month, day, minute and second have one digit, so zero padding shows, and hour 14 tells the
// 24-hour clock from the 12-hour one.
const DateTime kAfternoon = DateTime(2025, 3, 7, 14, 5, 9, 123);

TEST(DateFormat, CustomFormats) {
    // The length of a run of one letter picks the form: d gives 7, ddd gives Fri and dddd gives
    // Friday. A percent sign marks a lone letter as a custom field, so "%y" turns 2005 into 5.
    // Lower-case f keeps trailing zeros and upper-case F drops them: 120 milliseconds under FFF
    // are written as 12.
    const struct {
        DateTime date;
        const char* format;
        const char* expected;
    } cases[] = {
        {kAfternoon, "MM/dd/yyyy HH:mm:ss", "03/07/2025 14:05:09"},
        {kAfternoon, "MM/dd/yyyy H:mm", "03/07/2025 14:05"},
        {DateTime(2025, 3, 7, 9, 5, 0), "MM/dd/yyyy H:mm", "03/07/2025 9:05"},
        {kAfternoon, "yyyy-MM-dd HH:mm:ss,fff", "2025-03-07 14:05:09,123"},
        {kAfternoon, "dd/MM/yyyy", "07/03/2025"},
        {kAfternoon, "HH:mm", "14:05"},
        {kAfternoon, "h:mm tt", "2:05 PM"},
        {DateTime(2025, 3, 7), "h tt", "12 AM"},
        {DateTime(2025, 3, 7, 12, 0, 0), "hh t", "12 P"},
        {kAfternoon, "ddd, MMM d", "Fri, Mar 7"},
        {kAfternoon, "dddd MMMM", "Friday March"},
        {kAfternoon, "yy", "25"},
        {DateTime(2005, 1, 1), "%y", "5"},
        {kAfternoon, "yyyyy", "02025"},
        {kAfternoon, "'Day' d", "Day 7"},
        {kAfternoon, "\\d", "d"},
        {DateTime(2025, 3, 7, 14, 5, 9, 120), "ss.FFF", "09.12"},
        {DateTime(2025, 3, 7, 14, 5, 9), "ss.FFF", "09"},  // no fraction, no point
        {kAfternoon, "fffffff", "1230000"},
        {kAfternoon, "gg yyyy", "A.D. 2025"},
        {kAfternoon, "hhh:mmm", "02:05"},  // at most two digits
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateFormat::Format(c.date, c.format), std::optional<std::string>(c.expected)) << c.format;
}

TEST(DateFormat, StandardFormatsFollowTheGameCulture) {
    // A letter on its own names a whole pattern, and the empty format means the same as G. D
    // already includes the 24-hour time, so f and F show the time twice.
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"d", "03/07/2025"},
        {"D", "03/07/2025 14:05:09"},
        {"f", "03/07/2025 14:05:09 2:05 PM"},
        {"F", "03/07/2025 14:05:09 2:05:09 PM"},
        {"g", "03/07/2025 2:05 PM"},
        {"G", "03/07/2025 2:05:09 PM"},
        {"", "03/07/2025 2:05:09 PM"},
        {"s", "2025-03-07T14:05:09"},
        {"t", "2:05 PM"},
        {"T", "2:05:09 PM"},
        {"u", "2025-03-07 14:05:09Z"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateFormat::Format(kAfternoon, c.format), std::optional<std::string>(c.expected))
            << c.format;
    EXPECT_EQ(kAfternoon.ToString(), "03/07/2025 2:05:09 PM");
}

TEST(DateFormat, BadFormatsAreDetected) {
    // Some of these letters work inside longer formats but name no standard pattern alone, such as
    // H and M. Others break off early: an open quote, a percent sign or a backslash with nothing
    // after it. Eight f's are one more than the seven that are accepted.
    for (const char* format : {"Q", "H", "M", "Y", "zzz", "K", "'abc", "ffffffff", "%", "%%", "yyyy\\"})
        EXPECT_EQ(DateFormat::Format(kAfternoon, format), std::nullopt) << format;
    EXPECT_THROW(kAfternoon.ToString("o"), host::FormatError);
}

TEST(DateParse, ExactFormatsRead) {
    // Fields the format does not mention take the start of their range: a time alone lands on 1
    // January of year 1, and "march 2025" on the first of the month. Names and designators match
    // in either case. Of the two-digit years, 25 becomes 2025 but 30 becomes 1930. Hour 12 with AM
    // is hour 0.
    const struct {
        const char* text;
        const char* format;
        DateTime expected;
    } cases[] = {
        {"2024-01-31 23:59:59,000", "yyyy-MM-dd HH:mm:ss,fff", DateTime(2024, 1, 31, 23, 59, 59)},
        {"2024-01-31 23:59:59,123", "yyyy-MM-dd HH:mm:ss,fff", DateTime(2024, 1, 31, 23, 59, 59, 123)},
        {"03/07/2025 14:05:09", "MM/dd/yyyy HH:mm:ss", DateTime(2025, 3, 7, 14, 5, 9)},
        {"3/7/2025 9:05", "M/d/yyyy H:mm", DateTime(2025, 3, 7, 9, 5, 0)},
        {"03/07/2025 9:05", "MM/dd/yyyy H:mm", DateTime(2025, 3, 7, 9, 5, 0)},
        {"07/03/2025", "dd/MM/yyyy", DateTime(2025, 3, 7)},
        {"2:05 PM", "h:mm tt", DateTime(1, 1, 1, 14, 5, 0)},
        {"12:30 AM", "h:mm tt", DateTime(1, 1, 1, 0, 30, 0)},
        {"12:30 pm", "h:mm tt", DateTime(1, 1, 1, 12, 30, 0)},
        {"12:30", "hh:mm", DateTime(1, 1, 1, 0, 30, 0)},  // no designator reads as AM
        {"Fri, Mar 7 2025", "ddd, MMM d yyyy", DateTime(2025, 3, 7)},
        {"march 2025", "MMMM yyyy", DateTime(2025, 3, 1)},
        {"25", "yy", DateTime(2025, 1, 1)},
        {"30", "yy", DateTime(1930, 1, 1)},
        {"09", "ss.FFF", DateTime(1, 1, 1, 0, 0, 9)},
        {"09.5", "ss.FFF", DateTime(1, 1, 1, 0, 0, 9, 500)},
        {"2025-03-07T14:05:09", "s", DateTime(2025, 3, 7, 14, 5, 9)},
        {"03/07/2025", "d", DateTime(2025, 3, 7)},
        {"2025 at 5", "yyyy 'at' H", DateTime(2025, 1, 1, 5, 0, 0)},
    };
    for (const auto& c : cases) {
        const auto parsed = DateFormat::ParseExact(c.text, c.format);
        // Stops the test here on failure, since the next lines dereference the result.
        ASSERT_TRUE(parsed) << c.text << " with " << c.format;
        EXPECT_EQ(*parsed, c.expected) << c.text << " with " << c.format;
        EXPECT_EQ(parsed->kind(), host::DateTimeKind::Unspecified);
    }
}

TEST(DateParse, MismatchesFail) {
    // The whole text has to match, with nothing before or after it. The values must also be
    // possible and agree with each other: 31 February, a wrong weekday, hour 13 marked AM and two
    // different years are all refused.
    const struct {
        const char* text;
        const char* format;
    } cases[] = {
        {"2024-01-31 23:59:59", "yyyy-MM-dd HH:mm:ss,fff"},        // milliseconds missing
        {"2024-01-31 23:59:59,000\r", "yyyy-MM-dd HH:mm:ss,fff"},  // something after the end
        {" 2024-01-31 23:59:59,000", "yyyy-MM-dd HH:mm:ss,fff"},   // something before
        {"2024-01-31 23:59:59,00", "yyyy-MM-dd HH:mm:ss,fff"},
        {"31/02/2024", "dd/MM/yyyy"},  // no such day
        {"1/31/2024", "MM/dd/yyyy"},   // MM takes two digits
        {"24-01-31", "yyyy-MM-dd"},
        {"2024-13-01", "yyyy-MM-dd"},
        {"2024-01-31 24:00:00,000", "yyyy-MM-dd HH:mm:ss,fff"},
        {"2024-01-31 23:60:00,000", "yyyy-MM-dd HH:mm:ss,fff"},
        {"", "yyyy"},
        {"2024", ""},
        {"13:00 PM", "h:mm tt"},
        {"13:00 AM", "HH:mm tt"},
        {"Thu, Mar 7 2025", "ddd, MMM d yyyy"},  // 7 March 2025 was a Friday
        {"Mrz 2025", "MMM yyyy"},
        {"2024-01-31", "yyyy-MM-dd zzz"},
        {"2024 2025", "yyyy yyyy"},  // one field, two values
        {"2024", "Q"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateFormat::ParseExact(c.text, c.format), std::nullopt)
            << '"' << c.text << "\" with " << c.format;
}

TEST(DateParse, FormattedDatesReadBack) {
    // Each format carries the full date and the time down to the second, since anything left out
    // could not be read back. The one with a 12-hour clock needs its tt, or 14 would return as 2.
    for (const char* format :
         {"yyyy-MM-dd HH:mm:ss,fff", "MM/dd/yyyy HH:mm:ss", "G", "dddd, MMMM d, yyyy h:mm:ss.fff tt"}) {
        // Covers both ends of the year range and a leap day.
        for (const DateTime& date : {kAfternoon, DateTime(1, 1, 1), DateTime(9999, 12, 31, 23, 59, 59, 999),
                                     DateTime(2024, 2, 29, 0, 0, 1, 7)}) {
            const std::string text = date.ToString(format);
            const auto back = DateFormat::ParseExact(text, format);
            ASSERT_TRUE(back) << text;
            // A format without f drops the milliseconds, so the expected date loses them too:
            // 14:05:09.123 must come back as 14:05:09.000.
            const bool keepsMilliseconds = std::string(format).find('f') != std::string::npos;
            EXPECT_EQ(*back, keepsMilliseconds ? date : date.AddMilliseconds(-date.millisecond())) << text;
        }
    }
}

}  // namespace
