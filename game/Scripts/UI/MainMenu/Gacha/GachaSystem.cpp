/*
 * Draws decoration cards by star level, takes their price and keeps each box's pity counter.
 * DrawOne and DrawTen pack their arguments into Pools and hand them to Draw, which runs in three
 * stages: check everything that could refuse the draw, roll all cards against a local BoxState,
 * then write cards, price and counter inside one SaveScope. A refusal therefore leaves the
 * player's data as it was. The ClaimRewardFindOut overloads stand apart: they pick a record and
 * touch neither balance nor counter. All chances go through Dice(), which a caller can replace
 * with UseDice.
 */
#include "game/Scripts/UI/MainMenu/Gacha/GachaSystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Controllers/PlayerInventory.h"
#include "game/Scripts/Network/Controllers/PlayerProperty.h"
#include "game/Scripts/Network/SyncData/SaveScope.h"
#include "game/Scripts/UI/MainMenu/Gacha/GachaDice.h"
#include "host/core/Debug.h"

namespace velmo {

// Holds references to the caller's lists, so it must not outlive the call that built it. The rates
// are fractions of 1, as Roll multiplies them by 100 before comparing: 0.2 means 20 on the 0 to
// 100 roll.
struct GachaSystem::Pools {
    const Cards& one;
    const Cards& two;
    const Cards& three;
    float rateOne, rateTwo, rateThree;
};

namespace {

// Not owned: whoever sets it must keep the dice alive until UseDice(nullptr) puts the shared one
// back.
GachaDice* scriptedDice = nullptr;

GachaDice& Dice() {
    static GachaDice shared;
    return scriptedDice ? *scriptedDice : shared;
}

// Picks evenly over list entries, so a card listed twice has twice the chance. Gives null, with a
// log, for an empty list.
template <class R>
const R* Pick(const std::vector<const R*>& records) {
    if (records.empty()) {
        host::Debug::LogError("GachaSystem: no card to draw from");
        return nullptr;
    }
    const int at = Dice().Index(static_cast<int>(records.size()));
    // Index is virtual and a scripted dice can return any number, so the result is checked before
    // it is used as an index.
    if (at < 0 || at >= static_cast<int>(records.size())) {
        host::Debug::LogError("GachaSystem: the dice gave no card of the list");
        return nullptr;
    }
    return records[static_cast<std::size_t>(at)];
}

std::string IdText(const ConfigDecoGachaRecord& card) { return std::to_string(card.Id); }

PlayerDatabase* Hub() { return PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr; }

// The whole text has to be one int: "12" gives 12, while "12a", an empty text or a number too
// large for int gives nothing.
std::optional<int> BoxNumber(const std::string& id) {
    int value = 0;
    const char* end = id.data() + id.size();
    const auto [ptr, ec] = std::from_chars(id.data(), end, value);
    if (id.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The currency a price of box id is paid in.
enum class Currency { Coin, Gem, Ticket, None };

// For kAllInOneId the ticket flag is ignored and config row 1 decides: coins if its ItemType says
// so, otherwise gems. Without that row the result is None, which CanPay and SubtractResources both
// turn into false.
Currency CurrencyOf(const std::string& id, bool isUsingTicket) {
    if (id == GachaSystem::kAllInOneId) {
        const ConfigGachaRecord* row = ConfigManager::ConfigGacha().GetById(1);
        if (!row) return Currency::None;
        return row->ItemType == ItemType::Coin ? Currency::Coin : Currency::Gem;
    }
    return isUsingTicket ? Currency::Ticket : Currency::Gem;
}

// The three-star cards of the pool the player holds none of, in pool order.
GachaSystem::Cards NotOwned(const GachaSystem::Cards& threeStar, const PlayerInventory& inventory) {
    GachaSystem::Cards missing;
    for (const ConfigDecoGachaRecord* card : threeStar)
        if (card && inventory.GetItemCount(IdText(*card)) <= 0) missing.push_back(card);
    // Empty when the player holds every three-star card; the callers then fall back to the full
    // pool. A card listed twice in the pool is listed twice here too.
    return missing;
}

// What a roll does to the box's pity counter.
enum class Pity { Kept, Reset, Lowered };

// What Draw needs to write one roll later. A null card means Pick found nothing, and Draw then
// drops the whole draw.
struct Rolled {
    const ConfigDecoGachaRecord* card = nullptr;
    Pity pity = Pity::Kept;
    bool first = false;  // the first three-star card of the player's life
};

// The box as the rolls of one draw leave it; nothing is written until the whole draw is rolled.
struct BoxState {
    int counter = QLXDefine::DefaultGachaGuaranteed;
    bool firstDue = false;
};

// Negative shares fail as well. A NaN has to be stopped here: with a NaN three-star share both
// comparisons of an ordinary paid roll would be false, and it would quietly give a one-star card.
bool Finite(float rate) { return std::isfinite(rate) && rate >= 0; }

}  // namespace

void GachaSystem::UseDice(GachaDice* dice) { scriptedDice = dice; }

// A price of zero or less counts as covered, even without player data.
bool GachaSystem::CanPay(const std::string& id, int price, bool isUsingTicket) {
    if (price <= 0) return true;
    PlayerDatabase* hub = Hub();
    if (!hub) return false;
    const PlayerProperty& p = hub->Properties();
    switch (CurrencyOf(id, isUsingTicket)) {
        case Currency::Coin: return p.IsEnoughCoin(price);
        case Currency::Gem: return p.IsEnoughGem(price);
        case Currency::Ticket: return p.IsEnoughTicket(price);
        case Currency::None: break;
    }
    return false;
}

bool GachaSystem::SubtractResources(const std::string& id, int price, bool isUsingTicket) {
    if (price <= 0) return true;
    PlayerDatabase* hub = Hub();
    if (!hub) return false;
    PlayerProperty& p = hub->Properties();
    // Has to choose the currency exactly as CanPay does, because Draw checks the balance with one
    // and charges with the other.
    switch (CurrencyOf(id, isUsingTicket)) {
        case Currency::Coin: return p.SubtractCoin(price, kSink);
        case Currency::Gem: return p.SubtractGem(price, kSink);
        case Currency::Ticket: return p.SubtractTicket(price, kSink);
        case Currency::None: break;
    }
    host::Debug::LogError("GachaSystem: no box row 1 to say what box 1 is paid in");
    return false;
}

namespace {

// One roll as DrawOne's steps take it, against the state the earlier rolls of the draw left.
Rolled Roll(const std::string& id, const GachaSystem::Cards& one, const GachaSystem::Cards& two,
            const GachaSystem::Cards& three, float rateOne, float rateTwo, float rateThree, bool isFree,
            bool multiRoll, BoxState& box, const PlayerInventory& inventory) {
    // The first draw in life gives a three-star card before any dice decide the star, and leaves
    // the pity counter alone. In the kAllInOneId box it is not used up and stays due.
    if (box.firstDue && id != GachaSystem::kAllInOneId) {
        box.firstDue = false;
        return {Pick(three), Pity::Kept, true};
    }
    // A counter of 1 means this roll is the guaranteed one, for free draws too. Starting from 3,
    // two paid misses lower it to 2 and 1, and the third roll is forced to three stars.
    if (box.counter == 1) {
        box.counter = QLXDefine::DefaultGachaGuaranteed;
        return {Pick(three), Pity::Reset, false};
    }
    const float r = Dice().Range(0.0f, 100.0f);  // drawn for free draws too
    if (isFree) {
        // A free roll spans only the two- and one-star shares, so no three-star card comes from
        // here. With shares of 0.2 and 0.7 it runs from 0 to 90: up to 20 gives two stars, the
        // rest one.
        const float q = Dice().Range(0.0f, 100 * rateTwo + 100 * rateOne);
        return {q <= 100 * rateTwo ? Pick(two) : Pick(one), Pity::Kept, false};
    }
    if (r <= 100 * rateThree) {
        // A lone roll looks up the missing cards itself. In a multi roll the pool is used as
        // handed in, since Draw has already narrowed it when it makes several rolls.
        const GachaSystem::Cards missing = multiRoll ? GachaSystem::Cards{} : NotOwned(three, inventory);
        box.counter = QLXDefine::DefaultGachaGuaranteed;
        return {Pick(missing.empty() ? three : missing), Pity::Reset, false};
    }
    // The shares are stacked from the rarest up. With 0.1 for three stars and 0.2 for two, a roll
    // of 10 gives three stars, 25 gives two and 31 gives one.
    const ConfigDecoGachaRecord* card = r <= 100 * rateThree + 100 * rateTwo ? Pick(two) : Pick(one);
    // Only a paid roll that missed three stars reaches this line, so free draws do not bring the
    // guarantee closer.
    --box.counter;
    return {card, Pity::Lowered, false};
}

GachaSystem::Cards Refuse(const std::string& id, const std::string& why) {
    host::Debug::LogError("GachaSystem: box " + id + ": " + why + "; nothing drawn");
    return {};
}

}  // namespace

GachaSystem::Cards GachaSystem::Draw(const std::string& id, const Pools& pools, bool isFree, bool isUsingTicket,
                                     int price, bool multiRoll, int rolls) {
    PlayerDatabase* hub = Hub();
    if (!hub) return Refuse(id, "no player data");
    PlayerProperty& properties = hub->Properties();
    PlayerInventory& inventory = hub->Inventory();
    if (!properties.Guaranteed()) return Refuse(id, "the player data is not loaded");
    const std::optional<int> number = BoxNumber(id);
    if (!number || !ConfigManager::ConfigGacha().GetById(*number)) return Refuse(id, "no such box row");
    if (!Finite(pools.rateOne) || !Finite(pools.rateTwo) || !Finite(pools.rateThree))
        return Refuse(id, "its star shares are not numbers");

    // A working copy: the rolls change it, while the stored counter and first-draw flag wait for
    // the write stage.
    BoxState box{properties.GetGachaGuaranteed(id), properties.IsFirstDrawInLife()};
    // Every pool a roll can reach holds cards: the three-star one for any paid draw (the pity counter
    // reaches it), and for a free draw whose counter forces it.
    const bool threeReached = !isFree || box.counter == 1 || (box.firstDue && id != kAllInOneId);
    // An empty one- or two-star pool is accepted when its share is 0. Should a roll still land
    // there, the null card check in the loop below refuses the draw.
    if ((threeReached && pools.three.empty()) || (pools.rateTwo > 0 && pools.two.empty()) ||
        (pools.rateOne > 0 && pools.one.empty()))
        return Refuse(id, "a star level it can roll has no cards");
    if (!isFree && !CanPay(id, price, isUsingTicket)) return Refuse(id, "the balance does not cover the price");

    // The rolls, before anything changes.
    std::vector<Rolled> rolled;
    // For several rolls the missing cards are listed once and struck off as they are rolled,
    // because the inventory does not change until later and could not tell what this draw has
    // already given.
    Cards missing = rolls > 1 ? NotOwned(pools.three, inventory) : Cards{};
    for (int i = 0; i < rolls; ++i) {
        // Checked anew for each roll: with two different cards missing, a third three-star result
        // in the same draw comes from the full pool.
        const bool fromMissing = !missing.empty();
        const Rolled roll = Roll(id, pools.one, pools.two, fromMissing ? missing : pools.three, pools.rateOne,
                                 pools.rateTwo, pools.rateThree, isFree, multiRoll || rolls > 1, box, inventory);
        // Nothing has been granted or charged yet, so dropping the earlier rolls here costs the
        // player nothing.
        if (!roll.card) return Refuse(id, "a roll reached a star level without cards");
        // A card listed twice in the pool (two themes share it) is still one missing card.
        if (fromMissing)
            std::erase_if(missing, [&](const ConfigDecoGachaRecord* c) { return c && c->Id == roll.card->Id; });
        rolled.push_back(roll);
    }
    // Copies are added up per card so that the inventory is asked about the total. Three copies of
    // one card are checked as 3; asking for 1 three times could pass when only one more fits.
    std::map<std::string, int> granted;
    for (const Rolled& roll : rolled) ++granted[IdText(*roll.card)];
    for (const auto& [card, count] : granted)
        if (!inventory.CanAddItem(card, count)) return Refuse(id, "the inventory cannot take card " + card);

    // One batch: the cards first, then the price and the counter, so a store that lands the records one by
    // one could leave cards unpaid but never a price paid for cards it lost.
    SaveScope one;
    Cards cards;
    for (const Rolled& roll : rolled) {
        inventory.AddItem(IdText(*roll.card), 1, true, true);
        cards.push_back(roll.card);
    }
    if (!isFree && !SubtractResources(id, price, isUsingTicket))
        host::Debug::LogError("GachaSystem: box " + id + ": the price could not be taken after the cards were given");
    // Replays on the stored data what the rolls did to the working copy, in roll order. Two misses
    // followed by a three-star card become two lowerings and then a reset; in another order the
    // counter would end at a different value.
    for (const Rolled& roll : rolled) {
        if (roll.first) properties.FirstDraw();
        if (roll.pity != Pity::Kept) properties.ChangeGuaranteed(id, roll.pity == Pity::Reset);
    }
    return cards;
}

// Null means the draw was refused. With multiRoll set, an ordinary three-star result comes from
// the whole pool instead of favouring cards the player lacks.
const ConfigDecoGachaRecord* GachaSystem::DrawOne(const std::string& id, const Cards& oneStar, const Cards& twoStar,
                                                  const Cards& threeStar, float rateOneStar, float rateTwoStar,
                                                  float rateThreeStar, bool isFree, bool isUsingTicket, int price,
                                                  bool multiRoll) {
    const Pools pools{oneStar, twoStar, threeStar, rateOneStar, rateTwoStar, rateThreeStar};
    const Cards cards = Draw(id, pools, isFree, isUsingTicket, price, multiRoll, 1);
    return cards.empty() ? nullptr : cards.front();
}

// Always a paid draw, and all or nothing: the result has kTenDraw cards or is empty. The counter
// runs on from roll to roll, so the guarantee can fall in the middle of the ten.
GachaSystem::Cards GachaSystem::DrawTen(const std::string& id, const Cards& oneStar, const Cards& twoStar,
                                        const Cards& threeStar, float rateOneStar, float rateTwoStar,
                                        float rateThreeStar, bool isUsingTicket, int price) {
    const Pools pools{oneStar, twoStar, threeStar, rateOneStar, rateTwoStar, rateThreeStar};
    return Draw(id, pools, false, isUsingTicket, price, true, kTenDraw);
}

const ConfigDecoGachaRecord* GachaSystem::GetRandomRecord(const Cards& records) { return Pick(records); }

const ConfigDecoGachaFindoutRecord* GachaSystem::GetRandomRecord(const FindoutRecords& records) { return Pick(records); }

// Here the shares are compared with the roll directly, so they are on its 0 to 100 scale, unlike
// the fractions in Pools. With 60 and 30, a roll of 60 gives one star, 89 gives two and 90 gives
// three: the first bound is inclusive, the second is not.
int GachaSystem::FindoutStarOf(float r, float rateOneStar, float rateTwoStar) {
    if (r <= rateOneStar) return 1;
    if (r < rateOneStar + rateTwoStar) return 2;
    return 3;
}

// The three-star share is not read; that level gets whatever the other two leave of the 0 to 100
// range.
const ConfigDecoGachaFindoutRecord* GachaSystem::ClaimRewardFindOut(const FindoutRecords& oneStar,
                                                                    const FindoutRecords& twoStar,
                                                                    const FindoutRecords& threeStar, float rateOneStar,
                                                                    float rateTwoStar, float /*rateThreeStar*/) {
    const float r = Dice().Range(0.0f, 100.0f);
    switch (FindoutStarOf(r, rateOneStar, rateTwoStar)) {
        case 1: return GetRandomRecord(oneStar);
        case 2: return GetRandomRecord(twoStar);
        default: return GetRandomRecord(threeStar);
    }
}

// With a single list there is no star to roll: every entry has the same chance, and an empty list
// gives null.
const ConfigDecoGachaFindoutRecord* GachaSystem::ClaimRewardFindOut(const FindoutRecords& records) {
    return GetRandomRecord(records);
}

}  // namespace velmo
