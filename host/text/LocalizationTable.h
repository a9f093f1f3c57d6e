#pragma once
// LocalizationTable: the game's translated texts. Each term ("Category/key", or a bare key) has a text per
// language; languages keep the order of the table's columns; one of them is current.
//
// Table text (tab-separated, one term per line, "\n" line ends; a "\r" before it is dropped):
//   Term<TAB>en<TAB>zh-CN                  header: the first cell names the term column, the others are
//   SceneMenu/txtPlay<TAB>Play<TAB>开始      language codes; a column headed "Description" holds the
//                                            term's description instead of a language.
// In cells "\n", "\t" and "\\" stand for a line break, a tab and a backslash. Empty lines are skipped, a
// missing cell is an empty text, a term given twice keeps its first place and takes the later texts.
//
// The category of a term is the part before its first "/" (empty for a bare key).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/core/Event.h"

namespace host {

class LocalizationTable {
public:
    // A random integer from min up to but not including max.
    using RandomRange = std::function<int(int min, int max)>;

    // Replaces the table with the text's terms. The current language stays when the new table has it,
    // else becomes the first language. False (the table left as it was) without a header naming a language.
    bool Load(std::string_view text);

    const std::vector<std::string>& languages() const { return languages_; }
    bool HasLanguage(std::string_view code) const;
    // The current language code; empty before anything is loaded.
    const std::string& currentLanguage() const { return current_; }
    // Switches to a language of the table and raises languageChanged once; false for a code the table lacks.
    // Setting the language already current changes nothing and raises nothing.
    bool SetCurrentLanguage(std::string_view code);
    // Raised after every switch of the current language.
    Event<>& languageChanged() { return languageChanged_; }

    // The term's text in the current language (or in the given one); nullopt for a term or language the table
    // does not have. A term without a text for the language gives an empty text.
    std::optional<std::string> GetTranslation(std::string_view term) const;
    std::optional<std::string> GetTranslation(std::string_view term, std::string_view language) const;
    std::optional<std::string> GetDescription(std::string_view term) const;
    bool HasTerm(std::string_view term) const { return Find(term) != nullptr; }

    // Every term, in table order.
    std::vector<std::string> Terms() const;
    // The terms of one category, in table order.
    std::vector<std::string> TermsOfCategory(std::string_view category) const;
    // A term of the category chosen uniformly with the random source; nullopt when the category has none.
    std::optional<std::string> RandomTerm(std::string_view category, const RandomRange& random) const;
    // The same drawn from the game's shared generator.
    std::optional<std::string> RandomTerm(std::string_view category) const;

    static std::string_view CategoryOf(std::string_view term);

private:
    struct Entry {
        std::string term;
        std::string description;
        std::vector<std::string> texts;  // one per language, in language order
    };
    struct TermHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view term) const { return std::hash<std::string_view>()(term); }
    };
    using TermIndex = std::unordered_map<std::string, std::size_t, TermHash, std::equal_to<>>;
    const Entry* Find(std::string_view term) const;
    int LanguageIndex(std::string_view code) const;

    std::vector<std::string> languages_;
    std::vector<Entry> entries_;
    TermIndex index_;
    std::string current_;
    Event<> languageChanged_;
};

}  // namespace host
