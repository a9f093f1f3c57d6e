/*
 * Turns the JSON text of the link resource into a GameLinks value. Load fetches the resource and
 * hands its text to Parse, which reads one member after another through Text, so a bad member
 * costs only itself and the rest still arrive. Only text that is no JSON object at all fails as a
 * whole. Nothing is cached here: a second Load fetches and parses again.
 */
#include "game/Scripts/Common/GameLinks.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "host/assets/Resources.h"
#include "host/assets/TextAsset.h"
#include "host/core/Debug.h"

namespace velmo {

namespace {

std::string Text(const nlohmann::json& object, const char* name) {
    // The kind is tested before get, which would throw on a number or null; a missing member takes
    // the same path to an empty string.
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::string GameLinks::SocialPage(SocialType type) const {
    switch (type) {
        case SocialType::Facebook:
            return Facebook;
        case SocialType::Instagram:
            return Instagram;
        case SocialType::Discord:
            return Discord;
    }
    return {};
}

std::optional<GameLinks> GameLinks::Parse(std::string_view text, std::string* error) {
    // With exceptions turned off, malformed text gives a discarded value. That is no object
    // either, so broken syntax and a valid "[1]" both end in the branch below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    GameLinks links;
    links.GameName = Text(json, "GameName");
    links.Campaign = Text(json, "Campaign");
    links.TermsOfUse = Text(json, "TermsOfUse");
    links.Facebook = Text(json, "Facebook");
    links.Instagram = Text(json, "Instagram");
    links.Discord = Text(json, "Discord");
    if (const auto games = json.find("MoreGames"); games != json.end() && games->is_array()) {
        for (const nlohmann::json& game : *games) {
            if (!game.is_object()) continue;
            PromotedGame entry{Text(game, "GameName"), Text(game, "PackageName"), Text(game, "AppStoreId"),
                               Text(game, "Banner")};
            if (!entry.GameName.empty()) links.MoreGames.push_back(std::move(entry));
        }
    }
    return links;
}

GameLinks GameLinks::Load() {
    const host::Ref<host::TextAsset> asset = host::Resources::Load<host::TextAsset>(kResource);
    if (!asset) {
        host::Debug::LogError(std::string("Game links not found: ") + kResource);
        return {};
    }
    std::string error;
    std::optional<GameLinks> links = Parse(asset->text(), &error);
    if (!links) {
        host::Debug::LogError(std::string("Game links unreadable: ") + error);
        return {};
    }
    return std::move(*links);
}

}  // namespace velmo
