/*
 * Keeps the decoration counts in one record and takes each change through the same steps: check
 * the request, check that the record is loaded, check that the result fits, then store, save and
 * raise the event. held_ decides whether the record may be changed, since a failed load leaves an
 * empty model in place that must not be saved. Raising the event last lets subscribers read the
 * new counts.
 */
#include "game/Scripts/Network/Controllers/PlayerInventory.h"

#include <limits>
#include <utility>
#include <vector>

#include "game/Scripts/Network/Models/SaveIdentifier.h"
#include "host/core/Debug.h"
#include "host/text/Format.h"

namespace velmo {

namespace {

const std::string kKey(SaveIdentifier::Inventory);

// old + add stays within an int (a count near the limit must not wrap to a negative one).
bool FitsAdd(int old, int add) {
    // Subtracting from the limit keeps the test itself from overflowing while old is 0 or more:
    // with 2147483640 held, adding 7 fits and adding 8 does not.
    return add <= std::numeric_limits<int>::max() - old;
}

}  // namespace

host::Task<> PlayerInventory::Init() {
    std::optional<InventoryModel> loaded = co_await Load();
    held_ = loaded.has_value();
    model_ = held_ ? std::move(*loaded) : InventoryModel{};
    model_.Identifier = kKey;
}

host::Task<std::optional<InventoryModel>> PlayerInventory::Load() {
    return LoadRecord<InventoryModel>(kKey);
}

host::Task<bool> PlayerInventory::Reload(bool deleteLocal) {
    // The reload works on model_ and held_ by reference, so this part must outlive the returned
    // task.
    return ReloadRecord(model_, held_, kKey, deleteLocal);
}

host::Task<> PlayerInventory::Save() {
    if (!held_) {
        RefuseChange("Save");
        co_return;
    }
    model_.SaveLocal();
}

int PlayerInventory::GetItemCount(const std::string& id) const {
    const auto it = model_.AllItems.find(id);
    return it == model_.AllItems.end() ? 0 : it->second;
}

bool PlayerInventory::AddItem(const std::string& id, int quantity, bool, bool isAddNewGachaItem) {
    if (quantity <= 0) return false;
    if (!held_) return RefuseChange("AddItem");
    const int old = GetItemCount(id);
    if (!FitsAdd(old, quantity)) return false;
    const int count = model_.AllItems[id] = old + quantity;
    model_.SaveLocal();
    OnInventoryChange.Invoke(id, count, isAddNewGachaItem);
    return true;
}

bool PlayerInventory::CanAddItem(const std::string& id, int quantity) const {
    return quantity > 0 && held_ && FitsAdd(GetItemCount(id), quantity);
}

bool PlayerInventory::SubItem(const std::string& id, int quantity, bool) {
    if (quantity <= 0) return false;
    if (!held_) return RefuseChange("SubItem");
    const int old = GetItemCount(id);
    if (quantity > old) return false;
    const int count = model_.AllItems[id] = old - quantity;
    model_.SaveLocal();
    OnInventoryChange.Invoke(id, count, false);
    return true;
}

bool PlayerInventory::AddMultiItems(const ItemCounts* items) {
    if (!items) return false;
    host::Debug::LogError(host::Format("add items: {0}", static_cast<int>(items->size())));
    if (!held_) return RefuseChange("AddMultiItems");
    // A map holds an id only once, so checking entry by entry covers the whole request.
    for (const auto& [id, count] : *items)
        if (count < 0 || !FitsAdd(GetItemCount(id), count)) return false;
    std::vector<std::pair<std::string, int>> changed;
    // The new counts are copied here so that the events start only after the whole map is applied
    // and saved.
    for (const auto& [id, count] : *items) changed.emplace_back(id, model_.AllItems[id] += count);
    model_.SaveLocal();
    for (const auto& [id, count] : changed) OnInventoryChange.Invoke(id, count, false);
    return true;
}

bool PlayerInventory::SubtractMultiItems(const ItemCounts* items) {
    if (!items) return false;
    if (!held_) return RefuseChange("SubtractMultiItems");
    // Holding 3 of A and 1 of B, a request for 2 of each fails on B, and A stays at 3.
    for (const auto& [id, count] : *items)
        if (count < 0 || count > GetItemCount(id)) return false;
    std::vector<std::pair<std::string, int>> changed;
    for (const auto& [id, count] : *items) changed.emplace_back(id, model_.AllItems[id] -= count);
    model_.SaveLocal();
    for (const auto& [id, count] : changed) OnInventoryChange.Invoke(id, count, false);
    return true;
}

}  // namespace velmo
