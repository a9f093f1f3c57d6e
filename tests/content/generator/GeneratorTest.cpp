#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/generator/Catalogue.h"
#include "content/generator/Generator.h"
#include "content/generator/SoundSynth.h"
#include "content/tool/ContentError.h"
#include "tests/support/TempFolder.h"

namespace content::generator {
namespace {

namespace fs = std::filesystem;

const char* kThemes =
    "id\tname\tmain\twood\tfabric\taccent\tmetal\tleaf\tfloorA\tfloorB\twallA\twallB\tvariants\n"
    "7\tTest\t#D9825B\t#A0704C\t#8FB8C9\t#E9C46A\t#B8B8C0\t#5E9E4A\t#D8B58A\t#C79F72\t#EFD9BF\t#E6CBAA\t#6F9BD1\n";
const char* kHeader = "id\ttheme\tsizeX\tsizeY\tsizeZ\twall\tbackLikeFront\tcolours\n";

void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::map<std::string, std::string> Tree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), root).generic_string()] = Read(entry.path());
    return files;
}

class GeneratorRun : public ::testing::Test {
protected:
    void SetUp() override {
        catalogue_ = folder_.path() / "catalogue";
        fs::create_directories(catalogue_);
        Write(catalogue_ / "themes.tsv", kThemes);
        Write(catalogue_ / "decorations.tsv", std::string(kHeader) +
                                                  "1011001\t7\t3\t2\t1.2\t0\t0\t1\n"
                                                  "1181001\t7\t0.1\t2\t1.5\t1\t1\t\n"
                                                  "1161001\t7\t2\t3\t0.05\t0\t1\t\n");
    }

    host::testing::TempFolder folder_;
    fs::path catalogue_;
};

TEST_F(GeneratorRun, SameCatalogueGivesTheSameBytesAndNamesEverySpriteAndFootprint) {
    const Catalogue catalogue = Catalogue::Load(catalogue_);
    Generator::Run(catalogue, folder_.path() / "a");
    Generator::Run(catalogue, folder_.path() / "b");
    const auto a = Tree(folder_.path() / "a"), b = Tree(folder_.path() / "b");
    EXPECT_EQ(a, b);

    // The bed has a back and a colour; the picture and the rug look the same from behind.
    for (const char* file : {"1011001.png", "1011001_b.png", "1011001_1.png", "1011001_b_1.png", "1181001.png",
                             "1161001.png"})
        EXPECT_TRUE(a.count(std::string("bundles/7/") + file)) << file;
    EXPECT_FALSE(a.count("bundles/7/1181001_b.png"));
    for (const char* file : {"3_2.png", "w_2_1.5.png"}) EXPECT_TRUE(a.count(std::string("bundles/99900/") + file)) << file;
    EXPECT_TRUE(a.count("bundles/deco_theme/7.png"));
    EXPECT_TRUE(a.count("contact-sheets/7.png"));

    // Every sound of the game is listed once, music looping, in the audio manager's form.
    const nlohmann::json audio = nlohmann::json::parse(a.at("resources/AudioDataManager/AudioDataManager.json"));
    std::map<std::string, nlohmann::json> listed;
    for (const nlohmann::json& entry : audio["databases"][0]) listed[entry["audioName"].get<std::string>()] = entry;
    EXPECT_EQ(listed.size(), std::size_t(10));
    EXPECT_EQ(listed["Menu"]["type"], "BGM");
    EXPECT_EQ(listed["Menu"]["isLooping"], true);
    EXPECT_EQ(listed["TapButton"]["type"], "SFX");
    EXPECT_TRUE(a.count("resources/AudioDataManager/" + listed["TapWrong"]["audioClip"].get<std::string>() + ".wav"));

    const nlohmann::json description = nlohmann::json::parse(a.at("bundles/7/bundle.json"));
    EXPECT_DOUBLE_EQ(description["sprites"]["1011001"]["pivot"]["y"].get<double>(), 6.0 / (60 + 12));
}

TEST_F(GeneratorRun, RerunLeavesNothingOfAnEarlierCatalogue) {
    Generator::Run(Catalogue::Load(catalogue_), folder_.path() / "out");
    Write(catalogue_ / "decorations.tsv", std::string(kHeader) + "1161001\t7\t2\t2\t0.05\t0\t1\t\n");
    Generator::Run(Catalogue::Load(catalogue_), folder_.path() / "out");
    EXPECT_FALSE(fs::exists(folder_.path() / "out/bundles/7/1011001.png"));
    EXPECT_FALSE(fs::exists(folder_.path() / "out/bundles/99900/3_2.png"));
    EXPECT_TRUE(fs::exists(folder_.path() / "out/bundles/7/1161001.png"));
}

TEST_F(GeneratorRun, BadCatalogueRowsNameTheirLine) {
    struct Case {
        const char* row;
        const char* message;
    } cases[] = {
        {"10x1001\t7\t1\t1\t1\t0\t0\t\n", "line 2: \"10x1001\" is not a number"},
        {"1011001\t8\t1\t1\t1\t0\t0\t\n", "line 2: no theme 8"},
        {"1011001\t7\t0\t1\t1\t0\t0\t\n", "line 2: sizes must be"},
        {"1011001\t7\t1\t1\t1\t0\t0\n", "line 2 has 7 cells, not 8"},
        {"1011001\t7\t1\t1\t1\t0\t0\t\n1011001\t7\t1\t1\t1\t0\t0\t\n", "line 3: decoration 1011001 twice"},
    };
    for (const Case& c : cases) {
        Write(catalogue_ / "decorations.tsv", std::string(kHeader) + c.row);
        try {
            Catalogue::Load(catalogue_);
            ADD_FAILURE() << c.row;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(SoundSynth, EverySoundIsMadeAndTunesLoopFromSilenceToSilence) {
    std::map<std::string, SoundSynth::Sound> sounds;
    for (SoundSynth::Sound& sound : SoundSynth::All()) sounds[sound.name] = std::move(sound);
    for (const char* name : {"Tap", "TapButton", "PutDecor", "RoomResult", "Congratulation", "ClaimReward", "TapWrong"}) {
        ASSERT_TRUE(sounds.count(name)) << name;
        EXPECT_FALSE(sounds[name].music);
    }
    for (const char* name : {"Menu", "Gameplay", "Edit"}) {
        ASSERT_TRUE(sounds.count(name)) << name;
        const auto& samples = sounds[name].samples;
        EXPECT_TRUE(sounds[name].music);
        ASSERT_GT(samples.size(), std::size_t(SoundSynth::kSampleRate));
        // The loop joins the last sample to the first: both lie at silence, so the seam cannot click.
        EXPECT_LE(std::abs(samples.front()), 8);
        EXPECT_LE(std::abs(samples.back()), 8);
    }
}

TEST(SoundSynth, WavHeaderDescribesSixteenBitMonoPcm) {
    const std::vector<std::uint8_t> wav = SoundSynth::Wav({0, 1000, -1000});
    ASSERT_EQ(wav.size(), std::size_t(44 + 6));
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(wav[22], 1);   // one channel
    EXPECT_EQ(wav[34], 16);  // bits per sample
    EXPECT_EQ(wav[24] | wav[25] << 8 | wav[26] << 16, SoundSynth::kSampleRate);
    EXPECT_EQ(wav[46], 0xE8);  // 1000, little-endian
    EXPECT_EQ(wav[47], 0x03);
}

}  // namespace
}  // namespace content::generator
