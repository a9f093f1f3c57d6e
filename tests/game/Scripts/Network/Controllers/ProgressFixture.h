#pragma once
// An engine with the game's save preset, a data hub of real parts on the save loader's object and small
// room, challenge, find-out and wonder tables. RestartGame() starts over on the same data folder.

#include <algorithm>
#include <vector>

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "host/core/GameObject.h"
#include "host/core/Random.h"
#include "tests/game/Scripts/Network/Controllers/ProgressTables.h"
#include "tests/game/Scripts/Network/SyncData/SaveLoaderFixture.h"

namespace velmo::testing {

class ProgressFixture : public SaveLoaderFixture {
protected:
    static constexpr std::int64_t kDay = 86400;

    ProgressFixture() { OpenGame(); }

    void RestartGame() {
        Restart();
        OpenGame();
    }

    // Loads one part as the hub's start-up would.
    void Load(PlayerPart& part) { AwaitDone(part.Init()); }

    PlayerRoom& room() { return hub->Room(); }
    PlayerRoomChallenge& challenge() { return hub->Challenge(); }
    PlayerFindout& findout() { return hub->Findout(); }
    PlayerWonder& wonder() { return hub->Wonder(); }

    void AdvanceDays(int days) { clock->SetUtcNowMs(clock->UtcNowMs() + days * kDay * 1000); }
    int Today() const { return static_cast<int>(clock->UtcNowMs() / 1000 / kDay); }

    // Types 510010 (open) and 510011 (after 2 rooms) with two rooms each, 510012 with none; themes
    // 520010 and 520011 with those rooms, 520012 with none.
    static void FillDefaultTables() {
        FillRooms({{100000, 510010, 520010},
                   {100001, 510010, 520010},
                   {100002, 510011, 520011},
                   {100003, 510011, 520011}});
        FillRoomTypes({{510010, 0}, {510011, 2}, {510012, 0}});
        FillRoomThemes({520010, 520011, 520012});
        FillChallengePool({{110000, "Easy"},
                           {110001, "Easy"},
                           {110002, "Easy"},
                           {111000, "Medium"},
                           {111001, "Medium"},
                           {112000, "Hard"},
                           {112001, "Hard"}});
        FillChallengeLevels({{1, 2, 1, 0, "2_4", "3_3"}, {2, 3, 1, 1}, {6, 1, 1, 1}});
        FillFindouts({{120000, 3}, {120001, 4}, {120002, 5}, {120003, 6}, {120004, 7}});
        FillWonders({300000, 300001});
    }

    // Two draws of today's rooms hold the same rooms in the same order, with the same limits.
    static void ExpectSameRooms(const std::vector<RoomChallengeModel::RoomChallengeData>& actual,
                                const std::vector<RoomChallengeModel::RoomChallengeData>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(actual[i].ID, expected[i].ID);
            EXPECT_EQ(actual[i].Mode, expected[i].Mode);
            EXPECT_EQ(actual[i].LimitMode, expected[i].LimitMode);
            EXPECT_EQ(actual[i].AmountDeco, expected[i].AmountDeco);
            EXPECT_EQ(actual[i].AmountShadow, expected[i].AmountShadow);
            EXPECT_EQ(actual[i].Difficult, expected[i].Difficult);
        }
    }

    PlayerDatabase* hub = nullptr;

private:
    void OpenGame() {
        host::Random::InitState(30);
        FillDefaultTables();
        hub = loader->gameObject()->AddComponent<PlayerDatabase>();
    }
};

}  // namespace velmo::testing
