/*
 * Ties the three reward fields to the JSON keys they are stored under, and has WithBaseFields join
 * them with the base record's fields.
 */
#include "game/Scripts/Network/Models/SocialModel.h"

namespace velmo {

std::vector<JsonField<SocialModel>> SocialModel::JsonFields() {
    return WithBaseFields<SocialModel>(
        {JsonMember<&SocialModel::GotRewardFacebook, SocialModel>("GotRewardFacebook"),
         JsonMember<&SocialModel::GotRewardInstagram, SocialModel>("GotRewardInstagram"),
         JsonMember<&SocialModel::GotRewardDiscord, SocialModel>("GotRewardDiscord")});
}

}  // namespace velmo
