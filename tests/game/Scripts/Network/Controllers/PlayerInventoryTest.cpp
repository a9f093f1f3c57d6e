/*
 * Checks the item counts a player holds, both in memory and in the saved record. Start loads the
 * inventory and collects its change events, and the tests then change counts one at a time or as a
 * map and compare return value, counts, events and record. A refused change must leave all of
 * these untouched, and a map is applied whole or not at all. Saves finish only as the engine runs,
 * so Settle comes before a look at a newly written record. After a failed load, changes are
 * refused and the file keeps its text.
 */
#include "game/Scripts/Network/Controllers/PlayerInventory.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>
#include <vector>

#include "tests/game/Scripts/Network/SyncData/SaveLoaderFixture.h"

namespace velmo {
namespace {

using Change = std::tuple<std::string, int, bool>;

class PlayerInventoryTest : public testing::SaveLoaderFixture {
protected:
    // Loads the inventory from the store and records its events.
    void Start() {
        // Loading comes before subscribing, so only later changes are collected. A second Start in
        // one test subscribes again and would record events twice.
        AwaitDone(inventory.Init());
        inventory.OnInventoryChange.Subscribe(
            [this](std::string id, int count, bool isNew) { changes.emplace_back(id, count, isNew); });
    }
    // Gives -1 when the record or the entry is missing, which keeps that apart from an entry
    // stored with 0.
    int StoredCount(const std::string& id) {
        const auto stored = Stored("InventoryModel");
        if (!stored || !stored->at("AllItems").contains(id)) return -1;
        return stored->at("AllItems").at(id).get<int>();
    }

