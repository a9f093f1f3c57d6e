#pragma once
// AndroidValue: an argument or a result crossing to the Android activity (nothing, bool, int, long, text).

#include <cstdint>
#include <string>
#include <variant>

namespace host {

using AndroidValue = std::variant<std::monostate, bool, int, std::int64_t, std::string>;

}  // namespace host
