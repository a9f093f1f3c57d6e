#pragma once
// DecoThemeUnlockNotification: announces a hive decoration theme that a room-theme completion unlocked.
// It lives on the kept start-up object, since the completion happens in the room scene and the reward
// popup shows once the menu scene has finished loading. At most one theme waits; a later one replaces it.
//
// A hive theme that needs several room themes is announced by the completion that leaves none of them
// unfinished (each Completed or rewarded).

#include <string>

#include "host/core/Behaviour.h"
#include "kit/SceneManager/LoadState.h"

namespace velmo {

class DecoThemeUnlockNotification : public host::Behaviour {
public:
    // The hive theme to announce; 0: none.
    int needShowThemeId = 0;

    // Bound to the scene manager's change event: shows the waiting theme when the menu has finished.
    void OnChangeSceneEvent(const std::string& sceneName, LoadState loadState);
    // Bound to the room completions: (room, completed type or 0, completed theme or 0).
    void OnCompleteRoom(int roomId, int roomTypeId, int roomThemeId);

protected:
    // Subscribes to the room completions for good.
    void Start() override;
};

}  // namespace velmo
