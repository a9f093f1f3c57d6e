#pragma once
// UIDoJumpGroup: the pooled object of a fly-in, one or several UIDoJumps played with the same settings.
// It goes back to its pool when deactivated: the first jump to end does that.

#include <vector>

#include "game/Scripts/UI/Room/UIDoJumpManager.h"
#include "host/core/Ref.h"
#include "kit/Utils/ObjectPool/VelmoObjectPool.h"
#include "kit/Utils/ObjectPool/VelmoObjectPoolItem.h"

namespace velmo {

class UIDoJump;

class UIDoJumpGroup : public VelmoObjectPoolItem {
public:
    // Template data.
    void SetJumps(std::vector<host::Ref<UIDoJump>> jumps) { jumps_ = std::move(jumps); }
    const std::vector<host::Ref<UIDoJump>>& Jumps() const { return jumps_; }

    void Play(const UIDoJumpManager::PathSetting& path, const UIDoJumpManager::JumpSetting* jump);

private:
    std::vector<host::Ref<UIDoJump>> jumps_;
    bool isInit_ = false;
};

}  // namespace velmo
