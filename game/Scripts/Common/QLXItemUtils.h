#pragma once
// QLXItemUtils: the kind of an item id and the item-list text, the one format every reward and price
// column, constant and run-time grant is written in: "<id>_<count>" entries, each ended by ";" when written
// ("1_100;2_5;"); a coloured decoration's id has two parts ("1000000_2_1" is one of colour 2).
//
//   std::optional<QLXItemList> items = QLXItemUtils::ParseStringToListItem("3_30;2_5");
//   if (!items) ...                                 // no text at all, which differs from a text of no item
//
// Malformed entries are dropped silently and unknown ids get kind None: consumers decide what None means.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/Scripts/Common/QLXItem.h"

namespace velmo {

class QLXItemUtils {
public:
    // Currency ids first, then the id ranges (bounds inclusive), then "<decoId>_<colour>"; else None.
    static ItemType GetItemType(std::string_view id);
    // None for an empty text; an empty list when no entry is valid. Entries are not trimmed.
    static std::optional<QLXItemList> ParseStringToListItem(std::string_view text);
    // None for an empty list; otherwise every item as "<Id>_<Count>;".
    static std::optional<std::string> ParseListItemToString(std::span<const QLXItem> items);
    static std::optional<std::string> ParseListItemToString(const QLXItemList& items) {
        return ParseListItemToString(std::span<const QLXItem>(items));
    }
    static std::optional<std::string> ParseListItemToString(const std::optional<QLXItemList>& items);
};

}  // namespace velmo
