// The draw rules against scripted rolls: the payment, the pity counter, the star roll and its
// boundaries, the ten-draw's missing cards, and the grant at the draw.
#include "game/Scripts/UI/MainMenu/Gacha/GachaSystem.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/core/Random.h"
#include "tests/game/Scripts/UI/MainMenu/Gacha/GachaFixture.h"

namespace velmo {
namespace {

using Cards = GachaSystem::Cards;

// Box 2, a themed box paid in tickets or gems, with four cards of each star: ids 1001.. one-star,
// 2001.. two-star, 3001.. three-star. Shares 0.7 / 0.25 / 0.05: r up to 5 is a three-star, up to 30 a
// two-star.
class GachaSystemTest : public testing::GachaFixture {
protected:
    // The shares add up to 1, so the one-star part ends at r = 100.
    static constexpr float kOne = 0.7f, kTwo = 0.25f, kThree = 0.05f;

    GachaSystemTest() {
        // Box 1 differs in its currency: its row says Coin, while box 2 keeps the default Gem.
        LoadBoxes({{.id = 1, .type = "AllInOne", .themeId = "99001", .itemType = "Coin", .priority = 0},
                   {.id = 2, .themeId = "99002"}});
        for (int star = 1; star <= 3; ++star)
            for (int i = 1; i <= 4; ++i) {
                // The records are made directly instead of through LoadCards, because the draw
                // functions take their pools as arguments. Star 2 with i = 3 gives id 2003.
                ConfigDecoGachaRecord card;
                card.Id = star * 1000 + i;
                card.ThemeId = "99002";
                card.Rate = 1;
                card.Star = star;
                rows[star].push_back(card);
            }
        // The pointers are taken in a second pass, once every row is complete. Taken while
        // push_back still ran, they would dangle as soon as a vector grew and moved its records.
        for (int star = 1; star <= 3; ++star)
            for (const ConfigDecoGachaRecord& card : rows[star]) pools[star].push_back(&card);
        SetGems(1000);
        SetTickets(100);
    }

    // A paid draw of 40 gems from box 2 unless told otherwise. Price comes before ticket here but
    // after it in DrawOne; int and bool convert silently, so a mix-up would still compile.
    const ConfigDecoGachaRecord* One(bool isFree = false, int price = 40, bool ticket = false, std::string box = "2") {
        return GachaSystem::DrawOne(box, pools[1], pools[2], pools[3], kOne, kTwo, kThree, isFree, ticket, price,
                                    false);
    }
    Cards Ten(int price = 380, bool ticket = false) {
        return GachaSystem::DrawTen("2", pools[1], pools[2], pools[3], kOne, kTwo, kThree, ticket, price);
    }
    int Counter(const std::string& box = "2") { return hub->Properties().GetGachaGuaranteed(box); }
    // A null card becomes 0, which is no card's id, so it shows up in a comparison instead of
    // crashing.
    static std::vector<int> Ids(const Cards& cards) {
        std::vector<int> ids;
        for (const ConfigDecoGachaRecord* card : cards) ids.push_back(card ? card->Id : 0);
        return ids;
    }

