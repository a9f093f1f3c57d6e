#pragma once
// LocalNotification: the game's local notifications on the device scheduler (`_manager`, one channel).
// A full-energy reminder follows every energy change; the wonder reminders (a wonder opens, a wonder closes
// soon) are computed from a wonder-schedule record. At most one notification of each kind is pending: its
// id is the kind's value, and each rule cancels its ids before it schedules.
//
//   if (LocalNotification::IsInstanceValid()) LocalNotification::Instance()->Init();  // the login scene
//   LocalNotification::Instance()->SendNotification("title", "body", LocalNotiType::Test, 180);
//
// While the player has switched notifications off in the settings ("Tarn_Notice" = 1) nothing is
// scheduled; cancels still run. While enabled it logs every delivered and expired notification.

#include <string>

#include "game/Scripts/LocalNotification/LocalNotiType.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuWonderView.h"
#include "host/core/Event.h"
#include "host/device/GameNotificationChannel.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace host {
struct GameNotification;
class NotificationScheduler;
}  // namespace host

namespace velmo {

namespace QLX::CloudFunc {
struct WonderGetActiveResponse;
}

class LocalNotification : public tarn::ManualSingletonActor<LocalNotification> {
public:
    static constexpr const char* kSmallIcon = "small_icon";
    static constexpr const char* kLargeIcon = "large_icon";

    // The engine's scheduler unless set before the component wakes.
    host::NotificationScheduler* _manager = nullptr;

    // The channel, then OnEnergyChange on the player data hub's energy (once, however often it is called).
    void Init();
    void InitManagerAndChannel();
    const host::GameNotificationChannel& Channel() const { return _channel; }

    // Delivered `seconds` from now on the local clock; the same kind replaces its pending one. Remembered
    // in the hub's PlayerNotification.
    void SendNotification(const std::string& title, const std::string& body, LocalNotiType type,
                          double seconds);
    void OnEnergyChange(int oldEnergy, int newEnergy);
    void OnResponseWonder(UIMainMenuWonderView::Status status,
                          const QLX::CloudFunc::WonderGetActiveResponse& record);

    // False while the player has switched notifications off.
    static bool IsScheduling();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void OnDelivered(const host::GameNotification& notification);
    static void OnExpired(const host::GameNotification& notification);

    host::GameNotificationChannel _channel;
    host::SubscriptionId energySubscription_ = 0;
    host::SubscriptionId deliveredSubscription_ = 0;
    host::SubscriptionId expiredSubscription_ = 0;
};

}  // namespace velmo
