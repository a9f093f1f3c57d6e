// The find-out dealer over decorations of known sizes and a real tray: which items each choice wants
// (the size groups and their shares), the refusals, and the tray dealt four at a time.
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FindoutTurnModeController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/Scripts/GamePlay/Deco/QLXDeco.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FillShadowGameMode.h"
#include "game/Scripts/Utils/DecoInfo.h"
#include "host/core/GameObject.h"
#include "host/core/Random.h"
#include "tests/game/Scripts/UI/Room/TrayFixture.h"

namespace velmo {
namespace {

// Builds a find-out controller on the tray of the fixture it extends, plus silhouettes whose size
// and id the test controls. GetRandomDeco and SelectWantedDecos are called as statics with a list
// of silhouettes. Init and OnFindShadowSuccess go through the controller, and their effect is read
// back from tray->LstInfos.
class FindoutTurnModeControllerTest : public testing::TrayFixture {
protected:
    // SetScene hands the controller its mode and tray here, so a test can call Init straight away.
    FindoutTurnModeControllerTest() {
        mode = host::GameObject::Create("Mode")->AddComponent<FillShadowGameMode>();
        controller = host::GameObject::Create("Findout")->AddComponent<FindoutTurnModeController>();
        controller->SetScene(mode, tray);
    }

    // A silhouette of a deco whose iso size has the given length (a cube's edge); ids count up from 1.
    QLXDecoShadow Shadow(float size) {
        auto* deco = host::GameObject::Create("Deco")->AddComponent<QLXDeco>();
        deco->FLIsoSize = {size, 0, 0};
        auto info = std::make_shared<DecoInfo>();
        // The id comes from a running counter, not from the size. The two agree only when
        // silhouettes are made in rising size from a counter at 0.
        info->Id = ++lastId;
        deco->Info = info;
        return QLXDecoShadow(deco, info->Id, 0, {}, 0);
    }
    // Sizes given largest last, so the sort has work to do.
    std::vector<QLXDecoShadow> Room(int count) {
        std::vector<QLXDecoShadow> shadows;
        for (int i = 0; i < count; ++i) shadows.push_back(Shadow(static_cast<float>(i + 1)));
        return shadows;
    }
    // A set forgets draw order and drops repeats, so tests can compare which items were chosen and
    // spot one chosen twice.
    static std::set<int> Ids(const std::vector<QLXDecoShadow>& shadows) {
        std::set<int> ids;
        for (const QLXDecoShadow& s : shadows) ids.insert(s.Id);
        return ids;
    }
    // Both ends are included, and a range whose end lies before its start counts as 0. A room of 3
    // needs that: its middle group is empty and is asked for as 3 to 2.
    static int CountIn(const std::set<int>& ids, int from, int to) {
        return static_cast<int>(std::count_if(ids.begin(), ids.end(), [&](int id) { return id >= from && id <= to; }));
    }