    // Owns the records that pools points into; it must not change once the constructor is done.
    std::map<int, std::vector<ConfigDecoGachaRecord>> rows;
    std::map<int, Cards> pools;
};

// One float serves two draws: the second must skip the star roll, or the dice would report an
// unscripted one.
TEST_F(GachaSystemTest, TheCounterRunsTwoThenOneAndTheNextPaidDrawIsAForcedThreeStar) {
    SetCounter("2", 2);
    dice.floats = {50};  // a one-star roll
    dice.indexes = {2};
    EXPECT_EQ(One()->Id, 1003);
    EXPECT_EQ(Counter(), 1);
    dice.indexes = {3};  // forced: no star roll, a pick of the whole three-star pool
    EXPECT_EQ(One()->Id, 3004);
    EXPECT_EQ(dice.counts.back(), 4);
    EXPECT_EQ(Counter(), 10);
    EXPECT_TRUE(dice.Spent());
}

// No float is scripted for the first draw, so it passes only if the counter forces the star even
// when the draw is free.
TEST_F(GachaSystemTest, AFreeDrawAtCounterOneIsAThreeStarAndResetsItWhileAtFiveItLeavesTheCounter) {
    SetCounter("2", 1);
    dice.indexes = {0};
    EXPECT_EQ(One(true, 0)->Star, 3);
    EXPECT_EQ(Counter(), 10);

    SetCounter("2", 5);
    dice.floats = {1, 10};  // r (drawn, not used), then q within the two-star part
    dice.indexes = {1};
    EXPECT_EQ(One(true, 0)->Id, 2002);
    // The second roll ends at 25 + 70 = 95: the three-star share is left out of a free draw.
    EXPECT_EQ(dice.ranges.back(), 100 * kTwo + 100 * kOne);
    EXPECT_EQ(Counter(), 5);
    EXPECT_EQ(hub->Properties().Gem(), 1000) << "a free draw charges nothing";
}

// The three draws build on each other: each card drawn joins the inventory and changes what is
// missing for the next.
TEST_F(GachaSystemTest, AThreeStarRollPrefersAMissingCardUnlessAllAreOwnedOrTheCounterForcedIt) {
    hub->Inventory().AddItem("3001", 1);
    hub->Inventory().AddItem("3003", 1);
    dice.floats = {2};
    dice.indexes = {1};
    EXPECT_EQ(One()->Id, 3004) << "the second of the missing 3002 and 3004";
    EXPECT_EQ(dice.counts.back(), 2);

    // The draw above reset the counter, so it is brought back to 1 to force the next card. Index 0
    // is 3001, already owned, which a pick among the missing cards could not return.
    SetCounter("2", 1);
    dice.indexes = {0};
    EXPECT_EQ(One()->Id, 3001) << "a forced card comes from the whole pool";

    // 3002 completes the set; 3004 was won in the first draw, so this only adds a second copy.
    hub->Inventory().AddItem("3002", 1);
    hub->Inventory().AddItem("3004", 1);
    dice.floats = {2};
    dice.indexes = {2};
    EXPECT_EQ(One()->Id, 3003) << "every three-star card owned: the whole pool";
    EXPECT_EQ(dice.counts.back(), 4);
}

TEST_F(GachaSystemTest, TheRollIsInclusiveAtEachUpperBoundary) {
    // The bounds are written as products of the shares because 100 * 0.05f in float need not be
    // exactly 5. The step of 0.001 is far larger than the float spacing around 30, so it is not
    // rounded away.
    const struct {
        float r;
        int star;
    } cases[] = {{0, 3}, {100 * kThree, 3}, {100 * kThree + 0.001f, 2}, {100 * kThree + 100 * kTwo, 2},
                 {100 * kThree + 100 * kTwo + 0.001f, 1}, {100, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        // Starts each case from the same counter, so the misses of earlier cases cannot bring on a
        // forced draw.
        SetCounter("2", 10);
        dice.floats = {c.r};
        dice.indexes = {0};
        EXPECT_EQ(One()->Star, c.star);
    }
    // For the free roll the two-star part runs up to 25 and the one-star part from there to 95.
    const struct {
        float q;
        int star;
    } free[] = {{0, 2}, {100 * kTwo, 2}, {100 * kTwo + 0.001f, 1}, {100 * kTwo + 100 * kOne, 1}};
    for (const auto& c : free) {
        SCOPED_TRACE(c.q);
        // The 50 is the first roll, which a free draw takes but does not use; q decides the star.
        // The counter needs no reset here, as these draws leave it alone.
        dice.floats = {50, c.q};
        dice.indexes = {0};
        EXPECT_EQ(One(true, 0)->Star, c.star);
    }
    EXPECT_TRUE(dice.Spent());
}

TEST_F(GachaSystemTest, ATenDrawGivesTheTwoMissingCardsFirstThenAnyThreeStarAndMovesTheCounterEachRoll) {
    hub->Inventory().AddItem("3001", 1);
    hub->Inventory().AddItem("3002", 1);  // missing: 3003 and 3004
    // Rolls 1, 3, 5 and 7 are three-stars. Index 1 of the missing 3003 and 3004 gives 3004, then
    // 3003 is the only one left; after that, indexes 3 and 1 of the whole pool give 3004 and 3002.
    // The last r, 20, lies between 5 and 30 and gives a two-star.
    dice.floats = {2, 50, 2, 50, 2, 50, 2, 50, 50, 20};
    dice.indexes = {1, 0, 0, 0, 3, 0, 1, 0, 0, 2};
    const Cards cards = Ten();
    EXPECT_EQ(Ids(cards), (std::vector<int>{3004, 1001, 3003, 1001, 3004, 1001, 3002, 1001, 1001, 2003}));
    // The missing list shrinks from two to one, then the whole pool of four serves.
    EXPECT_EQ(dice.counts, (std::vector<int>{2, 4, 1, 4, 4, 4, 4, 4, 4, 4}));
    EXPECT_EQ(Counter(), 7);  // reset by the seventh roll, three misses after it
    EXPECT_EQ(hub->Properties().Gem(), 1000 - 380) << "one price for ten";
    EXPECT_EQ(Count(3004), 2);
    EXPECT_EQ(Count(1001), 5);
    EXPECT_TRUE(dice.Spent());
}

TEST_F(GachaSystemTest, ATenDrawFromCounterTenWithoutALuckyRollEndsOnAForcedThreeStar) {
    // Nine star rolls for ten cards: nine misses take the counter from 10 to 1, so the tenth card
    // is forced and rolls no star.
    dice.floats = {90, 90, 90, 90, 90, 90, 90, 90, 90};
    dice.indexes = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const Cards cards = Ten();
    ASSERT_EQ(cards.size(), 10u);
    EXPECT_EQ(cards.back()->Star, 3);
    EXPECT_EQ(dice.counts.back(), 4) << "nothing is owned: the missing list is the whole pool";
    EXPECT_EQ(Counter(), 10);
    EXPECT_TRUE(dice.Spent());
}

// The prices 7, 9 and 100 all differ, so a charge to the wrong currency shows up in the balances.
TEST_F(GachaSystemTest, ThePriceGoesByBoxAndCurrencyAndAPriceOfZeroChargesNothingButMovesTheCounter) {
    SetCoins(5000);
    dice.floats = {90, 90, 90, 90};
    dice.indexes = {0, 0, 0, 0};
    ASSERT_NE(One(false, 7, true), nullptr);
    EXPECT_EQ(hub->Properties().Ticket(), 93) << "box 2 with tickets";
    ASSERT_NE(One(false, 9, false), nullptr);
    EXPECT_EQ(hub->Properties().Gem(), 991) << "box 2 without tickets: gems, never coins";
    // The pools are still those of box 2, as One passes them in; the box id decides the currency
    // and which counter moves.
    ASSERT_NE(One(false, 100, true, "1"), nullptr);
    EXPECT_EQ(hub->Properties().Coin(), 4900) << "box 1 paid in coins by its row, tickets or not";
    EXPECT_EQ(hub->Properties().Ticket(), 93);
    // Read just before the draw, because the two earlier draws from box 2 have already lowered it.
    // Price 0 with isFree false still counts as a paid miss.
    const int counter = Counter();
    ASSERT_NE(One(false, 0), nullptr);
    EXPECT_EQ(hub->Properties().Gem(), 991);
    EXPECT_EQ(Counter(), counter - 1);
}

TEST_F(GachaSystemTest, ARefusedDrawChargesRollsAndGivesNothing) {
    SetGems(30);
    // A copy taken before the draws, to compare the whole inventory with afterwards.
    const std::map<std::string, int> before = hub->Inventory().ReadOnlyAllItems();
    const Cards empty;
    // A way to be refused: draw returns true if cards were handed out, and logged is the text
    // expected in the log.
    struct Case {
        const char* what;
        std::function<bool()> draw;
        const char* logged;
    };
    // With 30 gems the first two cases fall short. The later ones cost 1 or nothing, so the
    // balance covers them and the refusal can only come from the reason named.
    const std::vector<Case> cases = {
        {"short of gems", [&] { return One(false, 40) != nullptr; }, "does not cover"},
        {"short for ten", [&] { return !Ten(380).empty(); }, "does not cover"},
        {"no box row", [&] { return One(false, 1, false, "7") != nullptr; }, "no such box row"},
        {"no three-star cards",
         [&] { return GachaSystem::DrawOne("2", pools[1], pools[2], empty, kOne, kTwo, kThree, false, false, 1, false); },
         "has no cards"},
        {"no two-star cards for a share",
         [&] { return GachaSystem::DrawOne("2", pools[1], empty, pools[3], kOne, kTwo, kThree, true, false, 0, false); },
         "has no cards"},
        {"shares that are not numbers",
         [&] { return GachaSystem::DrawOne("2", pools[1], pools[2], pools[3], kOne, NAN, kThree, false, false, 1, false); },
         "not numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Several cases expect the same text; without clearing, the message of an earlier one
        // would satisfy a later one.
        log->Clear();
        EXPECT_FALSE(c.draw());
        EXPECT_TRUE(Logged(c.logged)) << ::testing::PrintToString(log->Texts());
    }
    EXPECT_EQ(hub->Properties().Gem(), 30);
    EXPECT_EQ(Counter(), 10);
    EXPECT_EQ(hub->Inventory().ReadOnlyAllItems(), before);
    // The dice note every pick, scripted or not, so an empty list proves that none was made. A
    // star roll would have failed the test as unscripted.
    EXPECT_TRUE(dice.counts.empty()) << "refused before any roll";
}

// One more copy of 1001 would pass INT_MAX. The card is rolled first, so the dice are scripted,
// but the refusal comes before price and counter are touched.
TEST_F(GachaSystemTest, ACardTheInventoryCannotTakeRefusesTheWholeDrawBeforeThePrice) {
    hub->Inventory().AddItem("1001", INT_MAX);
    dice.floats = {90};
    dice.indexes = {0};
    EXPECT_EQ(One(), nullptr);
    EXPECT_TRUE(Logged("cannot take card 1001"));
    EXPECT_EQ(hub->Properties().Gem(), 1000);
    EXPECT_EQ(Counter(), 10);
}

TEST_F(GachaSystemTest, TheCardsAreGrantedAtTheDrawAsNewGachaCardsInRollOrder) {
    std::vector<std::pair<std::string, bool>> changes;
    hub->Inventory().OnInventoryChange.Subscribe(
        [&](const std::string& id, int, bool isNew) { changes.emplace_back(id, isNew); });
    // The second r, 20, is a two-star and index 1 makes it 2002; the others are one-stars. The
    // tenth card is forced, which is why there are nine floats and ten indexes.
    dice.floats = {90, 20, 90, 90, 90, 90, 90, 90, 90};
    dice.indexes = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1};
    ASSERT_EQ(Ten().size(), 10u);
    ASSERT_EQ(changes.size(), 10u);
    EXPECT_EQ(changes[0], (std::pair<std::string, bool>{"1001", true}));
    EXPECT_EQ(changes[1], (std::pair<std::string, bool>{"2002", true}));
    EXPECT_EQ(changes[2], (std::pair<std::string, bool>{"1003", true}));
}

TEST_F(GachaSystemTest, AQuitRightAfterATenDrawKeepsAllTenCardsAndThePrice) {
    SetTickets(10);
    Settle();
    dice.floats = {90, 90, 90, 90, 90, 90, 90, 90, 90};
    // Index 0 falls on rolls 1, 5 and 9, which gives three copies of 1001. The last 0 picks from
    // the three-star pool, as the tenth card is forced.
    dice.indexes = {0, 1, 2, 3, 0, 1, 2, 3, 0, 0};
    const Cards cards = Ten(10, true);
    ASSERT_EQ(cards.size(), 10u);
    RestartGame();
    Load(hub->Properties());
    Load(hub->Inventory());
    EXPECT_EQ(hub->Properties().Ticket(), 0);
    EXPECT_EQ(hub->Properties().GetGachaGuaranteed("2"), 10);
    // Adds up the copies, not the ids, since the repeated one-star cards share an entry.
    int held = 0;
    for (const auto& [id, count] : hub->Inventory().ReadOnlyAllItems()) held += count;
    EXPECT_EQ(held, 10);
    EXPECT_EQ(Count(1001), 3);
}

TEST_F(GachaSystemTest, SeededFreeDrawsAtTheUsualSharesLandNearATwoStarInFour) {
    // Takes the scripted dice out so that the draws use real random numbers; the fixed seed makes
    // each run give the same sequence.
    GachaSystem::UseDice(nullptr);
    host::Random::InitState(67);
    int two = 0, three = 0;
    const int draws = 2000;
    for (int i = 0; i < draws; ++i) {
        const ConfigDecoGachaRecord* card = One(true, 0);
        ASSERT_NE(card, nullptr);
        // The comparison adds 1 when it holds and 0 otherwise.
        two += card->Star == 2;
        three += card->Star == 3;
    }
    // 0.25 / (0.25 + 0.7) of the free rolls.
    EXPECT_NEAR(static_cast<double>(two) / draws, 0.263, 0.03);
    // The counter starts at 10 and free draws leave it there, so no three-star is ever forced.
    EXPECT_EQ(three, 0);
}

}  // namespace
}  // namespace velmo
