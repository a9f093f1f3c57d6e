#pragma once
// InventoryModel: the decorations and items the player owns, item id to count ("InventoryModel").

#include <map>
#include <string>
#include <vector>

#include "game/Scripts/Network/Models/Model.h"

namespace velmo {

struct InventoryModel : Model<InventoryModel> {
    std::map<std::string, int> AllItems;

    static std::vector<JsonField<InventoryModel>> JsonFields();
};

}  // namespace velmo
