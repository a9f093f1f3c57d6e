/*
 * Pins how item ids are sorted into types and how item lists are read from and written to text.
 * Single ids go through GetItemType first, then whole texts through ParseStringToListItem with
 * each resulting field compared, and last a list goes out through ParseListItemToString and back
 * in. In that text, semicolons separate entries and the last underscore of an entry separates the
 * id from the count. Having no list (nullopt) is kept distinct from having an empty list.
 */
#include "game/Scripts/Common/QLXItemUtils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmo {
namespace {

using SubIds = std::optional<std::vector<std::string>>;

TEST(QLXItemUtils, KindsOfIdsFollowTheCurrenciesThenTheRangesThenTheColouredDecoRule) {
    // Most cases sit on the edge of a range: 99999 is still a DecoTheme while 100000 is a Room,
    // and 5999999 is the last Deco. Blanks around an id and a plus sign are accepted, as " +13 "
    // shows, and 2147483648, one past the largest 32-bit int, gives None. With one underscore only
    // the first part decides, so "1000000_x" is a Deco and "999999_2" is not; a third part gives
    // None.
    const struct {
        const char* id;
        ItemType type;
    } cases[] = {
        {"1", ItemType::Coin},        {"2", ItemType::Gem},
        {"3", ItemType::Energy},      {"4", ItemType::HintPoint},
        {"5", ItemType::Wood},        {"6", ItemType::Ticket},
        {"7", ItemType::Help},        {"13", ItemType::Voucher},
        {"8", ItemType::None},        {"14", ItemType::None},
        {"0", ItemType::None},        {"-1", ItemType::None},
        {" +13 ", ItemType::Voucher}, {"19999", ItemType::None},
        {"20000", ItemType::HiveDefaultRoom}, {"98999", ItemType::None},
        {"99000", ItemType::DecoTheme}, {"99999", ItemType::DecoTheme},
        {"100000", ItemType::Room},   {"199999", ItemType::Room},
        {"209999", ItemType::HiveDefaultRoom}, {"210000", ItemType::None},
        {"519999", ItemType::RoomType}, {"529999", ItemType::RoomTheme},
        {"609999", ItemType::Wonder}, {"610000", ItemType::None},
        {"999999", ItemType::None},   {"1000000", ItemType::Deco},
        {"5999999", ItemType::Deco},  {"6000000", ItemType::None},
        {"2147483648", ItemType::None}, {"1000000_2", ItemType::Deco},
        {"1000000_x", ItemType::Deco}, {"999999_2", ItemType::None},
        {"6000000_2", ItemType::None}, {"1000000_2_3", ItemType::None},
        {"abc", ItemType::None},      {"", ItemType::None},
    };
    for (const auto& c : cases) EXPECT_EQ(QLXItemUtils::GetItemType(c.id), c.type) << '"' << c.id << '"';
}

TEST(QLXItemUtils, ItemListTextReadsAsTheEdgeCasesSay) {
    struct Expected {
        std::string id;
        ItemType type;
        int count;
        SubIds subIds;
    };
    // An empty vector means the text was read but no entry survived; an entry is dropped when its
    // count is absent, not a number or too big for an int. An unknown id is kept with type None,
    // zero and negative counts are kept, and repeated entries are not merged. "1000000_2_1" splits
    // at its last underscore into id "1000000_2" and count 1, and the sub ids are then the parts
    // of that id.
    const struct {
        const char* text;
        std::optional<std::vector<Expected>> items;
    } cases[] = {
        {"", std::nullopt},
        {";", std::vector<Expected>{}},
        {"1_100;;2_5", std::vector<Expected>{{"1", ItemType::Coin, 100, {}}, {"2", ItemType::Gem, 5, {}}}},
        {"1", std::vector<Expected>{}},
        {"1_", std::vector<Expected>{}},
        {"1_abc", std::vector<Expected>{}},
        {"1_100_x", std::vector<Expected>{}},
        {"1_2147483648", std::vector<Expected>{}},
        {"1_ 100", std::vector<Expected>{{"1", ItemType::Coin, 100, {}}}},
        {" 1_100", std::vector<Expected>{{" 1", ItemType::Coin, 100, {}}}},
        {"abc_5", std::vector<Expected>{{"abc", ItemType::None, 5, {}}}},
        {"1_-50", std::vector<Expected>{{"1", ItemType::Coin, -50, {}}}},
        {"1_0", std::vector<Expected>{{"1", ItemType::Coin, 0, {}}}},
        {"1_1;1_1", std::vector<Expected>{{"1", ItemType::Coin, 1, {}}, {"1", ItemType::Coin, 1, {}}}},
        {"1000000_2_1",
         std::vector<Expected>{{"1000000_2", ItemType::Deco, 1, std::vector<std::string>{"1000000", "2"}}}},
        {"1000000_2_3_1",
         std::vector<Expected>{{"1000000_2_3", ItemType::None, 1, std::vector<std::string>{"1000000", "2", "3"}}}},
        {"3_30;2_5;6_1;1_3000",
         std::vector<Expected>{{"3", ItemType::Energy, 30, {}},
                               {"2", ItemType::Gem, 5, {}},
                               {"6", ItemType::Ticket, 1, {}},
                               {"1", ItemType::Coin, 3000, {}}}},
    };
    for (const auto& c : cases) {
        // The quotes make an empty text or a leading blank visible in a failure message.
        SCOPED_TRACE(std::string("\"") + c.text + '"');
        const auto items = QLXItemUtils::ParseStringToListItem(c.text);
        // These are ASSERTs because the code below dereferences both optionals and indexes the
        // expected items by the size of the parsed ones.
        ASSERT_EQ(items.has_value(), c.items.has_value());
        if (!items) continue;
        ASSERT_EQ(items->size(), c.items->size());
        for (std::size_t i = 0; i < items->size(); ++i) {
            const QLXItem& got = (*items)[i];
            const Expected& want = (*c.items)[i];
            EXPECT_EQ(got.Id, want.id);
            EXPECT_EQ(got.Type, want.type);
            EXPECT_EQ(got.Count, want.count);
            EXPECT_EQ(got.ListSubIds, want.subIds);
        }
    }
}

// "1000000_2" is not a plain integer, so its IntId is 0. The constructor that takes a type leaves
// IntId at 0 even for the numeric id "3".
TEST(QLXItemUtils, IntIdIsTheIdsValueOnlyForAPlainIntegerMadeByTheIdConstructor) {
    EXPECT_EQ(QLXItem("100000", 1).IntId, 100000);
    EXPECT_EQ(QLXItem("1000000_2", 1).IntId, 0);
    const QLXItem typed(ItemType::Energy, "3", -6);
    EXPECT_EQ(typed.IntId, 0);
    EXPECT_EQ(typed.Type, ItemType::Energy);
    EXPECT_EQ(QLXItem(ItemType::Gem, "1", 5).Type, ItemType::Gem);  // the id is not looked at
}

TEST(QLXItemUtils, WritingEndsEachItemWithASemicolonAndReadsBack) {
    const QLXItemList items{QLXItem("1", 100), QLXItem("2", 5)};
    const auto text = QLXItemUtils::ParseListItemToString(items);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "1_100;2_5;");
    // The closing semicolon leaves an empty last entry, which reading skips, so the round trip
    // gives the same two items.
    EXPECT_EQ(QLXItemUtils::ParseStringToListItem(*text), items);

    // An empty list is written as nullopt, not as an empty string, so it does not come back as an
    // empty list.
    EXPECT_EQ(QLXItemUtils::ParseListItemToString(QLXItemList{}), std::nullopt);
    EXPECT_EQ(QLXItemUtils::ParseListItemToString(std::optional<QLXItemList>{}), std::nullopt);
    const auto coloured = QLXItemUtils::ParseStringToListItem("1000000_2_1");
    EXPECT_EQ(QLXItemUtils::ParseListItemToString(coloured), "1000000_2_1;");
}

}  // namespace
}  // namespace velmo
