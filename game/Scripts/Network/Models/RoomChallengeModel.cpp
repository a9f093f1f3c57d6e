/*
 * Lists the saved fields at two levels: the day's record, and each challenge held in its map.
 */
#include "game/Scripts/Network/Models/RoomChallengeModel.h"

namespace velmo {

// A challenge is stored inside the record's entry, so it carries no Identifier or Version of its
// own.
std::vector<JsonField<RoomChallengeModel::RoomChallengeData>>
RoomChallengeModel::RoomChallengeData::JsonFields() {
    using D = RoomChallengeData;
    return {JsonMember<&D::ID>("ID"),
            JsonMember<&D::Mode>("Mode"),
            JsonMember<&D::LimitMode>("LimitMode"),
            JsonMember<&D::AmountDeco>("AmountDeco"),
            JsonMember<&D::AmountShadow>("AmountShadow"),
            JsonMember<&D::Difficult>("Difficult"),
            JsonMember<&D::IsCompleted>("IsCompleted"),
            JsonMember<&D::IsGetBonusCompleted>("IsGetBonusCompleted"),
            JsonMember<&D::IsShared>("IsShared"),
            JsonMember<&D::TimeCompleted>("TimeCompleted")};
}

std::vector<JsonField<RoomChallengeModel>> RoomChallengeModel::JsonFields() {
    using M = RoomChallengeModel;
    // DictRoomChallenge is an ordered_map, which keeps insertion order. A std::map here would sort
    // the rooms by id text, "10" before "2", and lose the draw order.
    return WithBaseFields<M>({JsonMember<&M::Level, M>("Level"), JsonMember<&M::CurrentDay, M>("CurrentDay"),
                              JsonMember<&M::ListIndexRoomReceived, M>("ListIndexRoomReceived"),
                              JsonMember<&M::DictRoomChallenge, M>("DictRoomChallenge")});
}

}  // namespace velmo
