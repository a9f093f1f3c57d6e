/*
 * Adds a leader board room to a bare object, clears the log so that creation lines do not count,
 * and checks that Setup writes exactly one error naming the room.
 */
#include "game/Scripts/UI/LeaderBoard/UILeaderBoardRoom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using UILeaderBoardRoomTest = host::testing::EngineTest;

TEST_F(UILeaderBoardRoomTest, SetupOnlyReportsItsRoomAsAnError) {
    auto* board = host::GameObject::Create("Board")->AddComponent<UILeaderBoardRoom>();
    log->Clear();
    board->Setup(101001);
    EXPECT_EQ(log->Texts(host::LogType::Error), std::vector<std::string>{"Setup leader board room 101001"});
}

}  // namespace
}  // namespace velmo
