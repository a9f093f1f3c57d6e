// Buying a room: one charge and one room per accepted unlock however fast the player taps, the wood, the
// room and the home's summary saved together before the room is drawn, nothing charged for an unlock that
// fails, and a quit at any moment of it losing neither the wood nor the room.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/Scripts/Hive/HiveManager.h"
#include "tests/game/Scripts/Hive/HiveWorldFixture.h"

namespace velmo {
namespace {

class HiveUnlockTest : public testing::HiveWorldFixture {
protected:
    // A home with its first room, open, with wood and the world built.
    void Open(int wood) {
        StartHub();
        OpenHive();
        SetWood(wood);
        BuildWorld();
        Settle();
    }
    // The rooms on disk, read back as the next start reads them: their places in number order.
    std::vector<std::pair<int, int>> SavedRooms() {
        RestartGame();
        StartHub();
        std::vector<std::pair<int, int>> places;
        for (int i = 0; i < hive().RoomCount(); ++i) {
            const std::optional<HiveRoomCloneModel> room = hive().GetRoomClone(i);
            places.push_back(room ? std::pair{room->PosX, room->PosY} : std::pair{9999, 9999});
        }
        return places;
    }
    int Wood() const { return hub->Properties().Wood(); }
};

TEST_F(HiveUnlockTest, TwoTapsInOneFrameChargeOnceAndBuildOnce) {
    Open(100);
    Tap(world->Shadow({0, -60}));
    Frames(2);
    ASSERT_TRUE(unlockPopup());
    unlockPopup()->OnUnlockWoodClick();
    unlockPopup()->OnUnlockWoodClick();
    EXPECT_FALSE(world->UnlockAShadowRoom({19, -11}, 20)) << "one unlock at a time";
    EXPECT_TRUE(Logged("Can not unlock room while another room is being unlocked"));
    FinishUnlock();
    EXPECT_EQ(Wood(), 90);
    EXPECT_EQ(hive().RoomCount(), 2);
    EXPECT_EQ(area->ListRooms().size(), 2u);
    EXPECT_EQ(PlacesOf(true), (std::set<std::pair<float, float>>{{-30, -30}, {0, -60}}));
    EXPECT_EQ(SavedRooms(), (std::vector<std::pair<int, int>>{{-30, -30}, {0, -60}}));
    EXPECT_EQ(Wood(), 90);
}

TEST_F(HiveUnlockTest, ASecondShadowBoughtBeforeTheFirstRoomIsBuiltIsRefusedUntilItIs) {
    Open(100);
    EXPECT_TRUE(world->UnlockAShadowRoom({0, -60}, 10));
    EXPECT_FALSE(world->UnlockAShadowRoom({19, -11}, 20));
    FinishUnlock();
    // The new ring is there; the next room is priced by the next row.
    EXPECT_TRUE(world->Shadow({30, -90}));
    EXPECT_TRUE(world->UnlockAShadowRoom({30, -90}, 20));
    FinishUnlock();
    EXPECT_EQ(Wood(), 70);
    EXPECT_EQ(SavedRooms(), (std::vector<std::pair<int, int>>{{-30, -30}, {0, -60}, {30, -90}}));
    EXPECT_EQ(Wood(), 70);
}

TEST_F(HiveUnlockTest, AnOwnedShadowAPlaceWithoutOneAndTooLittleWoodAreRefusedWithoutACharge) {
    Open(15);
    EXPECT_FALSE(world->UnlockAShadowRoom({-30, -30}, 10));
    EXPECT_TRUE(Logged("Can not unlock room because room was ready unlocked! (-30, -30)"));
    EXPECT_FALSE(world->UnlockAShadowRoom({5, 5}, 10));
    EXPECT_TRUE(Logged("Can not unlock room at pos (5, 5)"));
    EXPECT_FALSE(world->UnlockAShadowRoom({0, -60}, 20));
    Frames(5);
    EXPECT_EQ(Wood(), 15);
    EXPECT_EQ(hive().RoomCount(), 1);
}

TEST_F(HiveUnlockTest, AnUnlockWhoseDefaultLayoutIsMissingChargesNothingAndAddsNoRoom) {
    std::filesystem::remove_all(folder.path() / "streaming-assets" / "Android" / "200001.bundle");
    Open(100);
    std::vector<bool> heard;
    EXPECT_TRUE(world->UnlockAShadowRoom({0, -60}, 10, [&heard](bool added) { heard.push_back(added); }));
    FinishUnlock();
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_TRUE(Logged("Can not unlock room: no room record could be made at pos (0, -60)"));
    EXPECT_EQ(Wood(), 100);
    EXPECT_EQ(hive().RoomCount(), 1);
    EXPECT_FALSE(world->Shadow({0, -60})->Info()->Room);
    EXPECT_EQ(SavedRooms(), (std::vector<std::pair<int, int>>{{-30, -30}}));
    EXPECT_EQ(Wood(), 100);
}

TEST_F(HiveUnlockTest, WoodSpentWhileTheRecordLoadsTakesTheRoomBack) {
    Open(10);
    EXPECT_TRUE(world->UnlockAShadowRoom({0, -60}, 10));
    hub->Properties().SubtractWood(5);  // elsewhere, before the layout has loaded
    FinishUnlock();
    EXPECT_TRUE(Logged("Can not unlock room: its wood was spent meanwhile"));
    EXPECT_EQ(Wood(), 5);
    EXPECT_EQ(hive().RoomCount(), 1);
    EXPECT_EQ(area->ListRooms().size(), 1u);
    EXPECT_EQ(SavedRooms(), (std::vector<std::pair<int, int>>{{-30, -30}}));
}

// The game quits k frames into an unlock: what the next start finds is the home before it, wood and all,
// or the home after it with its price paid; never one without the other.
class HiveUnlockQuitTest : public HiveUnlockTest, public ::testing::WithParamInterface<int> {};

TEST_P(HiveUnlockQuitTest, AQuitAtAnyMomentLosesNeitherTheWoodNorTheRoom) {
    Open(100);
    ASSERT_TRUE(world->UnlockAShadowRoom({0, -60}, 10));
    for (int i = 0; i < GetParam(); ++i) Frame();
    const std::vector<std::pair<int, int>> rooms = SavedRooms();
    if (rooms.size() == 1) {
        EXPECT_EQ(Wood(), 100);
    } else {
        EXPECT_EQ(rooms, (std::vector<std::pair<int, int>>{{-30, -30}, {0, -60}}));
        EXPECT_EQ(Wood(), 90);
    }
}

INSTANTIATE_TEST_SUITE_P(FramesIn, HiveUnlockQuitTest, ::testing::Range(0, 8));

}  // namespace
}  // namespace velmo
