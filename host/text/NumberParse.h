#pragma once
// NumberParse: text to numbers the way C# parses them for en-US, whatever the process locale. Each answers
// std::nullopt for text that does not parse, including values out of the type's range.
//
//   Int, Long   white space around, an optional "+" or "-" directly before the digits, ASCII digits only;
//               no group separators, no decimal point ("1,200" and "12.0" fail, " -12 " gives -12).
//   Float,      white space around, optional sign, digits with "," group separators anywhere after the first
//   Double      digit and before the point, an optional "." part and an exponent ("1,200.5", ".5", "5.",
//               "-1.5e3"); or exactly "Infinity", "-Infinity" or "NaN". A value beyond the type's range
//               fails; one too small for it reads as 0. "-0" reads as 0.
//   Bool        "True" or "False" in any letter case, white space around allowed.
//   HexInt      hexadecimal digits with white space around, no sign or prefix, up to 32 bits
//               ("FFFFFFFF" is -1).
// White space is C#'s: tab, line feed, vertical tab, form feed, carriage return and space around numbers;
// every Unicode space around bools and the special floating values.

#include <cstdint>
#include <optional>
#include <string_view>

namespace host {

class NumberParse {
public:
    static std::optional<std::int32_t> Int(std::string_view text);
    static std::optional<std::int64_t> Long(std::string_view text);
    static std::optional<float> Float(std::string_view text);
    static std::optional<double> Double(std::string_view text);
    static std::optional<bool> Bool(std::string_view text);
    static std::optional<std::int32_t> HexInt(std::string_view text);
};

}  // namespace host
