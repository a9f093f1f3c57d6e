/*
 * Does the bookkeeping the parts share: which save keys could not be read, the start task others
 * can wait on, and the log line of a refused change.
 */
#include "game/Scripts/Network/Controllers/PlayerPart.h"

#include "host/core/Debug.h"

namespace velmo {

std::string PlayerPart::LoadFailure() const {
    std::string keys;
    // Keys are quoted and come in sorted order: B and A give "A", "B".
    for (const std::string& key : unreadable_) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
    return keys.empty() ? std::string() : "the save entry " + keys + " could not be read";
}

host::Task<> PlayerPart::StartInit() {
    initTask_ = Init();
    return initTask_;
}

bool PlayerPart::RefuseChange(std::string_view operation) const {
    const std::string why = IsLoadFailed() ? LoadFailure() : "its records are not loaded";
    host::Debug::LogError(name_ + ": " + std::string(operation) + " refused: " + why);
    return false;
}

void PlayerPart::MarkRead(const std::string& identifier, bool readable) {
    if (readable)
        unreadable_.erase(identifier);
    else
        unreadable_.insert(identifier);
}

}  // namespace velmo
