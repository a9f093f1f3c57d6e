#pragma once
// QLX::AnalyticsManager: the game's one entry for analytics. Each operation names an event and its text
// parameters and hands them to the channel SDK as a custom event through VEYSDKHandler:
//
//   QLX::AnalyticsManager::LogEvent(AnalyticEventID::buy_bonus_time, AnalyticParam::id, roomId);
//   QLX::AnalyticsManager::LogEvent("level_start", {{"chapter", 3}, {"level_mode", "main"}, {"level", 12}});
//
// An AnalyticEventID goes out under its value's name. The form without parameters sends no data; any list,
// even an empty one, sends a JSON object ("{}") with the parameters in list order. Nothing reaches the
// caller: a failure on the way (no VEYSDKHandler, two parameters of one name, a back end that throws) drops
// the event with one error line "LogEvent Error:" and the message.
//
// Ad events also count ad views in the preference store ("AdViewCount") and send each milestone event
// "add_view_min_<m>" once per installation, with the first ad past m.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/Scripts/Analytics/AnalyticEventID.h"
#include "game/Scripts/Analytics/AnalyticParam.h"
#include "game/Scripts/Analytics/ContentType.h"

namespace velmo::QLX {

class AnalyticsManager {
public:
    // One event parameter. Exactly one value is meant to be set; the others stay clear (no text, 0).
    class Param {
    public:
        Param(AnalyticParam name, int value);
        Param(AnalyticParam name, std::optional<std::string> value);
        Param(std::string name, int value);
        Param(std::string name, std::optional<std::string> value);
        Param(std::string name, double value);

        std::string paramName;
        int valueInt = 0;
        double valueD = 0;
        std::optional<std::string> valueStr;

        // What is sent: the text when set (an empty one too), else a non-zero double in its shortest
        // en-US text, else the integer, so an unset parameter sends "0".
        std::string Text() const;
    };
    using Params = std::vector<Param>;
    // The player's user properties, in the order they are sent.
    using UserProperties = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* kAdViewCountKey = "AdViewCount";
    static constexpr const char* kAdViewMinKey = "AdViewMin_";  // + m
    static constexpr int kAdViewMilestones[] = {5, 10, 20, 50, 100, 200, 500, 1000};

    // ---- events ----
    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, const std::string& paramName, std::int64_t value);
    static void LogEvent(const std::string& eventName, const std::string& paramName,
                         const std::string& value);
    static void LogEvent(AnalyticEventID eventId, AnalyticParam param, std::int64_t value);
    static void LogEvent(AnalyticEventID eventId, AnalyticParam param, const std::string& value);
    static void LogEvent(const std::string& eventName, const Params& parameters);
    static void LogEvent(AnalyticEventID eventId, const Params& parameters);

    // The one-parameter event, then one more counted ad view and its milestones.
    static void LogAdsEvent(AnalyticEventID eventId, AnalyticParam param, const std::string& value);
    // Sends "add_view_min_<m>" when count > m and it was never sent on this installation.
    static void LogMinAdView(int count, int m);

    // One user property per entry, in order: uid + "_" + key + "_" + value.
    static void SetUserProperties(const std::string& uid, const UserProperties& properties);

    static void LogTutorialStep(const std::string& step);
    // "level_start" for a room the player has not completed: chapter, level_mode "main", level = the room's
    // position in the room table.
    static void LogLevelStart(int chapterId, int roomId);
    static void LogClaimRoomTypeReward(int roomTypeId);
    // "complete_chapter_<index + 1>", without data.
    static void LogCompletedRoomType(int index);

    // ---- hooks that send nothing ----
    static void DebugLog(const std::string&) {}
    static void LogSelectContent(ContentType, const std::string&) {}
    static void LogEarnCurrency(const std::string&, std::int64_t, const std::string&) {}
    static void LogSpendCurrency(const std::string&, std::int64_t, const std::string&) {}
    static void LogTutorialBegin() {}
    static void LogTutorialComplete() {}
    static void LogShare(ContentType, const std::string&) {}
    static void LogShare(const std::string&, const std::string&) {}
    static void LogIAPPurchase(const std::string&) {}
    static void SetCurrentScene(const std::string&) {}

private:
    static void Send(const std::string& eventName, const std::optional<Params>& parameters);
};

}  // namespace velmo::QLX
