#pragma once
// NumberFormat: numbers to text the way C# prints them for en-US ("," groups of three, "." decimal point,
// "-" sign), whatever the process locale.
//
// Standard formats: a letter and up to two digits of precision.
//   "N"/"n"  grouped, default 2 decimals        1234.5 "N2" -> "1,234.50"
//   "F"/"f"  fixed point, default 2 decimals    2.5 "F0" -> "3"
//   "D"/"d"  integers only, zero-padded          5 "D2" -> "05"
//   "G"/"g"  general (what "{0}" prints)         0.1 -> "0.1", 1e20 -> "1E+20"
//   "E"/"e"  scientific, default 6 decimals      1234.5 "E2" -> "1.23E+003"
//   "C"/"c"  currency, default 2 decimals        -1234.5 "C" -> "-$1,234.50"
//   "P"/"p"  percent, default 2 decimals         0.256 "P1" -> "25.6%"
//   "X"/"x"  integers only, hexadecimal          255 "X4" -> "00FF"; a negative value in two's complement
//            at the width of its type           (-1 as an int "x" -> "ffffffff")
//   "R"/"r"  floating values only, the shortest text that reads back as the same value
// Any other letter (and "D" or "X" for a floating value, "R" for an integer) is a bad format.
// Custom formats: anything else ("###,###,##0", "0.00", "#,##0", "00"), with "0" and "#" placeholders,
// ".", "," (groups, or a divide by 1000 before the point), "%", "‰", "E0", quotes, "\" escapes and up to
// three ";" sections (positive, negative, zero).
// A format of one or two digits 1-9 only ("2") means that many decimals, as "F2" would.
//
// Rounding is half away from zero on the decimal digits. A floating value is first taken to 15 significant
// digits (7 for a float), so 1.005 "F2" gives "1.01" and 0.1 + 0.2 prints "0.3". A value that rounds to zero
// prints without a sign. NaN and infinities print "NaN", "Infinity" and "-Infinity" for every format.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

class NumberFormat {
public:
    // The value in a standard or custom format; nullopt for a bad format. An empty format is "G".
    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::optional<std::string> Format(T value,
                                                                              std::string_view format) {
        if constexpr (std::is_signed_v<T>)
            return FormatSigned(value, format, sizeof(T));
        else
            return FormatUnsigned(value, format, sizeof(T));
    }
    static std::optional<std::string> Format(double value, std::string_view format);
    static std::optional<std::string> Format(float value, std::string_view format);

    // The value in a custom format, whatever letters it holds ("N2" here prints an "N" and a "2").
    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::string Custom(T value, std::string_view format) {
        if constexpr (std::is_signed_v<T>)
            return CustomSigned(value, format);
        else
            return CustomUnsigned(value, format);
    }
    static std::string Custom(double value, std::string_view format);
    static std::string Custom(float value, std::string_view format);

private:
    // `bytes`: the width of the value's own type, for two's complement in hexadecimal.
    static std::optional<std::string> FormatSigned(std::int64_t value, std::string_view format, std::size_t bytes);
    static std::optional<std::string> FormatUnsigned(std::uint64_t value, std::string_view format,
                                                     std::size_t bytes);
    static std::string CustomSigned(std::int64_t value, std::string_view format);
    static std::string CustomUnsigned(std::uint64_t value, std::string_view format);
};

}  // namespace host
