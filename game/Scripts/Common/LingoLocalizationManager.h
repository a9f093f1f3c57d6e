#pragma once
// LingoLocalizationManager: every text the player reads. It names the term from a category and a key
// ("SceneMenu/txtPlay"; a NONE key alone), falls back to the key when the term has no translation, and
// fills in arguments. Behind it sits the game's one localisation table, loaded from the built-in text
// resource "Localization" once before the first scene (LoadBuiltInTable, called by the app).
//
//   std::string title = LingoLocalizationManager::GetString("txtTurn", LocalizationCategory::ConfigWonderName, turn);
//   std::string tip = LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip);
//
// A translation is always formatted, so a literal brace in one is doubled ("{{"). Any failure (a
// placeholder without its argument, a malformed brace) gives empty text, without a log line.

#include <array>
#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/Common/LocalizationCategory.h"
#include "host/text/FormatArg.h"
#include "host/text/LocalizationTable.h"

namespace velmo {

class OxUILocalizeGlyphLabel;

class LingoLocalizationManager {
public:
    static constexpr const char* kTableResource = "Localization";

    // The table every lookup reads.
    static host::LocalizationTable& Table();
    // Replaces the table (tests; none gives a fresh empty one).
    static void UseTable(std::shared_ptr<host::LocalizationTable> table);
    // Loads the built-in resource into the table, then applies the language the player chose
    // (ApplySavedLanguage). False, with one error line, when it is missing or names no language; lookups
    // then show their keys.
    static bool LoadBuiltInTable();

    // The table's languages that the game offers (QLXDefine::LstAllowedLanguages), in table order.
    static std::vector<std::string> AllowedLanguages();
    // Switches the table to an offered language and keeps the choice for the next start (the preference
    // QLXDefine::KeyLanguage, written at once). False, changing nothing, for any other code.
    static bool SetLanguage(std::string_view code);
    // The kept choice applied to the table. A kept code the table lacks or the game does not offer writes
    // one line and leaves the table's language; nothing kept, or no engine to keep it, changes nothing.
    static void ApplySavedLanguage();

    // "<category>/<key>", the key alone for NONE; a category outside the enumeration as its number.
    static std::string Term(std::string_view key, LocalizationCategory category);

    static std::string GetString(std::string_view key, LocalizationCategory category,
                                 std::span<const host::FormatArg> args = {});
    template <class... Args>
        requires(sizeof...(Args) > 0 && (std::constructible_from<host::FormatArg, const Args&> && ...))
    static std::string GetString(std::string_view key, LocalizationCategory category, const Args&... args) {
        const std::array<host::FormatArg, sizeof...(Args)> list{host::FormatArg(args)...};
        return GetString(key, category, std::span<const host::FormatArg>(list));
    }
    // A uniformly drawn translation of the category; empty when it has no term. Of the tips, only those
    // LoadingTips shows the player are drawn.
    static std::string GetRandomString(LocalizationCategory category);
    // The raw translation of every term of the category (every term for NONE), in table order.
    static std::vector<std::string> GetAllString(LocalizationCategory category);
    static std::vector<std::string> GetAllTerm(LocalizationCategory category);

    // One term's record.
    struct TermData {
        std::string Term;
        std::string Description;
        std::string Translation;
    };
    std::optional<TermData> GetStringData(std::string_view key, LocalizationCategory category) const;
    // Empty when the term does not exist.
    std::string GetDescription(std::string_view key, LocalizationCategory category) const;
    // Makes the label show that term.
    void SetLocalizeTerm(OxUILocalizeGlyphLabel& label, std::string_view key, LocalizationCategory category) const;
    // Points a localised-text value (the term it names) at that term.
    void SetLocalizeStringTerm(std::string& localizedTerm, std::string_view key, LocalizationCategory category) const;
};

}  // namespace velmo
