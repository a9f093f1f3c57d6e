// The localisation table's tab-separated text, and every look-up of what it loaded.
#include <cstdint>
#include <string>
#include <string_view>

#include "host/text/LocalizationTable.h"

// Loads the input as a table, then switches through its languages before looking up each term, so
// the look-ups run after the last switch.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    host::LocalizationTable table;
    if (!table.Load(text)) return 0;
    for (const std::string& language : table.languages()) table.SetCurrentLanguage(language);
    for (const std::string& term : table.Terms()) {
        table.GetTranslation(term);
        table.GetDescription(term);
        table.TermsOfCategory(host::LocalizationTable::CategoryOf(term));
        // Picking the lower bound instead of a random number keeps a run repeatable for the same
        // input.
        table.RandomTerm(host::LocalizationTable::CategoryOf(term), [](int low, int) { return low; });
    }
    return 0;
}
