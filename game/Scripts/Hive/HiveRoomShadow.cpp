/*
 * Ties one place of the home grid to what a tap on it opens. SetSceneData and SetBadges hand in
 * the collaborators, and Setup stores the place's info and moves the object there. OnTapEvent
 * reads that info later, so a tap before a Setup with info logs an error and does nothing more.
 * The collaborators are kept as Ref handles and looked up at the moment of use.
 */
#include "game/Scripts/Hive/HiveRoomShadow.h"

#include <memory>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Hive/HiveManager.h"
#include "game/Scripts/Hive/UI/UIHiveEditView.h"
#include "game/Scripts/Hive/UI/UIHiveUnlockRoomPopup.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "host/core/Debug.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"

namespace velmo {

void HiveRoomShadow::SetSceneData(HiveManager* manager, tarn::ui::UIViewManager* views, BottomMenuUI* bottomMenu) {
    _hiveManager = manager;
    _uiViewManager = views;
    _bottomMenuUI = bottomMenu;
}

void HiveRoomShadow::SetBadges(host::GameObject* buyable, host::GameObject* notEnoughPrice) {
    objPlusBuyable_ = buyable;
    objPlusNotEnoughPrice_ = notEnoughPrice;
}

// Empty info returns before anything changes, so an earlier info, position and active state stay
// as they were.
void HiveRoomShadow::Setup(std::optional<HiveShadowInfo> info) {
    if (!info) return;
    gameObject()->SetActive(true);
    // Copied out first, because info is moved from on the next line.
    const host::Vector2 at = info->IsoPos;
    _info = std::move(info);
    SetPosition({at.x, at.y, 0});
}

void HiveRoomShadow::ShowBuyable(bool buyable) {
    if (host::GameObject* badge = objPlusBuyable_.Get()) badge->SetActive(buyable);
    if (host::GameObject* badge = objPlusNotEnoughPrice_.Get()) badge->SetActive(!buyable);
}

// Without a player database the home counts as closed, so a tap then ends at the unlock message.
bool HiveRoomShadow::IsOpenHive() {
    const PlayerDatabase* db = PlayerDatabase::Instance();
    return db && db->Room().IsCompletedRoom(kOpenHiveRoomId);
}

void HiveRoomShadow::OnTapEvent(host::GestureRecognizer& gesture) {
    if (gesture.State() != host::GestureRecognizerState::Ended) return;
    if (!_info) {
        host::Debug::LogError("HiveRoomShadow " + gameObject()->name() + " was tapped without its info");
        return;
    }
    if (!IsOpenHive()) {
        // The callback runs when the message is answered, so it holds its own Ref to the menu
        // instead of this shadow, and looks the menu up only then.
        const host::Ref<BottomMenuUI> bottomMenu = _bottomMenuUI;
        tarn::ui::UIManager::ShowMessage(
            "", LingoLocalizationManager::GetString("txtUnlockHiveMessage", LocalizationCategory::SceneMenu),
            tarn::ui::UIMessageBox::MessageBoxType::OK, [bottomMenu](tarn::ui::UIMessageBox::MessageBoxAction) {
                if (BottomMenuUI* menu = bottomMenu.Get()) menu->Show("Room");
                return true;
            });
        return;
    }
    // Tested after the open-home check, so an owned room does not open its edit view while the
    // home is closed.
    if (_info->Room) {
        tarn::ui::UIViewManager* views = _uiViewManager.Get();
        if (!views) {
            host::Debug::LogError("HiveRoomShadow has no view manager to open the room's edit view");
            return;
        }
        auto param = std::make_shared<UIHiveEditView::Param>();
        param->Room = _info->Room;
        views->ShowView(UIHiveEditView::kViewName, param);
        return;
    }
    auto param = std::make_shared<UIHiveUnlockRoomPopup::Param>();
    param->IsoPos = _info->IsoPos;
    param->Manager = _hiveManager;
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::HiveUnlockRoom), param);
}

}  // namespace velmo
