/*
 * Checks how the sound database is read from its JSON text, kept and refused. Most tests write a
 * text and a set of clips as a resource and then ask AudioDataManager::Instance() for it; one
 * calls Parse directly with its own clip lookup. A successful load is kept for later calls, so the
 * data has to be written before the first one. A failed load is not kept, and a text with one bad
 * value is refused as a whole.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/BuildTree.h"
#include "tests/ui-framework/Audio/AudioTest.h"
#include "ui-framework/Audio/Scripts/AudioName.h"

namespace tarn::audio {
namespace {

using host::LogType;
using AudioDataManagerTest = testing::AudioTest;

// Packs the project's own generated resource into the test's folder, so this test covers the real
// content where the others use made-up texts.
TEST_F(AudioDataManagerTest, TheShippedResourceHoldsTheTapClick) {
    content::ContentTool::Pack(std::filesystem::path(host::testing::GeneratedContentDir()) / "resources" / "AudioDataManager",
                               folder.path() / "root" / "Resources" / "AudioDataManager");
    const AudioDataManager* data = AudioDataManager::Instance();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->Database().size(), 1u);
    const auto& entries = data->Database()[0].Database();
    // Looked up by name, not by position, so more sounds can be added to the database without
    // breaking the test.
    const auto found = std::find_if(entries.begin(), entries.end(), [](const AudioData& entry) {
        return entry.audioName == ToString(AudioName::TapButton);
    });
    ASSERT_NE(found, entries.end());
    const AudioData& tap = *found;
    EXPECT_EQ(tap.type, AudioType::SFX);
    ASSERT_TRUE(tap.audioClip);
    EXPECT_GT(tap.audioClip->length(), 0.0f);
    EXPECT_TRUE(log->Texts(LogType::Error).empty());
}

TEST_F(AudioDataManagerTest, DatabasesAndEntriesKeepTheirOrderAndAbsentMembersTakeDefaults) {
    // The three inner lists cover a full entry next to one with only a name, an empty list, and an
    // entry with no members at all. None may be dropped, because the checks below go by index.
    WriteData(R"({"databases": [
        [{"audioName": "Menu", "type": "BGM", "audioClip": "menu", "volume": 0.3, "priority": 7,
          "spatialBlend": 0.5, "isLooping": true, "playOnAwake": true}, {"audioName": "Bare"}],
        [],
        [{}]
    ]})",
              {{"menu", 2.0f}});
    const AudioDataManager* data = AudioDataManager::Instance();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->Database().size(), 3u);
    const auto& first = data->Database()[0].Database();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].audioName, "Menu");
    EXPECT_EQ(first[0].type, AudioType::BGM);
    ASSERT_TRUE(first[0].audioClip);
    EXPECT_EQ(first[0].audioClip->name(), "menu");
    EXPECT_FLOAT_EQ(first[0].volume, 0.3f);
    EXPECT_EQ(first[0].priority, 7);
    EXPECT_FLOAT_EQ(first[0].spatialBlend, 0.5f);
    EXPECT_TRUE(first[0].isLooping);
    EXPECT_TRUE(first[0].playOnAwake);
    const AudioData& bare = first[1];
    EXPECT_EQ(bare.audioName, "Bare");
    EXPECT_EQ(bare.type, AudioType::SFX);
    EXPECT_FALSE(bare.audioClip);
    // A left-out volume must mean full volume and not zero, or such a sound would be silent.
    EXPECT_FLOAT_EQ(bare.volume, 1.0f);
    EXPECT_EQ(bare.priority, 128);
    EXPECT_FLOAT_EQ(bare.spatialBlend, 0.0f);
    EXPECT_FALSE(bare.isLooping);
    EXPECT_FALSE(bare.playOnAwake);
    EXPECT_TRUE(data->Database()[1].Database().empty());
    EXPECT_EQ(data->Database()[2].Database().size(), 1u);
    EXPECT_EQ(AudioDataManager::Instance(), data);  // kept
    EXPECT_TRUE(log->Texts(LogType::Error).empty());
}

TEST_F(AudioDataManagerTest, AnAbsentClipWritesOneLineAndLeavesItsEntryWithoutAClip) {
    // The missing clip comes first, which shows that it stops neither its own entry nor the one
    // after it from loading.
    WriteData(R"({"databases": [[{"audioName": "Gone", "audioClip": "nowhere"}, {"audioName": "Tap", "audioClip": "tap"}]]})",
              {{"tap", 0.1f}});
    const AudioDataManager* data = AudioDataManager::Instance();
    ASSERT_NE(data, nullptr);
    const auto& entries = data->Database()[0].Database();
    EXPECT_FALSE(entries[0].audioClip);
    EXPECT_TRUE(entries[1].audioClip);
    EXPECT_EQ(log->Texts(LogType::Error),
              std::vector<std::string>{"AudioDataManager: no audio clip \"nowhere\" for the sound \"Gone\""});
}

TEST_F(AudioDataManagerTest, AMissingResourceCachesNothingAndIsTriedAgain) {
    EXPECT_EQ(AudioDataManager::Instance(), nullptr);
    // The second error line is the proof that the resource was tried again; a remembered failure
    // would leave only one.
    EXPECT_EQ(AudioDataManager::Instance(), nullptr);
    EXPECT_EQ(log->Texts(LogType::Error),
              (std::vector<std::string>{"Cannot load audiodatamanager AudioDataManager",
                                        "Cannot load audiodatamanager AudioDataManager"}));
}

TEST_F(AudioDataManagerTest, MalformedTextsAreRefusedWhole) {
    // Each text breaks one rule: broken JSON, a wrong shape at each level, an unknown type, or a
    // value of the wrong kind. 1.5 is not a whole number, 99999999999 does not fit in 32 bits, and
    // 1 is not accepted as a boolean.
    const std::vector<std::string> texts = {
        "not json",
        "[]",
        R"({"database": []})",
        R"({"databases": {}})",
        R"({"databases": [{"audioName": "x"}]})",
        R"({"databases": [[7]]})",
        R"({"databases": [[{"type": "Music"}]]})",
        R"({"databases": [[{"volume": "loud"}]]})",
        R"({"databases": [[{"priority": 1.5}]]})",
        R"({"databases": [[{"priority": 99999999999}]]})",
        R"({"databases": [[{"isLooping": 1}]]})",
        R"({"databases": [[{"audioName": "a", "audioClip": "missing"}, {"audioName": 3}]]})",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        log->Clear();
        // The lookup finds no clip for any name. In the last text the first entry is good but for
        // its clip and the second is bad, so staying silent means that missing clips are reported
        // only once the whole text has passed.
        EXPECT_FALSE(AudioDataManager::Parse(text, [](const std::string&) { return host::Ref<host::AudioClip>(); }));
        EXPECT_TRUE(log->lines().empty());  // not even the clip lines of the good entries
    }
    WriteData("{\"databases\": [[{\"type\": \"Music\"}]]}");
    log->Clear();
    // Through Instance() the same refusal gives the one general line that a missing resource
    // gives.
    EXPECT_EQ(AudioDataManager::Instance(), nullptr);
    EXPECT_EQ(log->Texts(LogType::Error),
              std::vector<std::string>{"Cannot load audiodatamanager AudioDataManager"});
}

TEST_F(AudioDataManagerTest, AManagerWithoutDataHasNoEntries) {
    // No data was written, yet the manager must come up. The lines from that are cleared, and
    // lookups and plays then find nothing.
    AudioManager* manager = MakeManager();
    log->Clear();
    EXPECT_EQ(manager->GetAudioData("TapButton"), nullptr);
    manager->PlaySFX("TapButton");
    EXPECT_EQ(device().aliveCount(), 0);
}

}  // namespace
}  // namespace tarn::audio
