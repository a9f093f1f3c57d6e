/*
 * Forwards show and hide requests to the view on the controller's own object and drops them when
 * there is no view.
 */
#include "ui-framework/UI/Scripts/UIView/UIViewController.h"

#include <utility>

#include "host/core/GameObject.h"

#include "ui-framework/UI/Scripts/UIView/UIView.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"

namespace tarn::ui {

UIView* UIViewController::View() {
    // A failed lookup is not remembered, so a view added later is found by the next call.
    if (!view_) view_ = host::Ref<UIView>(GetComponent<UIView>());
    return view_.Get();
}

void UIViewController::Initialize(UIViewManager* manager) {
    viewManager_ = host::Ref<UIViewManager>(manager);
}

void UIViewController::Show(UIParameter ps, bool isBack) {
    if (UIView* view = View()) view->Show(std::move(ps), isBack);
}

void UIViewController::Hide(bool instantHide) {
    if (UIView* view = View()) view->Hide(instantHide, false);
}

}  // namespace tarn::ui
