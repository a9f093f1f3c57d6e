#include "game/Scripts/UI/MainMenu/Gacha/GachaSystem.h"

#include "host/core/Debug.h"
#include "host/core/Random.h"

namespace velmo {

namespace {

template <class R>
const R* Pick(const std::vector<const R*>& records) {
    if (records.empty()) {
        host::Debug::LogError("GachaSystem: no card to draw from");
        return nullptr;
    }
    return records[static_cast<std::size_t>(host::Random::Range(0, static_cast<int>(records.size())))];
}

}  // namespace

const ConfigDecoGachaRecord* GachaSystem::GetRandomRecord(const std::vector<const ConfigDecoGachaRecord*>& records) {
    return Pick(records);
}

const ConfigDecoGachaFindoutRecord* GachaSystem::GetRandomRecord(const FindoutRecords& records) { return Pick(records); }

int GachaSystem::FindoutStarOf(float r, float rateOneStar, float rateTwoStar) {
    if (r <= rateOneStar) return 1;
    if (r < rateOneStar + rateTwoStar) return 2;
    return 3;
}

const ConfigDecoGachaFindoutRecord* GachaSystem::ClaimRewardFindOut(const FindoutRecords& oneStar,
                                                                    const FindoutRecords& twoStar,
                                                                    const FindoutRecords& threeStar, float rateOneStar,
                                                                    float rateTwoStar, float /*rateThreeStar*/) {
    const float r = host::Random::Range(0.0f, 100.0f);
    switch (FindoutStarOf(r, rateOneStar, rateTwoStar)) {
        case 1: return GetRandomRecord(oneStar);
        case 2: return GetRandomRecord(twoStar);
        default: return GetRandomRecord(threeStar);
    }
}

const ConfigDecoGachaFindoutRecord* GachaSystem::ClaimRewardFindOut(const FindoutRecords& records) {
    return GetRandomRecord(records);
}

}  // namespace velmo
