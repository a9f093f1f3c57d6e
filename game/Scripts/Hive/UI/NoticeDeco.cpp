/*
 * Keeps one badge in step with the notice hub: activation asks the hub, SetDecoId sets the state
 * directly, and hub events count only when their id matches the stored one.
 */
#include "game/Scripts/Hive/UI/NoticeDeco.h"

#include "game/Scripts/Notice/NoticeManager.h"

namespace velmo {

namespace {

// Null when no hub exists, so each caller tests the result.
NoticeManager* Hub() { return NoticeManager::IsInstanceValid() ? NoticeManager::Instance() : nullptr; }

}  // namespace

void NoticeDeco::Awake() {
    ShowBadge(false);
    if (NoticeManager* hub = Hub())
        hub->OnChangeNewItem.Subscribe(this, [this](std::string decoId, bool isEnable) { ChangeItem(decoId, isEnable); });
}

void NoticeDeco::OnEnable() {
    NoticeManager* hub = Hub();
    if (!hub) return;
    ShowBadge(_decoId && hub->FindNewDeco(*_decoId));
}

void NoticeDeco::OnDisable() { ShowBadge(false); }

void NoticeDeco::OnDestroy() {
    ShowBadge(false);
    // The handler subscribed in Awake captures this, so it must not outlive the component.
    if (NoticeManager* hub = Hub()) hub->OnChangeNewItem.UnsubscribeOwner(this);
}

void NoticeDeco::SetDecoId(std::string decoId, bool isNewDeco) {
    _decoId = std::move(decoId);
    ShowBadge(isNewDeco);
}

void NoticeDeco::ChangeItem(const std::string& decoId, bool isEnable) {
    if (!_decoId || *_decoId != decoId) return;
    ShowBadge(isEnable);
}

void NoticeDeco::ShowBadge(bool shown) const {
    if (host::GameObject* badge = _objNotice.Get()) badge->SetActive(shown);
}

}  // namespace velmo
