#include "kit/ConfigSystem/ConfigDataTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/assets/Resources.h"
#include "host/core/Debug.h"
#include "host/storage/StorageService.h"
#include "tests/kit/ConfigSystem/ConfigFixtures.h"
#include "tests/support/EngineTest.h"

namespace qlx::config {
namespace {

using host::LogType;

class ConfigDataTableTest : public ::testing::Test {
protected:
    std::vector<std::string> Errors() { return log->Texts(LogType::Error); }
    // Lists the ids in load order, which shows in one comparison which rows survived and in what
    // sequence.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& r : table.Records()) ids.push_back(r.Id);
        return ids;
    }
    // Each row gets a line end, the last one included, so an empty string in the list becomes an
    // empty line in the text.
    static std::string Table(const std::vector<std::string>& rows, const std::string& lineEnd = "\n") {
        std::string text;
        for (const auto& row : rows) text += row + lineEnd;
        return text;
    }

    // Declared before the table, so capturing starts before the table is built and ends after it
    // is destroyed.
    host::ScopedLogCapture log;
    ConfigRoom table;
};

TEST_F(ConfigDataTableTest, ReadsEveryColumnIntoTheRecordInFieldOrder) {
    // The name keeps its spaces, "one" matches the enumeration in any case, and the group comma is
    // accepted in Scale.
    table.LoadFromString(
        Table({kRoomHeader, "7\t Den \tone\t1,200.5\tfalse\t-3\t0.5\t2024-01-31 23:59:59,000\t4"}));
    ASSERT_EQ(table.Records().size(), 1u);
    const ConfigRoomRecord& r = table.Records()[0];
    EXPECT_EQ(r.Id, 7);
    EXPECT_EQ(r.Name, " Den ");
    EXPECT_EQ(r.Kind, RoomKind::One);
    EXPECT_FLOAT_EQ(r.Scale, 1200.5f);
    EXPECT_FALSE(r.Locked);
    EXPECT_EQ(r.Coins, -3);
    EXPECT_DOUBLE_EQ(r.Weight, 0.5);
    EXPECT_EQ(r.Opens, host::DateTime(2024, 1, 31, 23, 59, 59));
    EXPECT_EQ(r.TypeId, 4);
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(table.HasData());
}

TEST_F(ConfigDataTableTest, SeparatorLineIsDroppedAndLinesCountFromTheHeader) {
    // The substr(2) cuts off the one-digit id and its tab, so "x" takes the place of the id 2.
    table.LoadFromString("sep=\t\n" + Table({kRoomHeader, RoomRow(1), "x\t" + RoomRow(2).substr(2)}));
    EXPECT_EQ(Ids(), std::vector<int>{1});
    EXPECT_EQ(Errors(),
              std::vector<std::string>{"Load config qlx.config.ConfigRoomRecord line: 3 column: 0 error "
                                       "text: 'x'"});

    log->Clear();
    ConfigRoom other;
    other.LoadFromString("sep=\t\n" + Table({kRoomHeader, "5", RoomRow(6)}));
    EXPECT_EQ(other.Records().size(), 1u);
    // A short row logs twice: first its raw text, then its line with the cells found and the cells
    // needed, here 1 of 9.
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"5", "Load config qlx.config.ConfigRoomRecord line 2 error 1,9"}));
}

TEST_F(ConfigDataTableTest, ShortRowsAreSkippedWithTheirTextAndLongRowsLoad) {
    // This row stops after the date and so has eight cells of nine. The row with eleven cells
    // still loads, and its two extra cells raise no error.
    const std::string shortRow = "3\tDen\tTwo\t1\tTrue\t1\t1\t2024-01-31 23:59:59,000";
    table.LoadFromString(Table({kRoomHeader, RoomRow(1), shortRow, RoomRow(4) + "\textra\tcells"}));
    EXPECT_EQ(Ids(), (std::vector<int>{1, 4}));
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            shortRow, "Load config qlx.config.ConfigRoomRecord line 3 error 8,9"}));
}

TEST_F(ConfigDataTableTest, TheFirstBadCellDropsItsRowAndLoadingGoesOn) {
    // The second bad row has two faulty cells, "1,000" in column 5 and "bad date" in column 7, and
    // only the first is reported. Coins is an integer field and refuses the group comma that Scale
    // accepts.
    table.LoadFromString(
        Table({kRoomHeader, RoomRow(1), "2\tDen\tTwo\t1\tyes\t1\t1\t2024-01-31 23:59:59,000\t1",
               "3\tDen\tTwo\t1\tTrue\t1,000\t1\tbad date\t1", RoomRow(4)}));
    EXPECT_EQ(Ids(), (std::vector<int>{1, 4}));
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  "Load config qlx.config.ConfigRoomRecord line: 3 column: 4 error text: 'yes'",
                  "Load config qlx.config.ConfigRoomRecord line: 4 column: 5 error text: '1,000'"}));
}

