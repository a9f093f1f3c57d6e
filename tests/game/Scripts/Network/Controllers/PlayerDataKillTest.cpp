// The player data killed at random moments: a child process plays on over one data folder (wins rooms,
// buys energy with gems, multiplies a room's reward with vouchers, buys a pack, draws ten gacha cards for
// tickets, claims a challenge gift, draws vouchers) and is killed with SIGKILL;
// after each kill the records the next start finds must tell one consistent story: nothing granted is
// missing its price or its cause, nothing is paid twice, no record is torn.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "game/Scripts/Network/Models/EnergyModel.h"
#include "game/Scripts/Network/Models/IAPModel.h"
#include "game/Scripts/Network/Models/InventoryModel.h"
#include "game/Scripts/Network/Models/PropertiesModel.h"
#include "game/Scripts/Network/Models/RoomChallengeModel.h"
#include "game/Scripts/Network/Models/RoomModel.h"
#include "game/Scripts/Network/Models/SaveIdentifier.h"
#include "game/Scripts/Network/SyncData/SaveScope.h"
#include "game/Scripts/UI/MainMenu/Gacha/GachaSystem.h"
#include "game/Scripts/UI/MainMenu/Gacha/VoucherGachaSystem.h"
#include "game/Scripts/UI/Room/RoomWinRecorder.h"
#include "host/storage/PosixFileSystem.h"
#include "host/storage/RecordFolder.h"
#include "tests/game/Scripts/Network/Controllers/PlayerDatabaseFixture.h"
#include "tests/game/Scripts/Network/Controllers/ProgressTables.h"
#include "tests/game/Scripts/Network/GachaTableFixture.h"

namespace velmo {
namespace {

constexpr int kRoomCoins = 100;
constexpr int kMultiplierCoins = 200;  // what three times the reward adds to the one the win paid
constexpr int kMultiplierVouchers = 13;
constexpr int kEnergyPriceGems = 10;
constexpr int kEnergyPerPurchase = 5;
constexpr int kFullEnergy = 50;  // a new player's energy, the cap
constexpr int kHintsPerPack = 7;
constexpr int kTenDrawTickets = 10;
constexpr int kGiftCoins = 300;
constexpr int kKills = 200;

// What the first start held once the child had seeded it.
struct Baseline {
    long long coin = 0, gem = 0, voucher = 0, energy = 0, hint = 0, ticket = 0, voucherEarned = 0;
};

// What one look at the records found wrong; all zero is a consistent disk.
struct Faults {
    int lost = 0, doubled = 0, torn = 0;
    std::string what;  // which counts disagreed
};

class PlayerDataKillTest : public testing::PlayerDatabaseFixture {
protected:
    // The child: a whole start over the folder, then play until killed. Never returns.
    [[noreturn]] void PlayUntilKilled(int ready, bool first) {
        testing::FillGachaTable({{1, "AllInOne"}, {2, "AdorableBox"}});
        std::vector<testing::RoomRow> rooms;
        for (int id = 1; id <= 2000; ++id) rooms.push_back({.id = id, .typeId = 1, .themeId = 1, .minCoin = kRoomCoins,
                                                            .maxCoin = kRoomCoins});
        testing::FillRooms(rooms);
        LoadShop({"3\tHints\tPackage\t1\t0.99\tfalse\t4_" + std::to_string(kHintsPerPack) + "\tpack.hints\t\t0\t0\t"});
        MakeHub({});
        StartInit();
        for (int i = 0; i < 200 && doneCount == 0; ++i) {
            Flush();
            Run(10);
        }
        if (doneCount != 1) _exit(2);
        // The channel sends again every order it was never told was delivered.
        const std::vector<IAPModel::IAPHistory> history = hub->IAP().DataPurchase()->History;
        for (const IAPModel::IAPHistory& entry : history)
            if (!entry.Success) Pay(entry.OrderId);
        if (first) {
            const QLXItemList seed{QLXItem(ItemType::Gem, "2", 100000), QLXItem(ItemType::Voucher, "13", 100000),
                                   QLXItem(ItemType::Ticket, "6", 100000)};
            if (!hub->AddListResources(seed, "Test")) _exit(3);
        }
        Settle();
        const PlayerProperty& p = hub->Properties();
        char line[160];
        const int n = std::snprintf(line, sizeof line, "%d %d %d %d %d %d %d\n", p.Coin(), p.Gem(), p.Voucher(),
                                    hub->Energy().Energy(), p.HintPoint(), p.Ticket(), p.VoucherEarned());
        if (write(ready, line, static_cast<std::size_t>(n)) != n) _exit(4);
        for (int turn = 0;; ++turn) {
            PlayOne(turn % 7);
            Settle();
        }
    }

