// The game's own content loaded as at launch: the 21 tables of content/bundles/configs through
// ConfigManager (target under 50 ms) and the localisation table. Run with VELMO_SOURCE_DIR set to the
// source tree; the rows read are reported as counters.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "game/Scripts/Configs/ConfigManager.h"
#include "host/text/LocalizationTable.h"

namespace {

namespace fs = std::filesystem;

// Without VELMO_SOURCE_DIR the content is looked for under the current directory.
fs::path ContentFolder() {
    const char* root = std::getenv("VELMO_SOURCE_DIR");
    return fs::path(root ? root : ".") / "content";
}

// Reads the file's bytes unchanged, with no newline translation. A file that can't be opened gives
// an empty string, which BM_LoadLocalisationTable takes as not found.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The table texts by name, as the "configs" bundle holds them.
std::map<std::string, std::string> ConfigTexts() {
    std::map<std::string, std::string> texts;
    std::error_code error;
    // With the error code a missing folder gives an empty map instead of an exception, and the
    // count check in BM_LoadGameTables reports it. The key is the file name without its extension,
    // the name the tables are asked for by.
    for (const auto& entry : fs::directory_iterator(ContentFolder() / "bundles/configs", error))
        if (entry.path().extension() == ".tsv") texts[entry.path().stem().string()] = ReadText(entry.path());
    return texts;
}

// Counts newlines and takes one off for the header: three lines, each ended by a newline, are 2
// rows. An empty text gives 0, not a count below zero, which would wrap in an unsigned type.
std::size_t Rows(const std::string& text) {
    std::size_t lines = 0;
    for (char c : text) lines += c == '\n';
    return lines > 0 ? lines - 1 : 0;
}

void BM_LoadGameTables(benchmark::State& state) {
    const std::map<std::string, std::string> texts = ConfigTexts();
    // Insists on the full set, because a partial one would give a time that looks better than the
    // real load.
    if (texts.size() != 21)
        return state.SkipWithError("content/bundles/configs not found; set VELMO_SOURCE_DIR");
    const velmo::ConfigManager::TextSource textOf = [&texts](std::string_view name) {
        // This map has the default comparison, which can't search by string_view, so a string is
        // built for each lookup.
        const auto it = texts.find(std::string(name));
        return it == texts.end() ? std::string() : it->second;
    };
    for (auto _ : state) {
        auto manager = std::make_unique<velmo::ConfigManager>();
        manager->LoadTables(textOf);
        benchmark::DoNotOptimize(manager.get());
        state.PauseTiming();
        // The manager is destroyed while the timer is paused, so only making it and loading the
        // tables are measured.
        manager.reset();
        state.ResumeTiming();
    }
    std::size_t rows = 0;
    for (const auto& [name, text] : texts) rows += Rows(text);
    state.counters["tables"] = static_cast<double>(texts.size());
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LoadGameTables)->Unit(benchmark::kMillisecond);

void BM_LoadLocalisationTable(benchmark::State& state) {
    const std::string text = ReadText(ContentFolder() / "resources/Localization/Localization.tsv");
    if (text.empty()) return state.SkipWithError("the localisation table not found; set VELMO_SOURCE_DIR");
    for (auto _ : state) {
        // A new table each round, so every load starts from an empty one; its destruction is
        // within the time.
        host::LocalizationTable table;
        benchmark::DoNotOptimize(table.Load(text));
    }
    state.counters["terms"] = static_cast<double>(Rows(text));
}
BENCHMARK(BM_LoadLocalisationTable)->Unit(benchmark::kMillisecond);

}  // namespace
