#pragma once
// UICheatDlg: the developer popup "Cheat". It changes player data directly: grants through the reward
// popup's Claim view, completes rooms, room types, themes and wonders by id, finishes the room being
// played, and sets or resets the find-out level. Every outcome is one error-level log line, so it shows
// with the UI manager's log filter.
//
//   tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Cheat));
//
// Without player data each button logs "Cheat: no player data." and changes nothing.

#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace host {
class Dropdown;
class InputField;
}  // namespace host

namespace velmo {

class PlayerDatabase;

class UICheatDlg : public tarn::ui::UIPopup {
public:
    // Scene data; the dropdown reads 0 coins, 1 gems, 2 energy, 3 wood.
    struct Widgets {
        host::Ref<host::InputField> _ipfResources;       // item-list text, or an amount of a currency
        host::Ref<host::InputField> _ipfRoomIds;         // ids separated by ";"
        host::Ref<host::InputField> _ipfCompleteRoomTime;  // seconds
        host::Ref<host::InputField> _ipfLevel;           // a find-out level
        host::Ref<host::Dropdown> _ddCurrenciesType;
    };

    void Bind(const Widgets& widgets) { w_ = widgets; }
    const Widgets& Bound() const { return w_; }

    void OnAddResourceClick();
    void OnAddCurrencies();
    void OnCompleteRoomClick();
    void OnCompleteRoomClick2();
    void OnFillRoomTypeClick();
    void OnSetLevelClick();
    void OnResetFindoutClick();
    // Switches the test overlay (CheatSetting::IsTestMode) on or off.
    void OnTestOverlayClick();

private:
    // The room completions of one id of the room-id field.
    static void CompleteById(PlayerDatabase& db, int id, int time);

    Widgets w_;
};

}  // namespace velmo
