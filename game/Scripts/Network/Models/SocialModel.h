#pragma once
// SocialModel: which social-link rewards were taken ("SocialModel").

#include <vector>

#include "game/Scripts/Network/Models/Model.h"

namespace velmo {

struct SocialModel : Model<SocialModel> {
    int GotRewardFacebook = 0;
    int GotRewardInstagram = 0;
    int GotRewardDiscord = 0;

    static std::vector<JsonField<SocialModel>> JsonFields();
};

}  // namespace velmo
