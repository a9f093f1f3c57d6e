#pragma once
// UIViewRoomPlay: the heads-up view laid over a room while it is played ("RoomPlay"). A top bar carries
// the filled counter, the back and the settings buttons; a bottom bar holds the item tray with a row of
// buttons above it: rotate left and right, the preview, the help booster and the hint, each aid with its
// count. The mode controllers open it with the tray's entries:
//
//   auto param = std::make_shared<UIViewRoomPlay::Param>();
//   param->LstDecos = *UIDecoScroll::ConverQLXShadowToItemInfo(&silhouettes);
//   param->TotalShadows = static_cast<int>(silhouettes.size());
//   UIRoomViewManager::Instance()->ShowView(UIRoomViewManager::RoomViewType::RoomPlay, param);
//
// The view decides when an aid is given and what it costs: a hint costs a hint point (or a rewarded ad,
// or nothing in the no-ad build) and is paid only once its item is placed; a help booster costs one help
// and is given back when none of its three fills placed anything. No aid starts during a drag or another
// aid.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameHint.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameScreenBound.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"
#include "game/Scripts/GamePlay/SceneController/Room/IFindoutAids.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/UI/Room/UIDecoScrollItem.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "game/Scripts/UI/Room/UIRoomPreview.h"
#include "game/Scripts/VEYSDK/AdsType.h"
#include "host/core/Event.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "kit/Fingers/FingerEventSystem.h"
#include "kit/Fingers/OxPanZoom.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"
#include "ui-framework/UI/Scripts/UIToggle/UIOxToggle.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"

namespace host {
class RectTransform;
class Transform;
}  // namespace host

namespace velmo {

class UIViewRoomPlay : public tarn::ui::UIView {
public:
    static constexpr const char* kViewName = "RoomPlay";
    // The bars' heights in the canvas's 540 x 960 units; the bottom bar is the tray's strip plus a row
    // of buttons above it.
    static constexpr float kTopBarHeight = 88.0f;
    static constexpr float kBottomBarHeight = 230.0f;
    static constexpr float kTrayHeight = 150.0f;

    struct Param : tarn::ui::UIParam {
        bool NeedSetupScroll = true;  // fill the tray from LstDecos when the view shows
        std::vector<UIDecoScrollItem::InfoPtr> LstDecos;
        int TotalShadows = 0;  // the filled counter's denominator; 0 or less hides it
    };

    // The view as the room scene lays it out, under `parent` (the scene's views): full screen, hidden,
    // with its controller named "RoomPlay", the two bars and the tray in the bottom bar.
    static UIViewRoomPlay* Create(host::Transform* parent);

    // ---- scene data ----
    void SetTray(UIDecoScroll* tray) { tray_ = tray; }
    UIDecoScroll* Tray() const { return tray_.Get(); }
    // The bars: buttons go on the top bar and above the tray on the bottom bar.
    host::RectTransform* TopBar() const { return topBar_.Get(); }
    host::RectTransform* BottomBar() const { return bottomBar_.Get(); }
    // The row of the bottom bar above the tray, for its buttons.
    host::RectTransform* BottomButtons() const { return bottomButtons_.Get(); }

    // The parameter of the last show; none before, or after a show without one.
    const std::shared_ptr<Param>& param() const { return param_; }

    // The room scene's objects the view works with; any may be absent.
    struct Scene {
        host::Ref<UISceneRoom> sceneRoom;
        host::Ref<AreaManager> areaManager;
        host::Ref<FingerEventSystem> fingerEventSystem;
        host::Ref<OxPanZoom> oxPanZoom;
        host::Ref<FillShadowGame> fillShadowGame;
        host::Ref<FillShadowGameHint> hintController;
        host::Ref<IFindoutAids> findout;
        host::Ref<FillShadowGameScreenBound> boundController;
        host::Ref<FillShadowGameTimer> timer;
        // Layers the rotate's look under the camera passes through.
        std::uint32_t IgnoreLayerMask = 0;
    };
    void SetScene(Scene scene);
    const Scene& scene() const { return scene_; }

