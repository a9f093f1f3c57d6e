// Edit mode of one home room: the ledger of stock and shopping, the look of the rooms, the signature that
// tells a change, and what reset, empty and apply leave in the room and in the player's data.
#include "game/Scripts/Hive/HiveEditManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/Scripts/Hive/UI/UIHiveEditSubmitPopup.h"
#include "host/storage/FaultInjectingFileSystem.h"
#include "tests/game/Scripts/Hive/HiveEditFixture.h"

namespace velmo {
namespace {

using host::Vector3;
using Counts = std::map<std::string, int>;

// Held and the fixture's Stock are different numbers. Stock is the ledger's running count during
// an edit, Held is what the player's inventory holds, so the tests read Held after Apply to see
// what was really booked. SavedRoom dereferences the stored record of room 0, the one EditRoom
// saves, so it needs EditRoom to have run first.
class HiveEditManagerTest : public testing::HiveEditFixture {
protected:
    int Held(int id) const { return hub->Inventory().GetItemCount(std::to_string(id)); }
    nlohmann::json SavedRoom() { return *Stored("HiveRoomModel0"); }
};

TEST_F(HiveEditManagerTest, TheLedgerTakesFromStockFirstAndGivesBackToTheShoppingListFirst) {
    EditRoom("{}", {{"1021001", 1}});
    int raised = 0;
    recording->OnShoppingCountChange.Subscribe([&raised] { ++raised; });

    // The inventory holds one table. The first placing uses it up (stock 1 to 0), the second finds
    // nothing left and becomes one item to buy, so the event is raised once for two placings.
    recording->AddToRoom(kTable);
    EXPECT_EQ(Stock(kTable), 0);
    EXPECT_EQ(recording->TotalShoppingCount(), 0);
    recording->AddToRoom(kTable);
    EXPECT_EQ(recording->GetShoppingItems(), (Counts{{"1021001", 1}}));
    EXPECT_EQ(recording->TotalShoppingCount(), 1);
    EXPECT_EQ(raised, 1);

    // Two tables were placed and one comes back. It cancels the purchase instead of raising the
    // stock, so the one table taken from the inventory still counts as removed.
    recording->RemoveFromRoom(kTable);
    EXPECT_TRUE(recording->GetShoppingItems().empty()) << "an entry at 0 is no item to buy";
    EXPECT_EQ(recording->TotalShoppingCount(), 0);
    EXPECT_EQ(Stock(kTable), 0);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(recording->GetRemovedFromInventoryItems(), (Counts{{"1021001", 1}}));

    // With nothing left to buy, this table returns to stock and its removal nets to zero. The vase
    // was never taken from the inventory, so giving it back shows up as a gain of one.
    recording->RemoveFromRoom(kTable);
    recording->RemoveFromRoom(kVase);
    Counts removed, stored;
    recording->GetChangedInventoryItems(removed, stored);
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(stored, (Counts{{"2021001", 1}}));

    // Setup drops the running counts and starts from the player's inventory, which the calls above
    // never touched: one table, no vase.
    recording->Setup();
    EXPECT_EQ(Stock(kTable), 1);
    EXPECT_EQ(Stock(kVase), 0);
    EXPECT_EQ(raised, 2) << "a new ledger starts at 0 without the event";
}

TEST_F(HiveEditManagerTest, OpeningGreysAndLocksTheOtherRoomsAndExitBringsTheirColoursBack) {
    EditRoom(FurnishedLayout(), {}, kShell, {{19, 49}});
    const std::vector<DecoRoot*> rooms = area->ListRooms();
    ASSERT_EQ(rooms.size(), 2u);
    DecoRoot* other = rooms[1];
    const auto colour = [](Deco* deco) { return deco->Spr()->color(); };
    // The room's root deco is not among its own GetAllChilds here, so it is checked apart from
    // them. Both must be tinted, and both restored on exit.
    EXPECT_EQ(colour(other), HiveEditManager::kLockedColor);
    for (Deco* deco : other->GetAllChilds()) EXPECT_EQ(colour(deco), HiveEditManager::kLockedColor);
    EXPECT_EQ(colour(First(kTable)), (host::Color{1, 1, 1, 1}));
    EXPECT_FALSE(kit->gameObject()->activeSelf()) << "the toolkit starts hidden";

    // A deco dragged onto the other room finds no place there: it is locked.
    HiveDecoEdit* plant = EditOf(First(kPlant));
    manager->SetCurrent(plant, std::nullopt, false);
    // Drag takes positions relative to the edited room and adds that room's position itself.
    // Subtracting it here makes the target cell (10, 10, 1) of the other room.
    Drag(plant, {other->Position() - room->Position() + Vector3{10, 10, 1}});
    EXPECT_EQ(plant->EditStatus(), ZtvEditStatus::Invalid);
    EXPECT_EQ(plant->GetDeco()->PieceParent(), nullptr);

    manager->ExitEdit();
    for (Deco* deco : other->GetAllChilds()) EXPECT_EQ(colour(deco), (host::Color{1, 1, 1, 1}));
    EXPECT_EQ(colour(other), (host::Color{1, 1, 1, 1}));
}

TEST_F(HiveEditManagerTest, ADecosSignatureIsItsIdColourAbsolutePositionAndDirectionAndAGroupMemberItsGroup) {
    EditRoom(FurnishedLayout());
    // The layout puts the table at (16, 19, 1) in the room and the signature says (-14, -11, 1),
    // so the room stands at (-30, -30, 0). The leading 1021001_0 is id and colour, the last 0 the
    // direction.
    EXPECT_EQ(HiveEditManager::ParseDecoToString(First(kTable)), "1021001_0,-14_-11_1,0");
    // Any tile will do, since a group's members all give the same string; the loop keeps the last
    // one. It uses each child's info without a check, so it has to run before the plant loses its
    // info below.
    Deco* tile = nullptr;
    for (Deco* deco : room->GetAllChilds())
        if (deco->ParseInfo<HiveDecoInfo>()->GroupId == "2201001_0") tile = deco;
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(HiveEditManager::ParseDecoToString(tile), "2201001_0");
    First(kPlant)->Info.reset();
    EXPECT_EQ(HiveEditManager::ParseDecoToString(First(kPlant)), std::nullopt);
    EXPECT_EQ(HiveEditManager::ParseDecoToString(nullptr), std::nullopt);

    const HiveEditManager::RoomDataString signature = manager->ParseRoomToDataString(room);
    // All members of a group share one string and collapse into a single entry. The two vases
    // count separately because their positions differ.
    EXPECT_EQ(signature.size(), 6u) << "two groups, the table, two vases and the picture; the plant has no info";
    EXPECT_TRUE(signature.contains("2301001_0"));
    EXPECT_FALSE(HiveEditManager::IsSameTwoRoomDataString(signature, {}));
    EXPECT_TRUE(HiveEditManager::IsSameTwoRoomDataString({}, {}));
    // Equal sizes are not enough: one differing entry makes two rooms different.
    EXPECT_FALSE(HiveEditManager::IsSameTwoRoomDataString({"a", "b"}, {"a", "c"}));
}

TEST_F(HiveEditManagerTest, MovingAwayAndBackOrSwappingTwoEqualDecosIsNoChangeButARecolourIs) {
    EditRoom(FurnishedLayout());
    EXPECT_FALSE(manager->HasChange());
    HiveDecoEdit* plant = EditOf(First(kPlant));
    manager->SetCurrent(plant, std::nullopt, false);
    // The move is compared with the room as it was opened, not counted as an action, which is why
    // the drag back below clears the change again.
    Drag(plant, {{8, 8, 1}});
    EXPECT_TRUE(manager->HasChange());
    Drag(plant, {{3, 24, 1}});
    EXPECT_EQ(Relative(First(kPlant)), (Vector3{3, 24, 1}));
    EXPECT_FALSE(manager->HasChange()) << "back on its spot";

    // The two vases trade places over a free spot on the table.
    const std::vector<Deco*> vases = DecosOf(kVase);
    ASSERT_EQ(vases.size(), 2u);
    HiveDecoEdit* first = EditOf(vases[0]);
    HiveDecoEdit* second = EditOf(vases[1]);
    // The swap takes three moves because each vase needs a free spot to land on: the first steps
    // aside to (17, 24), the second takes (18, 21), then the first takes (20, 23). The vases share
    // id and colour, so the signature has the same entries as before.
    manager->SetCurrent(first, std::nullopt, false);
    Drag(first, {{17, 24, 6}});
    manager->SetCurrent(second, std::nullopt, false);
    Drag(second, {{18, 21, 6}});
    manager->SetCurrent(first, std::nullopt, false);
    Drag(first, {{20, 23, 6}});
    manager->SetCurrent(nullptr, std::nullopt, false);
    EXPECT_EQ(Relative(vases[0]), (Vector3{20, 23, 6}));
    EXPECT_EQ(Relative(vases[1]), (Vector3{18, 21, 6}));
    EXPECT_FALSE(manager->HasChange());

    // The colour is written straight into the deco's info, with no call to the manager. HasChange
    // still sees it because it builds the signature from the decos when asked; 1021001_0 has
    // become 1021001_2.
    First(kTable)->ParseInfo<HiveDecoInfo>()->Color = 2;
    EXPECT_TRUE(manager->HasChange()) << "a recolour";
}

TEST_F(HiveEditManagerTest, AnotherColourOfAGroupIsAChange) {
    EditRoom(FurnishedLayout());
    // The whole group counts by its name, so a new colour changes one entry, and putting the first
    // colour back restores it although the tiles were built anew.
    Await(world->CreateAndApplyAGroup(room, "2201001_2"));
    EXPECT_TRUE(manager->HasChange());
    Await(world->CreateAndApplyAGroup(room, "2201001_0"));
    EXPECT_FALSE(manager->HasChange());
    manager->OpenEdit(nullptr);
    EXPECT_EQ(manager->CurrentRoom(), room) << "no room to open is logged and changes nothing";
}

TEST_F(HiveEditManagerTest, WithoutARoomNothingHappens) {
    // Only the player's data is started. OpenEdit has not run, so the manager has no room, and
    // both tasks must still finish instead of waiting for one.
    StartHub();
    EXPECT_FALSE(manager->HasChange());
    manager->Empty();
    manager->RequestApply();
    AwaitDone(manager->Apply());
    AwaitDone(manager->Reset());
    EXPECT_EQ(view->closes, 0);
    EXPECT_EQ(listDeco->shows, 0);
}

TEST_F(HiveEditManagerTest, EmptyThenApplyKeepsTheGroupsAndGivesBackEveryDecoButThoseNotYetBought) {
    EditRoom(FurnishedLayout(), {{"1111001", 0}});
    // A second plant from the catalogue, without stock: on the shopping list.
    recording->AddToRoom(kPlant);
    // Booking a deco in the ledger and building it are separate steps, and a test that places one
    // has to do both. The position is absolute here, hence the room's own position added to (8, 8,
    // 1).
    Await(world->CreateAndApplyADeco("", kPlant, 0, 0, room->Position() + Vector3{8, 8, 1}));
    ASSERT_EQ(DecosOf(kPlant).size(), 2u);
    ASSERT_EQ(recording->TotalShoppingCount(), 1);

    // Two plants leave the room but only one was owned. The first given back clears the purchase
    // (1 to 0), the second goes to stock (0 to 1), which is the single plant expected in the
    // inventory below.
    manager->Empty();
    EXPECT_TRUE(DecosOf(kTable).empty());
    EXPECT_TRUE(DecosOf(kVase).empty());
    EXPECT_TRUE(DecosOf(kPlant).empty());
    EXPECT_EQ(recording->TotalShoppingCount(), 0);
    Settle();
    AwaitDone(manager->Apply());
    Settle();

    EXPECT_EQ(Held(kTable), 1);
    EXPECT_EQ(Held(kVase), 2);
    EXPECT_EQ(Held(kPicture), 1);
    EXPECT_EQ(Held(kPlant), 1) << "the plant not yet bought only left the shopping list";
    const nlohmann::json saved = SavedRoom();
    EXPECT_EQ(saved.at("ListGroupId"), (nlohmann::json{"2201001_0", "2301001_0"}));
    EXPECT_EQ(saved.at("DecoJson"), "{}");
    EXPECT_EQ(view->closes, 1);
}

TEST_F(HiveEditManagerTest, ApplyWritesTheLayoutRelativeToTheRoomAndItReadsBackToTheSameSignature) {
    EditRoom(FurnishedLayout(), {{"1111001", 1}});
    HiveDecoEdit* plant = EditOf(First(kPlant));
    manager->SetCurrent(plant, std::nullopt, false);
    Drag(plant, {{8, 8, 1}});
    manager->SetCurrent(nullptr, std::nullopt, false);
    // Taken before Apply, this is what the rebuilt room must match. Signatures hold absolute
    // positions, so a layout saved in absolute terms would shift by the room's position on reading
    // and fail the comparison.
    const HiveEditManager::RoomDataString edited = manager->ParseRoomToDataString(room);
    AwaitDone(manager->Apply());
    Settle();
    EXPECT_EQ(hub->Hive().GetRoomModel(0)->ListGroupId, kShell);
    const auto layout = nlohmann::json::parse(hub->Hive().GetRoomModel(0)->DecoJson);
    EXPECT_EQ(layout.at("1").size(), 2u);
    EXPECT_EQ(layout.at("2").size(), 3u);
    EXPECT_EQ(Held(kPlant), 1) << "nothing placed or taken out";

    // Built again from the saved record.
    AwaitDone(manager->Reset());
    Settle();
    EXPECT_EQ(manager->ParseRoomToDataString(room), edited);
}

TEST_F(HiveEditManagerTest, ApplyWithoutAChangeStillSavesTheRoom) {
    EditRoom(FurnishedLayout());
    // The layout stays the same, so the version is what reveals that a write took place; it has to
    // be read before Apply.
    const int version = SavedRoom().at("Version");
    AwaitDone(manager->Apply());
    Settle();
    EXPECT_EQ(SavedRoom().at("Version"), version + 1);
    EXPECT_EQ(view->closes, 1);
}

TEST_F(HiveEditManagerTest, ApplyAndResetWaitForAGroupReplacementUnderWay) {
    EditRoom(FurnishedLayout());
    const host::Task<HiveGroupReplacement> swap = world->CreateAndApplyAGroup(room, "2201003_1");
    // The replacement must still be running when Apply starts, or the test would not show any
    // waiting.
    ASSERT_FALSE(swap.IsCompleted());
    AwaitDone(manager->Apply());
    const std::vector<std::string> groups = hub->Hive().GetRoomModel(0)->ListGroupId;
    // Compared as sets, because the order of the groups after a replacement is not part of what is
    // promised.
    EXPECT_EQ(std::set<std::string>(groups.begin(), groups.end()), (std::set<std::string>{"2201003_1", "2301001_0"}));

    const host::Task<HiveGroupReplacement> back = world->CreateAndApplyAGroup(room, "2201001_0");
    // Reset starts while the old tile group is still on its way back. The prefix 2201 matches both
    // that group and the saved 2201003_1, so tiles left over from either would push the count
    // above 25.
    AwaitDone(manager->Reset());
    Settle();
    int tiles = 0;
    for (Deco* deco : room->GetAllChilds()) {
        const std::string& group = deco->ParseInfo<HiveDecoInfo>()->GroupId;
        if (group.starts_with("2201")) ++tiles;
    }
    EXPECT_EQ(tiles, 25) << "one tile group, the saved one";
    EXPECT_TRUE(back.IsCompleted());
}

TEST_F(HiveEditManagerTest, ResetRebuildsTheSavedRoomAndLeavesTheLedger) {
    EditRoom(FurnishedLayout());
    const HiveEditManager::RoomDataString original = manager->ParseRoomToDataString(room);
    manager->SetCurrent(EditOf(First(kTable)), std::nullopt, false);
    manager->Empty();
    // Read after Empty, so it includes the table just given back. Reset puts the table into the
    // room again without taking it out of this count.
    const int stock = Stock(kTable);
    AwaitDone(manager->Reset());
    Settle();
    EXPECT_EQ(manager->Current(), nullptr);
    EXPECT_EQ(manager->ParseRoomToDataString(room), original);
    EXPECT_EQ(Stock(kTable), stock);
    EXPECT_FALSE(manager->HasChange());
}

TEST_F(HiveEditManagerTest, ARoomThatNamesNoSavedRoomIsLoggedAndLeftAsItIs) {
    EditRoom(FurnishedLayout());
    // The room was opened with a valid id and loses it only now, so Reset and Apply both have to
    // look the saved room up and fail. The table still standing after Reset shows that it gives up
    // before clearing anything.
    room->ParseInfo<HiveDecoInfo>()->Id = 7;
    const std::string saved = hub->Hive().GetRoomModel(0)->DecoJson;
    log->Clear();
    AwaitDone(manager->Reset());
    EXPECT_EQ(DecosOf(kTable).size(), 1u);
    manager->Empty();
    AwaitDone(manager->Apply());
    EXPECT_EQ(hub->Hive().GetRoomModel(0)->DecoJson, saved);
    // Apply closes the edit view even though it could not save.
    EXPECT_EQ(view->closes, 1);
    EXPECT_EQ(Errors().size(), 3u) << ::testing::PrintToString(Errors());
}

TEST_F(HiveEditManagerTest, ApplyAsksToBuyWhatWasPlacedBeyondTheStockAndOtherwiseAppliesAtOnce) {
    // The popup is swapped for one that records its parameter. Both the template and the database
    // entry that maps the popup's name to it must exist before RequestApply opens it.
    engine->templates().Register("RecordingHiveEditSubmit", [] {
        const SceneLook::PopupFrame frame = SceneLook::Popup("HiveEditSubmit", {200, 200});
        frame.root->AddComponent<testing::RecordingPopup>()->name = "HiveEditSubmit";
        return frame.root;
    });
    popups()->database.database.push_back({"HiveEditSubmit", "RecordingHiveEditSubmit"});
    EditRoom(FurnishedLayout());
    // The inventory is empty, so this table goes straight onto the shopping list. RequestApply
    // then only asks: the view stays open until the purchase is settled.
    recording->AddToRoom(kTable);
    manager->RequestApply();
    Settle();
    ASSERT_EQ(testing::RecordingPopup::Log().size(), 1u);
    const auto param = std::dynamic_pointer_cast<UIHiveEditSubmitPopup::Param>(testing::RecordingPopup::Log()[0].param);
    ASSERT_TRUE(param);
    EXPECT_EQ(param->EditManager.Get(), manager);
    EXPECT_EQ(param->BuyItems, (Counts{{"1021001", 1}}));
    EXPECT_EQ(view->closes, 0);
    EXPECT_EQ(listDeco->shows, 1);

    // Nothing is left to buy, so the same request now applies directly and opens no second popup.
    recording->RemoveFromRoom(kTable);
    manager->RequestApply();
    Settle();
    EXPECT_EQ(view->closes, 1);
    EXPECT_EQ(testing::RecordingPopup::Log().size(), 1u);
}

// Whatever the disk does while an edit is applied, the placed and removed decorations and the room land
// together: after a crash the room and the inventory are both as before or both as after.
TEST_F(HiveEditManagerTest, ACrashAnywhereInApplyLeavesTheRoomAndTheInventoryTogether) {
    using Fault = host::FaultInjectingFileSystem::Fault;
    // Each pass plays the same edit on a fresh disk and crashes one file call later than the last.
    // The number of calls is not known beforehand, so the loop ends with the first pass whose
    // crash point is never reached.
    for (std::size_t at = 0;; ++at) {
        auto disk = std::make_shared<host::FaultInjectingFileSystem>();
        RestartGameOn(disk);
        // The edit scene made by the fixture's constructor belonged to the game before the
        // restart. EditRoom uses the manager and ledger, so they have to be made again first.
        MakeEditMode();
        EditRoom(FurnishedLayout(), {{"1111001", 1}});
        // The table goes back to stock, a stocked plant comes in.
        manager->SetCurrent(EditOf(First(kTable)), std::nullopt, false);
        kit->OnTapRemove(*std::make_unique<Tapped>());
        recording->AddToRoom(kPlant);
        Await(world->CreateAndApplyADeco("", kPlant, 0, 0, room->Position() + Vector3{8, 8, 1}));
        Settle();
        // Setting up the room also uses the disk, so the crash point is counted from here. With 40
        // calls so far and at = 3, the fault counts as reached once the total passes 43.
        const std::size_t before = disk->callCount();
        disk->InjectFault(at, Fault::Crash);
        AwaitDone(manager->Apply());
        Settle();
        const bool reached = disk->callCount() > before + at;

        // The verdict comes from a game restarted on a copy of the disk after a power loss, so
        // only what can be read back counts, not what the crashed game still held in memory.
        auto afterCut = std::make_shared<host::FaultInjectingFileSystem>(*disk);
        afterCut->PowerLoss();
        RestartOn(afterCut);
        MakeRealHomeHub();
        StartHome();
        const std::string layout = hive().GetRoomModel(0)->DecoJson;
        // The table was removed in this edit, so its id missing from the saved layout means the
        // new room was written. The inventory must then show the new counts too, otherwise the old
        // ones.
        const bool applied = layout.find("1021001") == std::string::npos;
        EXPECT_EQ(Held(kTable), applied ? 1 : 0) << "crash at call " << at;
        EXPECT_EQ(Held(kPlant), applied ? 0 : 1) << "crash at call " << at;
        // Both vases stood on the table and went back to stock with it, hence two at once.
        EXPECT_EQ(Held(kVase), applied ? 2 : 0) << "crash at call " << at;
        if (!reached) break;
    }
}

}  // namespace
}  // namespace velmo
