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

private:
    // Up to nine plain digits, which cannot leave the range; false for anything else.
    static bool ReadPlainDigits(std::string_view text, std::int32_t& value);
    // Int for any text: white space, sign, leading zeros and the range check.
    static bool ReadInt(std::string_view text, std::int32_t& value);
};

// Table columns are full of plain digits, so those are read here, inline in the caller. The rest goes to
// the full reader. The optional is made once, at the end: built on both paths, it went through memory.
inline std::optional<std::int32_t> NumberParse::Int(std::string_view text) {
    std::int32_t value = 0;
    if (ReadPlainDigits(text, value) || ReadInt(text, value)) return value;
    return std::nullopt;
}

inline bool NumberParse::ReadPlainDigits(std::string_view text, std::int32_t& value) {
    if (text.empty() || text.size() > 9) return false;
    std::int32_t digits = 0;
    for (const char c : text) {
        const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
        if (digit > 9) return false;
        digits = digits * 10 + static_cast<std::int32_t>(digit);
    }
    value = digits;
    return true;
}

}  // namespace host
