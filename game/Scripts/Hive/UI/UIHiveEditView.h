#pragma once
// UIHiveEditView: the screen of the hive's edit mode, the menu view "HiveEdit". A tap on an owned room's
// shadow shows it with that room: the bars go, the camera zooms in and flies to the room's floor, and
// once there (IsReady) edit mode starts with the back, apply and empty buttons, the counter of the
// decorations to buy and, below, the colour strip and the catalogue.
//
//   auto param = std::make_shared<UIHiveEditView::Param>();
//   param->Room = room;
//   views->ShowView("HiveEdit", param);
//
// Back leaves edit mode: with changes only after the player confirms, throwing them away. Apply writes
// the room (through the checkout when decorations must be bought). Close, after either, brings the Hive
// view back with the camera zoomed out. The opening waits for the camera; a view hidden or a room gone
// meanwhile ends it without starting edit mode; until edit mode has started the buttons do nothing.

#include <cstdint>

#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/math/Vector2.h"
#include "host/ui/Text.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"

namespace velmo {

class BottomMenuUI;
class HiveEditManager;
class HiveEditRecording;
class HiveFingerRaycaster;
class HiveManager;
class OxPanZoom;
class ScreenBounding;
class UIHiveListDeco;
class UIMainMenuTopBar;

class UIHiveEditView : public tarn::ui::UIView {
public:
    static constexpr const char* kViewName = "HiveEdit";
    // The zoom (orthographic size) of editing, and how long the camera takes to get there and back.
    static constexpr float kEditCameraZoom = 6.5f;
    static constexpr float kCameraSeconds = 0.5f;

    // The room to edit.
    struct Param : tarn::ui::UIParam {
        host::Ref<DecoRoot> Room;
    };

    // Scene data.
    struct Widgets {
        HiveManager* hiveManager = nullptr;
        HiveEditManager* editManager = nullptr;
        HiveEditRecording* editRecording = nullptr;
        OxPanZoom* oxPanZoom = nullptr;
        ScreenBounding* moveArea = nullptr;
        HiveFingerRaycaster* raycaster = nullptr;
        BottomMenuUI* bottomMenu = nullptr;
        UIMainMenuTopBar* topMenu = nullptr;
        UIHiveListDeco* lstDeco = nullptr;
        host::Text* txtShoppingCount = nullptr;
        host::GameObject* settingsButton = nullptr;  // hidden while editing, over the catalogue's band
        std::uint32_t ignoreLayerMask = 0;
        float editCameraZoom = kEditCameraZoom;
        host::Vector2 zoomInOffset{0, 0};
    };
    void SetWidgets(const Widgets& w);

    void OnShowing() override;
    void OnHiding() override;

    // The view has finished opening the room and takes its buttons.
    virtual bool IsReady() const { return IsReady_; }
    // The back button: leaves edit mode (asking first when there are changes).
    virtual void OnButtonBackClick();
    void OnButtonApplyClick();
    // Asks first; Yes takes every decoration out of the room.
    void OnButtonEmptyClick();
    // The counter: how many decorations the edit would buy.
    void UpdateShoppingCount();
    // Leaves edit mode: the view hides and the home shows again (after an apply or a reset).
    virtual void Close();

    host::Text* TxtShoppingCount() const { return w_.txtShoppingCount.Get(); }

private:
    struct Refs {
        host::Ref<HiveManager> hiveManager;
        host::Ref<HiveEditManager> editManager;
        host::Ref<HiveEditRecording> editRecording;
        host::Ref<OxPanZoom> oxPanZoom;
        host::Ref<ScreenBounding> moveArea;
        host::Ref<HiveFingerRaycaster> raycaster;
        host::Ref<BottomMenuUI> bottomMenu;
        host::Ref<UIMainMenuTopBar> topMenu;
        host::Ref<UIHiveListDeco> lstDeco;
        host::Ref<host::Text> txtShoppingCount;
        host::Ref<host::GameObject> settingsButton;
        std::uint32_t ignoreLayerMask = 0;
        float editCameraZoom = kEditCameraZoom;
        host::Vector2 zoomInOffset{0, 0};
    };

    host::Routine Open(host::Ref<DecoRoot> room);
    // Ends edit mode after the player threw the edit away: the room rebuilt from its save, then Close.
    void ResetAndClose();

    Refs w_;
    bool IsReady_ = false;
    host::RoutineHandle opening_;
    std::uint64_t showings_ = 0;  // the opening of an earlier showing stops
};

}  // namespace velmo
