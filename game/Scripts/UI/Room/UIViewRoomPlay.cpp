#include "game/Scripts/UI/Room/UIViewRoomPlay.h"

#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/RectTransform.h"
#include "ui-framework/UI/Scripts/UIView/UIViewController.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"

namespace velmo {

namespace {

// A band across the parent's full width, `height` high, along its top (1) or bottom (0) edge.
host::RectTransform* Band(std::string_view name, host::Transform* parent, float edge, float height) {
    host::GameObject* go = host::DefaultControls::CreateUIObject(name, parent);
    auto* rect = static_cast<host::RectTransform*>(go->transform());
    rect->SetAnchorMin({0, edge});
    rect->SetAnchorMax({1, edge});
    rect->SetPivot({0.5f, edge});
    rect->SetSizeDelta({0, height});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

}  // namespace

UIViewRoomPlay* UIViewRoomPlay::Create(host::Transform* parent) {
    host::GameObject* go = host::DefaultControls::CreateUIObject("Room Play", parent);
    SceneLook::Stretch(go);
    go->AddComponent<host::Canvas>();
    go->AddComponent<host::GraphicRaycaster>();
    auto* controller = go->AddComponent<tarn::ui::UIViewController>();
    controller->ViewName = kViewName;
    controller->ShowBehavior.Animation.Fade.Enabled = true;
    controller->ShowBehavior.Animation.Fade.Duration = 0.2f;
    controller->HideBehavior.Animation.Fade.Enabled = true;
    controller->HideBehavior.Animation.Fade.Duration = 0.2f;
    auto* view = go->AddComponent<UIViewRoomPlay>();

    // The bars hold controls only: the room between and behind them keeps its pans.
    view->topBar_ = Band("Top Bar", go->transform(), 1, kTopBarHeight);
    view->bottomBar_ = Band("Bottom Bar", go->transform(), 0, kBottomBarHeight);
    view->bottomButtons_ = Band("Buttons", view->bottomBar_->transform(), 1, kBottomBarHeight - kTrayHeight);
    view->tray_ = UIDecoScroll::Create(view->bottomBar_->transform(), kTrayHeight);
    return view;
}

void UIViewRoomPlay::OnShowing() {
    UIView::OnShowing();
    param_ = ParameterAs<Param>();
    if (!param_) {
        host::Debug::LogError("param is null");
        return;
    }
    if (param_->NeedSetupScroll) {
        if (UIDecoScroll* tray = tray_.Get()) tray->Setup(param_->LstDecos);
    }
}

void UIViewRoomPlay::OnHiding() { UIView::OnHiding(); }

}  // namespace velmo
