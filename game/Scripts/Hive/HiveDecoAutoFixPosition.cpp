#include "game/Scripts/Hive/HiveDecoAutoFixPosition.h"

#include "game/Scripts/Hive/HiveEditManager.h"
#include "kit/Isometric/Deco/Scripts/Base/Deco.h"

namespace velmo {

void HiveDecoAutoFixPosition::SetEditManager(HiveEditManager* manager) { _editManager = manager; }
void HiveDecoAutoFixPosition::SetDeco(Deco* deco) { _deco = deco; }

// Decorations keep the place they were dropped on: there is nothing to fix.
void HiveDecoAutoFixPosition::Fix() const {}

}  // namespace velmo
