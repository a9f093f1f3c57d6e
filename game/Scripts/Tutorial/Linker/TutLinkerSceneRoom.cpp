#include "game/Scripts/Tutorial/Linker/TutLinkerSceneRoom.h"

#include <string>

#include "game/Scripts/Tutorial/QLXTutorialDefine.h"
#include "game/Scripts/UI/MainMenu/BackButtonController.h"
#include "host/core/Debug.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"

namespace velmo {

host::Task<bool> TutLinkerSceneRoom::Init(TutorialBigStepType bigStep) {
    const host::Ref<TutLinkerSceneRoom> self(this);
    switch (bigStep) {
        case TutorialBigStepType::FirstRoom:
            roomId_ = QLXTutorialDefine::FirstRoomId;
            return PlayRoom(self);
        case TutorialBigStepType::SecondRoom:
            roomId_ = QLXTutorialDefine::SecondRoomId;
            return PlayRoom(self);
        default:
            return NoRoom(bigStep);
    }
}

host::Task<bool> TutLinkerSceneRoom::NoRoom(TutorialBigStepType bigStep) {
    host::Debug::LogError("No tutorial room for big step " + std::to_string(static_cast<int>(bigStep)));
    co_return false;
}

host::Task<bool> TutLinkerSceneRoom::PlayRoom(host::Ref<TutLinkerSceneRoom> self) {
    if (BackButtonController::IsInstanceValid()) BackButtonController::Instance()->CanBack = true;
    const std::string name = std::to_string(self->roomId_);
    host::Ref<VelmoAtlas> atlas = co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(name);
    if (!self) co_return false;
    const std::string json = atlas ? atlas->GetText(name) : std::string();
    if (json.empty()) {
        host::Debug::LogError("Json Is Null!");
        co_return false;
    }
    IRoomModeSetup* setup = self->roomSetup_.Get();
    if (!setup) {
        host::Debug::LogError("The tutorial room has no room set-up");
        co_return false;
    }
    co_return co_await setup->Init(self->roomId_, json);
}

}  // namespace velmo
