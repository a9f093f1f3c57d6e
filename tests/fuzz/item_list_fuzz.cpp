// Item-list text comes from configuration columns and saved offers: reading it never crashes, and what
// it reads writes back to text that reads to the same items.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/Scripts/Common/QLXItemUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using velmo::QLXItemUtils;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    QLXItemUtils::GetItemType(text);
    const auto items = QLXItemUtils::ParseStringToListItem(text);
    if (!items) return 0;
    const auto written = QLXItemUtils::ParseListItemToString(*items);
    if (items->empty() != !written) std::abort();
    if (!written) return 0;
    // Ids holding ";" cannot occur (entries are split on it), so the text reads back item for item.
    const auto again = QLXItemUtils::ParseStringToListItem(*written);
    if (!again || again->size() != items->size()) std::abort();
    for (std::size_t i = 0; i < items->size(); ++i)
        if ((*again)[i].Id != (*items)[i].Id || (*again)[i].Count != (*items)[i].Count) std::abort();
    return 0;
}
