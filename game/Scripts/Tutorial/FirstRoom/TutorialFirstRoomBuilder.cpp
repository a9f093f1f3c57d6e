#include "game/Scripts/Tutorial/FirstRoom/TutorialFirstRoomBuilder.h"

#include <string>

#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Tutorial/FirstRoom/TutStepFirstRoomCommonStep.h"
#include "game/Scripts/Tutorial/FirstRoom/TutStepFirstRoomDragItem.h"
#include "game/Scripts/Tutorial/FirstRoom/TutStepFirstRoomPreview.h"
#include "game/Scripts/Tutorial/FirstRoom/TutStepFirstRoomRotate.h"
#include "game/Scripts/Tutorial/FirstRoom/TutStepFirstRoomScroll.h"
#include "game/Scripts/Tutorial/FirstRoom/TutStepFirstRoomTapReward.h"
#include "game/Scripts/Tutorial/FirstRoom/TutStepFirstRoomWaitComplete.h"
#include "game/Scripts/Tutorial/FirstRoom/TutStepFristRoomHint.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneRoom.h"
#include "game/Scripts/Tutorial/TutorialManagerBuilder.h"
#include "game/Scripts/UI/Room/UIDecoScrollItem.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "host/core/GameObject.h"
#include "host/core/Transform.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialOverlaySetting.h"
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialSkipSetting.h"

