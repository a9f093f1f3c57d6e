#pragma once
// TimeSpanFormat: a TimeSpan to text as C# formats one.
//
// Standard formats (one letter): "c" (also "t", "T" and the empty format) [-][d.]hh:mm:ss[.fffffff];
// "g" [-][d:]h:mm:ss[.FFFFFFF]; "G" [-]d:hh:mm:ss.fffffff.
// Custom formats: "d".."dddddddd" whole days, "h"/"hh" hours 0-23, "m"/"mm" minutes, "s"/"ss" seconds,
// "f".."fffffff" fraction digits, "F".."FFFFFFF" the same without trailing zeros, 'quoted' or "\"-escaped
// literals, "%x" for a single specifier ("%d"). Every other character must be quoted or escaped: "mm:ss" is a
// bad format, "mm\:ss" is right. Custom formats print the absolute components (no sign).

#include <optional>
#include <string>
#include <string_view>

#include "host/text/TimeSpan.h"

namespace host {

class TimeSpanFormat {
public:
    // The span in the format; nullopt for a bad format.
    static std::optional<std::string> Format(TimeSpan span, std::string_view format);
};

}  // namespace host
