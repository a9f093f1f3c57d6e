/*
 * Keeps a list of named controllers taken from the hierarchy and routes show and hide requests
 * through it. Awake fills the list, so a controller added below afterwards stays unknown until
 * Initialize runs again. ShowView finds the controller, hides the other visible views and then
 * shows the found one.
 */
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"

#include <algorithm>
#include <utility>

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"

namespace tarn::ui {

void UIViewManager::Awake() {
    Initialize();
}

void UIViewManager::Initialize() {
    // Starting from an empty list lets a repeated call register the hierarchy as it is now;
    // lastShownView_ is left alone.
    views_.clear();
    for (UIViewController* controller : gameObject()->GetComponentsInChildren<UIViewController>(true)) {
        const bool taken = std::any_of(views_.begin(), views_.end(),
                                       [&](const Entry& e) { return e.name == controller->ViewName; });
        if (taken) {
            host::Debug::LogError("Duplicate ViewName " + controller->ViewName + " under " + name() +
                                  ": the first one stays registered");
            continue;
        }
        controller->Initialize(this);
        // The entry holds its own copy of the name, so a later change of ViewName does not change
        // the name the view is found under.
        views_.push_back({controller->ViewName, host::Ref<UIViewController>(controller)});
    }
}

UIViewController* UIViewManager::ShowView(std::string_view viewName, UIParameter ps, bool isBack) {
    UIViewController* controller = GetViewControllerByName(viewName);
    // Leaving before HideOthersView keeps the current views up when the name is unknown.
    if (!controller) return nullptr;
    HideOthersView(viewName);
    controller->Show(std::move(ps), isBack);
    return controller;
}

void UIViewManager::HideView(std::string_view viewName, bool instantHide) {
    if (UIViewController* controller = GetViewControllerByName(viewName)) controller->Hide(instantHide);
}

UIViewController* UIViewManager::GetViewControllerByName(std::string_view viewName) const {
    // A registered entry whose controller is gone also yields null, but without the error line.
    for (const Entry& e : views_)
        if (e.name == viewName) return e.controller.Get();
    host::Debug::LogError("No ViewController with name " + std::string(viewName));
    return nullptr;
}

void UIViewManager::HideOthersView(std::string_view viewName) {
    for (const Entry& e : views_) {
        UIViewController* controller = e.controller.Get();
        UIView* view = controller ? controller->View() : nullptr;
        // A destroyed view must not leave the views after it shown.
        if (!view) {
            host::Debug::LogError("view " + e.name + " do not have ViewController or UiView");
            continue;
        }
        if (e.name != viewName && view->IsVisible()) controller->Hide(false);
    }
}

void UIViewManager::InitAllViews() {
    for (const Entry& e : views_)
        if (UIViewController* controller = e.controller.Get())
            if (UIView* view = controller->View()) view->Initialize({});
}

}  // namespace tarn::ui
