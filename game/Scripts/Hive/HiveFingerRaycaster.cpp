/*
 * Finds the trigger under a finger in one pass over the event system's hits, holding the best
 * candidate so far in a Pick. RankOf turns an object's layer into the number that both the ignore
 * mask and the comparison use, and Replaces settles two candidates when neither is the selection.
 * The edit manager is asked only for the current selection.
 */
#include "game/Scripts/Hive/HiveFingerRaycaster.h"

#include "game/Scripts/Hive/HiveDecoEdit.h"
#include "game/Scripts/Hive/HiveEditManager.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/ui/EventSystem.h"
#include "kit/Isometric/IsoTools/IsoObject.h"
#include "kit/Isometric/IsoTools/IsoUtils.h"

namespace velmo {

namespace {

struct Pick {
    host::GameObject* object = nullptr;
    FingerEventObjectTrigger* trigger = nullptr;
    int rank = 0;
};

// A UI object counts above every decoration layer.
int RankOf(const host::GameObject& object) {
    // The UI's layer 5 becomes rank 20, so mask bit 20 hides the UI and bit 5 hides nothing.
    const int layer = object.layer();
    return layer == HiveFingerRaycaster::_uiLayer ? HiveFingerRaycaster::kUiRank : layer;
}

// Whether a later hit on the same or another layer takes the place of the result so far.
bool Replaces(const Pick& hit, const Pick& result) {
    if (hit.rank != result.rank) return hit.rank > result.rank;
    // On equal rank two plain objects leave the earlier hit in place, so the event system's order
    // decides.
    const IsoObject* hitIso = hit.object->GetComponent<IsoObject>();
    if (!hitIso) return false;
    const IsoObject* resultIso = result.object->GetComponent<IsoObject>();
    if (!resultIso) return true;
    return IsoUtils::IsFront(*hitIso, *resultIso);
}

}  // namespace

void HiveFingerRaycaster::SetEditManager(HiveEditManager* manager) { _editManager = manager; }
HiveEditManager* HiveFingerRaycaster::EditManager() const { return _editManager.Get(); }

FingerEventObjectTrigger* HiveFingerRaycaster::Raycast(float screenX, float screenY) {
    const host::EventSystem* events =
        host::Engine::HasCurrent() ? host::Engine::Current().FindService<host::EventSystem>() : nullptr;
    if (!events) return nullptr;
    const HiveEditManager* manager = EditManager();
    const HiveDecoEdit* current = manager ? manager->Current() : nullptr;
    const host::GameObject* selected = current ? current->gameObject() : nullptr;

    Pick result;
    for (const host::RaycastResult& hit : events->RaycastAll(host::Vector2(screenX, screenY))) {
        host::GameObject* object = hit.gameObject.Get();
        if (!object) continue;
        const int rank = RankOf(*object);
        // The range test keeps the shift defined; a rank outside 0 to 31 cannot be ignored.
        if (rank >= 0 && rank < 32 && (IgnoreLayerMask & (1u << rank)) != 0) continue;
        auto* trigger = object->GetComponent<FingerEventObjectTrigger>();
        if (!trigger) continue;
        // This returns even when the selection was already found, but only after the mask: bit 15
        // hides these objects too.
        if (object->layer() == _decoUILayer) return trigger;
        const Pick pick{object, trigger, rank};
        if (!result.trigger || object == selected) {
            result = pick;
            continue;
        }
        // Once the selection is held, the loop goes on only because a deco UI object may still
        // follow.
        if (result.object == selected) continue;
        if (Replaces(pick, result)) result = pick;
    }
    return result.trigger;
}

}  // namespace velmo
