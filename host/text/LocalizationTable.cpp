/*
 * Reads a tab-separated table of terms, with one text per language, and answers lookups in it.
 * Load builds everything in locals and moves it into the members at the end, so a failed load
 * leaves the former table in place. Entries keep the order in which their terms first appear, and
 * index_ maps a term to its position in entries_. Lookups join that position with the language's
 * position in languages_, which is also the position in an entry's texts.
 */
#include "host/text/LocalizationTable.h"

#include <stdexcept>

#include "host/core/Random.h"

namespace host {
namespace {

constexpr std::string_view kDescriptionColumn = "Description";

// There is one more cell than there are tabs, so even an empty line gives one cell and cells[0]
// exists. The cells are views into the line and must not outlive the text.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        cells.push_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return cells;
        start = tab + 1;
    }
}

// Reads left to right, so an escaped backslash followed by n gives a backslash and an n, not a
// line break. An unknown escape or a backslash at the end stays as it stands.
std::string Unescape(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\\' && i + 1 < cell.size()) {
            const char next = cell[i + 1];
            if (next == 'n' || next == 't' || next == '\\') {
                out += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
                ++i;
                continue;
            }
        }
        out += cell[i];
    }
    return out;
}

}  // namespace

bool LocalizationTable::Load(std::string_view text) {
    std::vector<std::string_view> lines;
    // The last line needs no line break: end becomes the text's size and start then passes it,
    // which ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) lines.push_back(line);
        start = end + 1;
    }
    if (lines.empty()) return false;

    // Header: which column is which.
    const std::vector<std::string_view> header = SplitCells(lines.front());
    std::vector<std::string> languages;
    // -1 marks a column that holds no language. After a first cell, the headings "Description",
    // "en" and "fr" give -1, -1, 0, 1. Column 0 holds the terms, so its heading is not looked at.
    std::vector<int> languageOfColumn(header.size(), -1);
    int descriptionColumn = -1;
    for (std::size_t c = 1; c < header.size(); ++c) {
        if (header[c] == kDescriptionColumn) {
            descriptionColumn = static_cast<int>(c);
        } else if (!header[c].empty()) {
            languageOfColumn[c] = static_cast<int>(languages.size());
            languages.emplace_back(header[c]);
        }
    }
    if (languages.empty()) return false;

    std::vector<Entry> entries;
    TermIndex index;
    for (std::size_t l = 1; l < lines.size(); ++l) {
        const std::vector<std::string_view> cells = SplitCells(lines[l]);
        if (cells[0].empty()) continue;
        // The texts are sized for every language up front, so a short row leaves empty texts and
        // GetTranslation can index without a range check.
        Entry entry{std::string(cells[0]), {}, std::vector<std::string>(languages.size())};
        for (std::size_t c = 1; c < cells.size() && c < header.size(); ++c) {
            if (static_cast<int>(c) == descriptionColumn)
                entry.description = Unescape(cells[c]);
            else if (languageOfColumn[c] >= 0)
                entry.texts[static_cast<std::size_t>(languageOfColumn[c])] = Unescape(cells[c]);
        }
        // The position is the one the entry takes if it is pushed next. For a repeated term
        // emplace changes nothing, and the later row replaces the whole earlier entry, empty cells
        // included, at the earlier position.
        const auto [it, added] = index.emplace(entry.term, entries.size());
        if (added)
            entries.push_back(std::move(entry));
        else
            entries[it->second] = std::move(entry);
    }

    languages_ = std::move(languages);
    entries_ = std::move(entries);
    index_ = std::move(index);
    // Must follow the move of languages_, which LanguageIndex searches. A current language that
    // the new table still has is kept; otherwise the first language column takes over, without
    // invoking languageChanged_.
    if (LanguageIndex(current_) < 0) current_ = languages_.front();
    return true;
}

bool LocalizationTable::HasLanguage(std::string_view code) const {
    return LanguageIndex(code) >= 0;
}

bool LocalizationTable::SetCurrentLanguage(std::string_view code) {
    if (LanguageIndex(code) < 0) return false;
    if (code == current_) return true;
    // Set before the event is invoked, so that a handler asking for a translation gets the new
    // language. Choosing the current language again returns above without an event.
    current_ = std::string(code);
    languageChanged_.Invoke();
    return true;
}

std::optional<std::string> LocalizationTable::GetTranslation(std::string_view term) const {
    return GetTranslation(term, current_);
}

std::optional<std::string> LocalizationTable::GetTranslation(std::string_view term,
                                                             std::string_view language) const {
    const int column = LanguageIndex(language);
    const Entry* entry = Find(term);
    // Only an unknown term or language gives nullopt; a known term with a blank cell gives an
    // empty text.
    if (column < 0 || !entry) return std::nullopt;
    return entry->texts[static_cast<std::size_t>(column)];
}

std::optional<std::string> LocalizationTable::GetDescription(std::string_view term) const {
    const Entry* entry = Find(term);
    if (!entry) return std::nullopt;
    return entry->description;
}

std::vector<std::string> LocalizationTable::Terms() const {
    std::vector<std::string> terms;
    terms.reserve(entries_.size());
    for (const Entry& entry : entries_) terms.push_back(entry.term);
    return terms;
}

// The match is exact, and an empty category selects the terms whose CategoryOf is empty, such as
// those without a slash.
std::vector<std::string> LocalizationTable::TermsOfCategory(std::string_view category) const {
    std::vector<std::string> terms;
    for (const Entry& entry : entries_)
        if (CategoryOf(entry.term) == category) terms.push_back(entry.term);
    return terms;
}

std::optional<std::string> LocalizationTable::RandomTerm(std::string_view category,
                                                         const RandomRange& random) const {
    std::vector<std::string> terms = TermsOfCategory(category);
    if (terms.empty()) return std::nullopt;
    // The upper bound is exclusive: for three terms the source is asked for 0 to 2. The check
    // below guards the index, since the caller may pass any source.
    const int pick = random(0, static_cast<int>(terms.size()));
    if (pick < 0 || pick >= static_cast<int>(terms.size()))
        throw std::out_of_range("The random source answered outside the range it was asked for");
    // Moves out of the local list of copies, so the table itself is untouched.
    return std::move(terms[static_cast<std::size_t>(pick)]);
}

std::optional<std::string> LocalizationTable::RandomTerm(std::string_view category) const {
    return RandomTerm(category, [](int min, int max) { return Random::Range(min, max); });
}

// Only the first slash counts: "Menu/File/Open" is in category "Menu". The result is a view into
// the term.
std::string_view LocalizationTable::CategoryOf(std::string_view term) {
    const std::size_t slash = term.find('/');
    return slash == std::string_view::npos ? std::string_view() : term.substr(0, slash);
}

// The pointer goes into entries_, so it must not be kept across a Load.
const LocalizationTable::Entry* LocalizationTable::Find(std::string_view term) const {
    const auto it = index_.find(term);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

// Codes match exactly, case included. If a heading occurs twice, the first column is the one
// found.
int LocalizationTable::LanguageIndex(std::string_view code) const {
    if (code.empty()) return -1;
    for (std::size_t i = 0; i < languages_.size(); ++i)
        if (languages_[i] == code) return static_cast<int>(i);
    return -1;
}

}  // namespace host