    void PlayOne(int what) {
        PlayerRoom& rooms = hub->Room();
        switch (what) {
            case 0:  // a room won for the first time: its completion and its coins
                RoomWinRecorder::Record(rooms.TotalCompletedRoom() + 1, 0, false, 20, 20);
                break;
            case 1: {  // energy bought with gems
                SaveScope one;
                if (hub->SubtractListResources(QLXItemList{QLXItem(ItemType::Gem, "2", kEnergyPriceGems)}, 0, "Shop"))
                    hub->AddListResources(QLXItemList{QLXItem(ItemType::Energy, "3", kEnergyPerPurchase)}, "Shop");
                break;
            }
            case 2: {  // a won room's reward multiplied with vouchers, as the result popup's press does
                for (int id = 1; id <= rooms.TotalCompletedRoom(); ++id) {
                    if (!rooms.IsNeverGetCompletedBonus(id)) continue;
                    SaveScope one;
                    if (!hub->Properties().SubtractVoucher(kMultiplierVouchers, "TripleReward")) break;
                    hub->AddAResource(QLXItem(ItemType::Coin, "1", kMultiplierCoins), "CompleteRoom");
                    rooms.UpdateCompletedBonus(id);
                    break;
                }
                break;
            }
            case 3:  // a pack bought in the store
                Pay("order-" + std::to_string(hub->IAP().DataPurchase()->History.size() + 1));
                break;
            case 4: {  // a challenge gift claimed, as the reward popup's press records it with its items
                SaveScope one;
                if (hub->AddListResources(QLXItemList{QLXItem(ItemType::Coin, "1", kGiftCoins)}, "Challenge"))
                    hub->Challenge().SaveMilestoneReceive(1);
                break;
            }
            case 5: {  // vouchers drawn as the voucher tab's presses draw them, each granted at the draw
                PlayerProperty& p = hub->Properties();
                if (p.IsFreeVoucherAvailable()) {
                    SaveScope one;
                    if (VoucherGachaSystem::Grant(VoucherGachaSystem::RewardOf(VoucherGachaSystem::DrawOne()).value_or(0),
                                                  ResourceSource::FreeVoucherGacha))
                        p.UseFreeVoucherDraw();
                }
                int vouchers = 0;
                for (const VoucherGachaSystem::VoucherRate tier : VoucherGachaSystem::DrawTen())
                    vouchers += VoucherGachaSystem::RewardOf(tier).value_or(0);
                VoucherGachaSystem::Grant(vouchers, ResourceSource::AdsVoucherGacha);
                break;
            }
            default: {  // ten gacha cards for tickets, granted at the draw
                static const std::vector<ConfigDecoGachaRecord> cards = {
                    {1000001, "", "2", 1, 1}, {1000002, "", "2", 1, 2}, {1000003, "", "2", 1, 3}};
                const GachaSystem::Cards one{&cards[0]}, two{&cards[1]}, three{&cards[2]};
                GachaSystem::DrawTen("2", one, two, three, 0.7f, 0.25f, 0.05f, true, kTenDrawTickets);
                break;
            }
        }
    }

    void Pay(const std::string& order) {
        VEYPayParams params;
        params.productId = "pack.hints";
        params.orderId = order;
        const host::Task<> handled = hub->IAP().OnVeySDKIAPCompleted(params);
        for (int i = 0; i < 500 && !handled.IsCompleted(); ++i) Settle();
    }
    void Flush() { store().WaitUntilIdle(); }

    // The parent: what the next start finds, record by record, through the store's own recovery.
    template <class Model>
    static std::optional<Model> Read(host::RecordFolder& folder, std::string_view key, Faults& faults) {
        const host::DurableFile::Loaded loaded = folder.Load(std::string(key));
        if (loaded.status == host::DurableFile::Loaded::Status::Missing) return Model{};
        if (!loaded.document) {
            ++faults.torn;
            return std::nullopt;
        }
        Model model;
        try {
            from_json(*loaded.document, model);
        } catch (const std::exception&) {
            ++faults.torn;
            return std::nullopt;
        }
        return model;
    }

