/*
 * Builds the toast canvas in code and changes its text on request. Show only queues work on the
 * engine's main-thread queue; the queued step switches the panel on, sets the text and restarts
 * the panel's HidePanel, which later switches it off. The three objects are tied by Refs, which
 * the queued step tests before use.
 */
#include "publisher-sdk/TipPanel/ToastMgr.h"

#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "publisher-sdk/TipPanel/HidePanel.h"

namespace {
// Above every canvas of the game's screens.
constexpr int kToastSortingOrder = 1000;
}  // namespace

void ToastMgr::Show(const std::string& mess, std::function<void()>) {
    // The Ref and the copied text let the queued step outlive both the caller's string and this
    // object; if the object is gone by then, the request is dropped.
    host::Engine::Current().Post([self = host::Ref<ToastMgr>(this), mess] {
        if (!self) return;
        if (!self->panel || !self->toastText) {
            host::Debug::LogError("ToastMgr has no panel or label to show \"" + mess + "\"");
            return;
        }
        self->panel->SetActive(true);
        self->toastText->SetText(mess);
        // A panel that is already showing isn't enabled again by SetActive(true), so without this
        // restart a second message would only get what is left of the first one's time.
        if (auto* hide = self->panel->GetComponent<HidePanel>()) hide->Restart();
    });
}

ToastMgr* ToastMgr::CreateOverlay() {
    host::Canvas* canvas = host::DefaultControls::CreateCanvas("Toast Canvas");
    canvas->SetSortingOrder(kToastSortingOrder);
    host::GameObject* root = canvas->gameObject();
    if (auto* scaler = root->GetComponent<host::CanvasScaler>()) {
        scaler->SetUiScaleMode(host::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({540, 960});
    }
    host::Object::DontDestroyOnLoad(root);

    host::Image* background = host::DefaultControls::CreateImage("Toast", canvas->transform());
    background->SetColor(host::Color(0.13f, 0.12f, 0.14f, 0.88f));
    host::RectTransform* box = background->rectTransform();
    // Anchors and pivot at the bottom centre make the position below the gap under the panel: 180
    // units up on the 540 by 960 reference screen.
    box->SetAnchorMin({0.5f, 0});
    box->SetAnchorMax({0.5f, 0});
    box->SetPivot({0.5f, 0});
    box->SetAnchoredPosition({0, 180});
    box->SetSizeDelta({420, 76});
    background->gameObject()->AddComponent<HidePanel>()->SetHideAfter(kShowSeconds);

    host::Text* label = host::DefaultControls::CreateText("Toast Text", background->transform());
    host::RectTransform* text = label->rectTransform();
    text->SetAnchorMin({0, 0});
    text->SetAnchorMax({1, 1});
    // With the anchors stretched over the panel, the size is a difference from it: 420 by 76
    // leaves 388 by 60 for the text.
    text->SetSizeDelta({-32, -16});
    text->SetAnchoredPosition({0, 0});  // a new child sits at the panel's pivot, its bottom edge
    label->SetFontSize(28);
    label->SetAlignment(host::TextAnchor::MiddleCenter);
    label->SetColor(host::Color(0.98f, 0.96f, 0.92f, 1.0f));
    background->gameObject()->SetActive(false);

    // It sits on the root and not on the panel, so hiding the panel leaves this component active.
    auto* toast = root->AddComponent<ToastMgr>();
    toast->panel = host::Ref<host::GameObject>(background->gameObject());
    toast->toastText = host::Ref<host::Text>(label);
    return toast;
}
