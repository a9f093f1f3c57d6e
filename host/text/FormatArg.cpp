/*
 * Turns one stored argument into text by handing it, with the format, to the formatter for its
 * type. The variant's alternative picks the branch, and a formatter's nullopt goes back to the
 * caller unchanged.
 */
#include "host/text/FormatArg.h"

#include "host/text/DateFormat.h"
#include "host/text/NumberFormat.h"
#include "host/text/TimeSpanFormat.h"

namespace host {

std::optional<std::string> FormatArg::ToString(std::string_view format) const {
    return std::visit(
        [format, bytes = bytes_](const auto& value) -> std::optional<std::string> {
            using T = std::decay_t<decltype(value)>;
            // Integers are stored widened to 64 bits, so the branches for them first cast back to
            // the width in bytes_. An int of -1 is held as a 64-bit -1; cast to 32 bits it has
            // eight hexadecimal F digits, not sixteen. Widths other than 1, 2 and 4 stay at 64
            // bits.
            if constexpr (std::is_same_v<T, bool>)
                return std::string(value ? "True" : "False");
            else if constexpr (std::is_same_v<T, std::string>)
                return value;
            else if constexpr (std::is_same_v<T, DateTime>)
                return DateFormat::Format(value, format);
            else if constexpr (std::is_same_v<T, TimeSpan>)
                return TimeSpanFormat::Format(value, format);
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return bytes == 1   ? NumberFormat::Format(static_cast<std::int8_t>(value), format)
                       : bytes == 2 ? NumberFormat::Format(static_cast<std::int16_t>(value), format)
                       : bytes == 4 ? NumberFormat::Format(static_cast<std::int32_t>(value), format)
                                    : NumberFormat::Format(value, format);
            else if constexpr (std::is_same_v<T, std::uint64_t>)
                return bytes == 1   ? NumberFormat::Format(static_cast<std::uint8_t>(value), format)
                       : bytes == 2 ? NumberFormat::Format(static_cast<std::uint16_t>(value), format)
                       : bytes == 4 ? NumberFormat::Format(static_cast<std::uint32_t>(value), format)
                                    : NumberFormat::Format(value, format);
            else
                return NumberFormat::Format(value, format);
        },
        value_);
}

}  // namespace host
