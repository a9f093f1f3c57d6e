/*
 * Opens the room scene: Start calls Open, which copies the parameter out of the scene manager,
 * picks one set-up from it and starts that set-up's task. WatchSetup awaits the task and turns a
 * false result into LeaveRoom, the same exit Open takes when the parameter or the chosen set-up is
 * absent. The copied parameter then steers the getters and the clock; until Open has stored it
 * they answer 0 or false and the clock is left alone. A tutorial big step returns early, so it
 * opens with the overlay hidden and without the pause the other rooms get.
 */
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"

#include <any>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/LocalizationCategory.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/Wonder/ConfigWonderRecord.h"
#include "host/core/Debug.h"
#include "kit/ConfigSystem/CellConverter.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {

UISceneRoom::Param::Param(int roomId, std::string json) : RoomId(roomId), Json(std::move(json)) {}

UISceneRoom::Param::Param(TutorialBigStepType bigStep) : TutBigStepType(bigStep) {}

UISceneRoom::Param::Param(const ConfigWonderRecord& wonder) : WonderId(wonder.Id) {}

UISceneRoom::Param::Param(int roomId, std::string json, bool findoutActive)
    : RoomId(roomId), Json(std::move(json)), FindoutActive(findoutActive) {}

UISceneRoom::Param::Param(TutorialBigStepType bigStep, int roomId, std::string json, bool findoutActive)
    : RoomId(roomId), Json(std::move(json)), TutBigStepType(bigStep), FindoutActive(findoutActive) {}

// During a big step the linker's room wins even if the parameter carries a room id of its own;
// without a linker the answer is 0, not the parameter's id.
int UISceneRoom::RoomId() const {
    if (!param_) return 0;
    if (param_->TutBigStepType != TutorialBigStepType::None) {
        const ITutLinkerSceneRoom* linker = tutLinker_.Get();
        return linker ? linker->RoomId() : 0;
    }
    return param_->RoomId;
}

int UISceneRoom::WonderId() const { return param_ ? param_->WonderId : 0; }

// The find-out tutorial's room is a find-out room whatever its parameter says.
bool UISceneRoom::isFindout() const {
    return param_ && (param_->FindoutActive || param_->TutBigStepType == TutorialBigStepType::FindoutRoom);
}

void UISceneRoom::Start() { Open(); }

void UISceneRoom::Open() {
    if (opened_) return;
    opened_ = true;
    auto* scenes = VelmoSceneManager::Instance();
    // The pointer form of any_cast gives null instead of throwing when the scene was opened with
    // no parameter or with one of another type, so both cases leave by the branch below.
    const Param* param = scenes ? std::any_cast<Param>(&scenes->Param()) : nullptr;
    if (!param) {
        LeaveRoom("Scene manager param not exist !!!");
        return;
    }
    param_ = *param;
    // Tested again before the pause at the end and after the await in WatchSetup, so that neither
    // acts on a scene object that has gone in the meantime.
    const host::Ref<UISceneRoom> self(this);

    // Must come before the room id test: Param(bigStep) leaves RoomId at 0, which would otherwise
    // be taken for a wonder room.
    if (param_->TutBigStepType != TutorialBigStepType::None) {
        if (auto* overlay = pauseOverlay_.Get()) overlay->SetActive(false);
        ITutLinkerSceneRoom* linker = tutLinker_.Get();
        if (!linker) {
            LeaveRoom("Room scene has no tutorial linker");
            return;
        }
        WatchSetup(self, linker->Init(param_->TutBigStepType), "The tutorial linker");
        return;
    }
    // The id is tested before the find-out flag, so a parameter with id 0 goes to the wonder
    // set-up even with FindoutActive set. Param(wonder) gets here because it leaves RoomId at 0.
    if (param_->RoomId <= 0) {
        if (IWonderModeSetup* wonder = wonderController_.Get())
            WatchSetup(self, wonder->Init(param_->WonderId), "The wonder set-up");
        else
            LeaveRoom("Room scene has no wonder set-up");
    } else if (param_->FindoutActive) {
        if (IFindoutModeSetup* findout = findoutController_.Get())
            WatchSetup(self, findout->Init(param_->RoomId, param_->Json), "The find-out set-up");
        else
            LeaveRoom("Room scene has no find-out set-up");
    } else {
        if (IRoomModeSetup* room = roomController_.Get())
            WatchSetup(self, room->Init(param_->RoomId, param_->Json), "The room set-up");
        else
            LeaveRoom("Room scene has no room set-up");
    }
    if (self) PauseGameAtStart();
}

// Static, with its arguments by value, because the coroutine can outlast the call: its frame keeps
// its own Ref and name and never relies on a raw this.
host::Task<> UISceneRoom::WatchSetup(host::Ref<UISceneRoom> self, host::Task<bool> setup, std::string name) {
    const bool finished = co_await setup;  // false too when the set-up threw
    if (self && !finished) self->LeaveRoom(name + " stopped before the room was ready");
}

// The wonder test comes first, so a wonder room pauses and resumes whatever its total time is.
// Pause and resume share these conditions, which keeps the two calls matched.
void UISceneRoom::PauseClock(bool pause) {
    FillShadowGameTimer* timer = timer_.Get();
    if (!param_ || !timer) return;
    if (param_->WonderId > 0) {
        if (pause)
            timer->PauseTimeWonder();
        else
            timer->PlayTimeWonder();
    } else if (timer->TotalTime() > 0) {  // a clock without a total time is not running yet
        if (pause)
            timer->Pause();
        else
            timer->Play();
    }
}

// Pauses are not counted: after two calls, a single ResumeGame hides the overlay and resumes the
// clock.
void UISceneRoom::PauseGame() {
    if (auto* overlay = pauseOverlay_.Get()) overlay->SetActive(true);
    PauseClock(true);
}

void UISceneRoom::ResumeGame() {
    if (auto* overlay = pauseOverlay_.Get()) overlay->SetActive(false);
    PauseClock(false);
}

void UISceneRoom::OnClickResumeGame() {
    PauseClock(false);
    if (auto* overlay = pauseOverlay_.Get()) overlay->SetActive(false);
}

void UISceneRoom::LeaveRoom(const std::string& error, const std::string& alert) {
    if (left_) return;
    // Set before the scene change, so a set-up that ends false afterwards cannot log, alert or
    // change scene a second time. The first error is the one reported.
    left_ = true;
    host::Debug::LogError(error);
    tarn::ui::UIManager::ShowAlertMessage(alert, tarn::ui::AlertType::Normal);
    if (auto* scenes = VelmoSceneManager::Instance())
        scenes->ChangeScene(CellConverter::KeyText(QLXDefine::SceneName::scene_menu),
                            LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip));
}

}  // namespace velmo
