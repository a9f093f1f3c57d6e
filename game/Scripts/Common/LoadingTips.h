#pragma once
// LoadingTips: which of the loading screen's tips a player is shown. The tip table stays as authored; a
// tip that speaks of a feature the player cannot reach yet (the wonder, the home and its wood) waits until
// that feature is open, so a new player only reads about what is in front of them.
//
//   if (LoadingTips::IsShown("Tip/7")) ...   // only once the player has a home
//
// Open features: the wonder once the challenge says it is unlocked; the home once the player has a home
// room. Without player data (before the login has loaded it) only the tips of no feature are shown.

#include <string_view>

namespace velmo {

class LoadingTips {
public:
    enum class Feature { None, Wonder, Home };

    // The feature a tip speaks of, by its term ("Tip/6") or its key ("6").
    static Feature FeatureOf(std::string_view tip);
    static bool IsOpen(Feature feature);
    static bool IsShown(std::string_view tip) { return IsOpen(FeatureOf(tip)); }
};

}  // namespace velmo
