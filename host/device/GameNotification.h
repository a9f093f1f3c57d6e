#pragma once
// GameNotification: one local notification. Its delivery time is on the local wall clock, in milliseconds
// since 1970-01-01 00:00 local time.

#include <cstdint>
#include <string>

namespace host {

struct GameNotification {
    int id = 0;
    std::string title;
    std::string body;
    // The channel it is posted on.
    std::string group;
    std::int64_t deliveryTimeMs = 0;
    std::string smallIcon;
    std::string largeIcon;
    // Dismissed when tapped.
    bool autoCancel = false;
};

}  // namespace host
