#pragma once
// HiveRoomShadow: a place of the home grid, drawn as a room-sized floor outline with a plus badge. Every
// owned room has one under it (its Info holds the room); the others are the places the next room can be
// bought at. A tap leads the player on: before the home is open (room 101001 completed) to a message and
// the Room tab, on an owned room into its edit view, elsewhere to the unlock popup.
//
//   shadow->SetSceneData(hive, views, bottomMenu);
//   shadow->Setup(HiveShadowInfo{{19, 49}, {}});
//   trigger->onTap.Subscribe(shadow, [shadow](host::GestureRecognizer& g) { shadow->OnTapEvent(g); });

#include <optional>

#include "game/Scripts/Hive/HiveShadowInfo.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/input/GestureRecognizer.h"
#include "kit/Isometric/IsoTools/IsoObject.h"

namespace tarn::ui {
class UIViewManager;
}

namespace velmo {

class BottomMenuUI;
class HiveManager;

class HiveRoomShadow : public IsoObject {
public:
    // The room whose completion opens the home.
    static constexpr int kOpenHiveRoomId = 101001;

    // ---- scene data ----
    void SetSceneData(HiveManager* manager, tarn::ui::UIViewManager* views, BottomMenuUI* bottomMenu);
    // The two badges: the next room is affordable, or it is not.
    void SetBadges(host::GameObject* buyable, host::GameObject* notEnoughPrice);
    host::GameObject* ObjPlusBuyable() const { return objPlusBuyable_.Get(); }
    host::GameObject* ObjPlusNotEnoughPrice() const { return objPlusNotEnoughPrice_.Get(); }

    // Without info nothing; else active, keeping the info, at (x, y, 0) of its position.
    void Setup(std::optional<HiveShadowInfo> info);
    const std::optional<HiveShadowInfo>& Info() const { return _info; }
    // Shows one badge: buyable or not.
    void ShowBuyable(bool buyable);

    // Whether the player has completed room 101001.
    static bool IsOpenHive();
    // The tap on the shadow's collider: acts on the ended tap only, and only with info.
    void OnTapEvent(host::GestureRecognizer& gesture);

private:
    host::Ref<HiveManager> _hiveManager;
    host::Ref<tarn::ui::UIViewManager> _uiViewManager;
    host::Ref<BottomMenuUI> _bottomMenuUI;
    host::Ref<host::GameObject> objPlusBuyable_;
    host::Ref<host::GameObject> objPlusNotEnoughPrice_;
    std::optional<HiveShadowInfo> _info;
};

}  // namespace velmo
