/*
 * Builds a home room, copies it out for editing and lists its saved fields.
 */
#include "game/Scripts/Network/Models/HiveRoomModel.h"

#include <utility>

namespace velmo {

// Identifier stays empty here and must be set before a save, since it is the entry's key.
HiveRoomModel::HiveRoomModel(int index, int posX, int posY,
                             const std::optional<std::vector<std::string>>& groupIds, std::string decoJson)
    : Index(index),
      PosX(posX),
      PosY(posY),
      ListGroupId(groupIds.value_or(std::vector<std::string>{})),
      DecoJson(std::move(decoJson)) {}

HiveRoomCloneModel HiveRoomModel::ToClone() const {
    // The values are positional and must follow HiveRoomCloneModel's declaration order; two
    // swapped ints would still compile.
    return HiveRoomCloneModel{Index, PosX, PosY, ListGroupId, DecoJson};
}

std::vector<JsonField<HiveRoomModel>> HiveRoomModel::JsonFields() {
    using M = HiveRoomModel;
    return WithBaseFields<M>({JsonMember<&M::Index, M>("Index"), JsonMember<&M::PosX, M>("PosX"),
                              JsonMember<&M::PosY, M>("PosY"), JsonMember<&M::ListGroupId, M>("ListGroupId"),
                              JsonMember<&M::DecoJson, M>("DecoJson")});
}

}  // namespace velmo
