#pragma once
// A popup template for tests that stands in for a screen: a plain UIPopup under the given root name that
// shows and hides at once and keeps the parameter it was shown with.

#include <string_view>

#include "host/core/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"

namespace velmo::testing {

inline host::GameObject* BuildInstantPopup(std::string_view name) {
    host::GameObject* root = host::DefaultControls::CreateUIObject(name);
    root->AddComponent<host::Canvas>();
    root->AddComponent<host::GraphicRaycaster>();
    root->AddComponent<host::CanvasGroup>();
    host::DefaultControls::CreateImage("Overlay", root->transform());
    host::DefaultControls::CreateImage("Container", root->transform());
    auto* controller = root->AddComponent<tarn::ui::UIPopupController>();
    controller->ShowBehavior.InstantAnimation = true;
    controller->HideBehavior.InstantAnimation = true;
    root->AddComponent<tarn::ui::UIPopup>();
    return root;
}

}  // namespace velmo::testing
