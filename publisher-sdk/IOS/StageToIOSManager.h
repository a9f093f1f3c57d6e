#pragma once
// StageToIOSManager: the iOS local reminders. Every operation is empty in this build; ContentList holds
// three reminder texts that nothing reads. GetTimeStamp is the one that computes something.

#include <cstdint>
#include <string>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/text/DateTime.h"

namespace VeySDK {

class StageToIOSManager : public host::Behaviour {
public:
    static inline std::int64_t lastTime = 0;

    int PushIndex = 0;
    std::string PushText;
    std::vector<std::string> ContentList = {
        "Your rooms are waiting for their furniture!",
        "Your energy is full: come and decorate!",
        "A new room is ready to be furnished.",
    };

    void Push() {}
    void NotificationMessage(const std::string&, int, int, bool) {}
    void NotificationMessage(const std::string&, const host::DateTime&, bool) {}
    void NotificationMessage() {}
    void CleanNotification() {}
    void WaitOneFrameClear() {}
    void OnApplicationPause(bool) {}

    // The time from 1970-01-01 00:00 in the device's current zone to the date, in whole seconds (bflag)
    // or milliseconds, to the nearest.
    static std::int64_t GetTimeStamp(const host::DateTime& date, bool bflag);
};

}  // namespace VeySDK
