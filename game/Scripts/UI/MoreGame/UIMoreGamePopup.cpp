/*
 * Builds the more-games popup and feeds its scrolling list. The builder copies the promoted games
 * out of the game's links into the popup's records. OnInit then tells the list how many there are,
 * and the list asks back by index for an entry, which is set up from the record of that index. The
 * records therefore have to be in place before OnInit runs.
 */
#include "game/Scripts/UI/MoreGame/UIMoreGamePopup.h"

#include "game/Scripts/Common/GameLinks.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/MoreGame/UIMoreGameItem.h"
#include "game/Scripts/UI/Room/UIItem.h"
#include "host/core/Debug.h"
#include "host/core/Templates.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/LoopListView.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace velmo {

void UIMoreGamePopup::OnInit() {
    UIPopup::OnInit();
    host::LoopListView* scroll = _scroll.Get();
    if (!scroll) return;
    const host::Ref<UIMoreGamePopup> self(this);
    // The count is taken once, here; a record added later is not counted by this call.
    scroll->InitListView(static_cast<int>(_lstGameRecord.size()),
                         [self](host::LoopListView& list, int index) -> host::LoopListItem* {
                             return self ? self->OnGetItemByIndex(list, index) : nullptr;
                         });
}

host::LoopListItem* UIMoreGamePopup::OnGetItemByIndex(host::LoopListView& list, int index) {
    if (index < 0 || index >= static_cast<int>(_lstGameRecord.size())) return nullptr;
    host::LoopListItem* view = list.NewListViewItem(kItemTemplate);
    if (!view) return nullptr;
    // An entry template without its component still comes back as a row, not set up, with the
    // error logged.
    if (auto* entry = view->GetComponent<UIMoreGameItem>())
        entry->Setup(_lstGameRecord[static_cast<std::size_t>(index)], this);
    else
        host::Debug::LogError("Can't get More Game Item !!!");
    return view;
}

host::GameObject* UIMoreGamePopup::BuildTemplate() {
    using L = SceneLook;
    L::PopupParts parts = L::Popup(
        "MoreGame", {470, 640}, LingoLocalizationManager::GetString("txtCredit", LocalizationCategory::SettingPopup));
    host::Transform* panel = parts.panel->transform();
    auto* popup = parts.root->AddComponent<UIMoreGamePopup>();
    const host::Ref<UIMoreGamePopup> self(popup);
    parts.close->onClick().Subscribe([self] {
        if (self) self->OnCloseClick();
    });
    host::Text* hint = L::Label("Hint", panel, 22, L::kTextSecondary);
    L::Place(hint->gameObject(), {0.5f, 1}, {0, -108}, {400, 36});
    hint->SetText(LingoLocalizationManager::GetString("txtMoreGamesHint", LocalizationCategory::SettingPopup));

    host::LoopListView* list = L::VerticalList("MoreGameScroll", panel, 16);
    host::RectTransform* rect = list->gameObject()->GetComponent<host::RectTransform>();
    // Margins of 35 on both sides leave 470 - 70 = 400, the width of an entry.
    rect->SetOffsetMin({35, 32});
    rect->SetOffsetMax({-35, -140});
    popup->SetScroll(list);

    // Banners are looked up once, from the skin in use while the popup is built.
    tarn::ui::UISkin& skin = tarn::ui::UISkin::Current();
    for (const GameLinks::PromotedGame& game : GameLinks::Load().MoreGames)
        popup->_lstGameRecord.push_back({game.GameName, game.PackageName, game.AppStoreId, skin.Sprite(game.Banner)});
    return parts.root;
}

void UIMoreGamePopup::RegisterTemplates(host::Templates& templates) {
    // Entries put a UIItem inside themselves, so its template has to be there too; it may have
    // been registered already, hence the test.
    if (!templates.Has(UIItem::kTemplateName)) templates.Register(UIItem::kTemplateName, UIItem::BuildTemplate);
    templates.Register(kItemTemplate, UIMoreGameItem::BuildTemplate);
    templates.Register(kTemplateName, BuildTemplate);
}

}  // namespace velmo
