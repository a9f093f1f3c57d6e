/*
 * Names the home record's saved fields; HiveVersion is stored beside the base Version and is
 * separate from it.
 */
#include "game/Scripts/Network/Models/HiveModel.h"

namespace velmo {

std::vector<JsonField<HiveModel>> HiveModel::JsonFields() {
    return WithBaseFields<HiveModel>({JsonMember<&HiveModel::RoomCount, HiveModel>("RoomCount"),
                                      JsonMember<&HiveModel::HiveVersion, HiveModel>("HiveVersion")});
}

}  // namespace velmo
