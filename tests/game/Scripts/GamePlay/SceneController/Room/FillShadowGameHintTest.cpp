// Hints and automatic fills on a room in play: what a hint may point at, the highlight, and the items that
// fly from the tray onto their silhouettes by themselves.
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameHint.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/Scripts/Common/LayerIdDefine.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "host/core/Transform.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/RoomPlayFixture.h"

namespace velmo {
namespace {

// Puts the fixture's room in play and writes down what the hint and the game report, as "show id"
// and "hide id" lines, filled ids and deco changes, so that tests can compare whole sequences and
// catch an event raised twice.
class FillShadowGameHintTest : public testing::RoomPlayFixture {
protected:
    FillShadowGameHintTest() {
        // The play starts before the subscriptions, so the lists hold nothing from the start
        // itself. A single automatic fill therefore leaves changes at exactly true, false.
        Play();
        hint->OnShowHintEvent.Subscribe([this](const QLXDecoShadow& s) { events.push_back("show " + std::to_string(s.Id)); });
        hint->OnHideHintEvent.Subscribe([this](const QLXDecoShadow& s) { events.push_back("hide " + std::to_string(s.Id)); });
        game->OnFillSuccess.Subscribe(game.Get(), [this](const QLXDecoShadow& s) { filled.push_back(s.Id); });
        game->OnChangeCurrentDeco.Subscribe(game.Get(), [this](QLXDeco* d) { changes.push_back(d != nullptr); });
    }
    // Replaces the tray's entries and runs two frames before anyone asks for their views or starts
    // a fill.
    void SetTray(std::vector<UIDecoScroll::InfoPtr> infos) {
        tray->Setup(std::move(infos));
        Frames(2);
    }
    std::vector<int> Ids(const std::vector<QLXDecoShadow>& shadows) const {
        std::vector<int> ids;
        for (const QLXDecoShadow& s : shadows) ids.push_back(s.Id);
        return ids;
    }
    // A highlight is read from the layer of the deco's sprite, so this also tells whether a fill
    // has put the layer back.
    bool Highlighted(const QLXDecoShadow& s) const {
        return s.Deco()->Spr()->gameObject()->layer() == LayerIdDefine::DecoEditing;
    }

