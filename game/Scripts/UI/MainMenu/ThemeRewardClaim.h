#pragma once
// ThemeRewardClaim: the completion reward of a room theme as the menu's theme cards and theme items offer
// it: the "Reward" popup that claims it, or previews it, and the bookkeeping once the popup granted it.
//
//   ThemeRewardClaim::OpenClaim(themeId, [card] { ThemeRewardClaim::Record(themeId); ... });

#include <functional>

namespace velmo {

class ThemeRewardClaim {
public:
    // The claim popup; onGranted runs after the popup granted the items, never when the grant failed.
    static void OpenClaim(int themeId, std::function<void()> onGranted);
    // The preview popup; false (nothing opened) when ConfigRoomTheme has no such row.
    static bool OpenPreview(int themeId);
    // The claim marked in the player's room progress and the complete_theme event.
    static void Record(int themeId);

    // While the player never rated 5 stars, a theme at an odd row of ConfigRoomTheme asks for a rating.
    static bool AsksForRating(int themeId);
    // The channel's forum page, when the theme asks for a rating.
    static void RatingRequest(int themeId);
};

}  // namespace velmo
