#pragma once
// UIHiveUnlockRoomPopup: the popup "HiveUnlockRoom", opened by a tap on a shadow room of the open home. It
// prices the next room from the home room table by the number of rooms owned and builds it on the tapped
// place for that wood; with every room bought it says so instead. A showing pays at most once: the
// world accepts one unlock at a time and takes the wood only for an unlock it accepted.
//
//   auto param = std::make_shared<UIHiveUnlockRoomPopup::Param>();
//   param->IsoPos = shadow->Info()->IsoPos;
//   param->Manager = hive;
//   UIManager::ShowPopup("HiveUnlockRoom", param);
//
// After a paid unlock whose room was added, the next home pack is offered (ShowSpecialHivePackage).

#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"
#include "ui-framework/UI/Scripts/UIToggle/UIOxToggle.h"

namespace velmo {

class HiveManager;
class UIIcon;

class UIHiveUnlockRoomPopup : public tarn::ui::UIPopup {
public:
    static constexpr const char* kTemplateName = "HiveUnlockRoomPopup";

    struct Param : tarn::ui::UIParam {
        host::Vector2 IsoPos;
        host::Ref<HiveManager> Manager;
    };

    struct Widgets {
        host::Text* glyPriceWood = nullptr;
        host::Text* txtDescript = nullptr;
        tarn::ui::UIOxToggle* oxToggleAvailable = nullptr;
        tarn::ui::UIOxToggle* oxToggleUnAvailable = nullptr;
        UIIcon* woodIcon = nullptr;
    };

    // The template for the portrait window: the text, the available panel (the wood price and the build
    // button) and the unavailable panel (an OK button), and the close button.
    static host::GameObject* BuildTemplate();
    void SetWidgets(const Widgets& w);

    // Fills the popup for the room count now; without a parameter (one of another kind is logged) nothing.
    void OnShowing() override;
    // Pays the next room's wood and starts its unlock (see above), then logs it and closes.
    void OnUnlockWoodClick();
    // A coin price is not offered.
    void OnUnlockCoinClick() {}
    // With an odd number of rooms and a home pack not yet bought, starts the hive offer's window and opens
    // "SpecialHivePack" with the first pack not bought.
    static void ShowSpecialHivePackage();

    host::Text* GlyPriceWood() const { return w_.glyPriceWood.Get(); }
    host::Text* TxtDescript() const { return w_.txtDescript.Get(); }
    bool AvailableShown() const;
    bool UnavailableShown() const;

private:
    struct Refs {
        host::Ref<host::Text> glyPriceWood, txtDescript;
        host::Ref<tarn::ui::UIOxToggle> oxToggleAvailable, oxToggleUnAvailable;
        host::Ref<UIIcon> woodIcon;
    };
    Refs w_;
    bool paid_ = false;  // this showing has started an unlock
};

}  // namespace velmo