TEST_F(ConfigDataTableTest, TheFirstEmptyRowEndsTheTable) {
    table.LoadFromString(Table({kRoomHeader, RoomRow(1), "", RoomRow(2)}));
    EXPECT_EQ(Ids(), std::vector<int>{1});

    ConfigRoom headerOnly;
    headerOnly.LoadFromString(Table({kRoomHeader, "", RoomRow(1)}));
    EXPECT_FALSE(headerOnly.HasData());
    // A header without rows still counts as a load: the rebuild runs once and leaves an empty
    // index. Empty text, tested next, builds none.
    EXPECT_EQ(headerOnly.rebuilds, 1);
    EXPECT_NE(headerOnly.GetIndexField<int>("Id"), nullptr);  // built, empty
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ConfigDataTableTest, NoTextLoadsNothingAndBuildsNoIndex) {
    table.LoadFromString("");
    EXPECT_EQ(table.rebuilds, 0);
    EXPECT_EQ(table.GetIndexField<int>("Id"), nullptr);
}

// Spreadsheets on Windows write CR LF; the CR must not end up in the last cell of every row.
TEST_F(ConfigDataTableTest, CrLfLineEndsReadLikeLf) {
    // The last column has to be text to expose a leftover CR, because text cells are kept exactly
    // while integer cells ignore a trailing CR.
    struct TextLast {
        std::string Id;
        std::string Label;
        static std::vector<velmo::ConfigField<TextLast>> ConfigFields() {
            return {velmo::Field<&TextLast::Id>("Id"), velmo::Field<&TextLast::Label>("Label")};
        }
    };
    velmo::ConfigDataTable<TextLast> texts;
    // The blank line here is a lone CR LF. It must count as an empty row and end the table before
    // row c.
    texts.LoadFromString("sep=\t\r\nId\tLabel\r\na\tfirst\r\nb\tsecond\r\n\r\nc\tignored\r\n");
    ASSERT_EQ(texts.Records().size(), 2u);
    EXPECT_EQ(texts.Records()[0].Label, "first");
    EXPECT_EQ(texts.Records()[1].Label, "second");
    // TextLast has no index of its own, so the test builds one. A CR left in the label would make
    // the lookup for "second" miss.
    texts.RebuildIndexByField<std::string>("Label", false);
    EXPECT_NE(texts.GetRecordByIndex<std::string>("Label", "second"), nullptr);

    table.LoadFromString(Table({kRoomHeader, RoomRow(1)}, "\r\n"));
    ASSERT_EQ(Ids(), std::vector<int>{1});
    EXPECT_EQ(table.Records()[0].TypeId, 1);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ConfigDataTableTest, UniqueIndexReportsDuplicatesAndKeepsBoth) {
    table.LoadFromString(
        Table({kRoomHeader, RoomRow(5, "first", 1), RoomRow(6, "other", 1), RoomRow(5, "second", 2)}));
    // Ids arrive as 5, 6, 5, so one error is logged, for the repeated 5. Both records stay loaded:
    // the single lookup answers the first, and the list holds them in load order.
    EXPECT_EQ(Errors(), std::vector<std::string>{"Trung id: qlx.config.ConfigRoomRecord,5"});
    ASSERT_NE(table.GetRecordByIndex("Id", 5), nullptr);
    EXPECT_EQ(table.GetRecordByIndex("Id", 5)->Name, "first");
    const auto* fives = table.GetRecordsByIndex("Id", 5);
    ASSERT_NE(fives, nullptr);
    ASSERT_EQ(fives->size(), 2u);
    EXPECT_EQ((*fives)[1]->Name, "second");

    // Type 1 occurs twice as well, but no error was logged for it, so this index accepts repeated
    // keys.
    const auto* typeOne = table.GetRecordsByIndex("TypeId", 1);
    ASSERT_NE(typeOne, nullptr);
    EXPECT_EQ(typeOne->size(), 2u);
    EXPECT_EQ(table.GetRecordsByIndex("Kind", RoomKind::Two)->size(), 3u);
}

TEST_F(ConfigDataTableTest, DuplicateEnumKeysAreNamedByValue) {
    table.LoadFromString(Table({kRoomHeader, RoomRow(1), RoomRow(2)}));
    log->Clear();
    // Passing false asks for a unique index, so the second Two is reported even though loading the
    // same rows allows it.
    table.RebuildIndexByField<RoomKind>("Kind", false);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Trung id: qlx.config.ConfigRoomRecord,Two"});
}

