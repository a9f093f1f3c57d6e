// Game kit costs: loading configuration tables.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/text/DateTime.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace {

// Times the parsing of tab-separated text into typed records, once for a single table of 10,000
// rows and once for a batch of small ones. TableText builds the text before the timed loop,
// ConfigFields ties column names to record members, and RebuildIndex names the columns to index.
// The header text, the field list and the index calls spell the same column names separately, so
// renaming a column means changing each place that uses it.
enum class BenchKind { Common = 0, Rare = 1, Epic = 2 };
// Only the parameter's type matters: it selects this overload for BenchKind. The names must match
// the kinds array in TableText.
constexpr auto ConfigEnumNames(BenchKind) {
    using velmo::EnumValueName;
    return std::array{EnumValueName{"Common", BenchKind::Common}, EnumValueName{"Rare", BenchKind::Rare},
                      EnumValueName{"Epic", BenchKind::Epic}};
}

// Fifteen columns of mixed types, like the game's larger tables.
struct BenchRecord {
    int Id = 0;
    int TypeId = 0;
    int ThemeId = 0;
    int Order = 0;
    std::int64_t Price = 0;
    float Scale = 0;
    float OffsetX = 0;
    float OffsetY = 0;
    double Weight = 0;
    bool Locked = false;
    bool Hidden = false;
    BenchKind Kind = BenchKind::Common;
    std::string Name;
    std::string Reward;
    host::DateTime Opens;

    static std::vector<velmo::ConfigField<BenchRecord>> ConfigFields() {
        using velmo::Field;
        return {Field<&BenchRecord::Id>("Id"),           Field<&BenchRecord::TypeId>("TypeId"),
                Field<&BenchRecord::ThemeId>("ThemeId"), Field<&BenchRecord::Order>("Order"),
                Field<&BenchRecord::Price>("Price"),     Field<&BenchRecord::Scale>("Scale"),
                Field<&BenchRecord::OffsetX>("OffsetX"), Field<&BenchRecord::OffsetY>("OffsetY"),
                Field<&BenchRecord::Weight>("Weight"),   Field<&BenchRecord::Locked>("Locked"),
                Field<&BenchRecord::Hidden>("Hidden"),   Field<&BenchRecord::Kind>("Kind"),
                Field<&BenchRecord::Name>("Name"),       Field<&BenchRecord::Reward>("Reward"),
                Field<&BenchRecord::Opens>("Opens")};
    }
};

class BenchTable : public velmo::ConfigDataTable<BenchRecord> {
protected:
    void RebuildIndex() override {
        // The flag is false for Id, which is unique per row, and true for the columns whose values
        // repeat: over 10,000 rows, i % 40 puts 250 rows under each TypeId.
        RebuildIndexByField<int>("Id", false);
        RebuildIndexByField<int>("TypeId", true);
        RebuildIndexByField<int>("ThemeId", true);
    }
};

std::string TableText(int rows) {
    static const char* kinds[] = {"Common", "Rare", "Epic"};
    std::string text =
        "sep=\t\nId\tTypeId\tThemeId\tOrder\tPrice\tScale\tOffsetX\tOffsetY\tWeight\tLocked\tHidden\tKind"
        "\tName\tReward\tOpens\n";
    for (int i = 0; i < rows; ++i) {
        // Cells follow the header's order. Row 7 gives Id 100007, Price 175, Weight 7.75, Locked
        // True, Hidden 0, Kind Rare and Reward 1_7;2_5, so booleans appear both as words and as
        // digits.
        text += std::to_string(100000 + i) + "\t" + std::to_string(i % 40) + "\t" + std::to_string(i % 300) +
                "\t" + std::to_string(i % 17) + "\t" + std::to_string(i * 25) + "\t1.25\t-0.375\t12.5\t" +
                std::to_string(i % 1000) + ".75\t" + (i % 2 ? "True" : "False") + "\t" + (i % 3 ? "0" : "1") +
                "\t" + kinds[i % 3] + "\tdeco_" + std::to_string(i) + "\t1_" + std::to_string(i % 500) +
                ";2_5\t2024-03-15 10:30:00,000\n";
    }
    return text;
}

void BM_LoadTable10kRows15Columns(benchmark::State& state) {
    const std::string text = TableText(10000);
    for (auto _ : state) {
        // A new table each time keeps every load starting from empty; its construction and
        // destruction are part of the measured time.
        BenchTable table;
        table.LoadFromString(text);
        benchmark::DoNotOptimize(table.Records().size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadTable10kRows15Columns)->Unit(benchmark::kMillisecond);

// The launch load: 21 tables of the sample content's size (about 50 rows each).
void BM_Load21SampleTables(benchmark::State& state) {
    const std::string text = TableText(50);
    for (auto _ : state) {
        std::vector<BenchTable> tables(21);
        for (auto& table : tables) table.LoadFromString(text);
        benchmark::DoNotOptimize(tables.back().Records().size());
    }
}
BENCHMARK(BM_Load21SampleTables)->Unit(benchmark::kMicrosecond);

}  // namespace
