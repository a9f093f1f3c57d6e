/*
 * Tests the content generator from its tables to the files on disk. Tab-separated strings go
 * through Parse into a Catalogue, Generator::Run draws from that and a list of room maps into a
 * folder, and Tree reads the result back for comparison. The other tests stop earlier: some check
 * what the catalogue accepts and how it reports bad rows, others look at synthesised samples and
 * their WAV bytes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/generator/Catalogue.h"
#include "content/generator/Generator.h"
#include "content/generator/RoomMaps.h"
#include "content/generator/SoundSynth.h"
#include "content/tool/ContentError.h"
#include "tests/support/TempFolder.h"

namespace content::generator {
namespace {

namespace fs = std::filesystem;

// One theme, 99007, which the decoration and theme tables below refer to; its last column gives a
// single colour variant.
const char* kPalettes =
    "id\tname\tmain\twood\tfabric\taccent\tmetal\tleaf\tfloorA\tfloorB\twallA\twallB\tvariants\n"
    "99007\tTest\t#D9825B\t#A0704C\t#8FB8C9\t#E9C46A\t#B8B8C0\t#5E9E4A\t#D8B58A\t#C79F72\t#EFD9BF\t#E6CBAA\t#6F9BD1\n";
// Kept apart from the rows so that tests can put their own under it. It has 13 columns, and a row
// with fewer cells is refused.
const char* kDecoHeader =
    "Id\tName\tThemeId\tIsWallHang\tSortingLayerName\tSizeX\tSizeY\tSizeZ\tSymmetric\tBackLikeFront\t"
    "CanInAreaFaces\tColliderLayer\tFLColliderRects\n";
// Three cases with different outputs: a floor piece with its own back view, a wall piece whose
// back equals its front, and a flat rug of height 0. The tab ending the last two rows keeps their
// empty thirteenth cell.
const char* kDecorations =
    "1011007\tBed\t99007\tfalse\tIndoor\t11\t9\t5\tfalse\tfalse\t8\tIndoor\t0_0_11_9\n"
    "1181007\tPicture\t99007\ttrue\tIndoor\t1\t4\t4\tfalse\ttrue\t32\tIndoor\t\n"
    "1161007\tRug\t99007\tfalse\tCarpet\t10\t8\t0\tfalse\ttrue\t4\tIndoor\t\n";
const char* kColours = "Id\tDecoId\tColorId\n1011007_1\t1011007\t1\n";
const char* kThemes = "Id\tName\n99007\tTest Theme\n";

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keys are paths relative to root with forward slashes, so trees in different folders compare
// equal when their files do. Directories are left out, and an empty one goes unnoticed.
std::map<std::string, std::string> Tree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), root).generic_string()] = Read(entry.path());
    return files;
}

Catalogue Parse(const std::string& decorations, const std::string& colours = kColours) {
    return Catalogue::Parse({kPalettes, std::string(kDecoHeader) + decorations, colours, kThemes, {}, {}}, "configs", "catalogue");
}

// A room of the catalogue above: the bed and the rug on the floor, the picture at level 2.
MapBundle Room() {
    // The raw string keeps the backslashes, since each Info value is itself JSON text inside a
    // JSON string.
    const nlohmann::ordered_json map = nlohmann::ordered_json::parse(R"({
        "0": [{"Info": "{\"Id\":0}", "Size": {"X": 30, "Y": 30, "Z": 1}}],
        "1": [{"Info": "{\"Id\":1011007,\"Color\":1}", "Position": {"X": 18, "Y": 2, "Z": 1}},
              {"Info": "{\"Id\":1161007,\"IsStatic\":true}", "Position": {"X": 4, "Y": 4, "Z": 1}}],
        "2": [{"Info": "{\"Id\":1181007}", "Position": {"X": 29, "Y": 1, "Z": 8}}]})");
    return {"101000", map, {{"101000", map}}, false};
}

class GeneratorRun : public ::testing::Test {
protected:
    host::testing::TempFolder folder_;
};

TEST_F(GeneratorRun, SameTablesGiveTheSameBytesAndNameEverySpriteFootprintAndMap) {
    const Catalogue catalogue = Parse(kDecorations);
    Generator::Run(catalogue, {Room()}, folder_.path() / "a");
    Generator::Run(catalogue, {Room()}, folder_.path() / "b");
    const auto a = Tree(folder_.path() / "a"), b = Tree(folder_.path() / "b");
    // Compares names and contents of all files at once, so a timestamp or a random value that
    // differed between the runs would show.
    EXPECT_EQ(a, b);

    // The bed has a back and a colour; the picture and the rug look the same from behind.
    for (const char* file : {"1011007.png", "1011007_b.png", "1011007_1.png", "1011007_b_1.png", "1181007.png",
                             "1161007.png"})
        EXPECT_TRUE(a.count(std::string("bundles/99007/") + file)) << file;
    EXPECT_FALSE(a.count("bundles/99007/1181007_b.png"));
    // Floor footprints are named by x and y, wall ones by w_, y and z: the bed's 11 x 9 gives
    // 11_9, the picture's 1 x 4 x 4 gives w_4_4.
    for (const char* file : {"11_9.png", "w_4_4.png", "10_8.png"})
        EXPECT_TRUE(a.count(std::string("bundles/99900/") + file)) << file;
    EXPECT_TRUE(a.count("bundles/deco_theme/99007.png"));
    // The home's shadow room and its two badges, as a built-in resource.
    for (const char* file : {"shadow_room.png", "plus_buyable.png", "plus_not_enough.png"})
        EXPECT_TRUE(a.count(std::string("resources/HiveWorld/") + file)) << file;
    EXPECT_TRUE(a.count("contact-sheets/99007.png"));

    // The room's bundle holds its map text, unchanged in meaning, and its picture, both named by the room.
    ASSERT_TRUE(a.count("bundles/101000/101000.json"));
    EXPECT_EQ(nlohmann::ordered_json::parse(a.at("bundles/101000/101000.json")), Room().map);
    EXPECT_TRUE(a.count("bundles/101000/101000.png"));
    EXPECT_TRUE(a.count("contact-sheets/rooms_1.png"));

    // Every sound of the game is listed once, music looping, in the audio manager's form.
    const nlohmann::json audio = nlohmann::json::parse(a.at("resources/AudioDataManager/AudioDataManager.json"));
    std::map<std::string, nlohmann::json> listed;
    // A name listed twice would collapse into one entry of the map, so the count below is of
    // distinct names.
    for (const nlohmann::json& entry : audio["databases"][0]) listed[entry["audioName"].get<std::string>()] = entry;
    EXPECT_EQ(listed.size(), std::size_t(10));
    EXPECT_EQ(listed["Menu"]["type"], "BGM");
    EXPECT_EQ(listed["Menu"]["isLooping"], true);
    EXPECT_EQ(listed["TapButton"]["type"], "SFX");
    EXPECT_TRUE(a.count("resources/AudioDataManager/" + listed["TapWrong"]["audioClip"].get<std::string>() + ".wav"));

    // The pivot is the front-left-bottom corner: 6 px of margin plus the bed's 9 cells of y below it.
    const nlohmann::json description = nlohmann::json::parse(a.at("bundles/99007/bundle.json"));
    // The bed measures 11 x 9 x 5. A cell along x or y rises 8 px and one of z 16 px, so the
    // height is 6 + 160 + 80 + 6 = 252 and the expected pivot 6 / 252, about 0.024.
    const double height = 6 + (11 + 9) * 8 + 5 * 16 + 6;
    EXPECT_DOUBLE_EQ(description["sprites"]["1011007"]["pivot"]["y"].get<double>(), 6.0 / height);
}

TEST_F(GeneratorRun, RerunLeavesNothingOfAnEarlierRun) {
    Generator::Run(Parse(kDecorations), {Room()}, folder_.path() / "out");
    // The second run uses the same folder with just the rug, no colours and no rooms, so whatever
    // belonged to the bed or the room has to disappear.
    Generator::Run(Parse("1161007\tRug\t99007\tfalse\tCarpet\t10\t10\t0\tfalse\ttrue\t4\tIndoor\t\n", "Id\tDecoId\tColorId\n"),
                   {}, folder_.path() / "out");
    EXPECT_FALSE(fs::exists(folder_.path() / "out/bundles/99007/1011007.png"));
    EXPECT_FALSE(fs::exists(folder_.path() / "out/bundles/99900/11_9.png"));
    EXPECT_FALSE(fs::exists(folder_.path() / "out/bundles/101000"));
    EXPECT_TRUE(fs::exists(folder_.path() / "out/bundles/99007/1161007.png"));
}

TEST(Catalogue, BadTableRowsNameTheirFileAndLine) {
    struct Case {
        std::string decorations;
        std::string colours;
        const char* message;
    } cases[] = {
        {"10x1001\tBed\t99007\tfalse\tIndoor\t1\t1\t1\tfalse\tfalse\t8\tIndoor\t\n", kColours,
         "ConfigDeco.tsv: line 2: Id \"10x1001\" is not a whole number"},
        {"1011007\tBed\t99008\tfalse\tIndoor\t1\t1\t1\tfalse\tfalse\t8\tIndoor\t\n", "", "line 2: no theme 99008"},
        {"1011007\tBed\t99007\tfalse\tIndoor\t0\t1\t1\tfalse\tfalse\t8\tIndoor\t\n", "", "line 2: sizes must be"},
        {"1011007\tBed\t99007\tmaybe\tIndoor\t1\t1\t1\tfalse\tfalse\t8\tIndoor\t\n", "", "is not true or false"},
        {"1011007\tBed\t99007\tfalse\tIndoor\t1\t1\n", "", "line 2 has 7 cells, not 13"},
        {"1011007\tBed\t99007\tfalse\tIndoor\t1\t1\t1\tfalse\tfalse\t8\tIndoor\t\n"
         "1011007\tBed\t99007\tfalse\tIndoor\t1\t1\t1\tfalse\tfalse\t8\tIndoor\t\n",
         "", "line 3: decoration 1011007 twice"},
        {"1011007\tBed\t99007\tfalse\tIndoor\t1\t1\t1\tfalse\tfalse\t8\tIndoor\t\n",
         "Id\tDecoId\tColorId\n1011009_1\t1011009\t1\n", "ConfigDecoColor.tsv: line 2: no decoration 1011009"},
        {"1011007\tBed\t99007\tfalse\tIndoor\t1\t1\t1\tfalse\tfalse\t8\tIndoor\t\n",
         "Id\tDecoId\tColorId\n1011007_-1\t1011007\t-1\n", "ConfigDecoColor.tsv: line 2: colour numbers start at 0"},
    };
    for (const Case& c : cases) {
        try {
            // An empty colours entry stands for a table with a header and no rows, so the error
            // must come from the decorations.
            Parse(c.decorations, c.colours.empty() ? std::string("Id\tDecoId\tColorId\n") : c.colours);
            ADD_FAILURE() << c.decorations;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    // A theme of the tables without a palette cannot be drawn.
    EXPECT_THROW(Catalogue::Parse({kPalettes, kDecoHeader, "Id\tDecoId\tColorId\n", "Id\tName\n99009\tNone\n", {}, {}},
                                  "configs", "catalogue"),
                 ContentError);
}

TEST(Catalogue, ColourZeroIsThePlainLookWithoutSpritesOfItsOwn) {
    // Colour 0 is accepted in the table but dropped from the row's list, whereas -1 is refused in
    // the test above.
    const Catalogue catalogue = Parse(kDecorations, "Id\tDecoId\tColorId\n1011007_0\t1011007\t0\n1011007_1\t1011007\t1\n");
    const DecorationRow* bed = catalogue.Decoration(1011007);
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(bed->colours, std::vector<int>{1});
}

TEST(SoundSynth, EverySoundIsMadeAndTunesLoopFromSilenceToSilence) {
    std::map<std::string, SoundSynth::Sound> sounds;
    // operator[] copies the name as key before the assignment moves the sound, so the key stays
    // intact.
    for (SoundSynth::Sound& sound : SoundSynth::All()) sounds[sound.name] = std::move(sound);
    for (const char* name : {"Tap", "TapButton", "PutDecor", "RoomResult", "Congratulation", "ClaimReward", "TapWrong"}) {
        ASSERT_TRUE(sounds.count(name)) << name;
        EXPECT_FALSE(sounds[name].music);
    }
    for (const char* name : {"Menu", "Gameplay", "Edit"}) {
        ASSERT_TRUE(sounds.count(name)) << name;
        const auto& samples = sounds[name].samples;
        EXPECT_TRUE(sounds[name].music);
        // More than one second of mono samples, which also makes front() and back() valid below.
        ASSERT_GT(samples.size(), std::size_t(SoundSynth::kSampleRate));
        // The loop joins the last sample to the first: both lie at silence, so the seam cannot click.
        EXPECT_LE(std::abs(samples.front()), 8);
        EXPECT_LE(std::abs(samples.back()), 8);
    }
}

TEST(SoundSynth, WavHeaderDescribesSixteenBitMonoPcm) {
    const std::vector<std::uint8_t> wav = SoundSynth::Wav({0, 1000, -1000});
    // A 44-byte header and three samples of two bytes each.
    ASSERT_EQ(wav.size(), std::size_t(44 + 6));
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(wav[22], 1);   // one channel
    EXPECT_EQ(wav[34], 16);  // bits per sample
    // The rate is stored low byte first. Reading three of its four bytes is enough below 16777216.
    EXPECT_EQ(wav[24] | wav[25] << 8 | wav[26] << 16, SoundSynth::kSampleRate);
    // Sample 0 fills bytes 44 and 45, so 1000, which is 0x03E8, starts at 46 with E8.
    EXPECT_EQ(wav[46], 0xE8);  // 1000, little-endian
    EXPECT_EQ(wav[47], 0x03);
}

}  // namespace
}  // namespace content::generator
