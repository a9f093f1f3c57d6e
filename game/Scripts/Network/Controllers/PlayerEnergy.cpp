/*
 * Keeps the energy count and pays out its regeneration from one record with two clocks: the hub's
 * tick, and the gap between now and the stored last time. Loading settles that gap before the part
 * joins the tick, and each tick below the cap settles it again before counting a second.
 * Regenerated units go through AddEnergy like other grants, so the save, the change event and the
 * analytics report happen in one place.
 */
#include "game/Scripts/Network/Controllers/PlayerEnergy.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Analytics/ResourceSource.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Models/SaveIdentifier.h"
#include "game/Scripts/Utils/QLXMathUtil.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/Debug.h"
#include "ui-framework/Utils/DateUtils.h"

namespace velmo {

namespace {

const std::string kKey(SaveIdentifier::Energy);
constexpr const char* kCurrencyName = "Energy";

std::int64_t Now() { return tarn::utils::DateUtils::UtcSecondNow(); }

const std::string& AutoRegen() {
    static const std::string name = QLXUtil::EnumName(ResourceSource::AutoRegen);
    return name;
}

}  // namespace

host::Task<> PlayerEnergy::Init() {
    co_await Load();
    JoinTick();
}

host::Task<std::optional<EnergyModel>> PlayerEnergy::Load() {
    std::optional<EnergyModel> loaded = co_await LoadRecord<EnergyModel>(kKey);
    model_ = std::move(loaded);
    BringCountdownUpToDate();
    co_return model_;
}

host::Task<bool> PlayerEnergy::Reload(bool deleteLocal) {
    co_return co_await ReloadRecord(model_, kKey, deleteLocal, [this](std::string) { return Load(); });
}

host::Task<> PlayerEnergy::Save() {
    if (!model_) {
        RefuseChange("Save");
        co_return;
    }
    model_->SaveLocal();
}

void PlayerEnergy::BringCountdownUpToDate() {
    // A last time of 0 is a record never brought up to date: a new one.
    if (model_ && model_->LastTime == 0)
        InitDefaultData();
    else
        UpdateMissingTime();
}

void PlayerEnergy::JoinTick() {
    // Only the hub that holds this part drives it, and only once.
    if (ticking_ || !PlayerDatabase::IsInstanceValid()) return;
    PlayerDatabase* hub = PlayerDatabase::Instance();
    if (&hub->Energy() != this) return;
    hub->ActionUpdateSecondTimer.Subscribe([this] { UpdateSecondTimer(); });
    ticking_ = true;
}

int PlayerEnergy::Energy() const { return model_ ? model_->Energy : 0; }
bool PlayerEnergy::IsFullEnergy() const { return Energy() >= CappingEnergy; }

int PlayerEnergy::GetFullRemainEnergy() const {
    // In 64 bits: a damaged save may hold any count.
    return static_cast<int>(std::max<std::int64_t>(std::int64_t{CappingEnergy} - Energy(), INT_MIN));
}

std::int64_t PlayerEnergy::EnergyPacingCountDown() const { return model_ ? model_->PacingCountDown : 0; }
bool PlayerEnergy::IsEnoughEnergy(int amount) const { return amount <= 0 || Energy() >= amount; }

float PlayerEnergy::GetHowMuchTimeToFullEnergy() const {
    if (IsFullEnergy()) return 0;
    return static_cast<float>(Pacing()) * static_cast<float>(std::int64_t{CappingEnergy} - Energy());
}

bool PlayerEnergy::AddEnergy(int value, const std::string& source, bool) {
    if (value <= 0) return false;
    if (!model_) return RefuseChange("AddEnergy");
    const int old = model_->Energy;
    const auto sum = QLXMathUtil::CheckedAdd(old, value);
    if (!sum) {
        host::Debug::LogError("Energy: AddEnergy of " + std::to_string(value) + " refused: " + std::to_string(old) +
                              " would pass the largest count");
        return false;
    }
    model_->Energy = *sum;
    model_->SaveLocal();
    // The old and new counts are held in locals, so the event and the report describe this change
    // even if a subscriber changes the energy again.
    EventChangeEnergy(old, *sum);
    QLX::AnalyticsManager::LogEarnCurrency(kCurrencyName, value, source);
    return true;
}

bool PlayerEnergy::SubtractEnergy(int value, const std::string& sink, bool) {
    if (value <= 0) return false;
    if (!model_) return RefuseChange("SubtractEnergy");
    const int old = model_->Energy;
    if (value > old) return false;
    model_->Energy = old - value;
    model_->SaveLocal();
    EventChangeEnergy(old, old - value);
    QLX::AnalyticsManager::LogSpendCurrency(kCurrencyName, value, sink);
    return true;
}

// Needs a record, which the caller has checked. Nothing is saved here: the new record waits in
// memory for the next save.
void PlayerEnergy::InitDefaultData() {
    model_->Energy = CappingEnergy;
    model_->LastTime = Now();
    model_->PacingCountDown = Pacing();
}

std::int64_t PlayerEnergy::Pacing() const {
    // A period of 0 or less can only come from a damaged save, and would divide by zero.
    if (!model_ || model_->EnergyPacing <= 0) return EnergyModel{}.EnergyPacing;
    return model_->EnergyPacing;
}

bool PlayerEnergy::UpdateMissingTime() {
    if (!model_) return false;
    const std::int64_t now = Now();
    const std::int64_t gap = QLXMathUtil::SaturatingSub(now, model_->LastTime);
    // A gap of up to a second is an ordinary tick, and a negative one means the clock went back.
    // Either way the last time moves to now, and nothing is paid for the gap.
    if (gap <= 1) {
        model_->LastTime = now;
        return false;
    }
    const std::int64_t pacing = Pacing();
    // With a period of 180, a gap of 400 pays 2 units and drops the other 40 seconds. A gap of 100
    // comes off the countdown instead: with 60 left that gives -40 and pays 1 unit, with 150 left
    // it leaves 50 and pays none.
    const std::int64_t periods = gap / pacing;
    std::int64_t units = 0;
    if (periods >= 1) {
        // Whole periods only: the rest of the gap is dropped and a full period starts now.
        units = periods;
        model_->PacingCountDown = pacing;
    } else {
        model_->PacingCountDown = QLXMathUtil::SaturatingSub(model_->PacingCountDown, gap);
        if (model_->PacingCountDown <= 0) {
            // The unit fell due inside the gap, as the tick would have paid it.
            units = 1;
            model_->PacingCountDown = pacing;
        }
    }
    // At 49 of 50, two units due shrink to 1; above the cap the result is negative and no grant is
    // made. The INT_MAX bound keeps the cast below in range when a damaged save holds a hugely
    // negative count.
    units = std::min({units, std::int64_t{CappingEnergy} - model_->Energy, std::int64_t{INT_MAX}});
    // The last time goes with the countdown into the save.
    model_->LastTime = now;
    // AddEnergy saves the record itself, so the direct save is for a gap that ends without a
    // grant.
    if (units <= 0 || !AddEnergy(static_cast<int>(units), AutoRegen())) model_->SaveLocal();
    return true;
}

void PlayerEnergy::UpdateSecondTimer() {
    if (!model_) return;
    // Moving the last time along while full keeps that time from being paid as missing periods
    // once energy is spent; regeneration then starts with a whole period.
    if (model_->Energy >= CappingEnergy) {
        model_->PacingCountDown = Pacing();
        model_->LastTime = Now();
        return;
    }
    // True means the gap has already come off the countdown, so taking off another second would
    // count it twice.
    if (!UpdateMissingTime() && model_) {
        model_->PacingCountDown = QLXMathUtil::SaturatingSub(model_->PacingCountDown, 1);
        if (model_->PacingCountDown <= 0) {
            // The full period first, so the grant's save holds the restarted countdown.
            model_->PacingCountDown = Pacing();
            AddEnergy(1, AutoRegen());
        }
    }
    // Raised after any payout, so listeners get the restarted period on that tick, not 0.
    if (model_) EventChangeEnergyPacingCountdown(model_->PacingCountDown);
}

}  // namespace velmo
