#pragma once
// PlayerProperty: the player data hub's part for the currencies, gacha pity, free draw and free voucher roll
// (PlayerDatabase::Properties). The hub loads it with the other parts and reaches it only through the
// operations below.

#include <optional>
#include <string>

#include "game/Scripts/Network/Controllers/PlayerPart.h"
#include "host/core/Task.h"

namespace velmo {

class PlayerProperty : public PlayerPart {
public:
    PlayerProperty() : PlayerPart("Properties") {}

    host::Task<> Init() override;
    // Loads again, first deleting the entries when deleteLocal; true when anything changed.
    virtual host::Task<bool> Reload(bool deleteLocal);
    // Hands the record to the save store; callers never wait.
    virtual host::Task<> Save();
    // Held counts.
    virtual int Coin() const;
    virtual int Gem() const;
    virtual int Ticket() const;
    virtual int Voucher() const;
    // The install campaign source, none when it is empty.
    virtual std::optional<std::string> GetUtmSource() const;
    // Whether at least amount is held.
    virtual bool IsEnoughCoin(int amount) const;
    virtual bool IsEnoughGem(int amount) const;
    virtual bool IsEnoughHintPoint(int amount) const;
    virtual bool IsEnoughWood(int amount) const;
    virtual bool IsEnoughTicket(int amount) const;
    virtual bool IsEnoughHelp(int amount) const;
    virtual bool IsEnoughVoucher(int amount) const;
    // Grants and takes: false for a value of 0 or less and for a take above what is held, changing nothing.
    virtual bool AddCoin(int value, const std::string& source, bool instantSave = true);
    virtual bool AddGem(int value, const std::string& source, bool instantSave = true);
    virtual bool AddHintPoint(int value, bool instantSave = true);
    virtual bool AddWood(int value, const std::string& source, bool instantSave = true);
    virtual bool AddTicket(int value, const std::string& source, bool instantSave = true);
    virtual bool AddHelp(int value, bool instantSave = true);
    virtual bool AddVoucher(int value, const std::string& source, bool instantSave = true);
    virtual bool AddVoucherEarned(int value, const std::string& source, bool instantSave = true);
    virtual bool SubtractCoin(int value, const std::string& sink, bool instantSave = true);
    virtual bool SubtractGem(int value, const std::string& sink, bool instantSave = true);
    virtual bool SubtractHintPoint(int value, bool instantSave = true);
    virtual bool SubtractWood(int value, bool instantSave = true);
    virtual bool SubtractTicket(int value, const std::string& sink, bool instantSave = true);
    virtual bool SubtractHelp(int value, bool instantSave = true);
    virtual bool SubtractVoucher(int value, const std::string& sink, bool instantSave = true);
};

}  // namespace velmo
