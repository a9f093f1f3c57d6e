/*
 * Turns item-list text into items and back, and sorts ids into kinds. Reading splits the text into
 * entries and each entry into parts, takes the last part as the count and joins the rest into the
 * id; the item's constructor then calls GetItemType on that id. Writing puts out Id and Count
 * only, so a kind given by hand is not kept.
 */
#include "game/Scripts/Common/QLXItemUtils.h"

#include <array>
#include <utility>
#include <vector>

#include "host/text/NumberParse.h"

namespace velmo {

namespace {

struct IdRange {
    std::int32_t first;
    std::int32_t last;
    ItemType type;
};

// Shared by the range table and the coloured-id check, so both accept the same decorations.
constexpr std::int32_t kDecoFirst = 1000000;
constexpr std::int32_t kDecoLast = 5999999;

constexpr std::array kCurrencies{std::pair{1, ItemType::Coin},     std::pair{2, ItemType::Gem},
                                 std::pair{3, ItemType::Energy},   std::pair{13, ItemType::Voucher},
                                 std::pair{6, ItemType::Ticket},   std::pair{4, ItemType::HintPoint},
                                 std::pair{5, ItemType::Wood},     std::pair{7, ItemType::Help}};

// The ranges do not overlap, so their order is free; a number in a gap, such as 300000, gets None.
// In an overlap the first match would win.
constexpr std::array kRanges{IdRange{20000, 29999, ItemType::HiveDefaultRoom},
                             IdRange{99000, 99999, ItemType::DecoTheme},
                             IdRange{100000, 199999, ItemType::Room},
                             IdRange{200000, 209999, ItemType::HiveDefaultRoom},
                             IdRange{510000, 519999, ItemType::RoomType},
                             IdRange{520000, 529999, ItemType::RoomTheme},
                             IdRange{600000, 609999, ItemType::Wonder},
                             IdRange{kDecoFirst, kDecoLast, ItemType::Deco}};

ItemType TypeOfNumber(std::int32_t n) {
    for (const auto& [id, type] : kCurrencies)
        if (n == id) return type;
    for (const auto& range : kRanges)
        if (n >= range.first && n <= range.last) return range.type;
    return ItemType::None;
}

// Splits on one character, keeping empty parts.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The parts are views into text and last only as long as its characters. An empty text yields
    // one empty part, not zero parts.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

ItemType QLXItemUtils::GetItemType(std::string_view id) {
    if (auto n = host::NumberParse::Int(id)) return TypeOfNumber(*n);
    const auto parts = Split(id, '_');
    // "1000000_2" is Deco by its first part alone; the second is not examined. "1_2" stays None,
    // its first part being outside the decoration range.
    if (parts.size() == 2) {
        const auto deco = host::NumberParse::Int(parts[0]);
        if (deco && *deco >= kDecoFirst && *deco <= kDecoLast) return ItemType::Deco;
    }
    return ItemType::None;
}

std::optional<QLXItemList> QLXItemUtils::ParseStringToListItem(std::string_view text) {
    if (text.empty()) return std::nullopt;
    QLXItemList items;
    for (std::string_view entry : Split(text, ';')) {
        const auto parts = Split(entry, '_');
        // Also drops the empty entry after a closing ";": "1_100;" splits into "1_100" and "".
        if (parts.size() < 2) continue;
        const auto count = host::NumberParse::Int(parts.back());
        if (!count) continue;
        if (parts.size() == 2) {
            items.emplace_back(std::string(parts[0]), *count);
            continue;
        }
        // "1000000_2_1" gives sub-ids "1000000" and "2", id "1000000_2" and count 1. The id must
        // be joined before subIds is moved away.
        std::vector<std::string> subIds(parts.begin(), parts.end() - 1);
        std::string id = subIds.front();
        for (std::size_t i = 1; i < subIds.size(); ++i) (id += '_') += subIds[i];
        items.emplace_back(std::move(id), *count, std::move(subIds));
    }
    return items;
}

std::optional<std::string> QLXItemUtils::ParseListItemToString(std::span<const QLXItem> items) {
    if (items.empty()) return std::nullopt;
    std::string text;
    text.reserve(items.size() * 12);
    for (const auto& item : items) {
        text += item.Id;
        text += '_';
        text += std::to_string(item.Count);
        text += ';';
    }
    return text;
}

// No list and an empty list both give none; the explicit span selects the overload that writes the
// text.
std::optional<std::string> QLXItemUtils::ParseListItemToString(const std::optional<QLXItemList>& items) {
    if (!items) return std::nullopt;
    return ParseListItemToString(std::span<const QLXItem>(*items));
}

}  // namespace velmo
