/*
 * Stores the whole item map under one name, behind the base fields.
 */
#include "game/Scripts/Network/Models/InventoryModel.h"

namespace velmo {

std::vector<JsonField<InventoryModel>> InventoryModel::JsonFields() {
    return WithBaseFields<InventoryModel>(
        {JsonMember<&InventoryModel::AllItems, InventoryModel>("AllItems")});
}

}  // namespace velmo
