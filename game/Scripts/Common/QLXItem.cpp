/*
 * Builds an item either by deriving its kind from the id or by taking the kind as given.
 */
#include "game/Scripts/Common/QLXItem.h"

#include <utility>

#include "game/Scripts/Common/QLXItemUtils.h"
#include "host/text/NumberParse.h"

namespace velmo {

QLXItem::QLXItem(std::string id, std::int32_t count, std::optional<std::vector<std::string>> listSubIds)
    : Id(std::move(id)), Count(count), ListSubIds(std::move(listSubIds)) {
    // Reads the member Id, because the parameter has already been moved from.
    Type = QLXItemUtils::GetItemType(Id);
    // "1000000_2" has kind Deco yet IntId 0.
    IntId = host::NumberParse::Int(Id).value_or(0);
}

QLXItem::QLXItem(ItemType type, std::string id, std::int32_t count,
                 std::optional<std::vector<std::string>> listSubIds)
    : Id(std::move(id)), Type(type), Count(count), ListSubIds(std::move(listSubIds)) {}

}  // namespace velmo
