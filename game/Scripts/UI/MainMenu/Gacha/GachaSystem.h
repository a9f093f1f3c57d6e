#pragma once
// GachaSystem: the gacha's draw rules, without state of its own. Here so far: the star-weighted pick of
// the find-out reward cards and the uniform pick of a card out of a list.
//
//   const ConfigDecoGachaFindoutRecord* card =
//       GachaSystem::ClaimRewardFindOut(oneStar, twoStar, threeStar, rateOne, rateTwo, rateThree);
//
// Draws read the host's shared generator. An empty list gives none, with one error line.

#include <vector>

#include "game/Scripts/Configs/Findout/ConfigDecoGachaFindoutRecord.h"
#include "game/Scripts/Configs/Gacha/ConfigDecoGachaRecord.h"

namespace velmo {

class GachaSystem {
public:
    using FindoutRecords = std::vector<const ConfigDecoGachaFindoutRecord*>;

    // The card at a uniform index of the list; none for an empty list.
    static const ConfigDecoGachaRecord* GetRandomRecord(const std::vector<const ConfigDecoGachaRecord*>& records);
    static const ConfigDecoGachaFindoutRecord* GetRandomRecord(const FindoutRecords& records);

    // r uniform in [0, 100]: up to rateOneStar (inclusive) a one-star card, below rateOneStar + rateTwoStar a
    // two-star card, else a three-star card (the remainder; rateThreeStar is not read). Rates are percents.
    static const ConfigDecoGachaFindoutRecord* ClaimRewardFindOut(const FindoutRecords& oneStar,
                                                                  const FindoutRecords& twoStar,
                                                                  const FindoutRecords& threeStar, float rateOneStar,
                                                                  float rateTwoStar, float rateThreeStar);
    static const ConfigDecoGachaFindoutRecord* ClaimRewardFindOut(const FindoutRecords& records);
    // The star the find-out pick gives for r.
    static int FindoutStarOf(float r, float rateOneStar, float rateTwoStar);
};

}  // namespace velmo