// A miss gives null and no log line whatever the cause, so a caller cannot tell an unknown key
// from an unindexed field or a wrong key type. Id 1 is found as an int but not as a 64-bit
// integer.
TEST_F(ConfigDataTableTest, LookupsMissQuietly) {
    table.LoadFromString(Table({kRoomHeader, RoomRow(1)}));
    EXPECT_EQ(table.GetRecordByIndex("Id", 99), nullptr);
    EXPECT_EQ(table.GetRecordsByIndex("Id", 99), nullptr);
    EXPECT_EQ(table.GetRecordByIndex("Coins", std::int64_t{100}), nullptr);  // never indexed
    EXPECT_EQ(table.GetRecordByIndex("Id", std::int64_t{1}), nullptr);       // another key type
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(ConfigDataTableTest, IndexOverAMissingFieldIsAnError) {
    EXPECT_THROW(
        {
            try {
                table.RebuildIndexByField<int>("cachedLabel", false);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "Field [cachedLabel] not found");
                throw;
            }
        },
        std::invalid_argument);
    // The field exists here but holds text, so an int index over it is refused with the same
    // exception type.
    EXPECT_THROW(table.RebuildIndexByField<int>("Name", false), std::invalid_argument);
}

TEST_F(ConfigDataTableTest, LoadingAppendsAndClearStartsOver) {
    table.LoadFromString(Table({kRoomHeader, RoomRow(1)}));
    // Taken before the second load to show that the pointer stays valid while records are appended
    // and the index is rebuilt.
    const ConfigRoomRecord* first = table.GetRecordByIndex("Id", 1);
    table.LoadFromString(Table({kRoomHeader, RoomRow(2)}));
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2}));
    EXPECT_EQ(table.GetRecordByIndex("Id", 1), first);  // records do not move when more are loaded
    EXPECT_NE(table.GetRecordByIndex("Id", 2), nullptr);

    table.Clear();
    EXPECT_FALSE(table.HasData());
    // Clear removes the index itself, so the answer is null and not an empty index as after a
    // header-only load.
    EXPECT_EQ(table.GetIndexField<int>("Id"), nullptr);
}

// ---- the line-reader entry points ----

class ConfigFileTest : public ConfigDataTableTest {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        const auto path = folder.path() / name;
        // Binary mode keeps CR LF and byte order marks unchanged on disk. The temporary stream
        // closes at the end of this statement, so the bytes are written before the path is
        // returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    host::testing::TempFolder folder;
};

TEST_F(ConfigFileTest, FileLinesCountFromTheFirstDataLine) {
    const std::string shortLine = "2\tDen";
    const std::string badLine = "x\t" + RoomRow(3).substr(2);
    const auto path =
        Write("rooms.tsv", Table({"sep=\t", kRoomHeader, RoomRow(1), shortLine, badLine}, "\r\n"));
    table.LoadFromFilePath(path);
    EXPECT_EQ(Ids(), std::vector<int>{1});
    const std::string where = "Load config " + path.string();
    // The separator and header lines are not counted, which makes the good row 1, the short row 2
    // and the bad row 3. The bad row logs its faulty cell first and then the whole line.
    EXPECT_EQ(Errors(), (std::vector<std::string>{shortLine, where + " line 2 error 2,9", "x",
                                                  where + " line 3 error text:" + badLine}));
    // Dropped rows do not trigger extra rebuilds; the whole file costs one.
    EXPECT_EQ(table.rebuilds, 1);
}

TEST_F(ConfigFileTest, FilesAreDecodedByTheirByteOrderMark) {
    const std::string utf8 = kRoomHeader + "\n" + RoomRow(1, "Caf\xC3\xA9") + "\n";
    // Writes the byte order mark, then two bytes for each character. This suffices because the
    // text has no character above U+FFFF and so needs no surrogate pairs.
    auto utf16 = [&](bool little) {
        std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
        for (char32_t c :
             std::u32string(U"Id\tName\tKind\tScale\tLocked\tCoins\tWeight\tOpens\tTypeId\n"
                            U"1\tCaf\u00E9\tTwo\t1.5\tTrue\t100\t2.25\t2024-01-31 23:59:59,000\t1\n")) {
            // For U+00E9 the high byte is 00 and the low byte E9, written as E9 00 in
            // little-endian order and 00 E9 in big-endian order.
            const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
            bytes += little ? std::string{lo, hi} : std::string{hi, lo};
        }
        return bytes;
    };
    // The first file has no mark and has to be read as UTF-8.
    const std::vector<std::string> files = {utf8, "\xEF\xBB\xBF" + utf8, utf16(true), utf16(false)};
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Loading appends, so each file needs a fresh table for the count of one to hold.
        ConfigRoom rooms;
        rooms.LoadFromFilePath(Write("rooms" + std::to_string(i), files[i]));
        ASSERT_EQ(rooms.Records().size(), 1u) << "file " << i;
        EXPECT_EQ(rooms.Records()[0].Name, "Caf\xC3\xA9") << "file " << i;
        EXPECT_EQ(rooms.Records()[0].Id, 1) << "file " << i;
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ConfigFileTest, AMissingFileIsRaisedToTheCaller) {
    EXPECT_THROW(table.LoadFromFilePath(folder.path() / "missing.tsv"), std::runtime_error);
    // A folder exists but cannot be read as a file, and it raises the same exception type as a
    // missing path.
    EXPECT_THROW(table.LoadFromFilePath(folder.path()), std::runtime_error);
}

