/*
 * Drives a theme entry's badge from two facts held by the notice hub: the count of the theme's new
 * decorations and the flag of a room theme unlock not yet seen. SetThemeId tries the count first
 * and falls back to the "N" mark, and later count events for the same theme replace what is shown.
 * HideNotice changes the hub's flag, not this badge.
 */
#include "game/Scripts/Hive/UI/NoticeThemeTab.h"

#include <algorithm>
#include <charconv>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Notice/NoticeManager.h"
#include "host/core/Debug.h"
#include "host/ui/Text.h"

namespace velmo {

namespace {

NoticeManager* Hub() { return NoticeManager::IsInstanceValid() ? NoticeManager::Instance() : nullptr; }

// from_chars stops quietly at the first character that is no digit, so the end test is what
// rejects "99x". Empty text and a number too large for int fail through the error code.
std::optional<int> ParseId(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void NoticeThemeTab::SetBadge(host::GameObject* badge, host::Text* number) {
    _objNotice = badge;
    _glyNum = number;
}

void NoticeThemeTab::Awake() {
    HideBadge();
    if (NoticeManager* hub = Hub())
        hub->OnChangeNewItemTheme.Subscribe(this, [this](std::string themeId, int value) { ChangeItemTheme(themeId, value); });
}

void NoticeThemeTab::OnDestroy() {
    if (NoticeManager* hub = Hub()) hub->OnChangeNewItemTheme.UnsubscribeOwner(this);
}

// The scan does not stop at a match, which is how a later row replaces an earlier one.
int NoticeThemeTab::LatestUnlockTheme() {
    const NoticeManager* hub = Hub();
    if (!hub || hub->LstThemeIDUnlock.empty()) return 0;
    const int latest = hub->LstThemeIDUnlock.back();
    int theme = 0;
    for (const ConfigHiveThemeUnlockRecord& row : ConfigManager::ConfigHiveThemeUnlock().Records()) {
        const std::vector<int>& required = row.ListRoomThemeUnlockRequires();
        if (std::find(required.begin(), required.end(), latest) != required.end()) theme = row.Id;
    }
    return theme;
}

void NoticeThemeTab::SetThemeId(std::string themeId) {
    _themeId = std::move(themeId);
    NoticeManager* hub = Hub();
    if (!hub) return;
    if (const int count = hub->FindThemeHaveNewItem(*_themeId); count > 0) {
        ShowCount(std::to_string(count));
        return;
    }
    // SetNotice can only show the badge, so it is hidden first; otherwise an entry set up again
    // would keep its old mark.
    HideBadge();
    const std::optional<int> id = ParseId(*_themeId);
    if (!id) {
        host::Debug::LogWarning("NoticeThemeTab: theme id is not a number: " + *_themeId);
        return;
    }
    SetNotice(*id);
}

void NoticeThemeTab::SetNotice(int id) {
    const NoticeManager* hub = Hub();
    if (!hub || hub->LstThemeIDUnlock.empty()) return;
    if (id == LatestUnlockTheme() && hub->IsNoticeTheme) ShowCount("N");
}

void NoticeThemeTab::HideNotice(int id) {
    NoticeManager* hub = Hub();
    if (!hub || hub->LstThemeIDUnlock.empty()) return;
    // Once the flag is off, further calls end here, so one unlock does not send the event
    // repeatedly.
    if (id != LatestUnlockTheme() || !hub->IsNoticeTheme) return;
    hub->IsNoticeTheme = false;
    hub->TriggerEvent(Notice::Theme_Unlock, 0);
}

void NoticeThemeTab::ChangeItemTheme(const std::string& themeId, int value) {
    if (!_themeId || *_themeId != themeId) return;
    if (value > 0)
        ShowCount(std::to_string(value));
    else
        HideBadge();
}

void NoticeThemeTab::ShowCount(const std::string& text) const {
    if (host::Text* number = _glyNum.Get()) number->SetText(text);
    if (host::GameObject* badge = _objNotice.Get()) badge->SetActive(true);
}

void NoticeThemeTab::HideBadge() const {
    if (host::GameObject* badge = _objNotice.Get()) badge->SetActive(false);
}

host::Text* NoticeThemeTab::Number() const { return _glyNum.Get(); }

}  // namespace velmo
