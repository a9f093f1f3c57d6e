/*
 * Reads the popup's input fields and applies them to the player data or to the running puzzle.
 * Grants are not written here: the text is parsed into an item list and handed to the reward
 * popup. Room, level and tutorial changes go straight to the controllers of the player database,
 * which is fetched anew on each click. Handlers check their input first and return early, so empty
 * required text stops before any data is touched.
 */
#include "game/Scripts/Cheat/UICheatDlg.h"

#include <charconv>
#include <memory>
#include <string>
#include <string_view>

#include "game/Scripts/Cheat/CheatSetting.h"
#include "game/Scripts/Common/ItemType.h"
#include "game/Scripts/Common/QLXItemUtils.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Controllers/PlayerFindout.h"
#include "game/Scripts/Network/Controllers/PlayerRoom.h"
#include "game/Scripts/Network/Controllers/PlayerTutorial.h"
#include "game/Scripts/Network/Controllers/PlayerWonder.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/ui/scroll/Dropdown.h"
#include "host/ui/scroll/InputField.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

namespace {

constexpr const char* kSource = "Cheat";

// A field that is unset or destroyed reads as empty text, so the handlers need only one check for
// both cases.
std::string TextOf(const host::Ref<host::InputField>& field) {
    const host::InputField* f = field.Get();
    return f ? f->text() : std::string();
}

// The whole text as a whole number; none for anything else (a sign, spaces or trailing text included).
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // Text such as "12a" stops short of the end, and a number too large for int sets the error;
    // both give none.
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

std::string_view TypeName(ItemType type) {
    for (const auto& entry : ConfigEnumNames(ItemType{}))
        if (entry.value == type) return entry.name;
    return "None";
}

// Does the logging for a missing database, so callers only have to return on null.
PlayerDatabase* Database() {
    PlayerDatabase* db = PlayerDatabase::Instance();
    if (!db) host::Debug::LogError("Cheat: no player data.");
    return db;
}

void ShowClaim(QLXItemList items, std::string title, std::string description) {
    auto param = std::make_shared<UIRewardDlg::Param>();
    param->Type = UIRewardDlg::ViewType::Claim;
    param->ListItems = std::move(items);
    param->Title = std::move(title);
    param->Description = std::move(description);
    param->AnalyticSource = kSource;
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Reward), param);
}

// Null rows mean the config lists no rooms for the id, and nothing is completed.
void CompleteRooms(PlayerRoom& rooms, const ConfigRoom::Rows* rows, int time) {
    if (!rows) return;
    for (const ConfigRoomRecord* room : *rows) rooms.CompleteRoom(room->Id, time, false, true);
}

}  // namespace

void UICheatDlg::OnAddResourceClick() {
    const std::string text = TextOf(w_._ipfResources);
    if (text.empty()) {
        host::Debug::LogError("Need fill rewards.");
        return;
    }
    // Text that cannot be parsed becomes an empty list, and the reward popup is still requested.
    ShowClaim(QLXItemUtils::ParseStringToListItem(text).value_or(QLXItemList{}), "Cheat", "Cheat");
}

void UICheatDlg::OnAddCurrencies() {
    const std::string text = TextOf(w_._ipfResources);
    if (text.empty()) {
        host::Debug::LogError("Need fill rewards.");
        return;
    }
    // Indexed by the dropdown's value, so the order must match the options added in CheatTools.
    // The id and the typed amount form one item: choice 1 with "500" gives "2_500;".
    static constexpr const char* kIds[] = {"1_", "2_", "3_", "5_"};  // coins, gems, energy, wood
    const host::Dropdown* dropdown = w_._ddCurrenciesType.Get();
    // Without a dropdown the choice falls back to 0, coins.
    const int choice = dropdown ? dropdown->value() : 0;
    QLXItemList items;
    // A value outside the table leaves the list empty instead of reading past its end.
    if (choice >= 0 && choice < 4)
        items = QLXItemUtils::ParseStringToListItem(std::string(kIds[choice]) + text + ";").value_or(QLXItemList{});
    ShowClaim(std::move(items), "", "cheat currencies");
}

void UICheatDlg::OnCompleteRoomClick() {
    const std::string ids = TextOf(w_._ipfRoomIds);
    if (ids.empty()) {
        host::Debug::LogError("Need fill room id.");
        return;
    }
    PlayerDatabase* db = Database();
    if (!db) return;
    const std::optional<int> field = WholeNumber(TextOf(w_._ipfCompleteRoomTime));
    // The time is optional: an empty field, other text, zero or a negative number all become 1
    // second.
    const int time = field && *field > 0 ? *field : 1;
    // Each id is sorted by its own kind, so one field can mix rooms, types, themes and wonders.
    for (int id : tarn::utils::OxUtils::ParseStringToListInt(ids, ';')) CompleteById(*db, id, time);
}