    FillShadowGameMode* mode = nullptr;
    FindoutTurnModeController* controller = nullptr;
    int lastId = 0;
};

// Ids are sizes here: the large group is the top half of the ids, the middle the next three tenths.
TEST_F(FindoutTurnModeControllerTest, TheRandomChoiceTakesEachSizeGroupsShare) {
    // The three picks may add up to less than amount, because a group cannot give more items than
    // it holds.
    struct Case {
        int count, amount;
        int large, middle, small;  // picks expected from each group
    };
    // Half the amount goes to the large group and three tenths to the middle, both rounded down,
    // and the small group takes the rest. For 6 of 10 that is 3, then 18 / 10 = 1, then 2. For 1
    // of 3 both roundings give 0, so the single pick is a small one.
    const Case cases[] = {
        {10, 10, 5, 3, 2},
        {10, 6, 3, 1, 2},
        {10, 3, 1, 0, 2},
        {4, 3, 1, 0, 1},  // groups of 2, 1 and 1: the small group holds one, so only two are wanted
        {20, 20, 10, 6, 4},
        {3, 1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        for (std::uint32_t seed : {1u, 7u, 42u}) {
            // The seed decides which items are drawn, but the count from each group must be the
            // same for all three seeds.
            host::Random::InitState(seed);
            // Restarting the ids for each room keeps id equal to size, which the id ranges below
            // depend on.
            lastId = 0;
            const std::vector<QLXDecoShadow> room = Room(c.count);
            const auto wanted = FindoutTurnModeController::GetRandomDeco(c.amount, room);
            ASSERT_TRUE(wanted) << c.count << " " << c.amount;
            const std::set<int> ids = Ids(*wanted);
            EXPECT_EQ(ids.size(), wanted->size()) << "each drawn once";
            // Ids rise with size, so the groups are read from the top down. With 10 items the
            // large group starts at 10 - 5 + 1 = 6 and the middle at 6 - 3 = 3, which leaves 1 and
            // 2 as the small group.
            const int largeFrom = c.count - c.count / 2 + 1;
            const int middleFrom = largeFrom - c.count * 3 / 10;
            EXPECT_EQ(CountIn(ids, largeFrom, c.count), c.large) << c.count << " " << c.amount << " seed " << seed;
            EXPECT_EQ(CountIn(ids, middleFrom, largeFrom - 1), c.middle) << c.count << " " << c.amount;
            EXPECT_EQ(CountIn(ids, 1, middleFrom - 1), c.small) << c.count << " " << c.amount;
            EXPECT_EQ(static_cast<int>(wanted->size()), c.large + c.middle + c.small);
        }
    }
}

// With all sizes equal, the sort has to leave the eight items in the order given. The groups are
// then ids 1 to 4, 5 to 6 and 7 to 8, so here the lowest ids form the large group, the reverse of
// the rooms built by Room.
TEST_F(FindoutTurnModeControllerTest, EqualSizesKeepTheirOrderAndTheSharedGeneratorDecides) {
    std::vector<QLXDecoShadow> room;
    for (int i = 0; i < 8; ++i) room.push_back(Shadow(2.0f));
    host::Random::InitState(5);
    const auto first = FindoutTurnModeController::GetRandomDeco(4, room);
    host::Random::InitState(5);
    const auto again = FindoutTurnModeController::GetRandomDeco(4, room);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(Ids(*first), Ids(*again)) << "the same seed, the same items";
    // Four of equal size: a = 2 from ids 1..4, b = 1 from 5..6, c = 1 from 7..8.
    const std::set<int> ids = Ids(*first);
    EXPECT_EQ(CountIn(ids, 1, 4), 2);
    EXPECT_EQ(CountIn(ids, 5, 6), 1);
    EXPECT_EQ(CountIn(ids, 7, 8), 1);
}

// Each pass clears the log and calls both choices, so a count of 2 means each of them wrote the
// line once. An amount of 0 and a negative one share the same line.
TEST_F(FindoutTurnModeControllerTest, BothChoicesRefuseNoneOrMoreThanTheRoomHas) {
    const std::vector<QLXDecoShadow> room = Room(4);
    for (int amount : {0, -1, 5}) {
        log->Clear();
        EXPECT_FALSE(FindoutTurnModeController::GetRandomDeco(amount, room)) << amount;
        EXPECT_FALSE(FindoutTurnModeController::SelectWantedDecos(amount, room)) << amount;
        const char* line = amount > 0 ? "Findout Mode Error: Number of needed item is larger than the total number of existing item"
                                      : "Findout Mode Error: Number of needed item is 0?";
        EXPECT_EQ(log->Count(line), 2u) << amount;
    }
    EXPECT_FALSE(FindoutTurnModeController::GetRandomDeco(1, {})) << "a room without silhouettes";
    // SelectWantedDecos makes no draw: it takes the first items in the order given, so no seed is
    // set here.
    const auto first = FindoutTurnModeController::SelectWantedDecos(3, room);
    ASSERT_TRUE(first);
    EXPECT_EQ(Ids(*first), (std::set<int>{1, 2, 3}));
}

TEST_F(FindoutTurnModeControllerTest, TheTrayShowsFourAtATimeAndDealsAfterEveryFourthFind) {
    struct Case {
        int count, itemNeeded, recordId;
        std::vector<std::size_t> trays;  // the tray after the start and after each fourth find
    };
    // In the first row ten items are dealt as 4, 4 and 2, and then the tray is empty. The second
    // asks for 3 of 4, but the size groups yield only 2, so a single tray of 2 is all there is.
    const Case cases[] = {
        {10, 10, 100000, {4, 4, 2, 0}},
        {4, 3, 100000, {2}},
        {12, 5, 101000, {4, 1}},  // the tutorial room: its first five
    };
    for (const Case& c : cases) {
        host::Random::InitState(3);
        lastId = 0;
        ConfigFindoutRecord record;
        record.Id = c.recordId;
        record.ItemNeeded = c.itemNeeded;
        const std::vector<QLXDecoShadow> room = Room(c.count);
        ASSERT_TRUE(controller->Init(record, room));
        std::size_t dealt = 0;
        for (std::size_t turn = 0; turn < c.trays.size(); ++turn) {
            EXPECT_EQ(tray->LstInfos.size(), c.trays[turn]) << c.count << " turn " << turn;
            dealt += tray->LstInfos.size();
            if (c.recordId == 101000) {
                for (const auto& info : tray->LstInfos) EXPECT_LE(info->Id, 5) << "the first of the map";
            }
            // Four finds are reported every turn, even when the tray held fewer, because the next
            // deal waits for the fourth call and not for an empty tray.
            for (int find = 0; find < FindoutTurnModeController::MaxDecoAvailable; ++find) {
                const std::size_t before = tray->LstInfos.size();
                controller->OnFindShadowSuccess();
                if (find < FindoutTurnModeController::MaxDecoAvailable - 1) {
                    EXPECT_EQ(tray->LstInfos.size(), before) << "found entries stay until the fourth";
                }
            }
        }
        EXPECT_TRUE(controller->LstDecoNeedFind().empty());
        // This is an upper bound and not an equality, since the room of 4 deals 2 items where 3
        // were asked for.
        EXPECT_LE(dealt, static_cast<std::size_t>(c.itemNeeded));
    }
}

// Asking for 9 items from a room of 4 makes Init return false, and both the tray and the list of
// items still to find must stay empty.
TEST_F(FindoutTurnModeControllerTest, AChoiceItCannotMakeDealsNothing) {
    ConfigFindoutRecord record;
    record.Id = 100000;
    record.ItemNeeded = 9;
    EXPECT_FALSE(controller->Init(record, Room(4)));
    EXPECT_TRUE(tray->LstInfos.empty());
    EXPECT_TRUE(controller->LstDecoNeedFind().empty());
}

}  // namespace
}  // namespace velmo
