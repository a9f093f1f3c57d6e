/*
 * Holds notifications in pending_, sorted by delivery time, until the engine's clock reaches them.
 * TakeDue removes those that are due, and one of two callers reports them: OnFrameStage as
 * delivered while in the foreground, SetInForeground as expired on the return to it. Initialize
 * has to come before Schedule, while the cancel calls work without a channel.
 */
#include "host/device/NotificationScheduler.h"

#include <algorithm>

#include "host/core/Engine.h"

namespace host {

NotificationScheduler::NotificationScheduler(Engine& engine) : engine_(engine) {}

NotificationScheduler& NotificationScheduler::Instance() {
    return Engine::Current().Service<NotificationScheduler>();
}

void NotificationScheduler::Initialize(GameNotificationChannel channel) {
    channel_ = std::move(channel);
}

std::optional<GameNotification> NotificationScheduler::CreateNotification() const {
    if (!channel_) return std::nullopt;
    GameNotification n;
    n.group = channel_->id;
    return n;
}

bool NotificationScheduler::Schedule(const GameNotification& notification) {
    if (!channel_) return false;
    requests_.push_back({Request::Kind::Schedule, notification, notification.id});
    std::erase_if(pending_, [&](const GameNotification& n) { return n.id == notification.id; });
    // upper_bound keeps the order TakeDue relies on and puts equal times in the order scheduled: a
    // new 200 among 100, 200, 300 goes just before 300.
    const auto at = std::upper_bound(
        pending_.begin(), pending_.end(), notification.deliveryTimeMs,
        [](std::int64_t time, const GameNotification& n) { return time < n.deliveryTimeMs; });
    pending_.insert(at, notification);
    return true;
}

void NotificationScheduler::Cancel(int id) {
    requests_.push_back({Request::Kind::Cancel, {}, id});
    std::erase_if(pending_, [&](const GameNotification& n) { return n.id == id; });
}

void NotificationScheduler::CancelAll() {
    requests_.push_back({Request::Kind::CancelAll, {}, 0});
    pending_.clear();
}

std::int64_t NotificationScheduler::LocalNowMs() const {
    const Clock& clock = engine_.clock();
    // An offset of 120 minutes adds 7200000 ms, giving the same local scale as deliveryTimeMs.
    return clock.UtcNowMs() + std::int64_t{clock.LocalOffsetMinutes()} * 60'000;
}

std::vector<GameNotification> NotificationScheduler::TakeDue() {
    const std::int64_t now = LocalNowMs();
    // The list is sorted, so the first later time ends the due part; a time equal to now is due.
    const auto end = std::find_if(pending_.begin(), pending_.end(),
                                  [&](const GameNotification& n) { return n.deliveryTimeMs > now; });
    std::vector<GameNotification> due(pending_.begin(), end);
    pending_.erase(pending_.begin(), end);
    return due;
}

void NotificationScheduler::SetInForeground(bool foreground) {
    const bool returning = foreground && !foreground_;
    foreground_ = foreground;
    if (!returning) return;
    // TakeDue has emptied the due part already, so the next frame does not deliver these again,
    // and handlers may schedule or cancel without disturbing this loop.
    for (const GameNotification& n : TakeDue()) onNotificationExpired.Invoke(n);
}

void NotificationScheduler::OnFrameStage(FrameStage stage) {
    if (stage != FrameStage::BeginFrame || !foreground_) return;
    for (const GameNotification& n : TakeDue()) onNotificationDelivered.Invoke(n);
}

}  // namespace host
