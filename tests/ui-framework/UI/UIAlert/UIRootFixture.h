#pragma once
// The sample UI root on a 540 x 960 screen: the UI manager, its alert manager with the sample toast, and
// the loading blocker, built in one step as a scene is. Frames are 1/16 s of game time, which
// sums to whole seconds exactly.

#include <string>
#include <vector>

#include "host/core/GameObject.h"
#include "host/core/Time.h"
#include "host/render/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Text.h"
#include "tests/host/ui/UiTest.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIAlert/UIAlertItem.h"
#include "ui-framework/UI/Scripts/UIAlert/UIAlertManager.h"
#include "ui-framework/UI/Scripts/UISample/UISampleScene.h"

namespace tarn::ui::testing {

class UIRootFixture : public host::testing::UiTest {
public:
    UIRootFixture() {
        host::Screen::SetResolution(540, 960);
        UISampleScene::RegisterTemplates(engine->templates());
    }

    void BuildRoot() {
        host::BuildScope build(engine->world());
        root = host::GameObject::Create("UI Root");
        canvas = host::DefaultControls::CreateCanvas("Canvas", root->transform());
        ui = UISampleScene::Build(*root, *canvas->transform());
    }
    UIAlertManager* Alerts() { return root->GetComponent<UIAlertManager>(); }
    host::GameObject* Blocker() { return ui->loadingObject->gameObject(); }

    static constexpr double kFrame = 1.0 / 16;

    // Steps frames of game time until `seconds` (rounded to whole frames) have passed.
    void Seconds(double seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) Frame(kFrame);
    }

    // The toasts made so far, active or pooled, in creation order.
    std::vector<UIAlertItem*> Toasts() {
        return Alerts()->alertContainer->gameObject()->GetComponentsInChildren<UIAlertItem>(true);
    }
    std::vector<UIAlertItem*> ActiveToasts() {
        return Alerts()->alertContainer->gameObject()->GetComponentsInChildren<UIAlertItem>(false);
    }
    // The texts of a toast's active lines, in sibling order.
    static std::vector<std::string> LinesOf(UIAlertItem* item) {
        std::vector<std::string> texts;
        for (host::Text* t : item->Container->gameObject()->GetComponentsInChildren<host::Text>(false))
            texts.push_back(t->text());
        return texts;
    }

    host::GameObject* root = nullptr;
    host::Canvas* canvas = nullptr;
    UIManager* ui = nullptr;
};

}  // namespace tarn::ui::testing
