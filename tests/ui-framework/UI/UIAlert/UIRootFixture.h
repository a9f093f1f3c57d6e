#pragma once
// The sample UI root on a 540 x 960 screen: the UI manager, its popup manager with the sample message
// box, its alert manager with the sample toast, the loading blocker, and the sample panel under it all,
// built in one step as a scene is, wearing the packed skin. Frames are 1/16 s of game time, which
// sums to whole seconds exactly.

#include <functional>
#include <string>
#include <vector>

#include "host/assets/Resources.h"
#include "host/core/GameObject.h"
#include "host/core/Time.h"
#include "host/render/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/PointerInput.h"
#include "host/ui/Text.h"
#include "tests/host/ui/UiTest.h"
#include "tests/support/BuildTree.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIAlert/UIAlertItem.h"
#include "ui-framework/UI/Scripts/UIAlert/UIAlertManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIMessageBox.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "ui-framework/UI/Scripts/UISample/UISampleScene.h"
#include "ui-framework/UI/Scripts/UIToggle/UIOxToggle.h"

namespace tarn::ui::testing {

class UIRootFixture : public host::testing::UiTest {
public:
    UIRootFixture() {
        host::Screen::SetResolution(540, 960);
        host::Resources::Current().SetRoot(host::testing::StreamingAssetsDir());  // the packed skin
        UISampleScene::RegisterTemplates(engine->templates());
    }

    // `more` adds to the canvas in the same build step, before the UI root's layers.
    void BuildRoot(const std::function<void(host::Transform&)>& more = {}) {
        host::BuildScope build(engine->world());
        root = host::GameObject::Create("UI Root");
        canvas = host::DefaultControls::CreateCanvas("Canvas", root->transform());
        if (more) more(*canvas->transform());
        panel = UISampleScene::BuildPanel(*canvas->transform());
        ui = UISampleScene::Build(*root, *canvas->transform());
    }
    UIPopupManager* Popups() { return root->GetComponent<UIPopupManager>(); }
    UIMessageBox* Box() { return dynamic_cast<UIMessageBox*>(ui->GetPopup("MessageBox")); }

    // The screen point at the middle of a UI element (an overlay canvas draws in screen pixels).
    static host::Vector2 CentreOf(host::GameObject* go) {
        const auto corners = RT(go)->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // A press and a release one frame apart, through the event system.
    void Tap(host::Vector2 at) {
        host::PointerInput::Instance().Press(0, at);
        Frame(kFrame);
        host::PointerInput::Instance().Release(0, at);
        Frame(kFrame);
    }
    void Tap(host::GameObject* go) { Tap(CentreOf(go)); }
    // The button of that label in the message box's row of that type.
    host::GameObject* BoxButton(UIMessageBox::MessageBoxType type, const std::string& label) {
        UIOxToggle* row = Box()->ButtonRows[static_cast<std::size_t>(type)].Get();
        for (host::Transform* child : row->transform()->children())
            if (child->gameObject()->name() == label) return child->gameObject();
        return nullptr;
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
    host::GameObject* panel = nullptr;
    host::Canvas* canvas = nullptr;
    UIManager* ui = nullptr;
};

}  // namespace tarn::ui::testing
