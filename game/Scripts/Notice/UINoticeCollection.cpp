/*
 * Shows one object for a group of codes: the hub's calls land in UpdateNotice, which stores the
 * value in poolNotices_ and tests the whole group again.
 */
#include "game/Scripts/Notice/UINoticeCollection.h"

#include <algorithm>

#include "game/Scripts/Notice/NoticeManager.h"

namespace velmo {

namespace {

// None once the hub is gone, also while the engine shuts down.
NoticeManager* Hub() { return NoticeManager::IsInstanceValid() ? NoticeManager::Instance() : nullptr; }

}  // namespace

void UINoticeCollection::Start() {
    if (objNotice) objNotice->SetActive(false);
    Register();
}

void UINoticeCollection::OnDestroy() { Unregister(); }

void UINoticeCollection::Register() {
    NoticeManager* hub = Hub();
    if (!hub) return;
    for (Notice notice : notices) {
        // A second Register must not reset a held value, since the hub would not replay it.
        poolNotices_.try_emplace(notice, 0);
        hub->RegisterNotice(notice, this, [this](Notice n, int v) { UpdateNotice(n, v); });
    }
}

void UINoticeCollection::Unregister() {
    NoticeManager* hub = Hub();
    if (!hub) return;
    for (Notice notice : notices) hub->UnregisterNotice(notice, this);
}

void UINoticeCollection::UpdateNotice(Notice notice, int value) {
    poolNotices_[notice] = value;
    // The group is tested, not just the incoming value: with 2 and 1 stored, the first falling to
    // 0 leaves the badge on. An empty list gives false.
    const bool any = std::any_of(notices.begin(), notices.end(), [this](Notice n) {
        const auto found = poolNotices_.find(n);
        return found != poolNotices_.end() && found->second > 0;
    });
    if (objNotice) objNotice->SetActive(any);
}

}  // namespace velmo