    PlayerInventory inventory;
    std::vector<Change> changes;
};

TEST_F(PlayerInventoryTest, ANewPlayerOwnsNothingAndRefusesEmptyAndNegativeChanges) {
    Start();
    EXPECT_FALSE(inventory.IsLoadFailed());
    EXPECT_EQ(inventory.GetItemCount("1000000"), 0);
    EXPECT_FALSE(inventory.AddItem("1000000", 0));
    EXPECT_FALSE(inventory.AddItem("1000000", -3));
    EXPECT_FALSE(inventory.SubItem("1000000", 0));
    EXPECT_FALSE(inventory.SubItem("1000000", 1));
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(inventory.ReadOnlyAllItems().empty());
    EXPECT_FALSE(Stored("InventoryModel"));
}

TEST_F(PlayerInventoryTest, AddsAndTakesAreSavedAndRaisedAndAnEntryStaysAtZero) {
    Start();
    EXPECT_TRUE(inventory.AddItem("1000000", 2, true, true));
    // Taking 3 of 2 is refused outright; the count is not cut down to 0.
    EXPECT_FALSE(inventory.SubItem("1000000", 3));
    EXPECT_EQ(inventory.GetItemCount("1000000"), 2);
    EXPECT_TRUE(inventory.SubItem("1000000", 2));
    EXPECT_EQ(inventory.GetItemCount("1000000"), 0);
    EXPECT_EQ(inventory.ReadOnlyAllItems().count("1000000"), 1u);
    // An event carries the count after the change, not the amount: 2 after the grant and 0 after
    // the take.
    EXPECT_EQ(changes, (std::vector<Change>{{"1000000", 2, true}, {"1000000", 0, false}}));
    Settle();
    EXPECT_EQ(StoredCount("1000000"), 0);
}

TEST_F(PlayerInventoryTest, ACountNearTheLimitIsNotWrapped) {
    Start();
    // With the count at the largest int, one more would overflow, so both the single and the map
    // path have to check before adding.
    ASSERT_TRUE(inventory.AddItem("7", std::numeric_limits<int>::max()));
    EXPECT_FALSE(inventory.AddItem("7", 1));
    EXPECT_FALSE(inventory.AddMultiItems({{"7", 1}}));
    EXPECT_EQ(inventory.GetItemCount("7"), std::numeric_limits<int>::max());
}

TEST_F(PlayerInventoryTest, AMapWithABadEntryChangesRaisesAndSavesNothing) {
    // Version 4 serves as a marker: a save would move it, so finding 4 later shows that nothing
    // was written.
    PutRecordFile("InventoryModel", R"({"Version":4,"RunVersion":4,"AllItems":{"a":1,"b":1}})");
    Start();
    struct Case {
        const char* name;
        bool add;
        PlayerInventory::ItemCounts items;
    };
    // Each map mixes valid entries with one bad one. In the last, taking 1 of a is fine but 2 of b
    // exceeds the 1 held, so a must stay at 1 too.
    const std::vector<Case> cases{
        {"a negative grant", true, {{"a", 2}, {"b", -1}, {"c", 1}}},
        {"a negative take", false, {{"a", 1}, {"b", -1}}},
        {"a take above what is held", false, {{"a", 1}, {"b", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool ok = c.add ? inventory.AddMultiItems(c.items) : inventory.SubtractMultiItems(c.items);
        EXPECT_FALSE(ok);
        EXPECT_EQ(inventory.ReadOnlyAllItems(), (PlayerInventory::ItemCounts{{"a", 1}, {"b", 1}}));
        EXPECT_TRUE(changes.empty());
        Settle();
        EXPECT_EQ(Stored("InventoryModel")->at("Version"), 4);
    }
    // A null map is refused, whereas an empty one succeeds.
    EXPECT_FALSE(inventory.SubtractMultiItems(nullptr));
    EXPECT_FALSE(inventory.AddMultiItems(nullptr));
}

TEST_F(PlayerInventoryTest, AWholeMapIsAppliedRaisedOncePerEntryAndSaved) {
    Start();
    // A zero is accepted inside a map, unlike in AddItem, and creates an entry for b that stays at
    // 0.
    EXPECT_TRUE(inventory.AddMultiItems({{"a", 2}, {"b", 0}, {"c", 1}}));
    EXPECT_TRUE(inventory.SubtractMultiItems({{"a", 1}, {"c", 1}}));
    // Five events, one per entry and call: a goes to 2 and then 1, c to 1 and then 0, b stays at
    // 0. Map changes report the last value as false.
    EXPECT_EQ(changes,
              (std::vector<Change>{
                  {"a", 2, false}, {"b", 0, false}, {"c", 1, false}, {"a", 1, false}, {"c", 0, false}}));
    Settle();
    EXPECT_EQ(StoredCount("a"), 1);
    EXPECT_EQ(StoredCount("b"), 0);
    EXPECT_TRUE(Logged("add items: 3"));
}

TEST_F(PlayerInventoryTest, AnEmptyMapIsLoggedSavedAndTrue) {
    Start();
    EXPECT_TRUE(inventory.AddMultiItems(PlayerInventory::ItemCounts{}));
    EXPECT_TRUE(Logged("add items: 0"));
    Settle();
    // The save happens even though no count changed.
    EXPECT_TRUE(Stored("InventoryModel"));
}

TEST_F(PlayerInventoryTest, AnUnreadableEntryFailsTheLoadAndIsNeverWrittenOver) {
    // The first record is JSON that breaks off; the second is valid JSON whose count is text
    // instead of a number. Both must fail the load.
    for (const char* record : {R"({"AllItems":{"a":)", R"({"AllItems":{"a":"many"}})"}) {
        SCOPED_TRACE(record);
        PutRecordFile("InventoryModel", record);
        const std::string before = RecordFileText("InventoryModel");
        Start();
        EXPECT_TRUE(inventory.IsLoadFailed());
        EXPECT_NE(inventory.LoadFailure().find("InventoryModel"), std::string::npos);
        EXPECT_EQ(inventory.GetItemCount("a"), 0);
        EXPECT_FALSE(inventory.AddItem("a", 1));
        EXPECT_FALSE(inventory.AddMultiItems({{"a", 1}}));
        // Even a direct Save has to finish without writing, or the empty inventory in memory would
        // replace the player's record.
        AwaitDone(inventory.Save());
        Settle();
        EXPECT_EQ(RecordFileText("InventoryModel"), before);
        EXPECT_TRUE(Logged("Inventory: AddItem refused"));
    }
}

TEST_F(PlayerInventoryTest, AReloadFollowsTheStoreAndTheViewFollowsTheReload) {
    PutRecordFile("InventoryModel", R"({"Version":2,"RunVersion":2,"AllItems":{"a":1}})");
    Start();
    // Taken once and kept across both reloads, so a reload has to refill the same map; swapping in
    // another object would leave this reference behind.
    const PlayerInventory::ItemCounts& view = inventory.ReadOnlyAllItems();
    EXPECT_TRUE(Await(inventory.Reload(false)));  // the save at once moves the Version
    EXPECT_EQ(view, (PlayerInventory::ItemCounts{{"a", 1}}));
    EXPECT_TRUE(Await(inventory.Reload(true)));
    EXPECT_TRUE(view.empty());
    EXPECT_FALSE(inventory.IsLoadFailed());
}

}  // namespace
}  // namespace velmo