TEST_F(ConfigDataTableTest, TextAssetsReadByTheLineReader) {
    host::TextAsset asset("ConfigRoom", Table({kRoomHeader, RoomRow(1), "oops\t" + RoomRow(2).substr(2)}));
    table.LoadFromAssetBundle(&asset, "configs/ConfigRoom");
    EXPECT_EQ(Ids(), std::vector<int>{1});
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  "oops", "Load config configs/ConfigRoom line 2 error text:oops\t" + RoomRow(2).substr(2)}));

    // A null asset is ignored: the rebuild count stays at 1 from the load above.
    table.LoadFromAssetBundle(nullptr, "none");
    EXPECT_EQ(table.rebuilds, 1);
}

}  // namespace
}  // namespace qlx::config

namespace qlx::config {
namespace {

// Tests the lookup by asset path, which needs the engine's storage and resource services. The
// engine, log and temporary folder are inherited from EngineTest.
class ConfigAssetPathTest : public host::testing::EngineTest {
protected:
    std::filesystem::path dataFolder() {
        return engine->Service<host::StorageService>().folders().dataPath();
    }
    static void WriteText(const std::filesystem::path& file, const std::string& text) {
        // An output stream does not create folders, so the parents have to exist before the file
        // is opened.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    ConfigRoom table;
};

TEST_F(ConfigAssetPathTest, ReadsTheCsvUnderTheDataFolderAndNamesTheCellOfABadLine) {
    // Only column 3, the Scale cell, is faulty; the other eight cells would convert.
    const std::string bad = "1\tDen\tTwo\tnot a number\tTrue\t1\t1\t2024-01-31 23:59:59,000\t1";
    WriteText(dataFolder() / "Config" / "ConfigRoom.csv",
              kRoomHeader + "\n" + RoomRow(5) + "\n" + bad + "\n");
    // The path carries no extension; the table finds the .csv file under the data folder.
    table.LoadFromAssetPath("Config/ConfigRoom");
    ASSERT_EQ(table.Records().size(), 1u);
    EXPECT_EQ(table.Records()[0].Id, 5);
    // This entry point logs the column with the cell, "3 | not a number", before the message with
    // the whole row, which is the second data line.
    EXPECT_EQ(log->Texts(host::LogType::Error),
              (std::vector<std::string>{"3 | not a number",
                                        "Load config Config/ConfigRoom line 2 error text:" + bad}));
}

TEST_F(ConfigAssetPathTest, FallsBackToTheBuiltInTextAndLogsWhenNeitherExists) {
    const auto resources = folder.path() / "resources";
    // No csv is written to the data folder in this test, so the load has to fall through to the
    // built-in resource under this root.
    engine->Service<host::Resources>().SetRoot(resources);
    const auto asset = resources / "Resources" / "Config" / "ConfigRoom";
    WriteText(asset / "texts" / "ConfigRoom.txt", kRoomHeader + "\n" + RoomRow(9) + "\n");
    // The manifest ties the text name ConfigRoom to its file; the sheet, sprite, audio and
    // template lists can stay empty.
    WriteText(asset / "manifest.json",
              R"({"version": 1, "name": "ConfigRoom", "atlas": "ConfigRoom", "sheets": [], "sprites": [],
                  "texts": [{"name": "ConfigRoom", "file": "texts/ConfigRoom.txt"}], "audio": [], "templates": []})");
    table.LoadFromAssetPath("Config/ConfigRoom");
    ASSERT_EQ(table.Records().size(), 1u);
    EXPECT_EQ(table.Records()[0].Id, 9);

    ConfigRoom missing;
    log->Clear();
    missing.LoadFromAssetPath("Config/Nothing");
    // Neither source has this name: one line is logged, nothing is thrown, and no index is built.
    EXPECT_EQ(log->Texts(), std::vector<std::string>{"not found or not readable"});
    EXPECT_EQ(missing.rebuilds, 0);
}

}  // namespace
}  // namespace qlx::config
