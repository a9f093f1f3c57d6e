/*
 * Turns the game's analytics calls into custom events for VEYSDKHandler. The LogEvent overloads
 * convert enums and numbers to text and all end in Send, which builds the name and value list and
 * catches failures. Ad events additionally keep a view count and milestone flags in PlayerPrefs,
 * and user properties take their own path to the handler.
 */
#include "game/Scripts/Analytics/AnalyticsManager.h"

#include <exception>
#include <limits>
#include <stdexcept>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "game/Scripts/VEYSDK/VEYSDKHandler.h"
#include "host/core/Debug.h"
#include "host/storage/PlayerPrefs.h"
#include "host/text/NumberFormat.h"

namespace velmo::QLX {

namespace {

// Throws instead of returning null, so it has to be called inside a try block, as Send and
// SetUserProperties do.
VEYSDKHandler& Handler() {
    // Checked first so that a missing handler costs the one "LogEvent Error:" line only.
    VEYSDKHandler* handler = VEYSDKHandler::IsInstanceValid() ? VEYSDKHandler::Instance() : nullptr;
    if (!handler) throw std::runtime_error("no VEYSDKHandler");
    return *handler;
}

void LogError(const std::exception& e) {
    host::Debug::LogError(std::string("LogEvent Error:") + e.what());
}

}  // namespace

// ---- Param ----

AnalyticsManager::Param::Param(AnalyticParam name, int value) : Param(QLXUtil::EnumName(name), value) {}

AnalyticsManager::Param::Param(AnalyticParam name, std::optional<std::string> value)
    : Param(QLXUtil::EnumName(name), std::move(value)) {}

AnalyticsManager::Param::Param(std::string name, int value) : paramName(std::move(name)), valueInt(value) {}

AnalyticsManager::Param::Param(std::string name, std::optional<std::string> value)
    : paramName(std::move(name)), valueStr(std::move(value)) {}

AnalyticsManager::Param::Param(std::string name, double value) : paramName(std::move(name)), valueD(value) {}

std::string AnalyticsManager::Param::Text() const {
    if (valueStr) return *valueStr;
    // A double of 0 looks the same as an unset one and falls through to valueInt, which is 0 in
    // that case. A number that cannot be formatted is sent as "0".
    if (valueD != 0) return host::NumberFormat::Format(valueD, "R").value_or("0");
    return std::to_string(valueInt);
}

// ---- events ----

void AnalyticsManager::Send(const std::string& eventName, const std::optional<Params>& parameters) {
    try {
        VEYSDKHandler& handler = Handler();
        if (!parameters) {
            handler.UmCustomeEvent(eventName);
            return;
        }
        // The full list is built before the handler sees it, so a failure partway sends nothing
        // instead of a partial event.
        VeySDK::VeySDKManager::EventData data;
        data.reserve(parameters->size());
        for (const Param& p : *parameters) {
            // Names are compared as text, so a parameter made from an AnalyticParam clashes with
            // one given the same name as a string. The throw is caught below and drops the whole
            // event.
            for (const auto& [name, value] : data)
                if (name == p.paramName) throw std::invalid_argument("two parameters named \"" + name + "\"");
            data.emplace_back(p.paramName, p.Text());
        }
        handler.UmCustomeEventDictionary(eventName, data);
    } catch (const std::exception& e) {
        LogError(e);
    }
}

void AnalyticsManager::LogEvent(const std::string& eventName) {
    Send(eventName, std::nullopt);
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::string& paramName,
                                std::int64_t value) {
    // Converted to text here because Param holds only an int, which would narrow a 64-bit value.
    LogEvent(eventName, paramName, std::to_string(value));
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::string& paramName,
                                const std::string& value) {
    Send(eventName, Params{Param(paramName, value)});
}

void AnalyticsManager::LogEvent(AnalyticEventID eventId, AnalyticParam param, std::int64_t value) {
    LogEvent(QLXUtil::EnumName(eventId), QLXUtil::EnumName(param), value);
}

void AnalyticsManager::LogEvent(AnalyticEventID eventId, AnalyticParam param, const std::string& value) {
    LogEvent(QLXUtil::EnumName(eventId), QLXUtil::EnumName(param), value);
}

void AnalyticsManager::LogEvent(const std::string& eventName, const Params& parameters) {
    Send(eventName, parameters);
}

void AnalyticsManager::LogEvent(AnalyticEventID eventId, const Params& parameters) {
    Send(QLXUtil::EnumName(eventId), parameters);
}

void AnalyticsManager::LogAdsEvent(AnalyticEventID eventId, AnalyticParam param, const std::string& value) {
    LogEvent(eventId, param, value);
    const int before = host::PlayerPrefs::GetInt(kAdViewCountKey, 0);
    // Stops at the largest int, where adding 1 would overflow. The count goes up even if the event
    // above was dropped, because Send does not report failures.
    const int count = before < std::numeric_limits<int>::max() ? before + 1 : before;
    host::PlayerPrefs::SetInt(kAdViewCountKey, count);
    for (int m : kAdViewMilestones) LogMinAdView(count, m);
}

void AnalyticsManager::LogMinAdView(int count, int m) {
    const std::string key = kAdViewMinKey + std::to_string(m);
    // Strictly past the milestone: with m = 5 the fifth view sends nothing and the sixth sends
    // add_view_min_5. The stored flag then keeps the seventh and later views quiet.
    if (count <= m || host::PlayerPrefs::GetInt(key, 0) != 0) return;
    LogEvent("add_view_min_" + std::to_string(m));
    host::PlayerPrefs::SetInt(key, 1);
}

void AnalyticsManager::SetUserProperties(const std::string& uid, const UserProperties& properties) {
    try {
        VEYSDKHandler& handler = Handler();
        // Entries go out one by one, so a throw skips the rest but does not take back those
        // already handed over. For uid "7", key "rank" and value "3" the text is "7_rank_3".
        for (const auto& [key, value] : properties) handler.SetUserProperty(uid + "_" + key + "_" + value);
    } catch (const std::exception& e) {
        LogError(e);
    }
}

void AnalyticsManager::LogTutorialStep(const std::string& step) {
    LogEvent(AnalyticEventID::tutorial_step, AnalyticParam::name, step);
}

void AnalyticsManager::LogLevelStart(int chapterId, int roomId) {
    // Without a player database completion cannot be checked, and the room is treated as not
    // completed, so the event is still sent.
    PlayerDatabase* hub = PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr;
    if (hub && hub->Room().IsCompletedRoom(roomId)) return;
    LogEvent("level_start", {Param("chapter", chapterId), Param("level_mode", "main"),
                             Param("level", ConfigManager::ConfigRoom().GetIndexById(roomId))});
}

void AnalyticsManager::LogClaimRoomTypeReward(int roomTypeId) {
    LogEvent(AnalyticEventID::reward_typeroom, AnalyticParam::id, std::to_string(roomTypeId));
}

void AnalyticsManager::LogCompletedRoomType(int index) {
    // Widened before the addition so that the largest int does not overflow; index 0 gives
    // complete_chapter_1.
    LogEvent("complete_chapter_" + std::to_string(static_cast<long long>(index) + 1));
}

}  // namespace velmo::QLX
