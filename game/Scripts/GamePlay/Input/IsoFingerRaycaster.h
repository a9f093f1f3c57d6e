#pragma once
// IsoFingerRaycaster: the room scene's picker for the gesture hub. Of the triggers under the finger it
// takes the one on the highest layer; on one layer an iso object beats a plain trigger, and of two iso
// objects the one in front in iso depth wins.

#include "kit/Fingers/FingerEventRaycaster2D.h"

namespace velmo {

class IsoFingerRaycaster : public FingerEventRaycaster2D {
public:
    // None without a main camera or when nothing under the point carries a trigger.
    FingerEventObjectTrigger* Raycast(float screenX, float screenY) override;
};

}  // namespace velmo
