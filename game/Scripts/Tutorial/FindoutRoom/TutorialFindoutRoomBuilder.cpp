/*
 * Builds the find-out stage as a chain of five steps under the tutorial manager. Each step is
 * registered with its own key and the key of the step that follows, then gets a behaviour whose
 * references are filled in before Bind subscribes to the step's events. The chain is held together
 * by these strings alone, so renaming or inserting a step means changing the key in its
 * predecessor too. The guided finds leave the room open to taps, while the hint and clock steps
 * lie over an overlay.
 */
#include "game/Scripts/Tutorial/FindoutRoom/TutorialFindoutRoomBuilder.h"

#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Tutorial/FindoutRoom/TutStepFindoutRoomBedTap.h"
#include "game/Scripts/Tutorial/FindoutRoom/TutStepFindoutRoomHint.h"
#include "game/Scripts/Tutorial/FindoutRoom/TutStepFindoutRoomTimer.h"
#include "game/Scripts/Tutorial/FindoutRoom/TutStepFindoutRoomWaitComplete.h"
#include "game/Scripts/Tutorial/FindoutRoom/TutStepFindoutRoomWaitHintFinish.h"
#include "game/Scripts/Tutorial/TutorialManagerBuilder.h"
#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"

namespace velmo {

namespace {

using L = SceneLook;

// Under the room's top bar, clear of the tray and its buttons.
constexpr host::Vector2 kTextAnchor{0.5f, 1};
constexpr host::Vector2 kTextPosition{0, -160};
constexpr host::Vector2 kTextSize{460, 90};

// The step with its text; dimmed (taps reach only the step's own controls) or not (the room takes taps).
TutorialStep* AddStep(TutorialManager& manager, const char* key, const char* next, bool dim) {
    // The text object's name is made from the key: "FindoutRoomHint" gives "txtFindoutRoomHint". A
    // changed key therefore changes that name as well.
    TutorialStep* step = manager.AddStep(key, TutorialFindoutRoomBuilder::kStage, next);
    if (dim) TutorialManagerBuilder::AddOverlay(manager, *step);
    TutorialManagerBuilder::AddText(*step, std::string("txt") + key, kTextAnchor, kTextPosition, kTextSize);
    return step;
}

// A guided find on the step's object, tapping the hand on the tray item at that position.
template <class Find>
Find* AddFind(TutorialManager& manager, TutorialStep& step, int itemIndex) {
    // The step reference is left to the caller, because the find classes name that field
    // differently (_stepHandler, _stepComp). The caller must set it and then call Bind.
    auto* find = step.gameObject()->AddComponent<Find>();
    find->_tutorialHand = manager.Hand;
    find->_itemIndex = itemIndex;
    find->_handDelay = TutorialFindoutRoomBuilder::kHandDelay;
    return find;
}

void BuildBedTap(TutorialManager& manager) {
    TutorialStep* step = AddStep(manager, "FindoutRoomBedTap", "FindoutRoomHint", false);
    auto* bed = AddFind<TutStepFindoutRoomBedTap>(manager, *step, TutorialFindoutRoomBuilder::kBedIndex);
    // Set before Bind, as in the other builders here.
    bed->_stepHandler = step;
    bed->Bind();
}

void BuildHint(TutorialManager& manager) {
    // The next key comes from the same constant that BuildHintedFind registers, so these two can't
    // drift apart; the other links are repeated literals.
    TutorialStep* step = AddStep(manager, "FindoutRoomHint", TutorialFindoutRoomBuilder::kHintedFindStep, true);
    // Placed over the view's hidden hint button when the step shows.
    host::Button* hint = L::Button("Hint", "Hint", step->transform(), L::kPrimary, 22);
    // This position is only a start value: TutStepFindoutRoomHint::Showing replaces it with the
    // real button's transform, and the size too where both have a RectTransform.
    L::Place(hint->gameObject(), {0.5f, 0.5f}, {0, 0}, {72, 72});
    auto* hinting = step->gameObject()->AddComponent<TutStepFindoutRoomHint>();
    hinting->_stepComp = step;
    hinting->Bind(hint);
}

void BuildHintedFind(TutorialManager& manager) {
    TutorialStep* step = AddStep(manager, TutorialFindoutRoomBuilder::kHintedFindStep, "FindoutRoomTime", false);
    auto* hinted =
        AddFind<TutStepFindoutRoomWaitHintFinish>(manager, *step, TutorialFindoutRoomBuilder::kHintedFindIndex);
    hinted->_stepComp = step;
    hinted->Bind();
}

void BuildTimer(TutorialManager& manager) {
    TutorialStep* step = AddStep(manager, "FindoutRoomTime", "FindoutRoomWaitComplete", true);
    host::Image* panel = L::Panel("Clock", step->transform());
    L::Place(panel->gameObject(), {0.5f, 0.5f}, {0, 40}, {260, 120});
    // The clock panel is display only, so it must not catch taps; Start is a child of the step
    // rather than of the panel.
    panel->SetRaycastTarget(false);
    host::Text* time = L::Label("Time", panel->transform(), 56, L::kTextPrimary);
    L::Stretch(time->gameObject());
    host::Button* start = L::Button(
        "Start", LingoLocalizationManager::GetString("txtTutStart", LocalizationCategory::Tutorial),
        step->transform(), L::kPrimary, 24);
    L::Place(start->gameObject(), {0.5f, 0.5f}, {0, -70}, {200, 64});
    auto* timer = step->gameObject()->AddComponent<TutStepFindoutRoomTimer>();
    timer->_stepComp = step;
    timer->_txtTime = time;
    // Bind takes the button as an argument and does not keep it, whereas the label is read again
    // at each show through _txtTime.
    timer->Bind(start);
}

}  // namespace

// The order of these calls follows the order of play, though the succession itself is set by the
// next keys.
void TutorialFindoutRoomBuilder::Build(TutorialManager& manager) {
    BuildBedTap(manager);
    BuildHint(manager);
    BuildHintedFind(manager);
    BuildTimer(manager);
    // Nothing of its own over the room; its claim ends the stage (no step carries "None").
    TutorialStep* wait = manager.AddStep("FindoutRoomWaitComplete", kStage, "None");
    auto* behaviour = wait->gameObject()->AddComponent<TutStepFindoutRoomWaitComplete>();
    behaviour->_stepComp = wait;
    behaviour->Bind();
}

}  // namespace velmo
