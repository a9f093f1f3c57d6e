/*
 * Builds and runs the popup that lists a theme's rooms as rows of cards. OnInit gives the list its
 * row callback, and OnShowing loads the theme's records and sets the row count. The list then
 * calls OnGetItemByIndex, which hands the popup to the row as its controller, and the cards fetch
 * their records from it by index. The records must therefore be in place before the list is
 * refreshed.
 */
#include "game/Scripts/UI/Room/UIThemePreviewPopup.h"

#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/Room/UIRoomPreviewImage.h"
#include "game/Scripts/UI/Room/UIRoomPreviewItem.h"
#include "game/Scripts/UI/Room/UIThemePreviewItem.h"
#include "game/Scripts/UI/Room/UIThemePreviewRowItem.h"
#include "host/core/Debug.h"
#include "host/core/Templates.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectMask2D.h"
#include "host/ui/RectTransform.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/ScrollRect.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"

namespace velmo {

namespace {

using L = SceneLook;

constexpr float kPanelWidth = 480;
constexpr float kPanelHeight = 720;
// Two cards and the gap of 16 between them take 416 of the row's width of 432, which is the
// panel's 480 less 48.
constexpr float kCardWidth = 200;
constexpr float kCardHeight = 196;

// A room card: its picture over its name, outlined in the state's colour.
UIThemePreviewItem* BuildCard(host::Transform* row, float x) {
    const L::CardFrame frame = L::Card("Card", row);
    host::Image* outline = frame.outline;
    host::Image* bg = frame.background;
    L::Place(outline->gameObject(), {0.5f, 0.5f}, {x, 0}, {kCardWidth, kCardHeight});
    UIRoomPreviewImage* pictureView = UIRoomPreviewImage::Create("Picture", bg->transform());
    L::Place(pictureView->gameObject(), {0.5f, 1}, {0, -70}, {kCardWidth - 20, 124});
    host::Text* name = L::Label("RoomName", bg->transform(), 20, L::kTextPrimary);
    L::Place(name->gameObject(), {0.5f, 0}, {0, 30}, {kCardWidth - 24, 40});
    name->SetResizeTextForBestFit(true);  // long names shrink; none grows past the caption's size
    name->SetResizeTextMinSize(16);
    name->SetResizeTextMaxSize(20);

    // Two components share the card's object: this one holds the look for the locked and completed
    // states, while UIThemePreviewItem below takes the tap and passes the room on to it.
    auto* card = outline->gameObject()->AddComponent<UIRoomPreviewItem>();
    card->SetWidgets({pictureView, name, nullptr, bg, outline});
    card->nameColorLocked = L::kTextSecondary;
    card->nameColorCompleted = L::kTextPrimary;
    card->outlineColorLocked = L::kBorder;
    card->outlineColorCompleted = L::kPrimary;
    auto* button = outline->gameObject()->AddComponent<host::Button>();
    button->SetTargetGraphic(outline);
    tarn::ui::UISkin::PressFeedback(*button);
    auto* item = outline->gameObject()->AddComponent<UIThemePreviewItem>();
    item->SetRoomPreviewItem(card);
    // The handler is subscribed while the template is built and tests its Ref, so a click on a
    // card that is gone does nothing.
    const host::Ref<UIThemePreviewItem> self(item);
    button->onClick().Subscribe([self] {
        if (self) self->OnItemClick();
    });
    return item;
}

host::GameObject* BuildRow() {
    host::GameObject* root = host::DefaultControls::CreateUIObject(UIThemePreviewPopup::kRowTemplateName);
    root->GetComponent<host::RectTransform>()->SetSizeDelta({kPanelWidth - 48, kCardHeight});
    auto* row = root->AddComponent<UIThemePreviewRowItem>();
    // The card centres lie at -108 and 108, half a card plus 8 from the middle, which leaves the
    // gap of 16.
    row->SetItems({BuildCard(root->transform(), -(kCardWidth / 2 + 8)), BuildCard(root->transform(), kCardWidth / 2 + 8)});
    return root;
}

}  // namespace

void UIThemePreviewPopup::Register(host::Templates& templates, tarn::ui::UIPopupManager& popups) {
    if (!templates.Has(kTemplateName)) templates.Register(kTemplateName, BuildTemplate);
    // OnGetItemByIndex requests rows under this name, so the popup's own template is not enough.
    if (!templates.Has(kRowTemplateName)) templates.Register(kRowTemplateName, BuildRow);
    if (!popups.database.Find(kPopupName)) popups.database.database.push_back({kPopupName, kTemplateName});
}

host::GameObject* UIThemePreviewPopup::BuildTemplate() {
    const L::PopupFrame frame = L::Popup(kPopupName, {kPanelWidth, kPanelHeight});
    host::Text* name = L::Label("ThemeName", frame.panel, 32, L::kTitle);
    L::Place(name->gameObject(), {0.5f, 1}, {0, -48}, {kPanelWidth - 160, 56});
    name->SetResizeTextForBestFit(true);
    name->SetResizeTextMaxSize(32);

    host::LoopListView* rows = L::ScrollList("Rooms", frame.panel, false, {24, 24}, {24, 96}, 16);

    host::Button* close = L::Button("Close", "", frame.panel, L::Role::Warning, 20);
    L::Place(close->gameObject(), {1, 1}, {-44, -44}, {56, 56});
    host::Image* cross = L::Icon("Icon", close->transform(), "icon_close");
    L::Place(cross->gameObject(), {0.5f, 0.5f}, {0, 0}, {32, 32});

    auto* popup = frame.root->AddComponent<UIThemePreviewPopup>();
    popup->SetWidgets(name, rows);
    const host::Ref<UIThemePreviewPopup> self(popup);
    close->onClick().Subscribe([self] {
        if (self) self->OnCloseClick();
    });
    return frame.root;
}

void UIThemePreviewPopup::SetWidgets(host::Text* themeName, host::LoopListView* rows) {
    _glyThemeName = themeName;
    _scrollRooms = rows;
}

// Rounds up so that a part-filled last row counts: 5 rooms at 2 per row give 2 full rows and a
// remainder, so 3. A row size of 0 or less gives 0 rows instead of a division by zero.
int UIThemePreviewPopup::totalRow() const {
    if (_rowItemCount <= 0) return 0;
    const int count = static_cast<int>(_lstRoomRecords.size());
    return count / _rowItemCount + (count % _rowItemCount ? 1 : 0);
}

// An index out of range is normal here. With 5 rooms in rows of 2, the last row has a spare card;
// index 5 gives null, and UIThemePreviewItem::Setup hides that card.
const ConfigRoomRecord* UIThemePreviewPopup::GetRecordByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_lstRoomRecords.size())) return nullptr;
    return _lstRoomRecords[static_cast<std::size_t>(index)];
}