    std::vector<std::string> events;
    std::vector<int> filled;
    std::vector<bool> changes;
};

TEST_F(FillShadowGameHintTest, TheHintGoesToTheFirstTrayItemWithAVisibleSilhouette) {
    // The vase's silhouette stays hidden until the table under it is filled.
    SetTray({EntryFor(Loaded(kVase)), Decoy(), EntryFor(Loaded(kRug)), EntryFor(Loaded(kTable))});
    // The vase is skipped because its silhouette is hidden, the decoy because it has none, so the
    // third entry is the first to qualify.
    EXPECT_EQ(Ids(hint->GetListCanHintShadow(1)), std::vector<int>{kRug});
    // The count is an upper limit: five are asked for, two of the four entries qualify, and two
    // come back in tray order.
    EXPECT_EQ(Ids(hint->GetListCanHintShadow(5)), (std::vector<int>{kRug, kTable}));
    EXPECT_TRUE(hint->GetListCanHintShadow(0).empty());

    // Two entries of one item may name the same silhouette.
    SetTray({EntryFor(Loaded(kTable)), EntryFor(Loaded(kTable))});
    const auto twice = hint->GetListCanHintShadow(2);
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_EQ(twice[0].Deco(), twice[1].Deco());
}

TEST_F(FillShadowGameHintTest, AHighlightShowsTheRealItemUntilItIsFilled) {
    const QLXDecoShadow& table = Loaded(kTable);
    EXPECT_TRUE(hint->ShowHint(&table));
    EXPECT_FALSE(table.Deco()->IsShowingShadow());
    EXPECT_TRUE(Highlighted(table));
    EXPECT_EQ(hint->ShadowHintCount(), 1);
    EXPECT_TRUE(hint->IsUsingHint(kTable, 0, table.Deco()->WorldDirect()));
    EXPECT_FALSE(hint->IsUsingHint(kRug, 0, 0));

    // Highlighted once only, and never offered again.
    EXPECT_FALSE(hint->ShowHint(&table));
    EXPECT_EQ(hint->ShadowHintCount(), 1);
    SetTray({EntryFor(table), EntryFor(Loaded(kRug))});
    EXPECT_EQ(Ids(hint->GetListCanHintShadow(1)), std::vector<int>{kRug});
    // A highlighted silhouette is refused by the automatic fill as well as by the tray's offer;
    // only the player's drop below can fill it.
    EXPECT_FALSE(Await(hint->FillHint(&table)));

    // The silhouette can still be filled by a drop; the fill takes the highlight away.
    Drop(kTable, DropPointFor(table));
    EXPECT_EQ(filled, std::vector<int>{kTable});
    EXPECT_FALSE(Highlighted(table));
    EXPECT_TRUE(hint->CurrentHints().empty());
    // The single hide comes from the fill, as nothing here has called HideHint yet.
    EXPECT_EQ(events, (std::vector<std::string>{"show 7101", "hide 7101"}));
    hint->HideHint(table);  // not highlighted any more: nothing
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(FillShadowGameHintTest, HintsByIndexAndByListCountTheirActions) {
    // Valid indexes run from 0 to left - 1, so left is the first one past the end.
    const int left = static_cast<int>(game->ListDecoShadows().size());
    EXPECT_FALSE(hint->ShowHint(left));
    EXPECT_FALSE(hint->ShowHint(-1));
    EXPECT_FALSE(hint->ShowHint(std::vector<QLXDecoShadow>{}));
    EXPECT_EQ(hint->UseHintCount(), 0);
    EXPECT_TRUE(hint->ShowHint(0));
    EXPECT_EQ(hint->UseHintCount(), 0) << "only list operations count";
    // Two rugs in one list are one action but two highlights. With the one shown by index before,
    // that makes one use and three highlighted silhouettes.
    EXPECT_TRUE(hint->ShowHint(std::vector<QLXDecoShadow>{Loaded(kRug), Loaded(kRug, 1)}));
    EXPECT_EQ(hint->UseHintCount(), 1);
    EXPECT_EQ(hint->ShadowHintCount(), 3);
    hint->SetHintCount(7);
    EXPECT_EQ(hint->UseHintCount(), 7);

    // Refused fills, by index or with an empty list, must not add to the count, which stays at the
    // 7 set by hand.
    EXPECT_FALSE(Await(hint->FillHint(left)));
    EXPECT_FALSE(Await(hint->FillHint(std::vector<QLXDecoShadow>{})));
    EXPECT_EQ(hint->UseHintCount(), 7);
}

TEST_F(FillShadowGameHintTest, AFillHintFliesTheItemOntoTheLaterOfTwoSilhouettes) {
    SetTray({EntryFor(Loaded(kTable)), EntryFor(Loaded(kRug))});
    const auto list = hint->GetListCanHintShadow(1);
    ASSERT_EQ(Ids(list), std::vector<int>{kTable});
    // The list handed in decides what is filled. The tray's own offer would be the table, its
    // first entry, yet the rug is the item that flies.
    auto task = hint->FillHint(std::vector<QLXDecoShadow>{Loaded(kRug)});
    EXPECT_TRUE(log->Contains("Auto fill 7103"));
    Frames(10);
    // Ten frames in, the item is still on its way. The checks below describe that middle state:
    // room and camera locked, one loose deco, and its entry already out of the tray.
    ASSERT_FALSE(task.IsCompleted());
    EXPECT_TRUE(game->IsLock);
    EXPECT_TRUE(panZoom->IsLockedPan);
    EXPECT_EQ(Loose(), 1);
    EXPECT_EQ(TrayIds(), std::vector<int>{kTable}) << "the item left the tray";

    EXPECT_TRUE(Await(std::move(task)));
    EXPECT_EQ(filled, std::vector<int>{kRug});
    // The later rug of the list was filled; the first still waits.
    ASSERT_EQ(Left(kRug).size(), 1u);
    EXPECT_EQ(Left(kRug)[0].Deco(), Loaded(kRug).Deco());
    EXPECT_FALSE(game->IsLock);
    EXPECT_FALSE(game->CurrentDeco());
    EXPECT_EQ(Loose(), 0);
    EXPECT_FALSE(tray->IsLockScroll());
    // True when the flying deco becomes the current one, false when it is let go.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(hint->UseHintCount(), 1);
}

TEST_F(FillShadowGameHintTest, AFillHintForAnEntryOutOfViewScrollsTheTrayToItFirst) {
    SetTray({Decoy(), Decoy(), Decoy(), Decoy(), Decoy(), Decoy(), Decoy(), EntryFor(Loaded(kTable))});
    // The test proves something only if entry 7 has no view yet, because the fill takes the item
    // from its view and needs the scroll to get one.
    ASSERT_EQ(tray->GetUIItemByItemIndex(7), nullptr) << "the last entry starts out of view";
    const auto list = hint->GetListCanHintShadow(1);
    ASSERT_EQ(Ids(list), std::vector<int>{kTable});
    EXPECT_TRUE(Await(hint->FillHint(list)));
    EXPECT_EQ(filled, std::vector<int>{kTable});
    // This is the line a fill logs when it finds no view, so its absence shows that the scroll
    // came in time.
    EXPECT_FALSE(log->Contains("UI Item not found"));
    EXPECT_EQ(TrayIds().size(), 7u);
}

// Runs the refusals through one loop, since they share the same promise: the result is false, the
// tray keeps its entries, nothing loose is left behind and the room is not locked.
TEST_F(FillShadowGameHintTest, RefusedFillsSayWhyAndPlaceNothing) {
    struct Case {
        const char* what;
        std::vector<UIDecoScroll::InfoPtr> tray;
        std::function<host::Task<bool>(FillShadowGame&)> fill;
        const char* line;  // the error line, none for a silent refusal
    };
    // The tray is chosen so that one reason alone applies. Index 4, for example, gets five
    // entries: it lies within the tray and is refused for the silhouettes, not for the tray.
    const std::vector<Case> cases = {
        {"no view of the id", {EntryFor(Loaded(kTable))}, [](FillShadowGame& g) { return g.AutoFillById(kRug); },
         "UI Item not found 7103"},
        {"no silhouette of the id", {Decoy()}, [](FillShadowGame& g) { return g.AutoFillById(kLamp); },
         "not found fit7105"},
        {"no silhouette at the index", {Decoy()}, [](FillShadowGame& g) { return g.AutoFill(0); }, "not found fit0"},
        {"index past the silhouettes left", {EntryFor(Loaded(kTable)), Decoy(), Decoy(), Decoy(), Decoy()},
         [](FillShadowGame& g) { return g.AutoFill(4); }, nullptr},
        {"negative index", {EntryFor(Loaded(kTable))}, [](FillShadowGame& g) { return g.AutoFill(-1); }, nullptr},
        {"help on an empty tray", {}, [](FillShadowGame& g) { return g.AutoFill(); }, "find not item"},
        {"help on a decoy", {Decoy(), EntryFor(Loaded(kTable))}, [](FillShadowGame& g) { return g.AutoFill(); },
         "not found fit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetTray(c.tray);
        const std::size_t entries = tray->LstInfos.size();
        // Cleared for each case, or a line logged by an earlier one could satisfy the check below.
        log->Clear();
        EXPECT_FALSE(Await(c.fill(*game)));
        if (c.line) {
            EXPECT_TRUE(log->Contains(c.line)) << c.line;
        }
        EXPECT_TRUE(filled.empty());
        EXPECT_EQ(tray->LstInfos.size(), entries);
        EXPECT_EQ(Loose(), 0);
        EXPECT_FALSE(game->IsLock);
    }
}

TEST_F(FillShadowGameHintTest, ARefusalLeavesThePanLockedUntilTheNextPan) {
    SetTray({Decoy()});
    // The fill locks the camera's pan before it finds that the decoy has no silhouette, and the
    // refusal does not undo that. The room's own lock is released, the pan's is not.
    EXPECT_FALSE(Await(game->AutoFill(0)));
    EXPECT_TRUE(panZoom->IsLockedPan);
    script.PanFromTo({270, 500}, {300, 560}, 6);
    Frames(3);
    EXPECT_FALSE(panZoom->IsLockedPan);
}

TEST_F(FillShadowGameHintTest, TheIndexedAndByIdFillsWaitForTheLockTheHelpDoesNot) {
    game->IsLock = true;  // a tutorial step holds the room
    EXPECT_FALSE(Await(game->AutoFill(0)));
    EXPECT_FALSE(Await(game->AutoFillById(kTable)));
    EXPECT_TRUE(filled.empty());
    // The fill without an index does not look at IsLock, and on its way out it clears the flag,
    // even though the flag was set by someone else before it began.
    EXPECT_TRUE(Await(game->AutoFill()));
    EXPECT_EQ(filled.size(), 1u);
    EXPECT_FALSE(game->IsLock);
}

TEST_F(FillShadowGameHintTest, NoAutomaticFillStartsDuringADragOrAnotherFill) {
    LiftTo(kRug, {100, 700});
    ASSERT_TRUE(game->CurrentDeco());
    QLXDeco* dragged = game->CurrentDeco();
    // Taken after the lift, so the dragged rug is already missing from it. The refused fills must
    // not take a further entry.
    const auto entries = TrayIds();
    EXPECT_FALSE(Await(game->AutoFill()));
    EXPECT_FALSE(Await(game->AutoFillById(kTable)));
    EXPECT_TRUE(log->Contains("Auto fill refused: a drag or another fill is running"));
    EXPECT_EQ(game->CurrentDeco(), dragged);
    EXPECT_EQ(TrayIds(), entries);
    // The drag goes on and its drop still fills.
    Move(DropPointFor(Left(kRug).back()));
    Up(DropPointFor(Left(kRug).back()));
    Frames(2);
    EXPECT_EQ(filled, std::vector<int>{kRug});

    // The task is kept and not awaited, so the second call meets a fill that is still running.
    // Only the first one places an item, which with the dropped rug makes two.
    auto first = game->AutoFill();
    Frames(2);
    EXPECT_FALSE(Await(game->AutoFill()));
    EXPECT_TRUE(Await(std::move(first)));
    EXPECT_EQ(filled.size(), 2u);
}

TEST_F(FillShadowGameHintTest, AnItemDrawnMirroredTurnsTheRoomOnlyForTheIndexedFills) {
    for (const bool indexed : {true, false}) {
        SCOPED_TRACE(indexed ? "indexed" : "help");
        // The indexed round leaves the room turned to 1, so the second round has to set it back
        // before it can show that the help does not turn it.
        areaManager->SetWorldDirect(0);
        auto entry = EntryFor(Left(kTable).front());
        entry->WorldDirect = 1;  // a front view, mirrored
        SetTray({entry});
        auto fill = indexed ? game->AutoFill(0) : game->AutoFill();
        Frames(2);
        // The entry is drawn for direction 1 while the room stands at 0. A fill by index turns the
        // room to match the entry; the help leaves it at 0 and places the item all the same.
        EXPECT_EQ(areaManager->WorldDirect(), indexed ? 1 : 0);
        EXPECT_EQ(panZoom->IsTurning(), indexed) << "the turn is shown while the fill waits";
        EXPECT_TRUE(Await(std::move(fill)));
        EXPECT_EQ(areaManager->WorldDirect(), indexed ? 1 : 0);
        EXPECT_FALSE(panZoom->IsTurning());
        if (indexed) game->Init(*loaded, false);  // the table again for the second round
    }
}

TEST_F(FillShadowGameHintTest, WithLimitedTrayTurnsTheHelpPlacesTheTurnsItemAndTakesItsEntry) {
    mode->mode = FillShadowPlayMode::ShadowTurnLimitDeco;
    // In this mode the help takes its silhouette from the mode's turn and not from the first tray
    // entry, so the table is placed although the rug comes first.
    mode->turn = {Loaded(kTable)};
    SetTray({EntryFor(Loaded(kRug)), EntryFor(Loaded(kTable))});
    EXPECT_TRUE(Await(game->AutoFill()));
    EXPECT_EQ(filled, std::vector<int>{kTable});
    EXPECT_EQ(TrayIds(), std::vector<int>{kRug}) << "the rug keeps its entry";

    // A tray without the turn's item gives up its first entry.
    mode->turn = {Loaded(kRug)};
    SetTray({EntryFor(Loaded(kVase)), Decoy()});
    EXPECT_TRUE(Await(game->AutoFill()));
    EXPECT_EQ(filled, (std::vector<int>{kTable, kRug}));
    // The rug was placed although the tray had none. The vase's entry paid for it, and the decoy,
    // which carries the lamp's id, is left.
    EXPECT_EQ(TrayIds(), std::vector<int>{kLamp});
}

}  // namespace
}  // namespace velmo
