#pragma once
// NotificationScheduler: a stand-in for the device's local notification scheduler, with one channel. It
// keeps the pending notifications (one per id: scheduling an id again replaces it) and records every
// request. On the engine's clock, a notification that falls due while the game is in the foreground is
// delivered (checked at the start of each frame); those that fell due while it was in the background are
// reported as expired when it comes back.

#include <cstdint>
#include <optional>
#include <vector>

#include "host/core/EngineService.h"
#include "host/core/Event.h"
#include "host/device/GameNotification.h"
#include "host/device/GameNotificationChannel.h"

namespace host {

class Engine;

class NotificationScheduler : public EngineService {
public:
    struct Request {
        enum class Kind { Schedule, Cancel, CancelAll };
        Kind kind;
        GameNotification notification;  // Schedule
        int id = 0;                     // Cancel
    };

    explicit NotificationScheduler(Engine& engine);
    static NotificationScheduler& Instance();

    // Sets up the channel; a second call replaces it.
    void Initialize(GameNotificationChannel channel);
    const std::optional<GameNotificationChannel>& channel() const { return channel_; }

    // A blank notification on the channel; none before Initialize.
    std::optional<GameNotification> CreateNotification() const;
    // False (and nothing scheduled) before Initialize.
    bool Schedule(const GameNotification& notification);
    void Cancel(int id);
    void CancelAll();
    // Soonest first.
    const std::vector<GameNotification>& pending() const { return pending_; }

    bool inForeground() const { return foreground_; }
    void SetInForeground(bool foreground);

    Event<const GameNotification&> onNotificationDelivered;
    Event<const GameNotification&> onNotificationExpired;

    const std::vector<Request>& requests() const { return requests_; }

    // The local wall clock now, in milliseconds.
    std::int64_t LocalNowMs() const;

    void OnFrameStage(FrameStage stage) override;

private:
    // Takes the pending notifications due by now, soonest first.
    std::vector<GameNotification> TakeDue();

    Engine& engine_;
    std::optional<GameNotificationChannel> channel_;
    std::vector<GameNotification> pending_;
    std::vector<Request> requests_;
    bool foreground_ = true;
};

}  // namespace host