namespace velmo {

namespace {

using L = SceneLook;

// Where a step's text panel stands: anchor, position from it, size.
struct TextPlace {
    host::Vector2 anchor;
    host::Vector2 position;
    host::Vector2 size;
};
// Under the room's top bar, clear of the tray and its buttons.
constexpr TextPlace kTextTop{{0.5f, 1}, {0, -160}, {460, 90}};
// On the completion view's band, over its Continue: the view's title card stays clear.
constexpr TextPlace kTextOverContinue{{0.5f, 0}, {120, 224}, {216, 112}};
// In the result popup's empty foot, under the claim: the popup's title stays clear.
constexpr TextPlace kTextUnderClaim{{0.5f, 0.5f}, {0, -300}, {420, 72}};
// The claim stands where the popup's own reward buttons were.
constexpr host::Vector2 kClaimPosition{0, -184};
// Above the tray and the button row, where the hand's paths do not pass, and inside the right margin.
constexpr host::Vector2 kSkipPosition{168, 400};

// The step with its text; dimmed (taps only reach the step's own controls) or not (the room is played).
TutorialStep* AddStep(TutorialManager& manager, const char* key, const char* next, bool dim,
                      const TextPlace& text = kTextTop) {
    TutorialStep* step = manager.AddStep(key, TutorialFirstRoomBuilder::kStage, next);
    if (dim) TutorialManagerBuilder::AddOverlay(manager, *step);
    TutorialManagerBuilder::AddText(*step, std::string("txt") + key, text.anchor, text.position, text.size);
    return step;
}

void AddSkip(TutorialManager& manager, TutorialStep& step) {
    auto* skip = step.AddSetting<TutorialSkipSetting>();
    skip->_skip = manager.Skip;
    skip->_anchorPos = kSkipPosition;
    skip->_inactiveAfterClick = false;
}

// A button of the step drawn over a real control when the step shows (placed by its behaviour).
host::Button* CopyButton(TutorialStep& step, const char* name, const char* label, host::Color color) {
    host::Button* button = L::Button(name, label, step.transform(), color, 22);
    L::Place(button->gameObject(), {0.5f, 0.5f}, {0, 0}, {72, 72});
    return button;
}

void AddDrag(TutorialManager& manager, const char* key, const char* next, int itemIndex) {
    TutorialStep* step = AddStep(manager, key, next, false);
    AddSkip(manager, *step);
    host::GameObject* copy = UIDecoScrollItem::BuildTemplate();
    copy->transform()->SetParent(step->transform(), false);
    // The copy only shows the item: the drag goes to the real one under it.
    for (host::Graphic* graphic : copy->GetComponentsInChildren<host::Graphic>(true)) graphic->SetRaycastTarget(false);
    copy->SetActive(false);
    auto* drag = step->gameObject()->AddComponent<TutStepFirstRoomDragItem>();
    drag->_stepHandler = step;
    drag->_fakeDecoItem = copy->GetComponent<UIDecoScrollItem>();
    drag->_hand = manager.Hand;
    drag->_itemIndex = itemIndex;
    drag->Bind();
}

}  // namespace

void TutorialFirstRoomBuilder::Build(TutorialManager& manager) {
    AddDrag(manager, "FirstRoomMoveBed", "FirstRoomRotate", kBedIndex);

    TutorialStep* rotate = AddStep(manager, "FirstRoomRotate", "FirstRoomMoveBookCase", true);
    host::Button* turn = CopyButton(*rotate, "Rotate", ">", L::kSecondary);
    auto* rotating = rotate->gameObject()->AddComponent<TutStepFirstRoomRotate>();
    rotating->_stepComp = rotate;
    rotating->_hintItemIndex = kRotateHintIndex;
    rotating->Bind(turn);
    // The step's button stands on the room view's turn-right button.
    rotate->OnShowing.Subscribe(rotate, [turn = host::Ref<host::Button>(turn)] {
        if (TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current())
            TutStepFirstRoomCommonStep::CoverAndShow(linker->BtnRotateRight.Get(), turn ? turn->gameObject() : nullptr,
                                                     false);
    });

    AddDrag(manager, "FirstRoomMoveBookCase", "FirstRoomScroll", kBookcaseIndex);

    TutorialStep* scroll = AddStep(manager, "FirstRoomScroll", "FirstRoomMovePicture", false);
    AddSkip(manager, *scroll);
    auto* scrolling = scroll->gameObject()->AddComponent<TutStepFirstRoomScroll>();
    scrolling->_stepComp = scroll;
    scrolling->_hintItemIndex = kScrollHintIndex;
    scrolling->Bind();

    AddDrag(manager, "FirstRoomMovePicture", "FirstRoomPreview", kPictureIndex);

    TutorialStep* preview = AddStep(manager, "FirstRoomPreview", "FirstRoomClosePreview", true);
    auto* previewing = preview->gameObject()->AddComponent<TutStepFirstRoomPreview>();
    previewing->_stepComp = preview;
    previewing->_fakeBtnPreview = CopyButton(*preview, "Preview", "View", L::kBorder)->gameObject();
    previewing->Bind();

    TutorialStep* close = AddStep(manager, "FirstRoomClosePreview", "FirstRoomHint", true);
    // The finished room is what this step shows: the veil keeps taps off the room but dims nothing.
    if (auto* veil = close->GetComponent<TutorialOverlaySetting>()) veil->Alpha = 0;
    auto* closing = close->gameObject()->AddComponent<TutStepFirstRoomCommonStep>();
    closing->_stepComp = close;
    closing->_fakeBtnClosePreview = CopyButton(*close, "Close Preview", "Back", L::kBorder)->gameObject();
    closing->BindClosePreview();

    TutorialStep* hint = AddStep(manager, "FirstRoomHint", "FirstRoomWaitComplete", true);
    auto* hinting = hint->gameObject()->AddComponent<TutStepFristRoomHint>();
    hinting->_stepComp = hint;
    hinting->_fakeBtnHint = CopyButton(*hint, "Hint", "Hint", L::kPrimary)->gameObject();
    hinting->Bind();

    TutorialStep* wait = AddStep(manager, "FirstRoomWaitComplete", "FirstRoomTapContinue", false);
    AddSkip(manager, *wait);
    auto* waiting = wait->gameObject()->AddComponent<TutStepFirstRoomWaitComplete>();
    waiting->_stepComp = wait;
    waiting->Bind();

    TutorialStep* done = AddStep(manager, "FirstRoomTapContinue", "FirstRoomTapReward", true, kTextOverContinue);
    auto* continuing = done->gameObject()->AddComponent<TutStepFirstRoomCommonStep>();
    continuing->_stepComp = done;
    host::Button* next = L::Button("Continue", "Continue", done->transform(), L::kPrimary, 24);
    L::Place(next->gameObject(), {0.5f, 0.5f}, {0, 0}, {200, 72});
    continuing->BindContinue(next);

    // The last step: its claim leaves for the menu, whose linker shows the next stage and so hides it.
    TutorialStep* reward = AddStep(manager, "FirstRoomTapReward", "SecondRoomEnergy", true, kTextUnderClaim);
    host::Button* claim = L::Button("Claim", "", reward->transform(), L::kPrimary, 26);
    L::Place(claim->gameObject(), {0.5f, 0.5f}, kClaimPosition, {240, 80});
    auto* claiming = reward->gameObject()->AddComponent<TutStepFirstRoomTapReward>();
    claiming->_objBtnReward = claim->gameObject();
    claiming->_txtCoin = claim->GetComponentInChildren<host::Text>(true);
    claiming->Bind(*reward);
}

}  // namespace velmo