void UIThemePreviewPopup::OnInit() {
    UIPopup::OnInit();
    if (host::LoopListView* rows = _scrollRooms.Get()) {
        const host::Ref<UIThemePreviewPopup> self(this);
        // Starts with 0 rows because the theme is not known until OnShowing, which sets the real
        // count.
        rows->InitListView(0, [self](host::LoopListView& list, int row) -> host::LoopListItem* {
            return self ? self->OnGetItemByIndex(list, row) : nullptr;
        });
    }
}

void UIThemePreviewPopup::OnShowing() {
    UIPopup::OnShowing();
    // A successful start leaves the flag set, so it must be cleared here or the cards would ignore
    // taps when the popup is shown again.
    startingRoom_ = false;
    // Shown without a parameter, the popup keeps the one from its last showing and so opens the
    // same theme; the error below appears only when there has never been one.
    if (auto param = ParameterAs<Param>()) _param = std::move(param);
    if (!_param) {
        host::Debug::LogError("Parameter null !!!");
        return;
    }
    const int themeId = _param->RoomThemeId;
    if (host::Text* name = _glyThemeName.Get())
        name->SetText(LingoLocalizationManager::GetString(std::to_string(themeId), LocalizationCategory::ConfigRoomThemeName));
    const ConfigRoom::Rows* rows = ConfigManager::ConfigRoom().GetListByThemeId(themeId);
    // Copies the pointers only; the records themselves still belong to the room config.
    _lstRoomRecords = rows ? *rows : std::vector<const ConfigRoomRecord*>();
    if (_lstRoomRecords.empty()) {
        // A theme without rooms closes the popup at once and shows a message instead, leaving the
        // list untouched.
        Hide(false);
        tarn::ui::UIManager::ShowAlertMessage(LingoLocalizationManager::GetString("txtComingSoon", LocalizationCategory::NONE),
                                              tarn::ui::AlertType::Normal);
        return;
    }
    if (host::LoopListView* list = _scrollRooms.Get()) {
        list->SetListItemCount(totalRow());
        // The count alone does not tell themes apart: at 2 cards per row, 3 rooms and 4 rooms both
        // need 2 rows. Rows already on show are therefore filled again with the new records.
        list->RefreshAllShownItem();
    }
}

host::LoopListItem* UIThemePreviewPopup::OnGetItemByIndex(host::LoopListView& list, int rowIndex) {
    if (rowIndex < 0 || rowIndex >= totalRow()) return nullptr;
    host::LoopListItem* view = list.NewListViewItem(kRowTemplateName);
    if (!view) return nullptr;
    if (auto* row = view->GetComponent<UIThemePreviewRowItem>()) {
        // Must come before Setup, because the cards reach the popup through the row's controller;
        // without it they would find no record and hide.
        row->SetController(this);
        row->Setup(rowIndex, _rowItemCount);
    } else {
        // The row is still returned after this error, so the list keeps an item for the index
        // although no cards are filled.
        host::Debug::LogError("Can't get Room Type Item !!!");
    }
    return view;
}

}  // namespace velmo
