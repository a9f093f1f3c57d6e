#pragma once
// GameLinks: every outside address of the game and its cross-promotion, in one place: the terms-of-use
// page and the three social pages the settings open, the games the more-games list promotes, the
// attribution campaign and this game's own name. Read from the built-in text resource "GameLinks" (a JSON
// object; content/resources/GameLinks/GameLinks.json holds the shipped values).
//
//   const GameLinks links = GameLinks::Load();
//   host::Application::OpenURL(links.TermsOfUse);
//
// A member that is missing, or not of its kind, stays empty; a promoted game without a name is left out.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/Network/Controllers/SocialType.h"

namespace velmo {

struct GameLinks {
    static constexpr const char* kResource = "GameLinks";

    struct PromotedGame {
        std::string GameName;     // also the suffix of its collected flag
        std::string PackageName;  // the store package
        std::string AppStoreId;   // kept, not used
        std::string Banner;       // the skin sprite of its banner
    };

    std::string GameName;  // sent as "source_game"
    std::string Campaign;
    std::string TermsOfUse;
    std::string Facebook;
    std::string Instagram;
    std::string Discord;
    std::vector<PromotedGame> MoreGames;

    // The page of a social network; empty for a value outside SocialType.
    std::string SocialPage(SocialType type) const;

    // The text read; none, with the reason in error, when it is not a JSON object.
    static std::optional<GameLinks> Parse(std::string_view text, std::string* error = nullptr);
    // The built-in resource; empty links, with one error line, when it is missing or unreadable.
    static GameLinks Load();
};

}  // namespace velmo
