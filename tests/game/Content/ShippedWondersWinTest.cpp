// Every shipped wonder, opened through the scene manager into the real room scene as the wonder view
// opens it, played group by group by the help booster alone with its count-up clock running: each
// group's turn ends in its reward, claimed, and the next group's message continued, until the last
// claim wins the wonder once and records it. One case per table row.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/WonderModeController.h"
#include "game/Scripts/UI/Room/UIRoomViewManager.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/Mode/WonderFixture.h"

namespace velmo {
namespace {

// The ids of the shipped wonder table, read from the sources when the cases are made.
std::vector<int> WonderIds() {
    const char* source = std::getenv("VELMO_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(source ? source : ".") / "content" / "bundles" / "configs" / "ConfigWonder.tsv");
    std::vector<int> ids;
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line))
        if (!line.empty()) ids.push_back(std::atoi(line.c_str()));
    if (ids.empty()) ids.push_back(0);
    return ids;
}

class ShippedWonderWins : public testing::WonderFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedWonderWins, GroupByGroupByTheHelpBoosterAlone) {
    const int id = GetParam();
    ASSERT_GT(id, 0) << "no ConfigWonder table";
    LoadPlayer();
    OpenWonder(id);
    ASSERT_TRUE(wonder() && game()) << "wonder " << id << " did not open";
    const int groups = wonder()->TotalGroup();
    ASSERT_GT(groups, 0) << "wonder " << id << " has no groups";
    room()->OnClickResumeGame();
    Run(70);
    for (int turn = 1; turn <= groups; ++turn) {
        ASSERT_EQ(wonder()->CurrentGroup(), turn) << "wonder " << id;
        const size_t size = game()->ListDecoShadows().size();
        ASSERT_GT(size, 0u) << "wonder " << id << ": group " << turn << " deals nothing";
        for (size_t n = 0; n < size; ++n) {
            host::Task<bool> press = game()->AutoFill();
            for (int i = 0; i < 240 && !press.IsCompleted(); ++i) Run(1);
            ASSERT_TRUE(press.IsCompleted() && press.Result())
                << "wonder " << id << ": group " << turn << " of " << groups << " stuck at fill " << n << " of " << size;
            Run(2);
        }
        Run(30);
        ASSERT_TRUE(RewardPopup()) << "wonder " << id << ": no reward at the end of group " << turn;
        ClaimReward();
        if (turn == groups) break;
        UIWonderDlg* message = MessagePopup();
        ASSERT_TRUE(message) << "wonder " << id << ": no message after group " << turn;
        Tap(message->Bound().btnContinue->gameObject());
        Run(30);
    }
    ASSERT_TRUE(game()->WinRecord()) << "wonder " << id << ": no win recorded";
    EXPECT_EQ(LogCount("Completed room wonder!"), 1) << "wonder " << id << " won once";
    EXPECT_EQ(SavedWonder(id)["IsComplete"], true) << "wonder " << id;
    Run(300);
    EXPECT_TRUE(UIRoomViewManager::Instance()->IsViewVisible(UIRoomViewManager::RoomViewType::RoomCompleted))
        << "wonder " << id;
}

INSTANTIATE_TEST_SUITE_P(ConfigWonder, ShippedWonderWins, ::testing::ValuesIn(WonderIds()),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace velmo
