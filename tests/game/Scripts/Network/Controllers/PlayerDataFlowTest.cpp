// The data hub over the real save store: a first start, a restart that finds everything as it was left,
// and saves that could not be read, which fail the start and are never written over.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "host/core/GameObject.h"
#include "host/storage/PlayerPrefs.h"
#include "tests/game/Scripts/Configs/ConfigFixtureTables.h"
#include "tests/game/Scripts/Network/Controllers/PlayerDatabaseFixture.h"
#include "tests/game/Scripts/Network/SyncData/RecordFiles.h"
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"

namespace velmo {
namespace {

// Starts the real hub over a save folder, plays a little, restarts the engine on the same folder
// and checks what the next start finds. Put writes a record before the start, StartGame steps
// frames until the hub reports done or failed, and Settle brings pending saves to disk before a
// restart or a look at the files. StartGame asserts nothing itself, so the same helper serves
// starts that should succeed and starts that should fail.
class PlayerDataFlow : public testing::PlayerDatabaseFixture {
protected:
    // A hub of the real parts, started and loaded.
    void StartGame() {
        MakeHub({});
        StartInit();
        // The store reads on a worker: let each read land before the next frame.
        for (int i = 0; i < 200 && doneCount == 0 && failed.empty(); ++i) {
            store().WaitUntilIdle();
            Frame(0.01);
        }
    }
    void Put(const std::string& key, const std::string& record) {
        testing::PutRecordFile(SaveFolder(), key, record);
    }
    std::string FileText(const std::string& key) { return testing::RecordFileText(SaveFolder(), key); }
};

TEST_F(PlayerDataFlow, AFirstStartLoadsTicksAndSavesAndARestartFindsItAsLeft) {
    // Created before the hub starts; the events invoked on it below are what move the hub's
    // tutorial from FirstRoom to SecondRoom.
    auto* tutorialEngine = host::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    StartGame();
    ASSERT_EQ(doneCount, 1);
    EXPECT_TRUE(failed.empty());
    EXPECT_TRUE(hub->IsLoadedData());
    EXPECT_EQ(hub->Tutorial().GetNotCompletedBigStep(), TutorialBigStepType::FirstRoom);

    EXPECT_TRUE(hub->AddAResource(QLXItem(ItemType::Deco, "1000000", 2), "Gacha"));
    tutorialEngine->OnFinishStep.Invoke("FirstRoom_Drag");
    tutorialEngine->OnFinishBigStep.Invoke("FirstRoom");
    // One event for the finished step: neither the item grant nor the finished big step adds
    // another.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{R"(UmCustomEvent(tutorial_step,{"name":"FirstRoom_Drag"}))"}));
    // Forty frames of 50 ms make two seconds of game time.
    Run(2000, 50);
    Settle();
    const int counted = host::PlayerPrefs::GetInt(QLXDefine::KeyCountMinutePass);
    EXPECT_EQ(counted, 3);  // at once, then after one and two seconds

    // The counter was read and the saves settled before this, because Restart destroys the engine
    // and its store.
    Restart();
    StartGame();
    ASSERT_EQ(doneCount, 1);
    EXPECT_EQ(hub->Inventory().GetItemCount("1000000"), 2);
    EXPECT_EQ(hub->Tutorial().GetNotCompletedBigStep(), TutorialBigStepType::SecondRoom);
    // The counter outlives the restart and the new start ticks at once, so 3 becomes 4.
    EXPECT_EQ(host::PlayerPrefs::GetInt(QLXDefine::KeyCountMinutePass), counted + 1);
}

TEST_F(PlayerDataFlow, AFullFolderIsLoadedAsStored) {
    // Item 1000004 is stored with a count of 0, and loading must keep that entry rather than drop
    // it.
    Put("InventoryModel", R"({"Version":12,"RunVersion":12,"AllItems":{"1000000":3,"1000004":0}})");
    Put("TutorialModel", R"({"Version":3,"RunVersion":3,"AllBigSteps":{"FirstRoom":true,"SecondRoom":true,)"
                         R"("Complete":true,"FindoutRoom":true}})");
    StartGame();
    ASSERT_EQ(doneCount, 1);
    EXPECT_EQ(hub->Inventory().ReadOnlyAllItems(),
              (PlayerInventory::ItemCounts{{"1000000", 3}, {"1000004", 0}}));
    EXPECT_EQ(hub->Tutorial().GetNotCompletedBigStep(), TutorialBigStepType::None);
    EXPECT_TRUE(hub->Tutorial().IsFindoutTutorialFinished());
    // HiveTour is not in the stored record, so finding it in the file after the restart proves
    // that this call was saved.
    hub->OnFinishTutorialBigStep("HiveTour");
    EXPECT_TRUE(hub->SubtractAResource(QLXItem(ItemType::Deco, "1000000", 1), "Hive"));
    Settle();
    Restart();
    StartGame();
    // Three were stored and one was taken.
    EXPECT_EQ(hub->Inventory().GetItemCount("1000000"), 2);
    EXPECT_NE(FileText("TutorialModel").find("\"HiveTour\":true"), std::string::npos);
}

TEST_F(PlayerDataFlow, AnUnreadableSaveFailsTheStartAndStaysByteIdentical) {
    struct Case {
        const char* name;
        const char* key;
        const char* record;
        const char* part;
        QLXItem grant;
    };
    // Each part is damaged in two ways: text that breaks off and cannot be parsed, and valid JSON
    // whose member has the wrong type. The grant is of a kind the damaged part would have to hold.
    const std::vector<Case> cases{
        {"bad JSON", "InventoryModel", R"({"AllItems":{"1000000":)", "Inventory",
         QLXItem(ItemType::Deco, "1000000", 1)},
        {"a member of the wrong type", "InventoryModel", R"({"AllItems":{"1000000":"three"}})", "Inventory",
         QLXItem(ItemType::Deco, "1000000", 1)},
        {"bad room JSON", "RoomModel", R"({"AllRoomDatas":{"100000":{"Id":)", "Room",
         QLXItem(ItemType::Room, "100000", 1)},
        {"a room of the wrong type", "RoomModel", R"({"AllRoomDatas":{"100000":"done"}})", "Room",
         QLXItem(ItemType::RoomType, "510010", 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // A damaged file left by an earlier case would fail its part again, and the check below
        // expects exactly one failed part.
        std::filesystem::remove_all(SaveFolder());
        // Room grants depend on this table. With it empty, a refusal could come from an unknown
        // room instead of the failed load.
        ConfigManager::ConfigRoom().LoadFromString(testing::FixtureTables().at("ConfigRoom"));
        Put(c.key, c.record);
        const std::string before = FileText(c.key);
        StartGame();
        EXPECT_EQ(doneCount, 0);
        EXPECT_FALSE(hub->IsLoadedData());
        EXPECT_EQ(failed, (std::vector<std::vector<std::string>>{{c.part}}));
        EXPECT_TRUE(Logged(std::string("the part ") + c.part + " did not load"));
        // Anything the failed start might have queued must reach the disk before the comparison,
        // or an overwrite could be missed.
        Settle();
        EXPECT_EQ(FileText(c.key), before);
        // Both ways in, a single item and a list, must refuse while the part is not loaded.
        EXPECT_FALSE(hub->AddAResource(c.grant, "Shop"));
        EXPECT_FALSE(hub->AddListResources({c.grant}, "Shop"));
        // Half a second of frames gives a late save or a tick the chance to show itself before the
        // file and the counter are checked.
        Run(500);
        Settle();
        EXPECT_EQ(FileText(c.key), before);
        EXPECT_EQ(host::PlayerPrefs::GetInt(QLXDefine::KeyCountMinutePass), 0);  // no tick
    }
}

// Nothing is put in the folder, so the inventory has no record to read: that has to count as a new
// player, with no failure and no error logged.
TEST_F(PlayerDataFlow, AMissingEntryIsNotAFailure) {
    StartGame();
    EXPECT_EQ(doneCount, 1);
    EXPECT_FALSE(hub->Inventory().IsLoadFailed());
    EXPECT_TRUE(log->Texts(host::LogType::Error).empty());
}

}  // namespace
}  // namespace velmo
