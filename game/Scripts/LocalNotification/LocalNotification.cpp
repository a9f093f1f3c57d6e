/*
 * Turns energy changes and wonder-schedule records into notifications timed on the device
 * scheduler. Both rules cancel their pending reminders by id, work out a delay in seconds and end
 * in SendNotification, which builds the notification, schedules it and notes its time in the
 * player data hub. Awake picks the scheduler, OnEnable and OnDisable bracket the listening to its
 * delivery events, and Init sets up the channel before it subscribes to the energy.
 * SendNotification reads the channel's id, so the channel has to be set up before the first send.
 */
#include "game/Scripts/LocalNotification/LocalNotification.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "game/Scripts/CloudFunction/WonderGetActiveRequest.h"
#include "game/Scripts/Common/KeyPlayerPrefSetting.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/LocalizationCategory.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "host/core/Debug.h"
#include "host/device/GameNotification.h"
#include "host/device/NotificationScheduler.h"
#include "host/storage/PlayerPrefs.h"
#include "host/text/DateTime.h"

namespace velmo {

namespace {

// The close of a wonder that ends within this many seconds is too near to announce.
constexpr std::int64_t kSoonCloseNearest = 1860;
// Far enough for any reminder, near enough to stay inside the calendar.
constexpr double kLongestDelaySeconds = 100.0 * 365 * 24 * 3600;

std::string StatusName(UIMainMenuWonderView::Status status) {
    using S = UIMainMenuWonderView::Status;
    switch (status) {
        case S::None:
            return "None";
        case S::OpenIn:
            return "OpenIn";
        case S::CloseIn:
            return "CloseIn";
        case S::Cheat:
            return "Cheat";
    }
    // Reached only by a value outside the four cases, which is shown as its number, so 7 gives
    // "7".
    return std::to_string(static_cast<int>(status));
}

std::string ToJson(const host::GameNotification& n) {
    // ordered_json keeps the keys in the order they are added, so the log lines read in this
    // order.
    nlohmann::ordered_json j;
    j["id"] = n.id;
    j["title"] = n.title;
    j["body"] = n.body;
    j["group"] = n.group;
    j["deliveryTime"] = n.deliveryTimeMs;
    j["smallIcon"] = n.smallIcon;
    j["largeIcon"] = n.largeIcon;
    j["autoCancel"] = n.autoCancel;
    return j.dump();
}

std::string Text(const char* key) {
    return LingoLocalizationManager::GetString(key, LocalizationCategory::Notification);
}

}  // namespace

void LocalNotification::Awake() {
    ManualSingletonActor::Awake();
    // A scheduler set beforehand is kept, which lets another one stand in for the engine's.
    if (!_manager) _manager = &host::NotificationScheduler::Instance();
}

void LocalNotification::OnEnable() {
    // A non-zero id means both events are already subscribed, so a repeated call adds no second
    // pair of handlers.
    if (!_manager || deliveredSubscription_) return;
    deliveredSubscription_ =
        _manager->onNotificationDelivered.Subscribe(this, &LocalNotification::OnDelivered);
    expiredSubscription_ = _manager->onNotificationExpired.Subscribe(this, &LocalNotification::OnExpired);
}

void LocalNotification::OnDisable() {
    if (!_manager) return;
    _manager->onNotificationDelivered.Unsubscribe(deliveredSubscription_);
    _manager->onNotificationExpired.Unsubscribe(expiredSubscription_);
    // Back to zero, or the guard in OnEnable would refuse to subscribe when the component is
    // enabled again. The energy subscription is left alone here.
    deliveredSubscription_ = expiredSubscription_ = 0;
}

void LocalNotification::OnDelivered(const host::GameNotification& notification) {
    host::Debug::LogError("delivered noti: " + ToJson(notification));
}

void LocalNotification::OnExpired(const host::GameNotification& notification) {
    host::Debug::LogError("Expired noti: " + ToJson(notification));
}

void LocalNotification::InitManagerAndChannel() {
    _channel = host::GameNotificationChannel{};
    _channel.id = QLXDefine::LocalNotiChannelId;
    _channel.name = QLXDefine::LocalNotiChannelName;
    _channel.description = QLXDefine::LocalNotiChannelDesc;
    _channel.style = host::GameNotificationChannel::Style::Default;
    _channel.showsBadge = true;
    _channel.showLights = false;
    _channel.vibrates = true;
    _channel.priority = host::GameNotificationChannel::Priority::Medium;
    _channel.publicOnLockScreen = true;
    _channel.vibrationPattern.clear();  // the platform's own
    if (_manager) _manager->Initialize(_channel);
}

void LocalNotification::Init() {
    InitManagerAndChannel();
    // The channel is initialised on each call, the subscription made once. If the player data was
    // missing, the id is still zero and a later Init tries again.
    if (energySubscription_) return;
    if (!PlayerDatabase::IsInstanceValid()) {
        host::Debug::LogWarning("LocalNotification: no player data, the energy is not followed.");
        return;
    }
    // Made before the player data loads, so every later change arrives.
    energySubscription_ = PlayerDatabase::Instance()->Energy().EventChangeEnergy.Subscribe(
        this, [this](int oldEnergy, int newEnergy) { OnEnergyChange(oldEnergy, newEnergy); });
}

bool LocalNotification::IsScheduling() {
    // A key that was never stored reads as 0 and counts as switched on; 1 is the sole value that
    // switches off.
    return host::PlayerPrefs::GetInt(KeyPlayerPrefSetting::NOTICE_KEY, 0) != 1;
}

void LocalNotification::SendNotification(const std::string& title, const std::string& body,
                                         LocalNotiType type, double seconds) {
    if (!IsScheduling()) return;
    std::optional<host::GameNotification> notification;
    if (_manager) notification = _manager->CreateNotification();
    if (!notification) {
        host::Debug::LogError("Noti is null ???");
        return;
    }
    // A delay already past is handed on: the scheduler delivers it at once.
    const double delay =
        std::isnan(seconds) ? 0.0 : std::clamp(seconds, -kLongestDelaySeconds, kLongestDelaySeconds);
    // NaN has become 0 and the clamp has bounded the rest, so the rounding to whole milliseconds
    // cannot overflow: 2.5 seconds adds 2500, and a hundred years about 3.15e12.
    const std::int64_t deliveryMs = _manager->LocalNowMs() + std::llround(delay * 1000.0);
    // The cancels in OnEnergyChange and OnResponseWonder find the notification by this same
    // number.
    notification->id = static_cast<int>(type);
    notification->title = title;
    notification->body = body;
    notification->group = _channel.id;
    notification->deliveryTimeMs = deliveryMs;
    notification->smallIcon = kSmallIcon;
    notification->largeIcon = kLargeIcon;
    notification->autoCancel = true;
    _manager->Schedule(*notification);

    // The milliseconds already count on the local clock, so the kind is stamped on rather than the
    // time converted.
    const host::DateTime delivery = host::DateTime::SpecifyKind(
        host::DateTime::FromUnixMilliseconds(deliveryMs), host::DateTimeKind::Local);
    host::Debug::Log("push local noti: " + title + " at " + PlayerNotification::TimeText(delivery));
    if (PlayerDatabase::IsInstanceValid())
        PlayerDatabase::Instance()->Notification().UpdateCachedNoti(type, delivery);
}

void LocalNotification::OnEnergyChange(int, int newEnergy) {
    // Cancelled before the check for full energy, so reaching the cap by any means also removes a
    // reminder that no longer applies.
    if (_manager) _manager->Cancel(static_cast<int>(LocalNotiType::FullEnergy));
    if (newEnergy >= PlayerEnergy::CappingEnergy || !PlayerDatabase::IsInstanceValid()) return;
    // Measured from now: the seconds already counted towards the next point are not taken off.
    SendNotification(Text("title_FullEnergy"), Text("body_FullEnergy"), LocalNotiType::FullEnergy,
                     PlayerDatabase::Instance()->Energy().GetHowMuchTimeToFullEnergy());
}

void LocalNotification::OnResponseWonder(UIMainMenuWonderView::Status status,
                                         const QLX::CloudFunc::WonderGetActiveResponse& record) {
    host::Debug::LogError("wonder response " + StatusName(status) + ", data " + velmo::ToJson(record).dump());
    if (_manager) {
        // Both reminders go before the status is looked at, so a status without a begin time
        // leaves no old WonderBegin reminder pending.
        _manager->Cancel(static_cast<int>(LocalNotiType::WonderBegin));
        _manager->Cancel(static_cast<int>(LocalNotiType::WonderSoonClose));
    }

    // Announced half an hour before the close; a close too near for that, before the next period's.
    std::int64_t remain = record.RemainSecond;
    // With 1000 seconds left and a LifeSecond of 7200, remain becomes 8200, the close of the
    // following period. With 1861 left it stays as it is.
    if (remain <= kSoonCloseNearest) remain += record.LifeSecond;
    const float soonClose = static_cast<float>(remain) - QLXDefine::LocalNotiTimeSoonClose;
    SendNotification(Text("title_WonderSoonClose"), Text("body_WonderSoonClose"),
                     LocalNotiType::WonderSoonClose, soonClose);

    double begin = 0;
    switch (status) {
        case UIMainMenuWonderView::Status::CloseIn:
            // The wonder is open, so the next one begins after this close and one preparation: 30
            // seconds left and 20 of preparation give 50.
            begin = static_cast<double>(record.RemainSecond) + record.PrepareSecond;
            break;
        case UIMainMenuWonderView::Status::OpenIn:
            // Here RemainSecond runs to the close of the coming wonder, so the open time is taken
            // off. With 90 left, a life of 100 and a preparation of 20, the wonder is open for 80
            // and begins in 10.
            begin = static_cast<double>(record.RemainSecond) -
                    (std::int64_t{record.LifeSecond} - record.PrepareSecond);
            break;
        default:
            return;
    }
    SendNotification(Text("title_WonderBegin"), Text("body_WonderBegin"), LocalNotiType::WonderBegin, begin);
}

}  // namespace velmo
