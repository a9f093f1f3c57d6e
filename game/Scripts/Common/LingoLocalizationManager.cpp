/*
 * Looks up, formats and draws texts from one table shared by the whole program. SharedTable owns
 * it, LoadBuiltInTable fills it and then restores the kept language, and lookups build their term
 * name through Term before asking the table. Only GetString formats what it finds; the drawing and
 * listing methods hand back raw translations. The non-static methods keep no state of their own
 * and read the same table.
 */
#include "game/Scripts/Common/LingoLocalizationManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "game/Scripts/Common/LoadingTips.h"
#include "game/Scripts/Common/OxUILocalizeGlyphLabel.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "host/assets/Resources.h"
#include "host/assets/TextAsset.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/Random.h"
#include "host/storage/PlayerPrefs.h"
#include "host/text/Format.h"
#include "kit/ConfigSystem/CellConverter.h"

namespace velmo {

namespace {

// Created on first use and never null afterwards, which lets Table dereference it unchecked.
// UseTable keeps that rule by putting an empty table in place of a null one.
std::shared_ptr<host::LocalizationTable>& SharedTable() {
    static std::shared_ptr<host::LocalizationTable> table = std::make_shared<host::LocalizationTable>();
    return table;
}

std::string CategoryName(LocalizationCategory category) { return CellConverter::KeyText(category); }

}  // namespace

host::LocalizationTable& LingoLocalizationManager::Table() { return *SharedTable(); }

// The old table dies here if nobody else owns it, so a reference taken from Table() earlier must
// not be used after this call.
void LingoLocalizationManager::UseTable(std::shared_ptr<host::LocalizationTable> table) {
    SharedTable() = table ? std::move(table) : std::make_shared<host::LocalizationTable>();
}

bool LingoLocalizationManager::LoadBuiltInTable() {
    const host::Ref<host::TextAsset> asset = host::Resources::Load<host::TextAsset>(kTableResource);
    if (!asset) {
        host::Debug::LogError(std::string("Localization table not found: ") + kTableResource);
        return false;
    }
    if (!Table().Load(asset->text())) {
        host::Debug::LogError(std::string("Localization table names no language: ") + kTableResource);
        return false;
    }
    // Has to follow the load: the kept code is checked against the table's own languages, and an
    // empty table would reject every code.
    ApplySavedLanguage();
    return true;
}

std::vector<std::string> LingoLocalizationManager::AllowedLanguages() {
    std::vector<std::string> allowed;
    // The table's list drives the loop, so the result follows its order, and a code that is
    // allowed but absent from the table is left out.
    for (const std::string& code : Table().languages())
        if (std::find(QLXDefine::LstAllowedLanguages.begin(), QLXDefine::LstAllowedLanguages.end(), code) !=
            QLXDefine::LstAllowedLanguages.end())
            allowed.push_back(code);
    return allowed;
}

bool LingoLocalizationManager::SetLanguage(std::string_view code) {
    const std::vector<std::string> allowed = AllowedLanguages();
    if (std::find(allowed.begin(), allowed.end(), code) == allowed.end()) return false;
    Table().SetCurrentLanguage(code);
    // Without an engine the switch still takes effect in the table, but the choice is not stored.
    if (host::Engine::HasCurrent()) {
        host::PlayerPrefs::SetString(QLXDefine::KeyLanguage, std::string(code));
        host::PlayerPrefs::Save();
    }
    return true;
}

void LingoLocalizationManager::ApplySavedLanguage() {
    if (!host::Engine::HasCurrent() || !host::PlayerPrefs::HasKey(QLXDefine::KeyLanguage)) return;
    const std::string code = host::PlayerPrefs::GetString(QLXDefine::KeyLanguage);
    const std::vector<std::string> allowed = AllowedLanguages();
    // The kept code is checked again because the table or the list of offered languages may differ
    // from those at the time it was stored.
    if (std::find(allowed.begin(), allowed.end(), code) == allowed.end()) {
        host::Debug::LogWarning("Kept language not offered, the table's stays: " + code);
        return;
    }
    // Set on the table directly; going through SetLanguage would write the same preference back.
    Table().SetCurrentLanguage(code);
}

std::string LingoLocalizationManager::Term(std::string_view key, LocalizationCategory category) {
    if (category == LocalizationCategory::NONE) return std::string(key);
    std::string term = CategoryName(category);
    term += '/';
    term += key;
    return term;
}

std::string LingoLocalizationManager::GetString(std::string_view key, LocalizationCategory category,
                                                std::span<const host::FormatArg> args) {
    try {
        const std::optional<std::string> translation = Table().GetTranslation(Term(key, category));
        // A missing and an empty translation are treated alike. The fallback is the bare key
        // without its category, so an untranslated "SceneMenu/txtPlay" shows as "txtPlay".
        if (!translation || translation->empty()) return std::string(key);
        // A translation that cannot be formatted gives empty text, not the key; the catch below
        // gives the same result for anything that throws on the way.
        return host::TryFormat(*translation, args).value_or(std::string());
    } catch (const std::exception&) {
        return std::string();
    }
}

std::string LingoLocalizationManager::GetRandomString(LocalizationCategory category) {
    if (category == LocalizationCategory::Tip) {
        // Only the tips of what the player can reach already.
        std::vector<std::string> shown;
        // Filtering works on terms, not texts, because IsShown recognises a tip by the part after
        // its last slash. A shown tip without a translation still takes a place as empty text, so
        // the draw can return an empty string even when tips exist.
        for (const std::string& term : GetAllTerm(category))
            if (LoadingTips::IsShown(term)) shown.push_back(Table().GetTranslation(term).value_or(""));
        if (shown.empty()) return std::string();
        // Relies on Range leaving out its upper bound: with three tips the index must be 0, 1 or
        // 2. The check for an empty list comes first because no index would be valid then.
        return shown[static_cast<std::size_t>(host::Random::Range(0, static_cast<int>(shown.size())))];
    }
    const std::vector<std::string> all = GetAllString(category);
    if (all.empty()) return std::string();
    return all[static_cast<std::size_t>(host::Random::Range(0, static_cast<int>(all.size())))];
}

std::vector<std::string> LingoLocalizationManager::GetAllTerm(LocalizationCategory category) {
    // NONE has no prefix to search by, so it stands for the whole table here.
    if (category == LocalizationCategory::NONE) return Table().Terms();
    return Table().TermsOfCategory(CategoryName(category));
}

std::vector<std::string> LingoLocalizationManager::GetAllString(LocalizationCategory category) {
    std::vector<std::string> texts;
    // Terms without a translation add an empty string, so entry i here belongs to entry i of
    // GetAllTerm.
    for (const std::string& term : GetAllTerm(category)) texts.push_back(Table().GetTranslation(term).value_or(""));
    return texts;
}

std::optional<LingoLocalizationManager::TermData> LingoLocalizationManager::GetStringData(
    std::string_view key, LocalizationCategory category) const {
    std::string term = Term(key, category);
    // Only an absent term gives no record; a term that exists but lacks a description or
    // translation gives one with that field empty.
    if (!Table().HasTerm(term)) return std::nullopt;
    TermData data;
    data.Description = Table().GetDescription(term).value_or("");
    data.Translation = Table().GetTranslation(term).value_or("");
    // Moved last, since both lookups above still need the name.
    data.Term = std::move(term);
    return data;
}

std::string LingoLocalizationManager::GetDescription(std::string_view key, LocalizationCategory category) const {
    return Table().GetDescription(Term(key, category)).value_or("");
}

void LingoLocalizationManager::SetLocalizeTerm(OxUILocalizeGlyphLabel& label, std::string_view key,
                                               LocalizationCategory category) const {
    label.SetTerm(Term(key, category));
}

void LingoLocalizationManager::SetLocalizeStringTerm(std::string& localizedTerm, std::string_view key,
                                                     LocalizationCategory category) const {
    // Stores the name only; no translation is looked up and the term need not exist.
    localizedTerm = Term(key, category);
}

}  // namespace velmo
