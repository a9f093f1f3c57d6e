#pragma once
// PlayerSocial: the player data hub's part for the one-time rewards for following the game's social pages
// and the reward for opening a more-games entry (PlayerDatabase::Social).
//
//   if (auto reward = social.CollectMoreGame("Puzzle Town")) ShowFlyIn(*reward);   // 10 gems, every call
//
// The follow flags are only read: following a page pays nothing. The more-games entry that calls
// CollectMoreGame decides whether its reward was already taken.

#include <optional>
#include <string>

#include "game/Scripts/Common/QLXItem.h"
#include "game/Scripts/Network/Controllers/PlayerPart.h"
#include "game/Scripts/Network/Controllers/SocialType.h"
#include "game/Scripts/Network/Models/SocialModel.h"
#include "host/core/Task.h"

namespace velmo {

class PlayerSocial : public PlayerPart {
public:
    PlayerSocial() : PlayerPart("Social") {}

    host::Task<> Init() override;
    // The stored record, a new one when there is none, none when the entry cannot be read.
    host::Task<std::optional<SocialModel>> Load();
    // Loads again, first deleting the entries when deleteLocal; true when anything changed.
    virtual host::Task<bool> Reload(bool deleteLocal);
    // Hands the record to the save store; callers never wait.
    virtual host::Task<> Save();

    // True unless that page's reward was taken; a value outside SocialType logs "other type {0}" and
    // answers true.
    bool CanGetSocialReward(SocialType socialType) const;
    // Grants nothing and answers none.
    std::optional<QLXItem> CollectSocialReward(SocialType socialType);
    // Pays 10 gems through the hub ("Social"), saves the record and answers the gems; none, with nothing
    // saved, when they could not be paid. gameName is not consulted.
    std::optional<QLXItem> CollectMoreGame(const std::string& gameName);

private:
    std::optional<SocialModel> model_;
};

}  // namespace velmo
