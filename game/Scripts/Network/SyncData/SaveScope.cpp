/*
 * Ties a batch to a block: the constructor opens it, the destructor closes it if the loader still
 * exists.
 */
#include "game/Scripts/Network/SyncData/SaveScope.h"

#include "game/Scripts/Network/Models/BaseModel.h"

namespace velmo {

SaveScope::SaveScope() : loader_(BaseModel::SaveLoader()) {
    if (CofferSaveLoader* loader = loader_.Get()) loader->OpenBatch();
}

SaveScope::~SaveScope() {
    if (CofferSaveLoader* loader = loader_.Get()) loader->CloseBatch();
}

}  // namespace velmo
