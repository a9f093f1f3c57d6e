/*
 * Lists the room themes and routes the taps on them to a reward claim, a reward preview or a visit
 * to the theme scene. The ids are read from the config once, and each list position maps to the id
 * at the same place in _lstAllThemeId. Taps consult the player database for the theme's current
 * status instead of trusting what the item shows. The claim callback and the visit coroutine
 * outlast the call that starts them, so they hold their objects by Ref.
 */
#include "game/Scripts/UI/MainMenu/UIThemeTab.h"

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/MainMenu/RoomEntryRoad.h"
#include "game/Scripts/UI/MainMenu/ThemeRewardClaim.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuThemeItem.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/LoopListView.h"

namespace velmo {

void UIThemeTab::SetScroll(host::LoopListView* scroll, std::string itemTemplate) {
    _themeScroll = scroll;
    _themeItemTemplate = std::move(itemTemplate);
}

void UIThemeTab::Show() {
    gameObject()->SetActive(true);
    Setup();
}

void UIThemeTab::Hide() { gameObject()->SetActive(false); }

// The first run reads the ids and initialises the list, which then asks for its items. Later runs
// only hand the count over again; the false argument goes with keeping the scroll position.
void UIThemeTab::Setup() {
    host::LoopListView* scroll = _themeScroll.Get();
    if (_needInit) {
        _needInit = false;
        SetupAllThemeRecord();
        if (scroll) {
            host::Ref<UIThemeTab> self(this);
            scroll->InitListView(static_cast<int>(_lstAllThemeId.size()),
                                 [self](host::LoopListView& list, int index) -> host::LoopListItem* {
                                     return self ? self->OnGetItemByIndex(list, index) : nullptr;
                                 });
        }
        return;
    }
    if (scroll) scroll->SetListItemCount(static_cast<int>(_lstAllThemeId.size()), false);
}

// The flag guards against a second call appending the same ids again, as this method is public and
// Setup calls it too.
void UIThemeTab::SetupAllThemeRecord() {
    if (_themeIdsFilled) return;
    _themeIdsFilled = true;
    for (const ConfigRoomThemeRecord& theme : ConfigManager::ConfigRoomTheme().Records())
        _lstAllThemeId.push_back(theme.Id);
    if (_lstAllThemeId.empty()) host::Debug::LogError("Can't load any room theme !!!");
}

void UIThemeTab::Refresh() {
    if (host::LoopListView* scroll = _themeScroll.Get()) scroll->RefreshAllShownItem();
}

host::LoopListItem* UIThemeTab::OnGetItemByIndex(host::LoopListView& list, int index) {
    if (index < 0 || index >= static_cast<int>(_lstAllThemeId.size())) return nullptr;
    host::LoopListItem* view = list.NewListViewItem(_themeItemTemplate);
    if (!view) return nullptr;
    auto* item = view->GetComponent<UIMainMenuThemeItem>();
    if (!item) {
        host::Debug::LogError("Can't get Room Type Item !!!");
        return view;
    }
    item->SetThemeTab(this);
    item->Setup(_lstAllThemeId[static_cast<std::size_t>(index)]);
    return view;
}

const UIMainMenuColor* UIThemeTab::GetMainColor(MainColorType type) const {
    return UIMainMenuColor::Find(_mainColors, type);
}

void UIThemeTab::OnItemThemeClick(UIMainMenuThemeItem* item) {
    if (!item || !PlayerDatabase::IsInstanceValid()) return;
    // The id is copied now because the item can be given another theme before the claim callback
    // runs.
    const int themeId = item->RoomThemeId;
    if (PlayerDatabase::Instance()->Room().GetStatusOfRoomTheme(themeId) == RoomThemeStatus::Completed) {
        host::Ref<UIMainMenuThemeItem> ref(item);
        // The callback captures no tab, only the item's Ref and the id, so the claim is recorded
        // even if the item has been destroyed by then.
        ThemeRewardClaim::OpenClaim(themeId, [ref, themeId] { ClaimBookkeeping(ref, themeId); });
        return;
    }
    ChangeSceneTheme(themeId);
}

void UIThemeTab::ClaimBookkeeping(host::Ref<UIMainMenuThemeItem> item, int themeId) {
    ThemeRewardClaim::Record(themeId);
    // The list may have given the entry to another theme while the popup showed.
    if (UIMainMenuThemeItem* shown = item.Get(); shown && shown->RoomThemeId == themeId) shown->Setup(themeId);
}

// A completed theme goes through OnItemThemeClick, so both taps share one claim road. Every other
// status, including a reward already taken, opens the preview.
void UIThemeTab::OnItemRewardClick(UIMainMenuThemeItem* item) {
    if (!item || !PlayerDatabase::IsInstanceValid()) return;
    const int themeId = item->RoomThemeId;
    if (PlayerDatabase::Instance()->Room().GetStatusOfRoomTheme(themeId) == RoomThemeStatus::Completed) {
        OnItemThemeClick(item);
        return;
    }
    ThemeRewardClaim::OpenPreview(themeId);
}

void UIThemeTab::ChangeSceneTheme(int themeId) {
    if (visiting_) return;
    Visit(host::Ref<UIThemeTab>(this), themeId);
}

// Static and holding a Ref because the tab may be destroyed during the wait. The flag drops only
// when the scene did not change; after a successful change it stays up so that no second visit
// starts.
host::Task<> UIThemeTab::Visit(host::Ref<UIThemeTab> self, int themeId) {
    self->visiting_ = true;
    const bool changed = co_await RoomEntryRoad::VisitTheme(themeId);
    if (self && !changed) self->visiting_ = false;
}

}  // namespace velmo
