#include "game/Scripts/Network/Controllers/PlayerProperty.h"

namespace velmo {

host::Task<> PlayerProperty::Init() {
    co_return;
}

host::Task<bool> PlayerProperty::Reload(bool deleteLocal) {
    (void)deleteLocal;
    co_return false;
}

host::Task<> PlayerProperty::Save() {
    co_return;
}

int PlayerProperty::Coin() const {
    return 0;
}

int PlayerProperty::Gem() const {
    return 0;
}

int PlayerProperty::Ticket() const {
    return 0;
}

int PlayerProperty::Voucher() const {
    return 0;
}

std::optional<std::string> PlayerProperty::GetUtmSource() const {
    return std::nullopt;
}

bool PlayerProperty::IsEnoughCoin(int amount) const {
    (void)amount;
    return false;
}

bool PlayerProperty::IsEnoughGem(int amount) const {
    (void)amount;
    return false;
}

bool PlayerProperty::IsEnoughHintPoint(int amount) const {
    (void)amount;
    return false;
}

bool PlayerProperty::IsEnoughWood(int amount) const {
    (void)amount;
    return false;
}

bool PlayerProperty::IsEnoughTicket(int amount) const {
    (void)amount;
    return false;
}

bool PlayerProperty::IsEnoughHelp(int amount) const {
    (void)amount;
    return false;
}

bool PlayerProperty::IsEnoughVoucher(int amount) const {
    (void)amount;
    return false;
}

bool PlayerProperty::AddCoin(int value, const std::string& source, bool instantSave) {
    (void)value;
    (void)source;
    (void)instantSave;
    return false;
}

bool PlayerProperty::AddGem(int value, const std::string& source, bool instantSave) {
    (void)value;
    (void)source;
    (void)instantSave;
    return false;
}

bool PlayerProperty::AddHintPoint(int value, bool instantSave) {
    (void)value;
    (void)instantSave;
    return false;
}

bool PlayerProperty::AddWood(int value, const std::string& source, bool instantSave) {
    (void)value;
    (void)source;
    (void)instantSave;
    return false;
}

bool PlayerProperty::AddTicket(int value, const std::string& source, bool instantSave) {
    (void)value;
    (void)source;
    (void)instantSave;
    return false;
}

bool PlayerProperty::AddHelp(int value, bool instantSave) {
    (void)value;
    (void)instantSave;
    return false;
}

bool PlayerProperty::AddVoucher(int value, const std::string& source, bool instantSave) {
    (void)value;
    (void)source;
    (void)instantSave;
    return false;
}

bool PlayerProperty::AddVoucherEarned(int value, const std::string& source, bool instantSave) {
    (void)value;
    (void)source;
    (void)instantSave;
    return false;
}

bool PlayerProperty::SubtractCoin(int value, const std::string& sink, bool instantSave) {
    (void)value;
    (void)sink;
    (void)instantSave;
    return false;
}

bool PlayerProperty::SubtractGem(int value, const std::string& sink, bool instantSave) {
    (void)value;
    (void)sink;
    (void)instantSave;
    return false;
}

bool PlayerProperty::SubtractHintPoint(int value, bool instantSave) {
    (void)value;
    (void)instantSave;
    return false;
}

bool PlayerProperty::SubtractWood(int value, bool instantSave) {
    (void)value;
    (void)instantSave;
    return false;
}

bool PlayerProperty::SubtractTicket(int value, const std::string& sink, bool instantSave) {
    (void)value;
    (void)sink;
    (void)instantSave;
    return false;
}

bool PlayerProperty::SubtractHelp(int value, bool instantSave) {
    (void)value;
    (void)instantSave;
    return false;
}

bool PlayerProperty::SubtractVoucher(int value, const std::string& sink, bool instantSave) {
    (void)value;
    (void)sink;
    (void)instantSave;
    return false;
}

}  // namespace velmo
