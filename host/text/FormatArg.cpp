#include "host/text/FormatArg.h"

#include "host/text/DateFormat.h"
#include "host/text/NumberFormat.h"
#include "host/text/TimeSpanFormat.h"

namespace host {

std::optional<std::string> FormatArg::ToString(std::string_view format) const {
    return std::visit(
        [format](const auto& value) -> std::optional<std::string> {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>)
                return std::string(value ? "True" : "False");
            else if constexpr (std::is_same_v<T, std::string>)
                return value;
            else if constexpr (std::is_same_v<T, DateTime>)
                return DateFormat::Format(value, format);
            else if constexpr (std::is_same_v<T, TimeSpan>)
                return TimeSpanFormat::Format(value, format);
            else
                return NumberFormat::Format(value, format);
        },
        value_);
}

}  // namespace host
