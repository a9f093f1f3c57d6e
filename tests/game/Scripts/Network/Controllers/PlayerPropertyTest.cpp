/*
 * Runs the player's counts, pity counters, free-draw flags and saving against a real hub and real
 * stored records. A test loads the part with Start(), makes changes, watches the events, and after
 * Settle() reads the stored entry back, where Version shows how many saves took place. Behaviour
 * that the currencies share is written once and run over the table from Currencies(). A test that
 * needs certain starting values writes them with PutProperties() before the load that should take
 * them in.
 */
#include "game/Scripts/Network/Controllers/PlayerProperty.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "game/Scripts/Facebook/FBManager.h"
#include "host/core/GameObject.h"
#include "tests/game/Scripts/Network/Controllers/PlayerPartFixture.h"

namespace velmo {
namespace {

using Change = std::pair<int, int>;

// One currency as a table row: its grant, take, read, event and saved member.
struct Currency {
    // Also the key of the count in the stored entry and part of the log text ("AddCoin of 1000
    // refused"), so it must match both exactly.
    const char* name;
    // Lambdas level out the signatures: most grants and takes want a source text, but
    // AddHintPoint, AddHelp and SubtractWood, for example, do not.
    std::function<bool(PlayerProperty&, int)> add;
    std::function<bool(PlayerProperty&, int)> take;
    std::function<int(const PlayerProperty&)> read;
    // A pointer to member rather than an event, so one static table serves whichever
    // PlayerProperty the current test's hub owns.
    host::Event<int, int> PlayerProperty::*event;
};

const std::vector<Currency>& Currencies() {
    using P = PlayerProperty;
    static const std::vector<Currency> all{
        {"Coin", [](P& p, int v) { return p.AddCoin(v, "Shop"); }, [](P& p, int v) { return p.SubtractCoin(v, "Shop"); },
         [](const P& p) { return p.Coin(); }, &P::EventChangeCoin},
        {"Gem", [](P& p, int v) { return p.AddGem(v, "Shop"); }, [](P& p, int v) { return p.SubtractGem(v, "Shop"); },
         [](const P& p) { return p.Gem(); }, &P::EventChangeGem},
        {"Ticket", [](P& p, int v) { return p.AddTicket(v, "Shop"); },
         [](P& p, int v) { return p.SubtractTicket(v, "Shop"); }, [](const P& p) { return p.Ticket(); },
         &P::EventChangeTicket},
        {"Voucher", [](P& p, int v) { return p.AddVoucher(v, "Shop"); },
         [](P& p, int v) { return p.SubtractVoucher(v, "Shop"); }, [](const P& p) { return p.Voucher(); },
         &P::EventChangeVoucher},
        {"HintPoint", [](P& p, int v) { return p.AddHintPoint(v); }, [](P& p, int v) { return p.SubtractHintPoint(v); },
         [](const P& p) { return p.HintPoint(); }, &P::EventChangeHintPoint},
        {"Wood", [](P& p, int v) { return p.AddWood(v, "Shop"); }, [](P& p, int v) { return p.SubtractWood(v); },
         [](const P& p) { return p.Wood(); }, &P::EventChangeWood},
        {"Help", [](P& p, int v) { return p.AddHelp(v); }, [](P& p, int v) { return p.SubtractHelp(v); },
         [](const P& p) { return p.Help(); }, &P::EventChangeHelp},
    };
    return all;
}

class PlayerPropertyTest : public testing::PlayerPartFixture {
protected:
    // Goes through hub on each call, so it follows the new hub that RestartGame() puts there.
    PlayerProperty& properties() { return hub->Properties(); }

