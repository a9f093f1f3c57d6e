/*
 * Builds four tutorial steps in code and gives each a behaviour that runs it. The steps are
 * chained by text keys: every step names its successor, and the last names "None". Each builder
 * function follows the same order: make the step, create its visible parts, add the behaviour,
 * fill its public fields, and call Bind last, when the fields it may read are set. The manager
 * must already have its overlay and hand, since the settings made here copy those references.
 */
#include "game/Scripts/Tutorial/SecondRoom/TutorialSecondRoomBuilder.h"

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Tutorial/SecondRoom/TutStepSecondRoomEnergy.h"
#include "game/Scripts/Tutorial/SecondRoom/TutStepSecondRoomJoin.h"
#include "game/Scripts/Tutorial/SecondRoom/TutStepSecondRoomTimer.h"
#include "game/Scripts/Tutorial/SecondRoom/TutStepSecondRoomWaitComplete.h"
#include "game/Scripts/Tutorial/TutorialManagerBuilder.h"
#include "game/Scripts/UI/Money/UIMoney.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Graphic.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialHandTouchSetting.h"

namespace velmo {

namespace {

using L = SceneLook;

// Under the menu's money bar and the tab row's top, above the card.
constexpr host::Vector2 kTextAnchor{0.5f, 1};
// With the anchor at the top centre, negative y goes down. A centre at -180 and a height of 110
// make the panel cover 125 to 235 units below the top edge.
constexpr host::Vector2 kTextPosition{0, -180};
constexpr host::Vector2 kTextSize{460, 110};

// The key also chooses the text: "SecondRoomJoin" shows the term "txtSecondRoomJoin", so renaming
// a step means renaming its translation too. The successor is passed as text because it does not
// exist yet when the earlier step is built.
TutorialStep* AddStep(TutorialManager& manager, const char* key, const char* next, bool withText) {
    TutorialStep* step = manager.AddStep(key, TutorialSecondRoomBuilder::kStage, next);
    TutorialManagerBuilder::AddOverlay(manager, *step);
    if (withText) TutorialManagerBuilder::AddText(*step, std::string("txt") + key, kTextAnchor, kTextPosition, kTextSize);
    return step;
}

// Looks the term up once, while building, whereas the panel texts made by AddText are looked up at
// every show. Inside this namespace the plain name Text is this function, so the label type has to
// be written host::Text.
std::string Text(const char* key) { return LingoLocalizationManager::GetString(key, LocalizationCategory::Tutorial); }

// An image showing an item's icon once set up.
UIIcon* IconImage(const char* name, host::Transform* parent, host::Vector2 position, host::Vector2 size) {
    // The sprite keeps its proportions inside the given box, which matters for boxes that are not
    // square, such as the room picture's 340 by 250. Raycasts are off so the image does not take
    // taps meant for the controls around it.
    host::Image* image = host::DefaultControls::CreateImage(name, parent);
    L::Place(image->gameObject(), {0.5f, 0.5f}, position, size);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    auto* icon = image->gameObject()->AddComponent<UIIcon>();
    icon->SetImage(image);
    return icon;
}

void BuildEnergy(TutorialManager& manager) {
    TutorialStep* step = AddStep(manager, "SecondRoomEnergy", "SecondRoomJoin", true);
    // A live copy of the money bar's energy counter, drawn over the real one above the veil; it only shows.
    UIMoney* copy = UIMoney::Create(step->transform());
    // Same anchor and offset as "Energy Money" in the join step, so the copy here and the start of
    // the flight there lie over the same spot.
    L::Place(copy->gameObject(), {0.5f, 1}, {0, -44}, {520, 64});
    copy->Setup(false, false, true, false);
    // Comes after Setup, so that graphics Setup may create are covered as well. Passing true takes
    // in inactive children, which would otherwise catch taps once switched on.
    for (host::Graphic* graphic : copy->gameObject()->GetComponentsInChildren<host::Graphic>(true))
        graphic->SetRaycastTarget(false);
    // The counter may be missing; the behaviour is then given a null object. When present it
    // starts inactive and is handed over as _objFakeEnergy.
    host::GameObject* energy = copy->RectTranEnergy() ? copy->RectTranEnergy()->gameObject() : nullptr;
    if (energy) energy->SetActive(false);
    host::Button* gotIt = L::Button("Got It", Text("txtTutGotIt"), step->transform(), L::kPrimary, 24);
    // Centred at -280 with a height of 64, the button starts 248 below the top edge, 13 units
    // under the text panel's lower edge at 235.
    L::Place(gotIt->gameObject(), kTextAnchor, kTextPosition + host::Vector2{0, -100}, {200, 64});
    auto* behaviour = step->gameObject()->AddComponent<TutStepSecondRoomEnergy>();
    behaviour->_stepComp = step;
    behaviour->_objFakeEnergy = energy;
    behaviour->Bind(gotIt);
}

// The card is stacked from its own centre, with half its height being 210: picture from 185 down
// to -65, name from -75 to -115, button from -124 to -196. Changing one height means moving the
// parts below it.
void BuildJoin(TutorialManager& manager) {
    TutorialStep* step = AddStep(manager, "SecondRoomJoin", "SecondRoomTimer", true);
    host::Image* card = L::Panel("Room Card", step->transform());
    L::Place(card->gameObject(), {0.5f, 0.5f}, {0, -20}, {380, 420});
    card->SetRaycastTarget(false);
    UIIcon* picture = IconImage("Picture", card->transform(), {0, 60}, {340, 250});
    host::Text* name = L::Label("Room Name", card->transform(), 28, L::kTextPrimary);
    L::Place(name->gameObject(), {0.5f, 0.5f}, {0, -95}, {340, 40});
    name->SetResizeTextForBestFit(true);
    host::Button* join = L::Button("Join", "", card->transform(), L::kPrimary, 26);
    L::Place(join->gameObject(), {0.5f, 0.5f}, {0, -160}, {240, 72});
    // The button is made with an empty label, which is then moved left to make room for the price.
    // In a half width of 120 the label covers -106 to 34, the icon 34 to 70 and the cost 72 to
    // 112.
    if (host::Text* label = join->GetComponentInChildren<host::Text>(true)) {
        // This term has category NONE, so the Text helper, fixed to Tutorial, cannot fetch it.
        label->SetText(LingoLocalizationManager::GetString("Play", LocalizationCategory::NONE));
        L::Place(label->gameObject(), {0.5f, 0.5f}, {-36, 0}, {140, 56});
    }
    UIIcon* costIcon = IconImage("Energy Icon", join->transform(), {52, 0}, {36, 36});
    host::Text* cost = L::Label("Energy Cost", join->transform(), 26, {1, 1, 1, 1});
    L::Place(cost->gameObject(), {0.5f, 0.5f}, {92, 0}, {40, 44});
    // Over the money bar's energy counter: where the flight starts.
    host::GameObject* from = host::DefaultControls::CreateUIObject("Energy Money", step->transform());
    L::Place(from, {0.5f, 1}, {0, -44}, {104, 40});
    // The flying energy with the cost taken.
    host::GameObject* flight = host::DefaultControls::CreateUIObject("Energy Jump", step->transform());
    // Made after the card under the same parent, so it draws over the card. The centre is just a
    // resting place; the start point is passed separately as _rTransEnergyMoney.
    L::Place(flight, {0.5f, 0.5f}, {0, 0}, {96, 48});
    UIIcon* flightIcon = IconImage("Icon", flight->transform(), {-22, 0}, {44, 44});
    host::Text* taken = L::Label("Cost", flight->transform(), 28, L::kWarningText);
    L::Place(taken->gameObject(), {0.5f, 0.5f}, {26, 0}, {56, 44});
    auto* hand = step->AddSetting<TutorialHandTouchSetting>();
    // The setting refers to the manager's single hand instead of making its own, so manager.Hand
    // has to be set before this stage is built.
    hand->_hand = manager.Hand;
    hand->Container = join->transform();
    hand->DeltaPosition = {12, -20};  // on the button's lower edge, clear of its label

    auto* behaviour = step->gameObject()->AddComponent<TutStepSecondRoomJoin>();
    behaviour->_stepComp = step;
    behaviour->_uiIconRoom = picture;
    behaviour->_txtRoomName = name;
    behaviour->_rTransFakeRoomItem = card->rectTransform();
    // These casts are unchecked and rely on CreateUIObject giving its objects a RectTransform.
    behaviour->_rTransEnergyMoney = static_cast<host::RectTransform*>(from->transform());
    behaviour->_energyJumpEffect = static_cast<host::RectTransform*>(flight->transform());
    behaviour->_txtEnergyCost = taken;
    behaviour->_txtButtonCost = cost;
    // Both energy icons, the one on the button and the one in flight, go in one list so the
    // behaviour can set them together.
    behaviour->_uiIconsEnergy = {costIcon, flightIcon};
    behaviour->Bind(join);
}

void BuildTimer(TutorialManager& manager) {
    TutorialStep* step = AddStep(manager, "SecondRoomTimer", "SecondRoomWaitComplete", true);
    host::Image* panel = L::Panel("Clock", step->transform());
    L::Place(panel->gameObject(), {0.5f, 0.5f}, {0, 40}, {260, 120});
    panel->SetRaycastTarget(false);
    host::Text* time = L::Label("Time", panel->transform(), 56, L::kTextPrimary);
    // The label fills the whole panel, so resizing the panel is enough to resize the clock's area.
    L::Stretch(time->gameObject());
    auto* behaviour = step->gameObject()->AddComponent<TutStepSecondRoomTimer>();
    behaviour->_stepComp = step;
    behaviour->_txtTime = time;
    behaviour->Bind();
}

}  // namespace

void TutorialSecondRoomBuilder::Build(TutorialManager& manager) {
    BuildEnergy(manager);
    BuildJoin(manager);
    BuildTimer(manager);
    // Nothing of its own over the room; its claim ends the stage (no step carries "None").
    TutorialStep* wait = manager.AddStep("SecondRoomWaitComplete", kStage, "None");
    // This step comes straight from the manager, not from the AddStep helper, so it gets neither
    // overlay nor text and leaves the room open to play.
    auto* behaviour = wait->gameObject()->AddComponent<TutStepSecondRoomWaitComplete>();
    // Must precede Bind, which returns without subscribing when _stepComp is empty.
    behaviour->_stepComp = wait;
    behaviour->Bind();
}

}  // namespace velmo
