/*
 * Makes a popup's object tree in code and then ties the popup component to it. BuildTemplate runs
 * BuildFrame, adds the component and calls BindFrame last, because binding needs both the children
 * and the component. BindFrame finds the title and the close button by object name and keeps
 * references that are checked at each use.
 */
#include "game/Scripts/UI/Common/UIRecordingPopup.h"

#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace velmo {

namespace {
using L = SceneLook;
// Used both to create the objects and to find them again. If the two sides differed, the title
// could not be set and the close button would have no handler.
constexpr const char* kTitleName = "Title";
constexpr const char* kCloseName = "BtnClose";

// Sets both ends of the scale itself; only width and height change, as z stays 1.
void ScaleBetween(tarn::ui::animation::UIAnimation& animation, float from, float to, float seconds) {
    animation.Scale.Enabled = true;
    animation.Scale.UseCustomFromAndTo = true;
    animation.Scale.From = {from, from, 1};
    animation.Scale.To = {to, to, 1};
    animation.Scale.Duration = seconds;
}
}  // namespace

host::GameObject* UIRecordingPopup::BuildFrame(std::string_view title) {
    host::GameObject* root = host::DefaultControls::CreateUIObject("Popup");
    root->AddComponent<host::Canvas>();
    root->AddComponent<host::GraphicRaycaster>();
    root->AddComponent<host::CanvasGroup>();
    L::Stretch(root);

    host::Image* overlay = host::DefaultControls::CreateImage("Overlay", root->transform());
    L::Stretch(overlay->gameObject());
    overlay->SetColor({0, 0, 0, 0.55f});

    host::Image* panel = host::DefaultControls::CreateImage("Container", root->transform());
    L::Place(panel->gameObject(), {0.5f, 0.5f}, {0, 0}, {440, 280});
    panel->SetColor(L::kPanel);
    host::Text* text = L::Label(kTitleName, panel->transform(), 34, L::kTextPrimary);
    // The offset counts from the anchor on the panel's top edge, and the button's from the bottom
    // edge. On a panel 280 high, 70 from each leaves 140 between their centres.
    L::Place(text->gameObject(), {0.5f, 1}, {0, -70}, {360, 60});
    text->SetText(std::string(title));

    host::Button* close = host::DefaultControls::CreateButton(kCloseName, panel->transform());
    L::Place(close->gameObject(), {0.5f, 0}, {0, 70}, {200, 64});
    L::Skin(*close, L::kPrimary);
    if (auto* label = close->GetComponentInChildren<host::Text>()) {
        label->SetText("Close");
        label->SetFontSize(28);
        label->SetColor({1, 1, 1, 1});
    }

    // Pops in and out on real time, like the game's other popups.
    auto* controller = root->AddComponent<tarn::ui::UIPopupController>();
    // Hiding runs the same scale backwards, so its start matches the size at which showing ended.
    ScaleBetween(controller->ShowBehavior.Animation, 0.85f, 1, 0.2f);
    ScaleBetween(controller->HideBehavior.Animation, 1, 0.85f, 0.15f);
    return root;
}

// Neither loop stops at a match, so with two children of the same name the last one found is kept.
void UIRecordingPopup::BindFrame(host::GameObject* root) {
    for (host::Text* text : root->GetComponentsInChildren<host::Text>(true))
        if (text->gameObject()->name() == kTitleName) title_ = text;
    for (host::Button* button : root->GetComponentsInChildren<host::Button>(true))
        if (button->gameObject()->name() == kCloseName) close_ = button;
    // The handler holds a checked reference and not a bare pointer, so a click arriving after the
    // popup is destroyed does nothing.
    const host::Ref<UIRecordingPopup> self(this);
    if (host::Button* button = close_.Get())
        button->onClick().Subscribe(this, [self] {
            if (self) self->OnCloseClick();
        });
}

void UIRecordingPopup::SetTitle(const std::string& text) {
    if (host::Text* title = title_.Get()) title->SetText(text);
}

}  // namespace velmo
