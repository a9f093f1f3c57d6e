/*
 * Creates the tutorial's canvas with its shared parts, and offers helpers that stages use to add
 * panels, overlays and texts to their steps. Build makes one overlay, one hand and one skip button
 * and stores them in the manager; step settings then point at these shared objects. The images
 * start transparent, and the art loader, which is given references to them here, fills them in
 * later.
 */
#include "game/Scripts/Tutorial/TutorialManagerBuilder.h"

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Tutorial/TutorialArtLoader.h"
#include "game/Scripts/Tutorial/TutorialDoTextWithLingo.h"
#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialOverlaySetting.h"
#include "ui-framework/UI/Scripts/UIAnimation/UILoopAnimation.h"

namespace velmo {

namespace {

using L = SceneLook;

// The fingertip below is measured in this same 96 unit square, so changing the size alone would
// shift the pivot.
constexpr float kHandSize = 96;
// The fingertip in the hand's picture, from its lower left corner (the atlas's pivot).
constexpr host::Vector2 kFingertip{40, 93};

// Raycasts are off so the hand and rings, drawn above the steps, do not take the taps they point
// at.
host::Image* PlainImage(std::string_view name, host::Transform* parent, host::Vector2 size) {
    host::Image* image = host::DefaultControls::CreateImage(name, parent);
    L::Place(image->gameObject(), {0.5f, 0.5f}, {0, 0}, size);
    image->SetRaycastTarget(false);
    image->SetColor({1, 1, 1, 0});  // until its picture has loaded
    return image;
}

// A loop that scales between two sizes and back.
void Pulse(host::GameObject* go, float from, float to, float seconds) {
    auto* loop = go->AddComponent<tarn::ui::UILoopAnimation>();
    tarn::ui::animation::TweenScale& scale = loop->Animation.Scale;
    scale.AnimationType = tarn::ui::animation::AnimationType::Loop;
    scale.Enabled = true;
    // Makes the loop use the two sizes set below as its ends.
    scale.UseCustomFromAndTo = true;
    scale.From = {from, from, 1};
    scale.To = {to, to, 1};
    scale.Duration = seconds;
    scale.Ease = host::Ease::InOutSine;
}

// Hand and rings share one centre, and that centre is the point the fingertip touches. The art
// loader is passed in to collect the images that need sprites.
TutorialHand* BuildHand(host::Transform* parent, TutorialArtLoader& art) {
    host::GameObject* go = host::DefaultControls::CreateUIObject("Hand", parent);
    auto* rect = L::Place(go, {0.5f, 0.5f}, {0, 0}, {kHandSize, kHandSize});
    auto* hand = go->AddComponent<TutorialHand>();
    hand->_rTrans = rect;
    // The outer ring is made first, so the inner one draws over it. Pulsing from 0.8 to 1.15 takes
    // the 60 unit ring between 48 and 69.
    for (const auto& [name, size] : {std::pair{"Ripple Outer", 60.0f}, std::pair{"Ripple Inner", 38.0f}}) {
        host::Image* ring = PlainImage(name, go->transform(), {size, size});
        Pulse(ring->gameObject(), 0.8f, 1.15f, 0.6f);
        hand->_lstObjCircles.emplace_back(ring->gameObject());
        art.ripples.emplace_back(ring);
    }
    host::Image* picture = PlainImage("Hand Picture", go->transform(), {kHandSize, kHandSize});
    // The pivot becomes about (0.42, 0.97), from 40/96 and 93/96. As the picture is placed at the
    // centre by its pivot, the fingertip lands on the rings' middle and stays there while the
    // picture shrinks to 0.88.
    picture->rectTransform()->SetPivot({kFingertip.x / kHandSize, kFingertip.y / kHandSize});
    Pulse(picture->gameObject(), 1.0f, 0.88f, 0.45f);
    // Has to follow Pulse, which adds the component fetched here.
    hand->_animator = picture->gameObject()->GetComponent<tarn::ui::UILoopAnimation>();
    art.hand = picture;
    return hand;
}

}  // namespace

// Children are drawn in the order they are created, so moving one of these blocks changes what
// covers what.
TutorialManager* TutorialManagerBuilder::Build(host::Transform* parent) {
    host::Canvas* canvas = host::DefaultControls::CreateCanvas("Tutorial", parent);
    canvas->SetSortingOrder(kSortingOrder);
    L::ScaleFor540x960(canvas);
    host::GameObject* root = canvas->gameObject();

    host::Image* veil = host::DefaultControls::CreateImage("Overlay", root->transform());
    L::Stretch(veil->gameObject());
    // Starts fully clear, so nothing is dimmed before a step uses the overlay.
    veil->SetColor({0, 0, 0, 0});
    auto* overlay = veil->gameObject()->AddComponent<TutorialOverlay>();
    overlay->_imgOverlay = veil;

    host::GameObject* steps = host::DefaultControls::CreateUIObject("Steps", root->transform());
    L::Stretch(steps);

    auto* art = root->AddComponent<TutorialArtLoader>();
    TutorialHand* hand = BuildHand(root->transform(), *art);

    host::Button* button = L::Button("Skip", LingoLocalizationManager::GetString(kSkipKey, LocalizationCategory::Tutorial),
                                     root->transform(), L::kSecondary, 22);
    auto* skipRect = L::Place(button->gameObject(), {0.5f, 0}, {0, 0}, {140, 56});
    auto* skip = button->gameObject()->AddComponent<TutorialSkip>();
    skip->_rTrans = skipRect;
    // The handler tests its Ref before the call, so a click does nothing if the skip component is
    // gone.
    button->onClick().Subscribe(skip, [self = host::Ref<TutorialSkip>(skip)] {
        if (self) self->OnButtonClick();
    });

    auto* manager = root->AddComponent<TutorialManager>();
    // These fields must be filled before any stage is built: AddOverlay copies Overlay, and the
    // stages' hand settings copy Hand.
    manager->Overlay = overlay;
    manager->Hand = hand;
    manager->Skip = skip;
    manager->StepsRoot = steps->transform();
    return manager;
}

// The border is a full image with the face laid over it, leaving a 3 unit rim. A 460 by 110 panel
// gives a face of 454 by 104 and, after the text margins, a label area of 422 by 88.
host::Text* TutorialManagerBuilder::AddTextPanel(TutorialStep& step, host::Vector2 anchor, host::Vector2 position,
                                                 host::Vector2 size) {
    host::Image* border = host::DefaultControls::CreateImage("Text Panel", step.transform());
    L::Place(border->gameObject(), anchor, position, size);
    border->SetColor(L::kBorder);
    border->SetRaycastTarget(false);
    host::Image* face = host::DefaultControls::CreateImage("Face", border->transform());
    auto* faceRect = L::Stretch(face->gameObject());
    // On a stretched rect the offsets count from the lower left and upper right corners, so an
    // inset is positive in the first and negative in the second.
    faceRect->SetOffsetMin({3, 3});
    faceRect->SetOffsetMax({-3, -3});
    face->SetColor(L::kPanel);
    face->SetRaycastTarget(false);
    host::Text* label = L::Label("Text", face->transform(), 22, L::kTextPrimary);
    auto* labelRect = L::Stretch(label->gameObject());
    labelRect->SetOffsetMin({16, 8});
    labelRect->SetOffsetMax({-16, -8});
    // Long translations shrink from 22 down to 16 to fit the panel.
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(16);
    label->SetResizeTextMaxSize(22);
    return label;
}

// Needs manager.Overlay to be set already, since the reference is copied now and not looked up at
// show time.
TutorialOverlaySetting* TutorialManagerBuilder::AddOverlay(TutorialManager& manager, TutorialStep& step) {
    auto* overlay = step.AddSetting<TutorialOverlaySetting>();
    overlay->_overlay = manager.Overlay;
    overlay->IsHide = true;
    return overlay;
}

// The label is left without words here; the key is turned into text when the step shows.
TutorialDoTextWithLingo* TutorialManagerBuilder::AddText(TutorialStep& step, const std::string& key,
                                                         host::Vector2 anchor, host::Vector2 position,
                                                         host::Vector2 size) {
    auto* text = step.AddSetting<TutorialDoTextWithLingo>();
    text->_txt = AddTextPanel(step, anchor, position, size);
    text->_key = key;
    return text;
}

}  // namespace velmo