    // The widgets Create made.
    struct Widgets {
        host::Ref<host::GameObject> objCounter;
        host::Ref<host::Text> txtCounter;
        host::Ref<host::Button> btnHint;
        host::Ref<tarn::ui::UIOxToggle> hintAdFace;
        host::Ref<tarn::ui::UIOxToggle> hintPointsFace;
        host::Ref<host::Text> txtHintCount;
        host::Ref<host::GameObject> objAdCover;  // over the hint button: no ad to watch
        host::Ref<host::Button> btnPreview;
        host::Ref<UIRoomPreview> preview;
        host::Ref<UIIcon> previewIcon;
        host::Ref<tarn::ui::UIAnimationComponent> previewPanel;
        host::Ref<host::Button> btnHelp;
        host::Ref<host::Text> txtHelpCount;
        host::Ref<host::Button> btnHelpFindout;
        host::Ref<host::Text> txtHelpFindoutCount;
        host::Ref<host::GameObject> objHelpFindoutCount;  // the find-out count's parent
        host::Ref<host::Button> btnBack;
        host::Ref<host::Button> btnSetting;
        host::Ref<host::Button> btnRotateLeft;
        host::Ref<host::Button> btnRotateRight;
        // Hidden by Close before the view goes.
        std::vector<host::Ref<tarn::ui::UIAnimationComponent>> animations;
    };
    const Widgets& widgets() const { return widgets_; }

    // Hints used in this play; a wonder room starts from its saved count, and its save reads it.
    int HintCount = 0;

    // ---- buttons ----
    void OnHintClick();
    // A hint without the no-ad build's step; in find-out free.
    void OnHintClickFree();
    // The room's and the find-out help button. The task ends when the use is over.
    host::Task<> OnHelpClick();
    // Flips the room view between directions 0 and 1; also the double tap and a tutorial step.
    void OnButtonRotateClick();
    void OnButtonRotateLeftClick();
    void OnButtonRotateRightClick();
    // Back: the leave question in a room, the pause popup in a wonder room. Also the device back key.
    void OnBackToMenuClick();
    void OnSettingClick();
    // The win: the controls go, then the view.
    host::Task<> Close();
    void SetupFindoutTutorial();
    void PostIntroFindoutTutorialSetup();

    // A hint or a help use is running.
    bool IsAidRunning() const { return aidRunning_ || !canUseHelp_; }
    int CountBooster() const { return countBooster_; }

    // The counter and the cover, as the events refresh them.
    void UpdateCountShadow();
    void UpdateAdCover();

    void OnShowing() override;
    void OnHiding() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BuildWidgets();
    void RefreshHint(int hintPoint);
    void RefreshHelp(int help);
    void UpdateHelpButtons();
    // Both hint handlers; `free` gives the find-out hint at no cost and skips the no-ad build's step.
    void Hint(bool free);
    void HintFindout(bool free);
    // Fills the first silhouette a hint may point at, then pays and counts it when an item was placed.
    host::Task<> FillHintPaid(bool spendPoint);
    void CountHint();
    void ShopStep();
    AdsType RoomHintPlacement() const;
    bool IsWonderRoom() const;
    int RoomId() const;
    void OnDoubleTap(host::GestureRecognizer& gesture);

    host::Ref<UIDecoScroll> tray_;
    host::Ref<host::RectTransform> topBar_;
    host::Ref<host::RectTransform> bottomBar_;
    host::Ref<host::RectTransform> bottomButtons_;
    std::shared_ptr<Param> param_;
    Scene scene_;
    Widgets widgets_;
    int countBooster_ = 0;
    bool canUseHelp_ = true;
    bool aidRunning_ = false;
    bool resetHintPointTutorial_ = false;
    bool started_ = false;

    // The subscriptions made at creation and first run, with their sources.
    host::Ref<host::Object> propertiesOwner_;
    host::SubscriptionId hintPointSub_ = 0, helpSub_ = 0;
    host::Ref<FillShadowGame> gameSource_;
    host::SubscriptionId fillSub_ = 0, findSub_ = 0;
    host::Ref<FingerEventSystem> fingersSource_;
    host::SubscriptionId doubleTapSub_ = 0;
};

}  // namespace velmo
