/*
 * Registers the cheat popup and its dropdown row as templates, then hooks the scene manager so
 * that each loaded menu or room gets its hidden tap target. The tap target's CheatSetting opens
 * the popup by name, the popup database maps that name to the template, and the template builder
 * wires every button to a UICheatDlg handler. Button handlers hold checked references instead of
 * raw pointers, so a click on a destroyed component does nothing. The layout helpers at the top
 * are shared by the popup's rows.
 */
#include "game/Scripts/Cheat/CheatTools.h"

#include <string>
#include <string_view>

#include "game/Scripts/Cheat/CheatSetting.h"
#include "game/Scripts/Cheat/CheatTestOverlay.h"
#include "game/Scripts/Cheat/FillShadowGameCheat.h"
#include "game/Scripts/Cheat/UICheatDlg.h"
#include "game/Scripts/GamePlay/SceneController/Menu/MenuSceneBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomSceneBuilder.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "host/core/Templates.h"
#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/Dropdown.h"
#include "host/ui/scroll/InputField.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"

namespace velmo {

namespace {

using L = SceneLook;

// Used both to register the row template and to name it in the dropdown, so the two must stay
// equal.
constexpr const char* kDropdownItem = "CheatDropdownItem";
constexpr float kRowHeight = 52;

// Stretches the text over its box and then pulls the left and right edges in by 12. The insets
// come after the stretch because they adjust the rectangle it sets up.
host::Text* FieldText(std::string_view name, host::Transform* box, host::Color color) {
    host::Text* text = L::Label(name, box, 20, color);
    host::RectTransform* rect = L::Stretch(text->gameObject());
    rect->SetOffsetMin({12, 0});
    rect->SetOffsetMax({-12, 0});
    text->SetAlignment(host::TextAnchor::MiddleLeft);
    return text;
}

// Positions are measured from the top centre of the panel with y up, so rows further down have a
// more negative y.
host::InputField* Field(host::Transform* panel, std::string_view name, std::string_view hint, host::Vector2 at,
                        float width) {
    host::InputField* field = L::Field(name, panel, hint);
    L::Place(field->gameObject(), {0.5f, 1}, at, {width, kRowHeight});
    return field;
}

host::GameObject* BuildDropdownItem() {
    host::Image* item = host::DefaultControls::CreateImage(kDropdownItem, nullptr);
    item->SetColor({1, 1, 1, 1});
    tarn::ui::UISkin::Shape(*item, "panel");
    item->gameObject()->AddComponent<host::Button>()->SetTargetGraphic(item);
    FieldText("Label", item->transform(), L::kTextPrimary);
    return item->gameObject();
}

// Builds the currency picker with its box as both background and click graphic. The handler reads
// only the selected index.
host::Dropdown* CurrencyDropdown(host::Transform* panel, host::Vector2 at, float width) {
    host::Image* box = host::DefaultControls::CreateImage("CurrenciesType", panel);
    L::Place(box->gameObject(), {0.5f, 1}, at, {width, kRowHeight});
    box->SetColor({1, 1, 1, 1});
    tarn::ui::UISkin::Shape(*box, "panel");
    auto* dropdown = box->gameObject()->AddComponent<host::Dropdown>();
    dropdown->SetTargetGraphic(box);
    dropdown->SetCaptionText(FieldText("Caption", box->transform(), L::kTextPrimary));
    dropdown->SetItemTemplate(kDropdownItem);
    dropdown->SetItemHeight(kRowHeight);
    // The order is a contract with the id table in UICheatDlg::OnAddCurrencies: index 3, "Wood",
    // picks the fourth prefix there, "5_". Add or move an option in both places.
    dropdown->AddOptions({"Coins", "Gems", "Energy", "Wood"});
    return dropdown;
}

// Takes the handler as a member pointer, so one helper serves every button of the popup. The
// reference and the pointer are copied into the click closure, which outlives this call.
void AddButton(host::Transform* panel, std::string_view name, std::string_view text, L::Role role,
               host::Vector2 at, float width, const host::Ref<UICheatDlg>& self, void (UICheatDlg::*handler)()) {
    host::Button* button = L::Button(name, text, panel, role, 20);
    L::Place(button->gameObject(), {0.5f, 1}, at, {width, kRowHeight});
    button->onClick().Subscribe([self, handler] {
        if (UICheatDlg* dlg = self.Get()) (dlg->*handler)();
    });
}

}  // namespace

// Meant to run once per started game: each call appends another database entry and builds another
// overlay. The scene hook acts on later scene changes only, so install it before the first scene
// whose tap target is wanted.
void CheatTools::Install(host::Templates& templates, tarn::ui::UIPopupManager& popups, VelmoSceneManager& scenes) {
    templates.Register(kPopupTemplate, BuildPopupTemplate);
    templates.Register(kDropdownItem, BuildDropdownItem);
    popups.database.database.push_back({tarn::ui::ToString(tarn::ui::UIPopupName::Cheat), kPopupTemplate});
    // Kept with the process, like the scene manager, so it is there in every scene.
    CheatTestOverlay::Build(scenes.transform());
    scenes.OnChangeSceneEvent.Subscribe(&scenes, [](const std::string& scene, LoadState state) {
        // Waits for Finished because the canvases and the puzzle are looked up in the loaded
        // scene.
        if (state != LoadState::Finished) return;
        // The menu's money bar fills its top band: the strip between the bar and the views' tab rows is
        // the one place no control takes taps in any view.
        if (scene == MenuSceneBuilder::kSceneName) AddTapTarget("Menu Canvas", {60, -84}, {120, 28});
        if (scene != RoomSceneBuilder::kSceneName) return;
        // Between the room's back button and its counter.
        AddTapTarget("Room Canvas", {146, -43}, {88, 64});
        // A room without a puzzle object gets the tap target but no holder.
        if (auto* game = host::GameObject::FindObjectOfType<FillShadowGame>())
            game->gameObject()->AddComponent<FillShadowGameCheat>()->_gameController = host::Ref<FillShadowGame>(game);
    });
}

void CheatTools::AddTapTarget(const char* canvasName, host::Vector2 centre, host::Vector2 size) {
    host::GameObject* canvas = host::GameObject::Find(canvasName);
    // Leaves an existing target in place, so a repeated call for the same canvas does not stack
    // two buttons and split the taps between two counters.
    if (!canvas || canvas->transform()->Find(kTapTargetName)) return;
    // Seen by taps only: a clear image, from the top left corner of the canvas.
    host::Image* target = host::DefaultControls::CreateImage(kTapTargetName, canvas->transform());
    // Anchored at the top left corner. The menu's centre {60, -84} with size {120, 28} covers x 0
    // to 120 and y -70 to -98; the room's {146, -43} with {88, 64} covers x 102 to 190 and y -11
    // to -75.
    L::Place(target->gameObject(), {0, 1}, centre, size);
    target->SetColor({1, 1, 1, 0});
    auto* cheat = target->gameObject()->AddComponent<CheatSetting>();
    auto* button = target->gameObject()->AddComponent<host::Button>();
    button->SetTargetGraphic(target);
    button->onClick().Subscribe([self = host::Ref<CheatSetting>(cheat)] {
        if (CheatSetting* c = self.Get()) c->OnToggleTestModeClick();
    });
}

// Builds the popup from the top down: the frame and close button, then the reward, room and
// find-out groups. Input widgets are collected in w for the handlers to read, while buttons are
// only wired and not stored.
host::GameObject* CheatTools::BuildPopupTemplate() {
    L::PopupParts parts = L::Popup(kPopupTemplate, {500, 680}, "Cheat");
    host::Transform* panel = parts.panel->transform();
    auto* popup = parts.root->AddComponent<UICheatDlg>();
    const host::Ref<UICheatDlg> self(popup);
    parts.close->onClick().Subscribe([self] {
        if (UICheatDlg* dlg = self.Get()) dlg->OnCloseClick();
    });

    UICheatDlg::Widgets w;
    // Half-width controls line up with the wide ones: 214 wide at -113 spans -220 to -6, and at
    // 113 spans 6 to 220. That leaves a gap of 12 in the middle and the same outer edges as a 440
    // wide row.
    constexpr float kWide = 440, kHalf = 214, kLeft = -113, kRight = 113;
    // Rows within a group are 62 apart, which is the height of 52 plus a gap of 10. A new group
    // starts 82 below the last row, as from -234 to -316.
    w._ipfResources = Field(panel, "Resources", "Rewards: 1_100;2_5", {0, -110}, kWide);
    w._ddCurrenciesType = CurrencyDropdown(panel, {kLeft, -172}, kHalf);
    AddButton(panel, "BtnAddCurrencies", "Add currency", L::Role::Primary, {kRight, -172}, kHalf, self,
              &UICheatDlg::OnAddCurrencies);
    AddButton(panel, "BtnAddResources", "Add rewards", L::Role::Primary, {0, -234}, kWide, self,
              &UICheatDlg::OnAddResourceClick);
    w._ipfRoomIds = Field(panel, "RoomIds", "Room, type, theme or wonder ids; ...", {0, -316}, kWide);
    w._ipfCompleteRoomTime = Field(panel, "CompleteRoomTime", "Time (s)", {kLeft, -378}, kHalf);
    AddButton(panel, "BtnFillRoomTypes", "All room types", L::Role::Secondary, {kRight, -378}, kHalf, self,
              &UICheatDlg::OnFillRoomTypeClick);
    AddButton(panel, "BtnCompleteRooms", "Complete ids", L::Role::Primary, {kLeft, -440}, kHalf, self,
              &UICheatDlg::OnCompleteRoomClick);
    AddButton(panel, "BtnCompleteCurrent", "Complete this room", L::Role::Warning, {kRight, -440}, kHalf, self,
              &UICheatDlg::OnCompleteRoomClick2);
    w._ipfLevel = Field(panel, "Level", "Find-out level", {kLeft, -522}, kHalf);
    AddButton(panel, "BtnSetLevel", "Set level", L::Role::Primary, {kRight, -522}, kHalf, self,
              &UICheatDlg::OnSetLevelClick);
    AddButton(panel, "BtnResetFindout", "Reset find-out", L::Role::Warning, {kLeft, -584}, kHalf, self,
              &UICheatDlg::OnResetFindoutClick);
    AddButton(panel, "BtnTestOverlay", "Test overlay", L::Role::Secondary, {kRight, -584}, kHalf, self,
              &UICheatDlg::OnTestOverlayClick);
    // Bind copies the struct, so it must come after every field of w is set; a widget assigned
    // later would not reach the popup.
    popup->Bind(w);
    return parts.root;
}

}  // namespace velmo
