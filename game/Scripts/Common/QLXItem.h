#pragma once
// QLXItem: one reward, price or grant: an id as item-list text writes it, its kind and a count.
//
// Items are values. Code that lets another change a Count it must see afterwards (a popup adjusting the
// list it was shown) shares the list itself, by reference or through a shared pointer, never copies.
//
//   QLXItem coins("1", 100);                           // Coin, IntId 1
//   QLXItem energy(ItemType::Energy, "3", -6);         // kind given, IntId stays 0

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Common/ItemType.h"

namespace velmo {

class QLXItem {
public:
    QLXItem() = default;
    // The kind follows from the id; IntId is the id's value when it is a plain integer, else 0.
    QLXItem(std::string id, std::int32_t count, std::optional<std::vector<std::string>> listSubIds = std::nullopt);
    // The kind as given, the id not looked at; IntId stays 0.
    QLXItem(ItemType type, std::string id, std::int32_t count,
            std::optional<std::vector<std::string>> listSubIds = std::nullopt);

    bool operator==(const QLXItem&) const = default;

    std::string Id;
    std::int32_t IntId = 0;
    ItemType Type = ItemType::None;
    // No bounds: zero and negative counts are carried as they are.
    std::int32_t Count = 0;
    // The parts of the id when the entry had three or more "_"-separated parts; none otherwise.
    std::optional<std::vector<std::string>> ListSubIds;
};

using QLXItemList = std::vector<QLXItem>;

}  // namespace velmo
