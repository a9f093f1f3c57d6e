// The three countdowns of the player data (energy regeneration, the free draw and the free voucher roll)
// on the manual UTC clock and the hub's tick: each row is a stored state, a clock step (the game closed and
// opened later, or one tick some seconds after the last), and the state, events and saves that follow.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/Scripts/Network/Controllers/PlayerEnergy.h"
#include "game/Scripts/Network/Controllers/PlayerProperty.h"
#include "tests/game/Scripts/Network/Controllers/PlayerPartFixture.h"

namespace velmo {
namespace {

enum class Countdown { Energy, FreeDraw, VoucherRoll };
enum class Step { Restart, Tick };

struct State {
    int energy = 10;  // energy rows only
    std::int64_t left = 0;
    bool available = false;   // the free draw or voucher roll
    bool adsWatched = false;  // the free draw's ad-paid draw
};

struct ClockCase {
    const char* name;
    Countdown countdown;
    State before;
    Step step;
    std::int64_t seconds;
    State after;
    std::vector<std::string> events;
    int saves;
};

class PlayerClocksTest : public testing::PlayerPartFixture {
protected:
    void Store(const ClockCase& c) {
        const std::string now = std::to_string(Now());
        if (c.countdown == Countdown::Energy) {
            PutRecordFile("EnergyModel", R"({"Version":1,"RunVersion":1,"Energy":)" + std::to_string(c.before.energy) +
                                             R"(,"EnergyPacing":180,"LastTime":)" + now + R"(,"PacingCountDown":)" +
                                             std::to_string(c.before.left) + "}");
            return;
        }
        // The other countdown is left new (last time 0), so it neither catches up nor raises anything.
        const bool free = c.countdown == Countdown::FreeDraw;
        const std::string last = free ? R"("LastTime":)" : R"("VoucherLastTime":)";
        const std::string left = free ? R"(,"PacingCountDown":)" : R"(,"VoucherCountDown":)";
        const std::string flag = free ? R"(,"IsFreeAvailable":)" : R"(,"IsFreeVoucherAvailable":)";
        PutRecordFile("PropertiesModel", R"({"Version":1,"RunVersion":1,)" + last + now + left +
                                             std::to_string(c.before.left) + flag +
                                             (c.before.available ? "true" : "false") + R"(,"IsAdsWatched":)" +
                                             (c.before.adsWatched ? "true" : "false") + "}");
    }
    void Init(const ClockCase& c) {
        if (c.countdown == Countdown::Energy)
            AwaitDone(hub->Energy().Init());
        else
            AwaitDone(hub->Properties().Init());
    }
    void Record() {
        PlayerEnergy& energy = hub->Energy();
        PlayerProperty& p = hub->Properties();
        energy.EventChangeEnergy.Subscribe(
            [this](int from, int to) { events.push_back("energy " + std::to_string(from) + ">" + std::to_string(to)); });
        energy.EventChangeEnergyPacingCountdown.Subscribe(
            [this](std::int64_t left) { events.push_back("energy countdown " + std::to_string(left)); });
        p.EventChangeFreeAvailable.Subscribe([this, &p](bool on) {
            events.push_back(std::string(on ? "free on" : "free off") + (p.IsFreeAvailable() ? " (flag on)" : " (flag off)"));
        });
        p.EventChangeFreePacingCountdown.Subscribe(
            [this](std::int64_t left) { events.push_back("free countdown " + std::to_string(left)); });
        p.EventChangeFreeVoucherAvailable.Subscribe([this, &p](bool on) {
            events.push_back(std::string(on ? "voucher on" : "voucher off") +
                             (p.IsFreeVoucherAvailable() ? " (flag on)" : " (flag off)"));
        });
        p.EventChangeFreeVoucherRollPacingCountdown.Subscribe(
            [this](std::int64_t left) { events.push_back("voucher countdown " + std::to_string(left)); });
    }
    State Now(Countdown countdown) {
        const PlayerProperty& p = hub->Properties();
        switch (countdown) {
            case Countdown::Energy:
                return {hub->Energy().Energy(), hub->Energy().EnergyPacingCountDown(), false, false};
            case Countdown::FreeDraw:
                return {10, p.FreePacingCountDown(), p.IsFreeAvailable(), p.IsAdsWatched()};
            case Countdown::VoucherRoll:
                return {10, p.FreeVoucherCountDown(), p.IsFreeVoucherAvailable(), false};
        }
        return {};
    }
    using PlayerPartFixture::Now;

