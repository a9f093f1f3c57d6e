#include "game/Scripts/Hive/HiveFingerRaycaster.h"

#include "game/Scripts/Hive/HiveEditManager.h"

namespace velmo {

void HiveFingerRaycaster::SetEditManager(HiveEditManager* manager) { _editManager = manager; }
HiveEditManager* HiveFingerRaycaster::EditManager() const { return _editManager.Get(); }

FingerEventObjectTrigger* HiveFingerRaycaster::Raycast(float screenX, float screenY) {
    return FingerEventRaycaster2D::Raycast(screenX, screenY);
}

}  // namespace velmo
