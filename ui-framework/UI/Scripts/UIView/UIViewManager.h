#pragma once
// UIViewManager: the full-screen views of a scene, by name. Every UIViewController below it (inactive
// ones included) registers when the manager is created; showing one view hides every other visible one.
//
//   auto* views = sceneRoot->AddComponent<tarn::ui::UIViewManager>();   // after the views below it
//   views->ShowView("Shop");
//   if (auto* shop = views->GetViewByName<UIShopView>("Shop")) shop->Refresh();

#include <stack>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIView/UIViewController.h"

namespace tarn::ui {

class UIView;

class UIViewManager : public host::Behaviour {
public:
    // Registers the controllers below the manager in hierarchy order. A name met a second time writes an
    // error line and keeps the first controller.
    void Initialize();

    // Hides the other views, then shows this one; none (after the error line) for an unknown name.
    UIViewController* ShowView(std::string_view viewName, UIParameter ps = {}, bool isBack = false);
    void HideView(std::string_view viewName, bool instantHide = false);
    // "No ViewController with name <name>" as an error line on a miss.
    UIViewController* GetViewControllerByName(std::string_view viewName) const;
    // The named view when it is a T; none otherwise.
    template <class T>
    T* GetViewByName(std::string_view viewName) const {
        UIViewController* controller = GetViewControllerByName(viewName);
        return controller ? dynamic_cast<T*>(controller->View()) : nullptr;
    }
    // Animated hide of every visible view but the named one, in registration order.
    void HideOthersView(std::string_view viewName);
    // Hidden and OnInit for every view not initialized yet.
    void InitAllViews();

    // Names of the views shown with CanGoBack outside a back navigation, newest on top. Only ever grows.
    std::stack<std::string>& LastShownView() { return lastShownView_; }

protected:
    void Awake() override;

private:
    struct Entry {
        std::string name;
        host::Ref<UIViewController> controller;
    };

    // In registration order.
    std::vector<Entry> views_;
    std::stack<std::string> lastShownView_;
};

}  // namespace tarn::ui
