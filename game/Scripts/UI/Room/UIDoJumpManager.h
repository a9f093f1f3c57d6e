#pragma once
// UIDoJumpManager: the reward fly-in of a scene. Item icons jump from one screen rectangle to another
// while input is blocked; the grant runs when the fly-in's timer ends (not the tween's), also when the
// screen that started it has closed or the scene has changed meanwhile.
//
//   UIDoJumpManager::Instance()->Play(UIDoJumpManager::Type::Single,
//                                     {QLXItem(ItemType::Coin, "1", 50), coinButton, coinCounter},
//                                     [] { PlayerDatabase::Instance()->AddAResource(...); });
//
// The grant reaches what it needs through Refs: nothing of the scene may be alive when it runs.
//
// The flying items are drawn on a screen canvas of their own above every popup and its dimmed backdrop
// (under the loading overlay), so a reward earned in a popup is seen on its way to the popup's counter.
// A money counter that is the path's end holds its count-up until the item lands.

#include <functional>
#include <optional>
#include <vector>

#include "game/Scripts/Common/QLXItem.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/tween/Ease.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace host {
class Camera;
class RectTransform;
class Transform;
}  // namespace host

namespace velmo {

class UIDoJumpGroup;
class UIListItem;
class VelmoObjectPool;

class UIDoJumpManager : public tarn::ManualSingletonActor<UIDoJumpManager> {
public:
    enum class Type { Single = 0, Multiply = 1 };

    // What flies, from where to where; Cam none: the jump's own UI camera.
    struct PathSetting {
        QLXItem Info;
        host::Ref<host::RectTransform> From;
        host::Ref<host::RectTransform> To;
        host::Ref<host::Camera> Cam;
    };

    struct JumpSetting {
        float Duration = 0.8f;
        float Delay = 0.0f;
        float Power = 1.0f;
        int Number = 1;  // jumps on the way
        host::Ease Ease = host::Ease::Linear;
    };

    // How a reward flies to its counter: 0.6 s, easing out.
    static JumpSetting RewardFlight();

    // The sorting order of the fly-in's canvas: over the popups' canvas, under the loading overlay.
    static constexpr int kSortingOrder = 850;

    // The template names of the groups (one flying item, several).
    static constexpr const char* kSingleTemplate = "UIDoJumpSingle";
    static constexpr const char* kMultiplyTemplate = "UIDoJumpMultiply";

    // The fly-in as the scenes lay it out: the manager under `canvas`, the two group templates registered
    // and pooled on the fly-in's own canvas, scaled like `canvas` and kept across scenes when it is.
    static UIDoJumpManager* Create(host::Transform* canvas);

    // Scene data: the pools of single-item and multi-item groups.
    void SetPools(VelmoObjectPool* single, VelmoObjectPool* multiply);

    float defaultDuration = 0.8f;

    // Plays a group and blocks input; after Duration + Delay (defaultDuration without settings), in whole
    // milliseconds of real time, runs onComplete and unblocks. The task ends after onComplete.
    host::Task<> Play(Type type, const PathSetting& path, std::function<void()> onComplete,
                      std::optional<JumpSetting> jump = std::nullopt);
    // Where each kind of reward flies: its counter, or the other target for any kind without one.
    struct RewardTargets {
        host::Ref<host::RectTransform> coin, gem, energy, voucher, other;
        host::RectTransform* Of(ItemType type) const;
    };
    // A reward list's fly-in: each shown item of the list from its widget to its target, on the reward
    // flight; one task per flight.
    std::vector<host::Task<>> PlayRewardList(const UIListItem& list, const RewardTargets& targets);

private:
    host::Ref<VelmoObjectPool> single_;
    host::Ref<VelmoObjectPool> multiply_;
};

}  // namespace velmo