    // Waits for the load to end; until then counts read 0 and grants are refused.
    void Start() { AwaitDone(properties().Init()); }
    // Records every (old, new) of the currency's event.
    std::vector<Change>& Watch(host::Event<int, int> PlayerProperty::*event) {
        // changes is a reference to the list element, so the handler's by-reference capture stays
        // valid after Watch() returns.
        auto& changes = watched.emplace_back();
        (properties().*event).Subscribe([&changes](int from, int to) { changes.emplace_back(from, to); });
        return changes;
    }
    // Every test starts from this stored record (version 3) unless it writes its own.
    void PutProperties(const std::string& members) {
        // The members are spliced in after a value, so a non-empty text must begin with a comma:
        // ,"Gem":9 is right. A test that skips this call starts with no entry, and its first save
        // then gives Version 1 instead of 4.
        PutRecordFile("PropertiesModel", R"({"Version":3,"RunVersion":3,"LastTime":)" + std::to_string(Now()) +
                                             R"(,"VoucherLastTime":)" + std::to_string(Now()) + members + "}");
    }

    std::list<std::vector<Change>> watched;  // stable: handlers hold references
};

// With no record loaded each call must still be harmless: reads fall back to defaults and changes
// do nothing. The flags default to true here, while a loaded new save reads IsFirstDrawInLife() as
// false.
TEST_F(PlayerPropertyTest, BeforeALoadCountsReadZeroFlagsReadTrueAndChangesAreRefused) {
    PlayerProperty& p = properties();
    for (const Currency& c : Currencies()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.read(p), 0);
        EXPECT_FALSE(c.add(p, 5));
        EXPECT_FALSE(c.take(p, 5));
    }
    EXPECT_EQ(p.VoucherEarned(), 0);
    EXPECT_TRUE(p.IsEnoughCoin(0));
    EXPECT_FALSE(p.IsEnoughCoin(1));
    EXPECT_TRUE(p.IsFirstDrawInLife());
    EXPECT_TRUE(p.IsFreeAvailable());
    EXPECT_TRUE(p.IsAdsWatched());
    EXPECT_TRUE(p.IsFreeVoucherAvailable());
    EXPECT_EQ(p.FreePacingCountDown(), 0);
    EXPECT_EQ(p.FreeVoucherCountDown(), 0);
    EXPECT_EQ(p.Guaranteed(), nullptr);
    EXPECT_EQ(p.GetGachaGuaranteed("2"), 10);
    // These return nothing to check; the missing entry at the end shows that none of them saved.
    p.ChangeGuaranteed("2", false);
    p.UseFreeDraw();
    p.UpdateSecondTimer();
    p.UpdateSecondVoucherTimer();
    EXPECT_TRUE(Logged("Properties: AddCoin refused"));
    Settle();
    EXPECT_FALSE(Stored("PropertiesModel"));
}

// The currencies share one entry, so the expected Version runs on through the loop: 2 after Coin,
// 4 after Gem, 14 after the last row. A refused call must not save, or the sum would be off.
TEST_F(PlayerPropertyTest, EveryCurrencyIsGrantedAndTakenWithItsEventAndASave) {
    Start();
    int saves = 0;
    for (const Currency& c : Currencies()) {
        SCOPED_TRACE(c.name);
        PlayerProperty& p = properties();
        std::vector<Change>& changes = Watch(c.event);
        const int start = c.read(p);  // hint points start at 3
        EXPECT_FALSE(c.add(p, 0));
        EXPECT_FALSE(c.add(p, -5));
        EXPECT_FALSE(c.take(p, 0));
        EXPECT_FALSE(c.take(p, start + 1));
        EXPECT_TRUE(changes.empty());
        EXPECT_TRUE(c.add(p, 7));
        // Takes the whole holding, which is allowed. For hint points that is 3 to 10 and then 10
        // to 0, which gives the events {3, 10} and {10, 0}.
        EXPECT_TRUE(c.take(p, start + 7));
        EXPECT_EQ(c.read(p), 0);
        EXPECT_EQ(changes, (std::vector<Change>{{start, start + 7}, {start + 7, 0}}));
        saves += 2;
        Settle();
        EXPECT_EQ(StoredVersion("PropertiesModel"), saves);
        EXPECT_EQ(Stored("PropertiesModel")->at(c.name), 0);
    }
}

TEST_F(PlayerPropertyTest, AGrantIsSavedBeforeItsEventIsRaised) {
    Start();
    std::string storedAtEvent;
    properties().EventChangeGem.Subscribe([&](int, int) {
        // Waiting inside the handler lets a save that is already queued reach the file. Were the
        // event raised before the save was queued, the text read here would lack the 42 gems.
        store().WaitUntilIdle();
        storedAtEvent = RecordFileText("PropertiesModel");
    });
    ASSERT_TRUE(properties().AddGem(42, "Shop"));
    EXPECT_NE(storedAtEvent.find(R"("Gem":42)"), std::string::npos) << storedAtEvent;
}

// From 2147483000 there is room for 647 more, so 1000 would overflow an int. The grant is refused
// whole, with no event, rather than cut down to what fits.
TEST_F(PlayerPropertyTest, AGrantPastTheLargestCountIsRefusedAndLogged) {
    PutProperties(R"(,"Coin":2147483000,"Gem":2147483000,"Ticket":2147483000,"Voucher":2147483000,)"
                  R"("HintPoint":2147483000,"Wood":2147483000,"Help":2147483000,"VoucherEarned":2147483000)");
    Start();
    for (const Currency& c : Currencies()) {
        SCOPED_TRACE(c.name);
        std::vector<Change>& changes = Watch(c.event);
        log->Clear();
        EXPECT_FALSE(c.add(properties(), 1000));
        EXPECT_EQ(c.read(properties()), 2147483000);
        EXPECT_TRUE(changes.empty());
        EXPECT_TRUE(Logged(std::string("Add") + c.name + " of 1000 refused"));
        EXPECT_TRUE(c.add(properties(), INT_MAX - 2147483000));  // up to the largest count is fine
    }
    // VoucherEarned has a grant but no row in the table, so its limit is checked apart.
    EXPECT_FALSE(properties().AddVoucherEarned(1000, "Shop"));
    EXPECT_EQ(properties().VoucherEarned(), 2147483000);
}

// With -5 held, a bare "held >= asked" would fail for 0 and for -3. Both must count as enough, so
// a request of zero or less cannot depend on the count.
TEST_F(PlayerPropertyTest, NothingAskedIsAlwaysEnoughEvenOfADamagedNegativeCount) {
    PutProperties(R"(,"Coin":-5,"Gem":9)");
    Start();
    EXPECT_TRUE(properties().IsEnoughCoin(0));
    EXPECT_TRUE(properties().IsEnoughCoin(-3));
    EXPECT_FALSE(properties().IsEnoughCoin(1));
    EXPECT_FALSE(properties().SubtractCoin(1, "Shop"));
    EXPECT_TRUE(properties().IsEnoughGem(9));
    EXPECT_FALSE(properties().IsEnoughGem(10));
    EXPECT_FALSE(properties().SubtractGem(10, "Shop"));
    EXPECT_EQ(properties().Gem(), 9);
}

// The earned total and the vouchers held are separate counts: earning 3 leaves the holding at 0.
TEST_F(PlayerPropertyTest, VouchersEarnedRaiseOnlyTheirOwnEvent) {
    Start();
    std::vector<Change>& earned = Watch(&PlayerProperty::EventChangeVoucherEarned);
    std::vector<Change>& held = Watch(&PlayerProperty::EventChangeVoucher);
    EXPECT_FALSE(properties().AddVoucherEarned(0, "Shop"));
    EXPECT_TRUE(properties().AddVoucherEarned(3, "Shop"));
    EXPECT_EQ(properties().VoucherEarned(), 3);
    EXPECT_EQ(properties().Voucher(), 0);
    EXPECT_EQ(earned, (std::vector<Change>{{0, 3}}));
    EXPECT_TRUE(held.empty());
}

// The counter runs 10, 9, 8, 7 and goes back to 10 on a three-star card. Box "1" stays at 10, so
// counters are kept per box. Each of the four changes saves once, hence Version 4 on a save that
// had no entry.
TEST_F(PlayerPropertyTest, ThreeOrdinaryDrawsTakeThePityCounterToSevenAndAThreeStarCardResetsIt) {
    Start();
    std::vector<std::pair<std::string, int>> raised;
    properties().EventChangeGuaranteed.Subscribe([&](const std::string& id, int value) { raised.emplace_back(id, value); });
    for (int i = 0; i < 3; ++i) properties().ChangeGuaranteed("2", false);
    EXPECT_EQ(properties().GetGachaGuaranteed("2"), 7);
    EXPECT_EQ(properties().GetGachaGuaranteed("1"), 10);
    properties().ChangeGuaranteed("2", true);
    EXPECT_EQ(properties().GetGachaGuaranteed("2"), 10);
    EXPECT_EQ(raised, (std::vector<std::pair<std::string, int>>{{"2", 9}, {"2", 8}, {"2", 7}, {"2", 10}}));
    Settle();
    EXPECT_EQ(StoredVersion("PropertiesModel"), 4);
    EXPECT_EQ(Stored("PropertiesModel")->at("Guaranteed").at("2"), 10);
}

TEST_F(PlayerPropertyTest, ABoxWithoutAPityCounterReadsTenAndGetsOneOnItsFirstChange) {
    Start();
    EXPECT_EQ(properties().GetGachaGuaranteed("77"), 10);
    // Reading must not insert the key; the 10 is a fallback. The first change counts down from
    // that same 10 and stores 9.
    EXPECT_EQ(properties().Guaranteed()->count("77"), 0u);
    properties().ChangeGuaranteed("77", false);
    EXPECT_EQ(properties().GetGachaGuaranteed("77"), 9);
    EXPECT_EQ(properties().Guaranteed()->at("77"), 9);
}

TEST_F(PlayerPropertyTest, TheFirstThreeStarCardIsDueOnceAndOnlyOnASaveThatHoldsTheFlag) {
    Start();
    EXPECT_FALSE(properties().IsFirstDrawInLife());  // a new save never gets it

    PutProperties(R"(,"IsFirstDrawInLife":true)");
    // A second Init() on the same part reads the record just written, so no restart is needed. The
    // single save by FirstDraw() takes its Version from 3 to 4.
    AwaitDone(properties().Init());
    EXPECT_TRUE(properties().IsFirstDrawInLife());
    properties().FirstDraw();
    EXPECT_FALSE(properties().IsFirstDrawInLife());
    Settle();
    EXPECT_EQ(Stored("PropertiesModel")->at("IsFirstDrawInLife"), false);
    EXPECT_EQ(StoredVersion("PropertiesModel"), 4);
}

// Three uses make three saves but only two events, so a listener hears nothing of the ad draw.
// Their order in the list shows that each event comes from its own call.
TEST_F(PlayerPropertyTest, UsingAFreeDrawRaisesItsEventAndSavesButTheAdDrawOnlySaves) {
    Start();
    std::vector<std::string> events;
    properties().EventChangeFreeAvailable.Subscribe([&](bool on) { events.push_back(on ? "free on" : "free off"); });
    properties().EventChangeFreeVoucherAvailable.Subscribe(
        [&](bool on) { events.push_back(on ? "voucher on" : "voucher off"); });
    properties().UseFreeDraw();
    properties().UseFreeAdsDraw();
    properties().UseFreeVoucherDraw();
    EXPECT_EQ(events, (std::vector<std::string>{"free off", "voucher off"}));
    EXPECT_FALSE(properties().IsFreeAvailable());
    EXPECT_TRUE(properties().IsAdsWatched());
    EXPECT_FALSE(properties().IsFreeVoucherAvailable());
    Settle();
    EXPECT_EQ(StoredVersion("PropertiesModel"), 3);
}

TEST_F(PlayerPropertyTest, ANewSaveIsStampedWithItsStartAndTimeOfDayAtItsFirstSave) {
    // Adds 54429 seconds, an afternoon hour, so the stamp has to show the 12-hour form with PM.
    clock->SetUtcNowMs((Now() + 15 * 3600 + 7 * 60 + 9) * 1000);  // 2026-01-01 15:07:09 UTC
    Start();
    Settle();
    // Loading a missing entry creates nothing on disk; the first real change does, and carries the
    // stamps with it.
    EXPECT_FALSE(Stored("PropertiesModel"));  // not saved by itself
    ASSERT_TRUE(properties().AddCoin(1, "Shop"));
    Settle();
    const auto stored = Stored("PropertiesModel");
    EXPECT_EQ(stored->at("Created"), "3:07:09 PM");
    EXPECT_EQ(stored->at("LastLogin"), Now());
    // Full countdowns in seconds: 28800 is eight hours, 300 is five minutes. The clock has not
    // moved since the load, so nothing has been taken off.
    EXPECT_EQ(stored->at("PacingCountDown"), 28800);
    EXPECT_EQ(stored->at("VoucherCountDown"), 300);

    // A stamp already in the record is kept, although the clock still stands at 15:07:09.
    PutProperties(R"(,"Created":"9:00:00 AM")");
    AwaitDone(properties().Init());
    ASSERT_TRUE(properties().AddCoin(1, "Shop"));
    Settle();
    EXPECT_EQ(Stored("PropertiesModel")->at("Created"), "9:00:00 AM");
}

// An empty id is ignored altogether: not even a save follows, so no entry appears.
TEST_F(PlayerPropertyTest, AnAppleUserIdIsStoredAndSavedUnlessEmpty) {
    Start();
    properties().SetAppleUserId("");
    Settle();
    EXPECT_FALSE(Stored("PropertiesModel"));
    properties().SetAppleUserId("001234.abcd");
    EXPECT_EQ(properties().AppleUserId(), "001234.abcd");
    Settle();
    EXPECT_EQ(Stored("PropertiesModel")->at("AppleUserId"), "001234.abcd");
}

// Asked first with no FBManager object and then with one that holds no source; both must give
// nullopt rather than an empty text.
TEST_F(PlayerPropertyTest, TheCampaignSourceIsNoneWhileTheSignInFacadeHoldsNone) {
    EXPECT_EQ(properties().GetUtmSource(), std::nullopt);
    host::GameObject::Create("FBManager")->AddComponent<FBManager>();
    EXPECT_EQ(properties().GetUtmSource(), std::nullopt);
}

TEST_F(PlayerPropertyTest, AnUnreadableEntryIsNeverWrittenOver) {
    // The first record is cut-off JSON, the second parses but holds text where a number belongs.
    // Both must count as a failed load, not as a new save, since a new save would overwrite what
    // is left of the player's data.
    for (const char* record : {R"({"Coin":)", R"({"Coin":"lots"})"}) {
        SCOPED_TRACE(record);
        PutRecordFile("PropertiesModel", record);
        const std::string before = RecordFileText("PropertiesModel");
        Start();
        EXPECT_TRUE(properties().IsLoadFailed());
        EXPECT_EQ(properties().Coin(), 0);
        EXPECT_FALSE(properties().AddCoin(5, "Shop"));
        properties().UseFreeDraw();
        properties().SetAppleUserId("id");
        // 30000 seconds exceed both the 28800 and the 300 second countdown, so a timer that
        // ignored the failed load would get its chance to save here.
        Tick(30000);
        AwaitDone(properties().Save());
        Settle();
        EXPECT_EQ(RecordFileText("PropertiesModel"), before);
        EXPECT_TRUE(Logged("Properties: AddCoin refused: the save entry \"PropertiesModel\" could not be read"));
    }
}

// Reload(false) keeps the stored 40 coins. Reload(true) drops the entry, so the count falls to 0
// and the countdown is full again; unlike a first load of a missing entry, it leaves a stored
// entry behind.
TEST_F(PlayerPropertyTest, AReloadFollowsTheStoreAndDeletingStartsANewSave) {
    PutProperties(R"(,"Coin":40)");
    Start();
    EXPECT_TRUE(Await(properties().Reload(false)));  // the save at once moves the Version
    EXPECT_EQ(properties().Coin(), 40);
    EXPECT_TRUE(Await(properties().Reload(true)));
    EXPECT_EQ(properties().Coin(), 0);
    EXPECT_EQ(properties().FreePacingCountDown(), 28800);
    Settle();
    EXPECT_EQ(Stored("PropertiesModel")->at("Coin"), 0);
}

}  // namespace
}  // namespace velmo
