/*
 * Polls for the menu after the step is shown, then opens the reward popup and lets its callbacks
 * finish the stage. Showing the step starts a chain of one-shot waits, and hiding it makes that
 * chain stale through serial_. The popup's grant callback records the stage; its close callback
 * moves the step on.
 */
#include "game/Scripts/Tutorial/TutStepWaitComplete.h"

#include <memory>
#include <optional>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXItemUtils.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneMenu.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneRoom.h"
#include "game/Scripts/Tutorial/QLXTutorialDefine.h"
#include "game/Scripts/UI/MainMenu/BackButtonController.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomView.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"
#include "tutorial-base/Tutorial/Basic/TutorialWait.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace velmo {

void TutStepWaitComplete::Bind() {
    TutorialStep* step = _stepComp.Get();
    if (!step) return;
    const host::Ref<TutStepWaitComplete> self(this);
    // The handlers hold a Ref and test it first, so an event raised after this behaviour is gone
    // does nothing.
    step->OnShown.Subscribe(this, [self] { if (self) self->Shown(); });
    step->OnHidden.Subscribe(this, [self] { if (self) self->Hidden(); });
}

void TutStepWaitComplete::Shown() {
    if (TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current())
        if (FillShadowGameTimer* timer = linker->TimerController.Get()) timer->Play();
    opened_ = false;
    // Each show gets its own serial. With show 1, hide 2 and show 3, a wait still carrying 1 no
    // longer matches and ends, so two chains cannot both go on.
    WaitLater(++serial_);
    if (BackButtonController::IsInstanceValid()) BackButtonController::Instance()->CanBack = true;
}

// Re-arms itself with the same serial until the menu is ready. The first check comes after one
// full interval, 1000 ms by default, not at once.
void TutStepWaitComplete::WaitLater(std::uint64_t serial) {
    TutorialWait::Then(_checkMilliseconds, [self = host::Ref<TutStepWaitComplete>(this), serial] {
        if (!self || self->serial_ != serial) return;
        if (IsMenuReady())
            self->OpenReward();
        else
            self->WaitLater(serial);
    });
}

bool TutStepWaitComplete::IsMenuReady() {
    if (!VelmoSceneManager::IsInstanceValid() || VelmoSceneManager::Instance()->CurrentScene() != "scene_menu")
        return false;
    // None once the menu scene that registered it is gone.
    const TutLinkerSceneMenu* linker = TutLinkerSceneMenu::Current();
    const UIMainMenuRoomView* rooms = linker ? linker->ViewRoomType.Get() : nullptr;
    return rooms && rooms->VisibilityState() == tarn::ui::VisibilityState::Shown;
}

void TutStepWaitComplete::OpenReward() {
    // OpenReward is public and can be called outside the wait, so the flag stops a second popup.
    // The next Shown clears it.
    if (opened_) return;
    opened_ = true;
    auto param = std::make_shared<UIRewardDlg::Param>();
    param->Type = UIRewardDlg::ViewType::Claim;
    param->Title = LingoLocalizationManager::GetString("txtTutReward_Title", LocalizationCategory::Tutorial);
    param->Description =
        LingoLocalizationManager::GetString("txtTutReward_Description", LocalizationCategory::Tutorial);
    // If the reward text cannot be parsed, the popup still opens, with an empty list.
    param->ListItems = QLXItemUtils::ParseStringToListItem(QLXTutorialDefine::CompletedRewards).value_or(QLXItemList{});
    param->AnalyticSource = kRewardSource;
    param->CloseOnlyByButtons = true;
    // Recorded with the grant: a quit before the popup has hidden neither replays the stage nor pays twice.
    param->OnGranted = [stage = stage_] {
        if (PlayerDatabase::IsInstanceValid())
            PlayerDatabase::Instance()->Tutorial().FinishBigStep(stage);
    };
    // Both callbacks capture what they need, the stage by value and the step by Ref, so neither
    // depends on this behaviour still existing.
    param->OnCloseCallback = [step = _stepComp](bool granted) {
        if (!granted) return;  // the popup said why; the stage stays open
        if (step) step->Next();
        QLX::AnalyticsManager::LogTutorialComplete();
    };
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Reward), param);
}

void TutStepWaitComplete::Hidden() {
    // Cancels no timer: a pending wait still fires, finds another serial and returns.
    ++serial_;
}

}  // namespace velmo
