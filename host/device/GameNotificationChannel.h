#pragma once
// GameNotificationChannel: the one channel local notifications are posted on, and how it shows them.

#include <string>

namespace host {

struct GameNotificationChannel {
    enum class Style { Default, Popup };
    enum class Priority { Low, Medium, High };

    std::string id;
    std::string name;
    std::string description;
    Style style = Style::Default;
    bool showsBadge = true;
    bool showLights = false;
    bool vibrates = true;
    Priority priority = Priority::Medium;
    // Shown in full on the lock screen.
    bool publicOnLockScreen = true;
    // Empty: the platform's default pattern (milliseconds off, on, off...).
    std::string vibrationPattern;
};

}  // namespace host
