#pragma once
// DateFormat: dates to text and back as C# does in the game's culture: en-US with the short date pattern
// "MM/dd/yyyy" and the long date pattern "MM/dd/yyyy HH:mm:ss", "/" and ":" as separators, AM and PM.
//
// Standard formats (one letter):
//   "d" MM/dd/yyyy            "D" MM/dd/yyyy HH:mm:ss     "f" D and h:mm tt     "F" D and h:mm:ss tt
//   "g" MM/dd/yyyy h:mm tt    "G" MM/dd/yyyy h:mm:ss tt (the default)
//   "t" h:mm tt               "T" h:mm:ss tt              "s" sortable          "u" universal sortable
// Custom formats: d dd ddd dddd, M MM MMM MMMM, y yy yyy yyyy, h hh, H HH, m mm, s ss, f..fffffff,
// F..FFFFFFF, t tt, g, ":" "/", 'quoted' and "\"-escaped literals, "%x" for one specifier; other characters
// stand as they are. Time zones ("z", "K") and the "M", "Y", "o" and "r" formats are not supported: they are
// bad formats here.

#include <optional>
#include <string>
#include <string_view>

#include "host/text/DateTime.h"

namespace host {

class DateFormat {
public:
    // The date in the format; nullopt for a bad format.
    static std::optional<std::string> Format(const DateTime& date, std::string_view format);

    // The date read with exactly that format (C#'s TryParseExact with no styles): every character of the text
    // must be matched, numbers take the digit counts of their specifiers ("MM" two, "M" one or two, "yyyy"
    // four), and the date must exist. The result is unspecified in kind. Parts of the date the format leaves
    // out are 1 (year 1, January, day 1), parts of the time 0. nullopt when the text does not match.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);
};

}  // namespace host
