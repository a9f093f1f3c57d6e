#pragma once
// GachaSystem: the gacha's draw rules, without state of its own: the payment, one draw and the ten-draw of
// a box, the star-weighted pick of the find-out reward cards and the uniform pick of a card out of a list.
//
//   const ConfigDecoGachaRecord* card = GachaSystem::DrawOne("2", one, two, three, 0.7f, 0.25f, 0.05f,
//                                                             false, true, price, false);
//   if (!card) return;   // nothing was charged, rolled or given
//
// A draw is checked whole before anything changes: the box row, the price against the balance, every pool
// a roll can reach, and that the inventory takes every card rolled. Then, in one save batch, the cards go
// into the inventory (one AddItem per card, in roll order, counted as new gacha cards), the price is taken
// and the pity counter moves; a draw that fails any check changes nothing and answers none.
//
// Rolls come from GachaDice (the host's shared generator unless a test scripts them). An empty list gives
// none, with one error line.

#include <string>
#include <vector>

#include "game/Scripts/Configs/Findout/ConfigDecoGachaFindoutRecord.h"
#include "game/Scripts/Configs/Gacha/ConfigDecoGachaRecord.h"

namespace velmo {

class GachaDice;

class GachaSystem {
public:
    using Cards = std::vector<const ConfigDecoGachaRecord*>;
    using FindoutRecords = std::vector<const ConfigDecoGachaFindoutRecord*>;

    // The sink the currencies report a draw's price under.
    static constexpr const char* kSink = "gacha";
    // The all-in-one box.
    static constexpr const char* kAllInOneId = "1";
    static constexpr int kTenDraw = 10;

    // The dice every draw and pick rolls; none goes back to the shared generator. Not owned.
    static void UseDice(GachaDice* dice);

    // Whether the balance covers the price of box id: coins for box "1" whose row is paid in coins,
    // tickets for another box when isUsingTicket, else gems. A price of 0 or less is always covered; box
    // "1" without its row covers nothing.
    static bool CanPay(const std::string& id, int price, bool isUsingTicket);
    // Takes the price as CanPay decides the currency, with the sink "gacha"; true when taken or when the
    // price is 0 or less (nothing is taken).
    static bool SubtractResources(const std::string& id, int price, bool isUsingTicket);

    // One draw of box id from its three star pools with the star shares (fractions of 1). A paid draw
    // charges price; a free one (isFree) charges nothing, never rolls a three-star card and leaves the pity
    // counter alone, but a counter at 1 still forces a three-star card and resets it. multiRoll marks a
    // roll of a ten-draw, whose three-star pool is already the cards still missing. None when refused.
    static const ConfigDecoGachaRecord* DrawOne(const std::string& id, const Cards& oneStar, const Cards& twoStar,
                                                const Cards& threeStar, float rateOneStar, float rateTwoStar,
                                                float rateThreeStar, bool isFree, bool isUsingTicket, int price,
                                                bool multiRoll);
    // Ten paid rolls for one price, in roll order: while three-star cards the player lacks remain, a
    // three-star roll gives one of those, each at most once. Empty when refused.
    static Cards DrawTen(const std::string& id, const Cards& oneStar, const Cards& twoStar, const Cards& threeStar,
                         float rateOneStar, float rateTwoStar, float rateThreeStar, bool isUsingTicket, int price);

    // The card at a uniform index of the list; none for an empty list.
    static const ConfigDecoGachaRecord* GetRandomRecord(const Cards& records);
    static const ConfigDecoGachaFindoutRecord* GetRandomRecord(const FindoutRecords& records);

    // r uniform in [0, 100]: up to rateOneStar (inclusive) a one-star card, below rateOneStar + rateTwoStar a
    // two-star card, else a three-star card (the remainder; rateThreeStar is not read). Rates are percents.
    static const ConfigDecoGachaFindoutRecord* ClaimRewardFindOut(const FindoutRecords& oneStar,
                                                                  const FindoutRecords& twoStar,
                                                                  const FindoutRecords& threeStar, float rateOneStar,
                                                                  float rateTwoStar, float rateThreeStar);
    static const ConfigDecoGachaFindoutRecord* ClaimRewardFindOut(const FindoutRecords& records);
    // The star the find-out pick gives for r.
    static int FindoutStarOf(float r, float rateOneStar, float rateTwoStar);

private:
    struct Pools;
    static Cards Draw(const std::string& id, const Pools& pools, bool isFree, bool isUsingTicket, int price,
                      bool multiRoll, int rolls);
};

}  // namespace velmo
