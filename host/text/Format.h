#pragma once
// Composite formatting as C#'s String.Format for en-US: "{index[,alignment][:format]}" placeholders,
// "{{" and "}}" for literal braces.
//
//   host::Format("{0:n0} coins", 1234)          -> "1,234 coins"
//   host::Format("{0:00}:{1:00}", 5, 3)         -> "05:03"
//   host::Format("[{0,5}] [{0,-5}]", "ab")      -> "[   ab] [ab   ]"
//   host::Format("{0:mm\\:ss}", span)           -> "01:05"
//
// A malformed text (a lone brace, a bad index or alignment), a placeholder without its argument or a format
// its argument rejects is an error: Format throws FormatError, TryFormat answers std::nullopt. Alignment pads
// with spaces to that many characters as C# counts them (UTF-16 units).

#include <array>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/text/FormatArg.h"
#include "host/text/FormatError.h"

namespace host {

std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args);
std::string Format(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
requires(std::constructible_from<FormatArg, const Args&>&&...) std::optional<std::string> TryFormat(
    std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return TryFormat(format, std::span<const FormatArg>(list));
}

template <class... Args>
requires(std::constructible_from<FormatArg, const Args&>&&...) std::string
    Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return Format(format, std::span<const FormatArg>(list));
}

}  // namespace host
