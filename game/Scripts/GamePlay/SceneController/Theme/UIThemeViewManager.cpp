/*
 * Turns a view kind into its registered name and passes show and hide requests on to the scene's
 * view manager. Every request fetches the manager through Views, so a scene without one gets an
 * error line and no view changes.
 */
#include "game/Scripts/GamePlay/SceneController/Theme/UIThemeViewManager.h"

#include "game/Scripts/GamePlay/SceneController/Theme/UIViewThemeReview.h"
#include "host/core/Debug.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"
#include "ui-framework/UI/Scripts/UIView/UIViewController.h"

namespace velmo {

std::string_view UIThemeViewManager::ViewName(ThemeViewType type) {
    switch (type) {
        case ThemeViewType::ThemeReview: return "ThemeReview";
    }
    return "";
}

tarn::ui::UIViewManager* UIThemeViewManager::Views() const {
    tarn::ui::UIViewManager* views = _viewManager.Get();
    if (!views) host::Debug::LogError("UIThemeViewManager has no view manager");
    return views;
}

void UIThemeViewManager::ShowView(ThemeViewType type, tarn::ui::UIParameter param) {
    if (auto* views = Views()) views->ShowView(ViewName(type), std::move(param));
}

void UIThemeViewManager::HideView(ThemeViewType type, bool instant) {
    if (auto* views = Views()) views->HideView(ViewName(type), instant);
}

bool UIThemeViewManager::IsViewVisible(ThemeViewType type) const {
    // Manager, controller and view are looked up in turn, and a null at one step makes the next
    // null as well, so the answer is then false.
    auto* views = Views();
    tarn::ui::UIViewController* controller = views ? views->GetViewControllerByName(ViewName(type)) : nullptr;
    tarn::ui::UIView* view = controller ? controller->View() : nullptr;
    return view && view->IsVisible();
}

void UIThemeViewManager::HideAllViews() { HideView(ThemeViewType::ThemeReview); }

}  // namespace velmo
