#include "game/Scripts/Common/LoadingTips.h"

#include <array>
#include <utility>

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Controllers/PlayerHive.h"
#include "game/Scripts/Network/Controllers/PlayerRoomChallenge.h"

namespace velmo {

namespace {

// The tips of the table that speak of a feature; every other tip is about playing a room.
constexpr std::array<std::pair<std::string_view, LoadingTips::Feature>, 3> kTipFeatures{{
    {"5", LoadingTips::Feature::Home},    // decorations furnish your home
    {"6", LoadingTips::Feature::Wonder},  // a wonder every day
    {"7", LoadingTips::Feature::Home},    // wood builds rooms at home
}};

}  // namespace

LoadingTips::Feature LoadingTips::FeatureOf(std::string_view tip) {
    const std::size_t slash = tip.rfind('/');
    const std::string_view key = slash == std::string_view::npos ? tip : tip.substr(slash + 1);
    for (const auto& [name, feature] : kTipFeatures)
        if (name == key) return feature;
    return Feature::None;
}

bool LoadingTips::IsOpen(Feature feature) {
    if (feature == Feature::None) return true;
    if (!PlayerDatabase::IsInstanceValid()) return false;
    const PlayerDatabase* hub = PlayerDatabase::Instance();
    switch (feature) {
        case Feature::Wonder:
            return hub->Challenge().CheckUnlockWonder();
        case Feature::Home:
            return hub->Hive().RoomCount() > 0;
        case Feature::None:
            break;
    }
    return true;
}

}  // namespace velmo
