#pragma once
// PropertiesModel: the player's currencies, the free draw and free voucher roll clocks and the gacha pity
// counters (saved as "PropertiesModel").
//
// The constructor reads the gacha table, so the tables must be loaded before a new record is made: "1"
// when box 1 is an all-in-one box, then every adorable box, each starting at 10. With an empty table it
// writes one warning and makes no counters.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/Scripts/Network/Models/Model.h"

namespace velmo {

struct PropertiesModel : Model<PropertiesModel> {
    int Coin = 0;
    int Gem = 0;
    int HintPoint = 3;
    int Wood = 0;
    int Ticket = 0;
    int Help = 0;
    int Voucher = 0;
    int VoucherEarned = 0;
    std::int64_t LastLogin = 0;  // UTC seconds
    std::string Created;
    std::string AppleUserId;
    bool IsFirstDrawInLife = false;
    std::int64_t LastTime = 0;         // UTC seconds
    std::int64_t PacingCountDown = 0;  // seconds
    bool IsFreeAvailable = true;
    bool IsAdsWatched = false;
    std::map<std::string, int> Guaranteed;  // gacha id to draws left before a guaranteed card
    std::int64_t FreePacing = 28800;        // seconds
    bool IsFreeVoucherAvailable = true;
    std::int64_t VoucherCountDown = 0;  // seconds
    std::int64_t VoucherLastTime = 0;   // UTC seconds
    std::int64_t VoucherFreePacing = 300;

    PropertiesModel();

    static std::vector<JsonField<PropertiesModel>> JsonFields();
};

}  // namespace velmo
