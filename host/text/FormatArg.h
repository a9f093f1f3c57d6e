#pragma once
// FormatArg: one argument of a composite format (host::Format). Built implicitly from an integer, a float or
// double, a bool, a text, a DateTime or a TimeSpan, so call sites read host::Format("{0:n0} coins", 1234).
// Each kind formats as C# formats that type: numbers through NumberFormat, dates through DateFormat, spans
// through TimeSpanFormat; texts and bools ignore the format ("True" and "False").

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "host/text/DateTime.h"
#include "host/text/TimeSpan.h"

namespace host {

class FormatArg {
public:
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
             !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>)
        FormatArg(T value) : bytes_(sizeof(T)) {  // NOLINT: implicit by design
        if constexpr (std::is_signed_v<T>)
            value_ = static_cast<std::int64_t>(value);
        else
            value_ = static_cast<std::uint64_t>(value);
    }
    FormatArg(float value) : value_(value) {}   // NOLINT
    FormatArg(double value) : value_(value) {}  // NOLINT
    template <std::same_as<bool> T>
    FormatArg(T value) : value_(value) {}                     // NOLINT: only a real bool, never a pointer
    FormatArg(char value) : value_(std::string(1, value)) {}  // NOLINT
    FormatArg(const char* value) : value_(std::string(value ? value : "")) {}  // NOLINT
    FormatArg(std::string value) : value_(std::move(value)) {}                 // NOLINT
    FormatArg(std::string_view value) : value_(std::string(value)) {}          // NOLINT
    FormatArg(const DateTime& value) : value_(value) {}                        // NOLINT
    FormatArg(TimeSpan value) : value_(value) {}                               // NOLINT

    // The argument in the format given after ":" in a placeholder (empty: none); nullopt for a bad format.
    std::optional<std::string> ToString(std::string_view format = {}) const;

private:
    std::variant<std::int64_t, std::uint64_t, float, double, bool, std::string, DateTime, TimeSpan> value_;
    std::uint8_t bytes_ = 8;  // an integer's own width, for hexadecimal
};

}  // namespace host
