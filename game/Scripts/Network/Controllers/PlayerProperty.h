#pragma once
// PlayerProperty: the player's currencies (coins, gems, hint points, wood, tickets, helps, vouchers and the
// running total of vouchers earned) and the gacha state: a pity counter per box, the first three-star
// card, the free draw that comes back every 8 hours with its one ad-paid draw, and the free voucher roll
// that comes back every 300 seconds. Both countdowns run on the hub's one-second tick and catch up, from
// their stored last time, on time the game was closed.
//
//   if (properties.IsEnoughGem(price)) properties.SubtractGem(price, "Shop", true);
//   properties.EventChangeCoin.Subscribe(this, [this](int, int now) { ShowCoins(now); });
//
// Grants and takes answer false and change nothing for an amount of 0 or less, a take above the count and
// a grant past the largest count. Every change saves at once and then raises its event; the countdowns go
// with the next save. Before the load, and when the entry could not be read, the counts read 0, the flags
// true, and every change is refused.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/Scripts/Network/Controllers/PlayerPart.h"
#include "game/Scripts/Network/Models/PropertiesModel.h"
#include "host/core/Event.h"
#include "host/core/Task.h"

namespace velmo {

class PlayerProperty : public PlayerPart {
public:
    PlayerProperty() : PlayerPart("Properties") {}

    // (old, new) after every change of the count.
    host::Event<int, int> EventChangeCoin;
    host::Event<int, int> EventChangeGem;
    host::Event<int, int> EventChangeHintPoint;
    host::Event<int, int> EventChangeWood;
    host::Event<int, int> EventChangeTicket;
    host::Event<int, int> EventChangeHelp;
    host::Event<int, int> EventChangeVoucher;
    host::Event<int, int> EventChangeVoucherEarned;
    // (gacha id, new counter).
    host::Event<const std::string&, int> EventChangeGuaranteed;
    host::Event<std::int64_t> EventChangeFreePacingCountdown;
    host::Event<bool> EventChangeFreeAvailable;
    host::Event<std::int64_t> EventChangeFreeVoucherRollPacingCountdown;
    host::Event<bool> EventChangeFreeVoucherAvailable;

    // Loads the record, brings both countdowns up to date, stamps the start-up and joins the tick of the
    // hub that holds it.
    host::Task<> Init() override;
    // The stored record, a new one when there is none, none when the entry cannot be read.
    host::Task<std::optional<PropertiesModel>> Load();
    // Loads again, first deleting the entry when deleteLocal; true when anything changed.
    virtual host::Task<bool> Reload(bool deleteLocal);
    // Hands the record to the save store; callers never wait.
    virtual host::Task<> Save();

    virtual int Coin() const;
    virtual int Gem() const;
    int HintPoint() const;
    int Wood() const;
    virtual int Ticket() const;
    int Help() const;
    virtual int Voucher() const;
    int VoucherEarned() const;

    // An amount of 0 or less is always enough.
    virtual bool IsEnoughCoin(int amount) const;
    virtual bool IsEnoughGem(int amount) const;
    virtual bool IsEnoughHintPoint(int amount) const;
    virtual bool IsEnoughWood(int amount) const;
    virtual bool IsEnoughTicket(int amount) const;
    virtual bool IsEnoughHelp(int amount) const;
    virtual bool IsEnoughVoucher(int amount) const;

    // Coins, gems, tickets and vouchers report the gain or spend to analytics with the source or sink.
    virtual bool AddCoin(int value, const std::string& source, bool instantSave = true);
    virtual bool SubtractCoin(int value, const std::string& sink, bool instantSave = true);
    virtual bool AddGem(int value, const std::string& source, bool instantSave = true);
    virtual bool SubtractGem(int value, const std::string& sink, bool instantSave = true);
    virtual bool AddTicket(int value, const std::string& source, bool instantSave = true);
    virtual bool SubtractTicket(int value, const std::string& sink, bool instantSave = true);
    virtual bool AddVoucher(int value, const std::string& source, bool instantSave = true);
    virtual bool SubtractVoucher(int value, const std::string& sink, bool instantSave = true);
    virtual bool AddHintPoint(int value, bool instantSave = true);
    virtual bool SubtractHintPoint(int value, bool instantSave = true);
    virtual bool AddWood(int value, const std::string& source, bool instantSave = true);  // source unused
    virtual bool SubtractWood(int value, bool instantSave = true);
    virtual bool AddHelp(int value, bool instantSave = true);
    virtual bool SubtractHelp(int value, bool instantSave = true);
    // Raises only EventChangeVoucherEarned; the vouchers held do not change. source unused.
    virtual bool AddVoucherEarned(int value, const std::string& source, bool instantSave = true);

    // The pity counters by gacha id; none before a model is loaded.
    const std::map<std::string, int>* Guaranteed() const;
    // Draws left before a guaranteed three-star card; 10 for a box without a counter yet.
    int GetGachaGuaranteed(const std::string& id) const;
    // Back to 10 after a three-star card, else one less; saves.
    void ChangeGuaranteed(const std::string& id, bool threeStar);

    // A first three-star card is still due (true before a model is loaded); FirstDraw records it given.
    bool IsFirstDrawInLife() const;
    void FirstDraw();

    std::int64_t FreePacingCountDown() const;
    bool IsFreeAvailable() const;
    bool IsAdsWatched() const;
    void UseFreeDraw();
    void UseFreeAdsDraw();
    std::int64_t FreeVoucherCountDown() const;
    bool IsFreeVoucherAvailable() const;
    void UseFreeVoucherDraw();

    // The countdowns: the new-model defaults, the catch-up (true when there was a gap) and the tick.
    void InitDefaultData();
    bool UpdateMissingTime();
    void UpdateSecondTimer();
    void InitVoucherDefaultData();
    bool UpdateVoucherMissingTime();
    void UpdateSecondVoucherTimer();

    // The install campaign source of the sign-in facade; none when it is empty.
    virtual std::optional<std::string> GetUtmSource() const;

    std::string AppleUserId() const;
    // An empty text is ignored; any other is stored and saved.
    void SetAppleUserId(std::string_view id);

private:
    struct Currency;
    struct Countdown;
    static const Currency kCoin, kGem, kTicket, kVoucher, kHintPoint, kWood, kHelp, kVoucherEarned;
    static const Countdown kFreeDraw, kVoucherRoll;

    int Read(const Currency& currency) const;
    bool IsEnough(const Currency& currency, int amount) const;
    bool Grant(const Currency& currency, int value, const std::string* source);
    bool Take(const Currency& currency, int value, const std::string* sink);
    void BringCountdownsUpToDate();
    void JoinTick();

    void InitCountdown(const Countdown& countdown);
    bool CatchUp(const Countdown& countdown);
    void Tick(const Countdown& countdown);
    void ComeBack(const Countdown& countdown);
    void Use(const Countdown& countdown, std::string_view operation);

    // Optional: a new record reads the gacha table, which is not loaded when the hub is made.
    std::optional<PropertiesModel> model_;
    bool ticking_ = false;
};

}  // namespace velmo
