/*
 * Folds the values of many notice codes into one badge. Register subscribes the listed codes; the
 * hub then calls UpdateNotice, which stores the value in poolNotices_ and works the whole badge
 * out again from the stored values, so a code falling to 0 gives way to the next active one.
 */
#include "game/Scripts/Notice/UINotice.h"

#include <algorithm>

#include "game/Scripts/Notice/NoticeManager.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace velmo {

namespace {

// None once the hub is gone, also while the engine shuts down.
NoticeManager* Hub() { return NoticeManager::IsInstanceValid() ? NoticeManager::Instance() : nullptr; }

void Show(host::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

}  // namespace

void UINotice::Start() {
    // Hidden before Register, because subscribing replays cached values at once and hiding
    // afterwards would wipe out a badge just shown.
    Show(icon.Get(), false);
    if (gachaIcon) gachaIcon->SetActive(false);
    Show(text.Get(), false);
    Register();
}

void UINotice::OnDestroy() { Unregister(); }

void UINotice::Register() {
    NoticeManager* hub = Hub();
    if (!hub) return;
    for (const auto* list : {&newNotices, &warnNotices, &gachaNotices})
        for (Notice notice : *list) {
            // Keeps a value already held: the hub does not replay to an owner already subscribed,
            // as when a code stands in two lists.
            poolNotices_.try_emplace(notice, 0);
            hub->RegisterNotice(notice, this, [this](Notice n, int v) { UpdateNotice(n, v); });
        }
}

void UINotice::Unregister() {
    NoticeManager* hub = Hub();
    if (!hub) return;
    for (const auto* list : {&newNotices, &warnNotices, &gachaNotices})
        for (Notice notice : *list) hub->UnregisterNotice(notice, this);
}

// List order decides, not the order of raising: stored values 0, 3, 1 give the second code. A code
// without an entry yet, as during Register's first replays, counts as inactive.
std::optional<Notice> UINotice::FirstActive(const std::vector<Notice>& notices) const {
    for (Notice notice : notices)
        if (const auto found = poolNotices_.find(notice); found != poolNotices_.end() && found->second >= 1)
            return notice;
    return std::nullopt;
}

void UINotice::UpdateNotice(Notice notice, int value) {
    poolNotices_[notice] = value;

    NoticeIconType look = NoticeIconType::New;
    shown_ = FirstActive(newNotices);
    if (!shown_) {
        look = NoticeIconType::Warn;
        shown_ = FirstActive(warnNotices);
    }

    // Set before the early return below, since this icon does not depend on the other two lists.
    if (gachaIcon) gachaIcon->SetActive(FirstActive(gachaNotices).has_value());

    if (!shown_) {
        Show(icon.Get(), false);
        Show(text.Get(), false);
        return;
    }
    if (icon) {
        icon->SetSprite(look == NoticeIconType::New ? spriteNew : spriteWarn);
        Show(icon.Get(), true);
    }
    // The text is the shown code's, so a badge kept up by one code never shows another code's count.
    if (text) {
        const NoticeManager* hub = Hub();
        text->SetText(hub ? hub->GetNoticeText(*shown_, look) : std::string());
        Show(text.Get(), true);
    }
}

}  // namespace velmo
