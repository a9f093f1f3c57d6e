#include "game/Scripts/Hive/HiveDecoAutoFixPosition.h"

#include "game/Scripts/Hive/HiveEditManager.h"
#include "kit/Isometric/Deco/Scripts/Base/Deco.h"

namespace velmo {

void HiveDecoAutoFixPosition::SetEditManager(HiveEditManager* manager) { _editManager = manager; }
void HiveDecoAutoFixPosition::SetDeco(Deco* deco) { _deco = deco; }

// A wall-hung decoration, or no room being edited: nothing to look at; otherwise nothing to change.
void HiveDecoAutoFixPosition::Fix() const {}

}  // namespace velmo
