/*
 * Takes the join card from the press to the room scene. A press starts Join, which waits for the
 * room check; PayAndFly then takes the energy and starts the flight, and Land changes the scene
 * and moves the step on. Each showing has its own number in showing_, which is passed along this
 * chain, so that a check or a flight left over from an earlier showing can be recognised and
 * dropped. joining_ blocks further presses until the check fails or the card is shown again.
 */
#include "game/Scripts/Tutorial/SecondRoom/TutStepSecondRoomJoin.h"

#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneMenu.h"
#include "game/Scripts/Tutorial/QLXTutorialDefine.h"
#include "game/Scripts/UI/MainMenu/RoomEntryRoad.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "game/Scripts/UI/Room/UIInputBlockingPanel.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/GameObject.h"
#include "host/tween/Tweens.h"
#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"

namespace velmo {

namespace {

constexpr float kJumpPower = 1;
constexpr int kJumps = 1;
constexpr const char* kEnergyIcon = "3";  // the energy's icon among the common icons

}  // namespace

void TutStepSecondRoomJoin::Bind(host::Button* join) {
    const host::Ref<TutStepSecondRoomJoin> self(this);
    join_ = join;
    if (TutorialStep* step = _stepComp.Get()) step->OnShowing.Subscribe(this, [self] { if (self) self->Showing(); });
    if (join) join->onClick().Subscribe(this, [self] { if (self) self->OnSecondRoomJoinButtonClick(); });
    if (host::RectTransform* effect = _energyJumpEffect.Get()) effect->gameObject()->SetActive(false);
}

void TutStepSecondRoomJoin::Showing() {
    // Makes earlier work out of date: a check begun in showing 1 that ends during showing 2
    // compares 1 with 2 and stops before anything is paid.
    ++showing_;
    joining_ = false;
    if (host::Button* join = join_.Get()) join->SetInteractable(true);
    if (host::RectTransform* effect = _energyJumpEffect.Get()) effect->gameObject()->SetActive(false);
    TutLinkerSceneMenu* linker = TutLinkerSceneMenu::Current();
    host::GameObject* energy = linker ? linker->ObjEnergy.Get() : nullptr;
    // Lays the card's own energy marker over the real counter, since PayAndFly starts the flight
    // from that marker. Without a counter the marker stays where it was.
    if (energy && _rTransEnergyMoney)
        QLXUtil::CopyWorldTransformAccurate(*energy->transform(), *_rTransEnergyMoney->transform());
    const std::string room = std::to_string(QLXTutorialDefine::SecondRoomId);
    if (UIIcon* icon = _uiIconRoom.Get()) icon->Setup(room, ItemType::Room, false);
    for (const host::Ref<UIIcon>& icon : _uiIconsEnergy)
        if (icon) icon->Setup(kEnergyIcon, ItemType::Energy, false);
    if (host::Text* cost = _txtButtonCost.Get(); cost && PlayerDatabase::IsInstanceValid())
        cost->SetText(std::to_string(PlayerDatabase::Instance()->Room().GetEnergyCost(QLXTutorialDefine::SecondRoomId)));
    if (host::Text* name = _txtRoomName.Get())
        name->SetText(LingoLocalizationManager::GetString(room, LocalizationCategory::ConfigRoomName));
}

void TutStepSecondRoomJoin::OnSecondRoomJoinButtonClick() {
    // Once per showing: a second press during the check or the flight would change scenes twice.
    if (joining_) return;
    // Set before Join is called, so the press is already marked when the check begins to wait.
    joining_ = true;
    if (host::Button* join = join_.Get()) join->SetInteractable(false);
    Join(host::Ref<TutStepSecondRoomJoin>(this), showing_);
}

host::Task<> TutStepSecondRoomJoin::Join(host::Ref<TutStepSecondRoomJoin> self, std::uint64_t showing) {
    // Declared outside the block, so the result outlives the input hold, which ends at the closing
    // brace before the result is acted on.
    bool loads = false;
    {
        // The room is loaded before anything is paid.
        UIInputBlockingPanel::LoadHold block;
        loads = co_await RoomEntryRoad::CanLoadRoom(QLXTutorialDefine::SecondRoomId);
    }
    // Must come before joining_ or the button is touched: after a new showing they belong to that
    // showing, not to this press.
    if (!self || self->showing_ != showing) co_return;
    // Whether the scene can change is asked after the wait, because the answer may have changed
    // during the load.
    if (!loads || !RoomEntryRoad::CanChangeScene()) {  // the road said why; the card stays for another try
        self->joining_ = false;
        if (host::Button* join = self->join_.Get()) join->SetInteractable(true);
        co_return;
    }
    self->PayAndFly(showing);
}

void TutStepSecondRoomJoin::PayAndFly(std::uint64_t showing) {
    const int roomId = QLXTutorialDefine::SecondRoomId;
    int cost = 0;
    if (PlayerDatabase::IsInstanceValid()) {
        PlayerDatabase* hub = PlayerDatabase::Instance();
        cost = hub->Room().GetEnergyCost(roomId);
        PlayerEnergy& energy = hub->Energy();
        // Taking no energy does not stop the join: the flight and the change of scene follow
        // either way. Without a player database the cost stays 0.
        if (energy.Energy() >= PlayerEnergy::CappingEnergy && cost > 0) energy.SubtractEnergy(cost, "PlayRoom");
    }
    if (host::Text* text = _txtEnergyCost.Get()) text->SetText("-" + std::to_string(cost));
    host::RectTransform* effect = _energyJumpEffect.Get();
    host::RectTransform* from = _rTransEnergyMoney.Get();
    host::RectTransform* to = _rTransFakeRoomItem.Get();
    // The flight is only for show. If its icon, start or end is missing, the join lands at once,
    // so that energy already taken still leads to the room.
    if (!effect || !from || !to) {
        Land(showing);
        return;
    }
    // Moved before it is switched on, so the icon does not appear for a moment where the last
    // flight ended.
    effect->SetPosition(from->position());
    effect->gameObject()->SetActive(true);
    host::Tweens::Jump(effect, to->position(), kJumpPower, kJumps, _jumpSeconds)
        .OnComplete([self = host::Ref<TutStepSecondRoomJoin>(this), showing] {
            // The flight may outlast this component, so the callback tests its Ref and passes on
            // the number of the showing that began it.
            if (self) self->Land(showing);
        });
}

void TutStepSecondRoomJoin::Land(std::uint64_t showing) {
    // A flight from an earlier showing must not change the scene or move the newer showing's step
    // on.
    if (showing != showing_) return;
    if (host::RectTransform* effect = _energyJumpEffect.Get()) effect->gameObject()->SetActive(false);
    if (VelmoSceneManager* scenes = VelmoSceneManager::Instance())
        scenes->ChangeScene("scene_room", LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip),
                            UISceneRoom::Param(TutorialBigStepType::SecondRoom));
    if (TutorialStep* step = _stepComp.Get()) step->Next();
}

}  // namespace velmo