    std::vector<std::string> events;
};

TEST_F(PlayerClocksTest, EachCountdownCatchesUpTicksAndSavesAsTheTableSays) {
    using C = Countdown;
    using S = Step;
    const std::vector<ClockCase> cases{
        // Energy: whole periods are paid in one grant; the rest of the gap is dropped.
        {"closed for 20 minutes at 44 energy", C::Energy, {44, 100}, S::Restart, 1200, {50, 180}, {"energy 44>50"}, 1},
        {"closed for 400 s at 10", C::Energy, {10, 180}, S::Restart, 400, {12, 180}, {"energy 10>12"}, 1},
        {"100 s left, closed 60 s", C::Energy, {10, 100}, S::Restart, 60, {10, 40}, {}, 1},
        // A unit that falls due inside a gap shorter than a period is paid, as the tick would have paid it.
        {"30 s left, closed 60 s", C::Energy, {10, 30}, S::Restart, 60, {11, 180}, {"energy 10>11"}, 1},
        {"closed for 20 minutes at full energy", C::Energy, {50, 180}, S::Restart, 1200, {50, 180}, {}, 1},
        {"closed for an hour above the cap", C::Energy, {75, 180}, S::Restart, 3600, {75, 180}, {}, 1},
        {"closed for 4 minutes at 49", C::Energy, {49, 180}, S::Restart, 240, {50, 180}, {"energy 49>50"}, 1},
        {"an ordinary tick", C::Energy, {10, 100}, S::Tick, 1, {10, 99}, {"energy countdown 99"}, 0},
        {"a tick 2 s late with 50 s left", C::Energy, {10, 50}, S::Tick, 2, {10, 48}, {"energy countdown 48"}, 1},
        {"a tick 2 s late with 1 s left", C::Energy, {10, 1}, S::Tick, 2, {11, 180},
         {"energy 10>11", "energy countdown 180"}, 1},
        {"49 with 1 s left", C::Energy, {49, 1}, S::Tick, 1, {50, 180}, {"energy 49>50", "energy countdown 180"}, 1},
        {"a tick at full energy holds a full period", C::Energy, {50, 20}, S::Tick, 1, {50, 180}, {}, 0},
        {"a tick in the same second", C::Energy, {10, 100}, S::Tick, 0, {10, 99}, {"energy countdown 99"}, 0},
        {"a clock set back an hour", C::Energy, {10, 100}, S::Tick, -3600, {10, 99}, {"energy countdown 99"}, 0},
        // The free draw: back when its countdown runs out, the event raised before the flag is set.
        {"free draw closed for 8 hours and 1 second", C::FreeDraw, {10, 28800, false, true}, S::Restart, 28801,
         {10, 28800, true, false}, {"free on (flag off)"}, 1},
        {"free draw closed 10 minutes", C::FreeDraw, {10, 28800, false, true}, S::Restart, 600,
         {10, 28200, false, true}, {}, 1},
        {"free draw tick 2 s late", C::FreeDraw, {10, 100}, S::Tick, 2, {10, 98}, {"free countdown 98"}, 1},
        {"free draw back on the tick", C::FreeDraw, {10, 1, false, true}, S::Tick, 1, {10, 28800, true, false},
         {"free on (flag off)", "free countdown 28800"}, 0},
        {"free draw available holds a full period", C::FreeDraw, {10, 5, true, true}, S::Tick, 1,
         {10, 28800, true, true}, {}, 0},
        // A start-up catches up even an available draw: its return is announced again and clears the ad draw.
        {"free draw available, closed for 8 hours", C::FreeDraw, {10, 28800, true, true}, S::Restart, 28800,
         {10, 28800, true, false}, {"free on (flag on)"}, 1},
        // The voucher roll: the same rules on its own fields.
        {"voucher roll closed 301 s", C::VoucherRoll, {10, 300}, S::Restart, 301, {10, 300, true}, {"voucher on (flag off)"},
         1},
        {"voucher roll back on the tick", C::VoucherRoll, {10, 1}, S::Tick, 1, {10, 300, true},
         {"voucher on (flag off)", "voucher countdown 300"}, 0},
        {"voucher roll tick 2 s late", C::VoucherRoll, {10, 50}, S::Tick, 2, {10, 48}, {"voucher countdown 48"}, 1},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = c.countdown == C::Energy ? "EnergyModel" : "PropertiesModel";
        Store(c);
        if (c.step == S::Restart) {
            RestartGame(c.seconds);
            Record();
            Init(c);
        } else {
            Init(c);
            Record();
            Tick(c.seconds);
        }
        const State after = Now(c.countdown);
        EXPECT_EQ(after.energy, c.after.energy);
        EXPECT_EQ(after.left, c.after.left);
        EXPECT_EQ(after.available, c.after.available);
        EXPECT_EQ(after.adsWatched, c.after.adsWatched);
        EXPECT_EQ(events, c.events);
        Settle();
        EXPECT_EQ(StoredVersion(key) - 1, c.saves);
        RestartGame(0);
        events.clear();
    }
}

TEST_F(PlayerClocksTest, TheStoredLastTimeAndCountdownAlwaysDescribeOneMoment) {
    // 49 energy with 1 s left: the unit paid on the tick is saved with the restarted countdown, so a start
    // ten seconds later pays nothing more.
    PutRecordFile("EnergyModel",
                  R"({"Version":1,"RunVersion":1,"Energy":49,"LastTime":)" + std::to_string(Now()) +
                      R"(,"PacingCountDown":1})");
    AwaitDone(hub->Energy().Init());
    Tick();
    Settle();
    const auto stored = Stored("EnergyModel");
    EXPECT_EQ(stored->at("Energy"), 50);
    EXPECT_EQ(stored->at("PacingCountDown"), 180);
    EXPECT_EQ(stored->at("LastTime"), Now());
    EXPECT_TRUE(hub->Energy().SubtractEnergy(1, "PlayRoom"));
    RestartGame(10);
    AwaitDone(hub->Energy().Init());
    EXPECT_EQ(hub->Energy().Energy(), 49);
    EXPECT_EQ(hub->Energy().EnergyPacingCountDown(), 170);
}

}  // namespace
}  // namespace velmo
