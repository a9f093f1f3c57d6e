/*
 * Covers the gacha boxes, the card pools drawn from and the card rates: price arithmetic on bare
 * records, lookups on loaded tables, and random draws. The draws go through the shared
 * host::Random, so seeding it makes them repeatable. Missing keys give null, except for a rate,
 * which falls back to zero.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/Scripts/Configs/Findout/ConfigDecoGachaFindout.h"
#include "game/Scripts/Configs/Findout/ConfigRateDecoCard.h"
#include "game/Scripts/Configs/Gacha/ConfigDecoGacha.h"
#include "game/Scripts/Configs/Gacha/ConfigGacha.h"
#include "host/core/Debug.h"
#include "host/core/Random.h"
#include "tests/game/Scripts/Configs/ConfigFixtureTables.h"

namespace velmo {
namespace {

using testing::FixtureTables;
using testing::TableText;

TEST(ConfigGacha, CoinPricesScaleByTheRemoteFactor) {
    // gacha_coin_factor is 5.
    struct Case {
        int once, ten;
        int priceOnce, priceTen;
    };
    // The single price is once * 5. The price for ten is ten * 5 - 5000: 2000 gives 10000 - 5000 =
    // 5000, and 900 gives 4500 - 5000 = -500, so negative results are passed through. Results
    // outside the int range are held at its ends instead of wrapping.
    const Case cases[] = {
        {100, 2000, 500, 5000},
        {0, 1000, 0, 0},
        {1, 900, 5, -500},
        {0, 0, 0, -5000},
        {2147483647, -2147483647 - 1, 2147483647, -2147483647 - 1},  // held at the int range
    };
    for (const Case& c : cases) {
        ConfigGachaRecord box;
        box.CoinPriceOnce = c.once;
        box.CoinPriceTen = c.ten;
        EXPECT_EQ(box.GetCoinPriceOnce(), c.priceOnce) << c.once;
        EXPECT_EQ(box.GetCoinPriceTen(), c.priceTen) << c.ten;
    }
}

TEST(ConfigGacha, BoxesAreIndexedByKindCurrencyPoolAndColour) {
    ConfigGacha boxes;
    boxes.LoadFromString(FixtureTables().at("ConfigGacha"));
    EXPECT_EQ(boxes.GetById(1)->ThemeId, "01");
    EXPECT_EQ(boxes.GetById(1)->ItemType, ItemType::Gem);
    EXPECT_EQ(boxes.GetById(2)->bgColor, MainColorType::Yellow);
    EXPECT_EQ(boxes.GetListByType(GachaType::EventGacha), nullptr);
    // The index is chosen by field name, and the key has the type of that field: an enum here, a
    // std::string for ThemeId.
    EXPECT_EQ(boxes.GetRecordByIndex("ItemType", ItemType::Coin)->Id, 2);
    // The box holds "01", and text keys are not reduced to numbers, so "1" does not match.
    EXPECT_EQ(boxes.GetRecordByIndex("ThemeId", std::string("1")), nullptr);
    EXPECT_EQ(boxes.GetRecordByIndex("bgColor", MainColorType::Violet)->Id, 1);
    EXPECT_EQ(boxes.GetById(3), nullptr);
}

TEST(DecoCardTables, PoolKeysAreComparedAsText) {
    ConfigDecoGacha cards;
    // The fixture's name differs from the class name; the same holds for the findout cards below.
    cards.LoadFromString(FixtureTables().at("ConfigGachaRate"));
    EXPECT_EQ(cards.GetListByThemeId("1"), nullptr);
    ASSERT_NE(cards.GetListByThemeId("01"), nullptr);
    EXPECT_EQ(cards.GetListByThemeId("01")->size(), 2u);
    EXPECT_EQ(cards.GetListByStar(3)->front()->Id, 1000002);
    EXPECT_EQ(cards.GetListByStar(4), nullptr);
    EXPECT_EQ(cards.GetById(1000001)->Rate, 5.0f);

    ConfigDecoGachaFindout findoutCards;
    findoutCards.LoadFromString(FixtureTables().at("ConfigGachaFindout"));
    EXPECT_EQ(findoutCards.GetListByThemeId("7")->size(), 2u);
    EXPECT_EQ(findoutCards.GetById(1000000)->Rate, 2.5f);
    EXPECT_EQ(findoutCards.GetById(1000001), nullptr);
}

TEST(DecoCardTables, RandomCardsComeFromTheSharedGeneratorAndNoneFromAnEmptyTable) {
    ConfigDecoGacha cards;
    cards.LoadFromString(FixtureTables().at("ConfigGachaRate"));
    host::Random::InitState(5);
    std::vector<int> first;
    for (int i = 0; i < 12; ++i) first.push_back(cards.GetRandom()->Id);
    // Going back to the same seed must replay the same twelve cards, which holds only if GetRandom
    // draws from this generator.
    host::Random::InitState(5);
    std::map<int, int> seen;
    for (int i = 0; i < 12; ++i) {
        const int id = cards.GetRandom()->Id;
        EXPECT_EQ(id, first[static_cast<std::size_t>(i)]);
        ++seen[id];
    }
    EXPECT_GT(seen.size(), 1u);  // calls in one clock tick differ

    host::ScopedLogCapture log;
    // An empty table gives null and logs one error naming its class.
    EXPECT_EQ(ConfigDecoGacha().GetRandom(), nullptr);
    EXPECT_EQ(ConfigDecoGachaFindout().GetRandom(), nullptr);
    EXPECT_EQ(
        log->Texts(host::LogType::Error),
        (std::vector<std::string>{"ConfigDecoGacha has no rows", "ConfigDecoGachaFindout has no rows"}));
}

TEST(ConfigRateDecoCard, RateOfTheFirstRowOrZero) {
    host::ScopedLogCapture log;
    ConfigRateDecoCard rates;
    // Id 1 occurs twice. The first row answers with 0.5, the 0.9 of the third row is not used, and
    // the repeat is logged.
    rates.LoadFromString(TableText("Id\tRate", {"1\t0.5", "2\t0.25", "1\t0.9"}));
    EXPECT_EQ(rates.GetRate(1), 0.5);
    EXPECT_EQ(rates.GetRate(2), 0.25);
    // An unknown id has rate 0.0 even though GetById gives null for it.
    EXPECT_EQ(rates.GetRate(3), 0.0);
    EXPECT_EQ(rates.GetById(3), nullptr);
    EXPECT_TRUE(log->Contains("Trung id: velmo.ConfigRateDecoCardRecord,1"));
}

}  // namespace
}  // namespace velmo
