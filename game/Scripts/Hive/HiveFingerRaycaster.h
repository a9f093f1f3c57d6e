#pragma once
// HiveFingerRaycaster: the home's picker for the gesture hub. Of everything under the finger (the UI and
// the world's colliders, as the event system lists them) it takes, among the objects with a trigger on
// layers not ignored: a deco UI object at once; else the selected decoration; else the highest layer (the
// UI counting above every decoration layer); on one layer an iso object over a plain one, and of two iso
// objects the one in front.
//
//   raycaster->IgnoreLayerMask = 1u << 20;   // the UI ignored: the world only
//   FingerEventObjectTrigger* hit = raycaster->Raycast(x, y);

#include "host/core/Ref.h"
#include "kit/Fingers/FingerEventRaycaster2D.h"

namespace velmo {

class HiveEditManager;

class HiveFingerRaycaster : public FingerEventRaycaster2D {
public:
    static constexpr int _uiLayer = 5;
    static constexpr int _decoUILayer = 15;
    // The layer the UI counts as, for the ignore mask and for comparing.
    static constexpr int kUiRank = 20;

    void SetEditManager(HiveEditManager* manager);
    HiveEditManager* EditManager() const;

    // None without the event system or when nothing fits.
    FingerEventObjectTrigger* Raycast(float screenX, float screenY) override;
    // Hands the pan under way to another trigger.
    void SetDragSelected(FingerEventObjectTrigger* trigger) { SetDragSelection(trigger); }

private:
    host::Ref<HiveEditManager> _editManager;
};

}  // namespace velmo
