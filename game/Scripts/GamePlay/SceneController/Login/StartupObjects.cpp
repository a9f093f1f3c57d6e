#include "game/Scripts/GamePlay/SceneController/Login/StartupObjects.h"

#include "game/Scripts/Facebook/FBManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Notice/NoticeManager.h"
#include "game/Scripts/UI/MainMenu/BackButtonController.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "kit/OverlayLoading/VelmoOverlayLoading.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/Audio/Scripts/AudioManager.h"
#include "ui-framework/UI/Scripts/UISample/UISampleScene.h"

namespace velmo {

namespace {

const host::Color kPaper{0.953f, 0.890f, 0.780f, 1.0f};     // #F3E3C7
const host::Color kTextPrimary{0.290f, 0.204f, 0.149f, 1};  // #4A3426
const host::Color kBorder{0.788f, 0.635f, 0.478f, 1};       // #C9A27A
const host::Color kPrimary{0.365f, 0.733f, 0.388f, 1};      // #5DBB63

host::RectTransform* Stretch(host::GameObject* go) {
    auto* rect = static_cast<host::RectTransform*>(go->transform());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

host::RectTransform* Place(host::GameObject* go, float y, host::Vector2 size) {
    auto* rect = static_cast<host::RectTransform*>(go->transform());
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({0, y});
    return rect;
}

void ScaleFor540x960(host::Canvas* canvas) {
    if (auto* scaler = canvas->gameObject()->GetComponent<host::CanvasScaler>()) {
        scaler->SetUiScaleMode(host::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({540, 960});
        scaler->SetMatchWidthOrHeight(0.5f);
    }
}

// The overlay on a canvas of its own above every scene's UI: the paper background, the bar with its
// percent under the middle, and the tip below it.
VelmoOverlayLoading* BuildOverlay(host::Transform* parent) {
    host::Canvas* canvas = host::DefaultControls::CreateCanvas("Overlay Loading", parent);
    canvas->SetSortingOrder(900);
    ScaleFor540x960(canvas);
    host::GameObject* root = canvas->gameObject();
    root->AddComponent<host::CanvasGroup>();
    auto* overlay = root->AddComponent<VelmoOverlayLoading>();

    host::Image* background = host::DefaultControls::CreateImage("Background", root->transform());
    Stretch(background->gameObject());
    background->SetColor(kPaper);
    auto* picture = background->gameObject()->AddComponent<VelmoOverlayLoadingBackground>();

    host::Text* title = host::DefaultControls::CreateText("Title", root->transform());
    Place(title->gameObject(), 180, {480, 80});
    title->SetFontSize(40);
    title->SetAlignment(host::TextAnchor::MiddleCenter);
    title->SetColor(host::Color(0.18f, 0.35f, 0.55f, 1.0f));
    title->SetText("Velmo Rooms");

    host::Image* track = host::DefaultControls::CreateImage("Bar", root->transform());
    Place(track->gameObject(), -120, {400, 28});
    track->SetColor(kBorder);
    auto* slider = track->gameObject()->AddComponent<host::Slider>();
    host::Image* fill = host::DefaultControls::CreateImage("Fill", track->transform());
    auto* fillRect = Stretch(fill->gameObject());
    fillRect->SetOffsetMin({3, 3});
    fillRect->SetOffsetMax({-3, -3});
    fill->SetColor(kPrimary);
    slider->SetFillRect(fillRect);
    slider->SetInteractable(false);

    host::Text* percent = host::DefaultControls::CreateText("Percent", track->transform());
    Stretch(percent->gameObject());
    percent->SetFontSize(20);
    percent->SetAlignment(host::TextAnchor::MiddleCenter);
    percent->SetColor({1, 1, 1, 1});

    host::Text* tip = host::DefaultControls::CreateText("Tip", root->transform());
    Place(tip->gameObject(), -200, {460, 100});
    tip->SetFontSize(22);
    tip->SetAlignment(host::TextAnchor::UpperCenter);
    tip->SetColor(kTextPrimary);

    overlay->SetSliderLoad(slider);
    overlay->SetTxtPercent(percent);
    overlay->SetGlyTip(tip);
    overlay->SetBackgroundContainer(root->transform());
    overlay->SetRandomizedBackgrounds({host::Ref<VelmoOverlayLoadingBackground>(picture)});
    root->SetActive(false);  // Show brings it up
    return overlay;
}

}  // namespace

void StartupObjects::RegisterTemplates(host::Templates& templates) {
    tarn::ui::UISampleScene::RegisterTemplates(templates);
}

StartupObjects::Objects StartupObjects::Build() {
    Objects o;
    host::BuildScope build(host::Engine::Current().world());
    o.process = host::GameObject::Create("Process");
    host::Object::DontDestroyOnLoad(o.process);
    o.process->AddComponent<tarn::audio::AudioManager>();

    host::Canvas* canvas = host::DefaultControls::CreateCanvas("Process Canvas", o.process->transform());
    canvas->SetSortingOrder(800);
    ScaleFor540x960(canvas);
    tarn::ui::UISampleScene::Build(*o.process, *canvas->transform());
    o.overlay = BuildOverlay(o.process->transform());
    o.sceneManager = o.process->AddComponent<VelmoSceneManager>();
    o.sceneManager->SetOverlayLoading(o.overlay);

    host::GameObject* data = host::GameObject::Create("PlayerDatabase", o.process->transform());
    data->AddComponent<CofferSetting>();
    o.playerDatabase = data->AddComponent<PlayerDatabase>();
    o.process->AddComponent<NoticeManager>();
    o.process->AddComponent<BackButtonController>();
    o.process->AddComponent<FBManager>();
    return o;
}

}  // namespace velmo
