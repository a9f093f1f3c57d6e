#pragma once
// Temporary: the remote-configuration integers the price getters read, until the game constants land.
#include <string_view>
namespace velmo {
inline int RemoteConfigIntSeam(std::string_view, int fallback) {
    return fallback;
}
}  // namespace velmo
