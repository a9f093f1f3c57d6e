#pragma once
// Alerts a test can read: the framework's sample UI root turns UIManager::ShowAlertMessage into toasts,
// and ShownAlerts lists those on screen as "Error: text" or "Normal: text". Toasts come 0.5 s apart and
// stay 2 s; the first of a quiet moment shows inside the call.

#include <string>
#include <vector>

#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/World.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UIAlert/UIAlertItem.h"
#include "ui-framework/UI/Scripts/UIAlert/UIAlertManager.h"
#include "ui-framework/UI/Scripts/UISample/UISampleScene.h"

namespace velmo::testing {

inline host::GameObject* BuildSampleUiRoot(host::Engine& engine) {
    tarn::ui::UISampleScene::RegisterTemplates(engine.templates());
    host::BuildScope build(engine.world());
    host::GameObject* root = host::GameObject::Create("UI Root");
    host::Canvas* canvas = host::DefaultControls::CreateCanvas("Canvas", root->transform());
    tarn::ui::UISampleScene::Build(*root, *canvas->transform());
    return root;
}

inline std::vector<std::string> ShownAlerts(host::GameObject* uiRoot) {
    std::vector<std::string> shown;
    auto* alerts = uiRoot->GetComponent<tarn::ui::UIAlertManager>();
    for (auto* toast :
         alerts->alertContainer->gameObject()->GetComponentsInChildren<tarn::ui::UIAlertItem>(false)) {
        for (host::Text* line : toast->Container->gameObject()->GetComponentsInChildren<host::Text>(false)) {
            const host::Color c = line->color(), e = toast->AlertErrorColor;  // alpha fades
            const bool error = c.r == e.r && c.g == e.g && c.b == e.b;
            shown.push_back(std::string(error ? "Error: " : "Normal: ") + line->text());
        }
    }
    return shown;
}

}  // namespace velmo::testing