    Faults Check(const std::filesystem::path& dir, const Baseline& base) {
        Faults faults;
        host::ScopedLogCapture quiet;
        host::PosixFileSystem fs;
        host::RecordFolder folder(fs, dir);
        folder.RemoveTemporaryFiles();
        folder.RecoverBatch();
        const auto properties = Read<PropertiesModel>(folder, SaveIdentifier::Properties, faults);
        const auto energy = Read<EnergyModel>(folder, SaveIdentifier::Energy, faults);
        const auto rooms = Read<RoomModel>(folder, SaveIdentifier::Room, faults);
        const auto ledger = Read<IAPModel>(folder, SaveIdentifier::IAP, faults);
        const auto inventory = Read<InventoryModel>(folder, SaveIdentifier::Inventory, faults);
        const auto challenge = Read<RoomChallengeModel>(folder, SaveIdentifier::RoomChallenge, faults);
        for (const std::string& line : quiet->Texts(host::LogType::Error))
            if (line.find("Damaged") != std::string::npos) ++faults.torn;
        if (!properties || !energy || !rooms || !ledger || !inventory || !challenge) return faults;

        const auto tally = [&](const char* name, long long had, long long expected) {
            if (had < expected) ++faults.lost;
            if (had > expected) ++faults.doubled;
            if (had != expected)
                faults.what += std::string(name) + " " + std::to_string(had) + " for " + std::to_string(expected) + "; ";
        };
        long long completed = 0, multiplied = 0;
        for (const auto& [id, room] : rooms->AllRoomDatas) {
            completed += room.CompletedCount > 0 ? 1 : 0;
            multiplied += room.IsGetBonusCompleted ? 1 : 0;
        }
        const auto gifts = static_cast<long long>(challenge->ListIndexRoomReceived.size());
        tally("coins", properties->Coin,
              base.coin + kRoomCoins * completed + kMultiplierCoins * multiplied + kGiftCoins * gifts);
        // Every voucher drawn is counted as earned in the same save.
        const long long drawn = properties->VoucherEarned - base.voucherEarned;
        tally("vouchers spent", base.voucher + drawn - properties->Voucher, kMultiplierVouchers * multiplied);
        const long long spent = base.gem - properties->Gem;
        // A record never brought up to date (its last time 0) is a new one: the next start gives it full energy.
        const long long stored = energy->LastTime == 0 ? kFullEnergy : energy->Energy;
        tally("energy bought", stored - base.energy, spent / kEnergyPriceGems * kEnergyPerPurchase);
        if (spent % kEnergyPriceGems != 0) {
            ++faults.lost;
            faults.what += "gems spent " + std::to_string(spent) + "; ";
        }
        long long granted = 0, pending = 0;
        for (const IAPModel::IAPHistory& entry : ledger->History) (entry.Success ? granted : pending) += 1;
        tally("hints", properties->HintPoint, base.hint + kHintsPerPack * granted);
        if (pending > 1) {  // the next start grants the one a kill interrupted
            ++faults.lost;
            faults.what += std::to_string(pending) + " orders pending; ";
        }
        long long cards = 0;
        for (const auto& [id, held] : inventory->AllItems) cards += held;
        tally("gacha cards", cards, (base.ticket - properties->Ticket) / kTenDrawTickets * GachaSystem::kTenDraw);
        const auto count = ledger->AllPurchases.find("pack.hints");
        tally("orders counted", count == ledger->AllPurchases.end() ? 0 : count->second, static_cast<long long>(ledger->History.size()));
        return faults;
    }
};

// Reads the child's ready line, waiting at most timeoutMs.
std::optional<std::string> ReadLine(int fd, int timeoutMs) {
    std::string line;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (line.empty() || line.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
        char c = 0;
        if (read(fd, &c, 1) != 1) return std::nullopt;
        line += c;
    }
    return line;
}

int ThreadCount() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}

TEST_F(PlayerDataKillTest, AKillAtAnyMomentLosesNothingPaysNothingTwiceAndTearsNothing) {
    // A forked child keeps only the thread that forks: nothing may run beside it, the store's included.
    ASSERT_EQ(ThreadCount(), 1);
    const std::filesystem::path dir = SaveFolder();
    std::mt19937 random(52);
    std::uniform_int_distribution<int> afterMs(0, 40);
    Baseline base;
    Faults total;
    for (int round = 0; round < kKills; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            PlayUntilKilled(pipeFds[1], round == 0);
        }
        close(pipeFds[1]);
        const std::optional<std::string> ready = ReadLine(pipeFds[0], 60000);
        if (ready) std::this_thread::sleep_for(std::chrono::milliseconds(afterMs(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(pipeFds[0]);
        ASSERT_TRUE(ready) << "the child did not start, round " << round << ", status " << status;
        if (round == 0) {
            ASSERT_EQ(std::sscanf(ready->c_str(), "%lld %lld %lld %lld %lld %lld %lld", &base.coin, &base.gem,
                                  &base.voucher, &base.energy, &base.hint, &base.ticket, &base.voucherEarned),
                      7);
        }
        const Faults faults = Check(dir, base);
        total.lost += faults.lost;
        total.doubled += faults.doubled;
        total.torn += faults.torn;
        if (faults.lost || faults.doubled || faults.torn) ADD_FAILURE() << "after kill " << round << ": " << faults.what;
    }
    EXPECT_EQ(total.lost, 0);
    EXPECT_EQ(total.doubled, 0);
    EXPECT_EQ(total.torn, 0);
}

}  // namespace
}  // namespace velmo