// Derives the kind from the id itself and completes what it stands for: one room, every room the
// config lists under a type or theme, or a wonder. Other kinds change nothing and are logged with
// their type name, which helps to spot a mistyped id.
void UICheatDlg::CompleteById(PlayerDatabase& db, int id, int time) {
    const ItemType type = QLXItemUtils::GetItemType(std::to_string(id));
    switch (type) {
        case ItemType::Room:
            db.Room().CompleteRoom(id, time, false, true);
            host::Debug::LogError("Complete room " + std::to_string(id));
            return;
        case ItemType::RoomType:
            CompleteRooms(db.Room(), ConfigManager::ConfigRoom().GetListByTypeId(id), time);
            host::Debug::LogError("Complete rooms in type " + std::to_string(id));
            return;
        case ItemType::RoomTheme:
            CompleteRooms(db.Room(), ConfigManager::ConfigRoom().GetListByThemeId(id), time);
            host::Debug::LogError("Complete rooms in theme " + std::to_string(id));
            return;
        case ItemType::Wonder:
            db.Wonder().CompleteWonder(id, time);
            host::Debug::LogError("Complete wonder " + std::to_string(id));
            return;
        default:
            host::Debug::LogError("need check id " + std::to_string(id) + ", type: " + std::string(TypeName(type)));
    }
}

// Finishes the puzzle in the open scene, then hides the popups on top of it. Find-out mode has its
// own shortcut; otherwise the silhouettes are filled one at a time through the game itself.
void UICheatDlg::OnCompleteRoomClick2() {
    FillShadowGame* game = host::GameObject::FindObjectOfType<FillShadowGame>();
    if (!game) {
        tarn::ui::UIManager::ShowAlertMessage("Need in Play mode", tarn::ui::AlertType::Normal);
        return;
    }
    if (game->IsFindoutMode()) {
        game->CheatFindout();
    } else {
        // Bounded by the silhouettes at the start: a fill that left the list as it was, or a wonder
        // group refilled on the way, must not start a second round.
        const size_t shadows = game->ListDecoShadows().size();
        // Takes index 0 each time, since the list is expected to shrink as silhouettes are filled.
        // With 5 at the start there are at most 5 calls, and the play state and the list are
        // checked again before each, because a fill can end the game.
        for (size_t i = 0; i < shadows && game->IsPlaying() && !game->ListDecoShadows().empty(); ++i)
            game->FillDecoShadowAt(0);
    }
    tarn::ui::UIPopup* top = tarn::ui::UIManager::GetTopVisiblePopup();
    if (!top) return;
    // Hides up to two popups, the top one and then the one found beneath it. The comparison with
    // top prevents a second Hide on the same popup if it is still reported as visible.
    top->Hide(false);
    tarn::ui::UIPopup* next = tarn::ui::UIManager::GetTopVisiblePopup();
    if (next && next != top) next->Hide(false);
}

void UICheatDlg::OnFillRoomTypeClick() {
    host::InputField* field = w_._ipfRoomIds.Get();
    if (!field) return;
    std::string ids;
    // Every id is followed by the separator, so types 7 and 8 would give "7;8;", the form
    // OnCompleteRoomClick splits. The result replaces what was typed, and nothing is completed
    // until that button is pressed.
    for (const auto& type : ConfigManager::ConfigRoomType().Records()) ids += std::to_string(type.Id) + ";";
    field->SetText(std::move(ids));
}

void UICheatDlg::OnSetLevelClick() {
    const std::string text = TextOf(w_._ipfLevel);
    if (text.empty()) {
        host::Debug::LogError("Need fill level.");
        return;
    }
    const std::optional<int> level = WholeNumber(text);
    if (!level) return;
    PlayerDatabase* db = Database();
    if (!db) return;
    // The controller decides whether the level is allowed; a false result is reported as above the
    // limit.
    if (!db->Findout().SetLevel(*level)) host::Debug::LogError("Level higher than limit.");
}

void UICheatDlg::OnTestOverlayClick() {
    // Only flips the flag; the overlay picks it up in its own Update.
    CheatSetting::IsTestMode = !CheatSetting::IsTestMode;
}

void UICheatDlg::OnResetFindoutClick() {
    PlayerDatabase* db = Database();
    if (!db) return;
    db->Findout().SetLevel(1);
    db->Tutorial().RestartFindoutTutData();
    // Reads the state back after the restart, so a tutorial that still counts as finished is
    // reported.
    if (db->Tutorial().IsFindoutTutorialFinished())
        host::Debug::LogError("Warning - Tutorial for Findout has not been restarted.");
}

}  // namespace velmo
