/*
 * Binds the room's progress fields to their JSON keys, together with the base fields. Keys and
 * members are spelled alike here, but a stored entry is matched by the string, so renaming a key
 * loses the old value.
 */
#include "game/Scripts/Network/Models/WonderRoomModel.h"

namespace velmo {

std::vector<JsonField<WonderRoomModel>> WonderRoomModel::JsonFields() {
    using M = WonderRoomModel;
    return WithBaseFields<M>(
        {JsonMember<&M::Id, M>("Id"), JsonMember<&M::TimeSecond, M>("TimeSecond"),
         JsonMember<&M::RoomJson, M>("RoomJson"), JsonMember<&M::IsComplete, M>("IsComplete"),
         JsonMember<&M::CurrentTurnTime, M>("CurrentTurnTime"), JsonMember<&M::TotalTime, M>("TotalTime"),
         JsonMember<&M::IsWatchedAds, M>("IsWatchedAds"), JsonMember<&M::CountHint, M>("CountHint"),
         JsonMember<&M::CountAdsTurn, M>("CountAdsTurn")});
}

}  // namespace velmo
