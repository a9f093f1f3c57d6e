/*
 * Runs the player's currencies, gacha pity counts and two free countdowns on one optional record,
 * model_. Static rows of member pointers describe each currency and countdown, so one Grant, Take,
 * CatchUp or Tick serves them all. Init loads the record, settles both countdowns against the
 * clock and then joins the hub's second tick, which moves them on from there. While no record is
 * held, changes are refused and queries give fixed fallback answers. Event subscribers run in the
 * middle of some methods, which is why model_ is tested again after an event.
 */
#include "game/Scripts/Network/Controllers/PlayerProperty.h"

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Facebook/FBManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Models/SaveIdentifier.h"
#include "game/Scripts/Utils/QLXMathUtil.h"
#include "host/core/Debug.h"
#include "host/text/DateFormat.h"
#include "ui-framework/Utils/DateUtils.h"

namespace velmo {

namespace {

const std::string kKey(SaveIdentifier::Properties);
// The value a pity count returns to after a three-star card, and the answer for an id that has no
// entry.
constexpr int kPityFull = QLXDefine::DefaultGachaGuaranteed;

std::int64_t Now() { return tarn::utils::DateUtils::UtcSecondNow(); }

}  // namespace

// One currency: its count in the model, its event, and its analytics name (none: not reported).
struct PlayerProperty::Currency {
    // Pointers to members and not to values, so a row stays valid when a reload replaces the
    // model.
    int PropertiesModel::*count;
    host::Event<int, int> PlayerProperty::*event;
    const char* analyticsName;
    // Completes the operation name in log lines: "Add" and "Coin" give AddCoin.
    const char* name;
};

const PlayerProperty::Currency PlayerProperty::kCoin{&PropertiesModel::Coin, &PlayerProperty::EventChangeCoin,
                                                     "Coin", "Coin"};
const PlayerProperty::Currency PlayerProperty::kGem{&PropertiesModel::Gem, &PlayerProperty::EventChangeGem, "Gem",
                                                    "Gem"};
const PlayerProperty::Currency PlayerProperty::kTicket{&PropertiesModel::Ticket, &PlayerProperty::EventChangeTicket,
                                                       "Ticket", "Ticket"};
const PlayerProperty::Currency PlayerProperty::kVoucher{&PropertiesModel::Voucher,
                                                        &PlayerProperty::EventChangeVoucher, "Voucher", "Voucher"};
const PlayerProperty::Currency PlayerProperty::kHintPoint{&PropertiesModel::HintPoint,
                                                          &PlayerProperty::EventChangeHintPoint, nullptr, "HintPoint"};
const PlayerProperty::Currency PlayerProperty::kWood{&PropertiesModel::Wood, &PlayerProperty::EventChangeWood, nullptr,
                                                     "Wood"};
const PlayerProperty::Currency PlayerProperty::kHelp{&PropertiesModel::Help, &PlayerProperty::EventChangeHelp, nullptr,
                                                     "Help"};
const PlayerProperty::Currency PlayerProperty::kVoucherEarned{
    &PropertiesModel::VoucherEarned, &PlayerProperty::EventChangeVoucherEarned, nullptr, "VoucherEarned"};

// One free countdown: its fields in the model and its two events. The voucher roll has no ad-paid draw.
struct PlayerProperty::Countdown {
    // The second up to which countDown has been settled. The two belong together: time passed
    // since lastTime is still to be taken off countDown.
    std::int64_t PropertiesModel::*lastTime;
    std::int64_t PropertiesModel::*countDown;
    // The full length in seconds that countDown is set back to.
    std::int64_t PropertiesModel::*pacing;
    // While this is true, Tick holds countDown at its full length.
    bool PropertiesModel::*available;
    // May be null, so it has to be tested before use, as ComeBack does.
    bool PropertiesModel::*adsWatched;
    host::Event<bool> PlayerProperty::*availableEvent;
    host::Event<std::int64_t> PlayerProperty::*countdownEvent;
};

const PlayerProperty::Countdown PlayerProperty::kFreeDraw{
    &PropertiesModel::LastTime,        &PropertiesModel::PacingCountDown,
    &PropertiesModel::FreePacing,      &PropertiesModel::IsFreeAvailable,
    &PropertiesModel::IsAdsWatched,    &PlayerProperty::EventChangeFreeAvailable,
    &PlayerProperty::EventChangeFreePacingCountdown};
const PlayerProperty::Countdown PlayerProperty::kVoucherRoll{
    &PropertiesModel::VoucherLastTime,        &PropertiesModel::VoucherCountDown,
    &PropertiesModel::VoucherFreePacing,      &PropertiesModel::IsFreeVoucherAvailable,
    nullptr,                                  &PlayerProperty::EventChangeFreeVoucherAvailable,
    &PlayerProperty::EventChangeFreeVoucherRollPacingCountdown};

// --- Loading and saving ---

host::Task<> PlayerProperty::Init() {
    // Load fills model_ itself, so its returned copy is not needed here.
    co_await Load();
    if (model_) {
        // Set after Load has settled the countdowns and not saved here; the next save of the
        // record carries it.
        model_->LastLogin = Now();
        // A save never written gets the time of day it was made, e.g. "3:07:09 PM" (UTC).
        if (model_->Version <= 0)
            model_->Created = host::DateFormat::Format(tarn::utils::DateUtils::SecondToUtcDate(Now()), "T").value_or("");
    }
    // Joined even after a failed load: the tick handlers do nothing without a record and start to
    // work once a reload brings one.
    JoinTick();
}

host::Task<std::optional<PropertiesModel>> PlayerProperty::Load() {
    model_ = co_await LoadRecord<PropertiesModel>(kKey);
    // Settled as part of the load, so that Init and Reload both end with current countdowns.
    BringCountdownsUpToDate();
    co_return model_;
}

host::Task<bool> PlayerProperty::Reload(bool deleteLocal) {
    // Load ignores the key handed to it and uses kKey, the same one. It assigns model_ and returns
    // a copy, which ReloadRecord then assigns to model_ again.
    co_return co_await ReloadRecord(model_, kKey, deleteLocal, [this](std::string) { return Load(); });
}

host::Task<> PlayerProperty::Save() {
    if (!model_) {
        RefuseChange("Save");
        co_return;
    }
    model_->SaveLocal();
}

void PlayerProperty::BringCountdownsUpToDate() {
    // A last time of 0 is a record never brought up to date: a new one.
    if (model_ && model_->LastTime == 0)
        InitDefaultData();
    else
        UpdateMissingTime();
    // Tested anew, because settling the first countdown may have raised an event. Without a record
    // the else branch is taken and does nothing.
    if (model_ && model_->VoucherLastTime == 0)
        InitVoucherDefaultData();
    else
        UpdateVoucherMissingTime();
}

void PlayerProperty::JoinTick() {
    // Only the hub that holds this part drives it, and only once.
    if (ticking_ || !PlayerDatabase::IsInstanceValid()) return;
    PlayerDatabase* hub = PlayerDatabase::Instance();
    if (&hub->Properties() != this) return;
    // Both handlers capture this and are not removed here, so the part must live as long as the
    // hub raises the event.
    hub->ActionUpdateSecondTimer.Subscribe([this] { UpdateSecondTimer(); });
    hub->ActionUpdateSecondTimer.Subscribe([this] { UpdateSecondVoucherTimer(); });
    // Still false after the early returns, so a later Init can join. Joining twice would take two
    // seconds off a countdown per tick.
    ticking_ = true;
}

// --- Currencies ---

int PlayerProperty::Read(const Currency& currency) const { return model_ ? (*model_).*currency.count : 0; }

// Without a record these read 0, so a check for any price above 0 fails as well.
int PlayerProperty::Coin() const { return Read(kCoin); }
int PlayerProperty::Gem() const { return Read(kGem); }
int PlayerProperty::HintPoint() const { return Read(kHintPoint); }
int PlayerProperty::Wood() const { return Read(kWood); }
int PlayerProperty::Ticket() const { return Read(kTicket); }
int PlayerProperty::Help() const { return Read(kHelp); }
int PlayerProperty::Voucher() const { return Read(kVoucher); }
int PlayerProperty::VoucherEarned() const { return Read(kVoucherEarned); }

bool PlayerProperty::IsEnough(const Currency& currency, int amount) const {
    // Nothing asked is always enough, even of a count a damaged save holds below zero.
    return amount <= 0 || Read(currency) >= amount;
}

bool PlayerProperty::IsEnoughCoin(int amount) const { return IsEnough(kCoin, amount); }
bool PlayerProperty::IsEnoughGem(int amount) const { return IsEnough(kGem, amount); }
bool PlayerProperty::IsEnoughHintPoint(int amount) const { return IsEnough(kHintPoint, amount); }
bool PlayerProperty::IsEnoughWood(int amount) const { return IsEnough(kWood, amount); }
bool PlayerProperty::IsEnoughTicket(int amount) const { return IsEnough(kTicket, amount); }
bool PlayerProperty::IsEnoughHelp(int amount) const { return IsEnough(kHelp, amount); }
bool PlayerProperty::IsEnoughVoucher(int amount) const { return IsEnough(kVoucher, amount); }

// Stores and saves the new count before it reports to analytics and raises the event, so a
// subscriber that reads or spends the currency at once works on the new count.
bool PlayerProperty::Grant(const Currency& currency, int value, const std::string* source) {
    if (value <= 0) return false;
    if (!model_) return RefuseChange(std::string("Add") + currency.name);
    int& count = (*model_).*currency.count;
    const int old = count;
    // A sum that does not fit refuses the whole grant and is not cut down to the limit: with
    // 2147483600 held, adding 100 returns false and leaves the count alone.
    const auto sum = QLXMathUtil::CheckedAdd(old, value);
    if (!sum) {
        host::Debug::LogError(Name() + ": Add" + currency.name + " of " + std::to_string(value) + " refused: " +
                              std::to_string(old) + " would pass the largest count");
        return false;
    }
    count = *sum;
    model_->SaveLocal();
    // source is dereferenced only for a currency with an analytics name; the others may pass null.
    if (currency.analyticsName) QLX::AnalyticsManager::LogEarnCurrency(currency.analyticsName, value, *source);
    (this->*currency.event)(old, *sum);
    return true;
}

// The mirror of Grant, with the same order of save, analytics and event, and the same rule for a
// null sink.
bool PlayerProperty::Take(const Currency& currency, int value, const std::string* sink) {
    if (value <= 0) return false;
    if (!model_) return RefuseChange(std::string("Subtract") + currency.name);
    int& count = (*model_).*currency.count;
    const int old = count;
    // Keeps a take from going below 0: from 50, taking 50 leaves 0 and taking 80 changes nothing.
    if (value > old) return false;
    count = old - value;
    model_->SaveLocal();
    if (currency.analyticsName) QLX::AnalyticsManager::LogSpendCurrency(currency.analyticsName, value, *sink);
    (this->*currency.event)(old, old - value);
    return true;
}

// The unnamed bool of these methods is ignored, since Grant and Take save each change themselves.
bool PlayerProperty::AddCoin(int value, const std::string& source, bool) { return Grant(kCoin, value, &source); }
bool PlayerProperty::SubtractCoin(int value, const std::string& sink, bool) { return Take(kCoin, value, &sink); }
bool PlayerProperty::AddGem(int value, const std::string& source, bool) { return Grant(kGem, value, &source); }
bool PlayerProperty::SubtractGem(int value, const std::string& sink, bool) { return Take(kGem, value, &sink); }
bool PlayerProperty::AddTicket(int value, const std::string& source, bool) { return Grant(kTicket, value, &source); }
bool PlayerProperty::SubtractTicket(int value, const std::string& sink, bool) { return Take(kTicket, value, &sink); }
bool PlayerProperty::AddVoucher(int value, const std::string& source, bool) { return Grant(kVoucher, value, &source); }
bool PlayerProperty::SubtractVoucher(int value, const std::string& sink, bool) { return Take(kVoucher, value, &sink); }
bool PlayerProperty::AddHintPoint(int value, bool) { return Grant(kHintPoint, value, nullptr); }
bool PlayerProperty::SubtractHintPoint(int value, bool) { return Take(kHintPoint, value, nullptr); }
// The source text is accepted but dropped, because wood has no analytics name; AddVoucherEarned
// does the same.
bool PlayerProperty::AddWood(int value, const std::string&, bool) { return Grant(kWood, value, nullptr); }
bool PlayerProperty::SubtractWood(int value, bool) { return Take(kWood, value, nullptr); }
bool PlayerProperty::AddHelp(int value, bool) { return Grant(kHelp, value, nullptr); }
bool PlayerProperty::SubtractHelp(int value, bool) { return Take(kHelp, value, nullptr); }
bool PlayerProperty::AddVoucherEarned(int value, const std::string&, bool) {
    return Grant(kVoucherEarned, value, nullptr);
}

// --- Gacha ---

const std::map<std::string, int>* PlayerProperty::Guaranteed() const {
    // The pointer leads into model_, so it must not be kept across a reload.
    return model_ ? &model_->Guaranteed : nullptr;
}

int PlayerProperty::GetGachaGuaranteed(const std::string& id) const {
    if (!model_) return kPityFull;
    const auto found = model_->Guaranteed.find(id);
    // An unknown id reads as full without getting an entry; ChangeGuaranteed makes the entry.
    return found == model_->Guaranteed.end() ? kPityFull : found->second;
}

void PlayerProperty::ChangeGuaranteed(const std::string& id, bool threeStar) {
    if (!model_) {
        RefuseChange("ChangeGuaranteed");
        return;
    }
    // A draw without a three-star card lowers the count by 1, so the first such draw of an id
    // stores kPityFull - 1 and the second kPityFull - 2.
    const int value = threeStar ? kPityFull : GetGachaGuaranteed(id) - 1;
    model_->Guaranteed[id] = value;
    EventChangeGuaranteed(id, value);
    model_->SaveLocal();
}

// Also true while no record is held, although FirstDraw is then refused.
bool PlayerProperty::IsFirstDrawInLife() const { return !model_ || model_->IsFirstDrawInLife; }

void PlayerProperty::FirstDraw() {
    if (!model_) {
        RefuseChange("FirstDraw");
        return;
    }
    // The flag means the first three-star card is still due: it is given now.
    model_->IsFirstDrawInLife = false;
    model_->SaveLocal();
}

std::int64_t PlayerProperty::FreePacingCountDown() const { return model_ ? model_->PacingCountDown : 0; }
// Without a record the draw reads as available with 0 seconds left, and the ad-paid one as used,
// but using either is refused.
bool PlayerProperty::IsFreeAvailable() const { return !model_ || model_->IsFreeAvailable; }
bool PlayerProperty::IsAdsWatched() const { return !model_ || model_->IsAdsWatched; }

void PlayerProperty::UseFreeDraw() { Use(kFreeDraw, "UseFreeDraw"); }

void PlayerProperty::UseFreeAdsDraw() {
    if (!model_) {
        RefuseChange("UseFreeAdsDraw");
        return;
    }
    // Stays set until the free countdown runs out, when ComeBack clears it.
    model_->IsAdsWatched = true;
    model_->SaveLocal();
}

std::int64_t PlayerProperty::FreeVoucherCountDown() const { return model_ ? model_->VoucherCountDown : 0; }
bool PlayerProperty::IsFreeVoucherAvailable() const { return !model_ || model_->IsFreeVoucherAvailable; }

void PlayerProperty::UseFreeVoucherDraw() { Use(kVoucherRoll, "UseFreeVoucherDraw"); }

// --- Countdowns ---

void PlayerProperty::InitDefaultData() { InitCountdown(kFreeDraw); }
bool PlayerProperty::UpdateMissingTime() { return CatchUp(kFreeDraw); }
void PlayerProperty::UpdateSecondTimer() { Tick(kFreeDraw); }
void PlayerProperty::InitVoucherDefaultData() { InitCountdown(kVoucherRoll); }
bool PlayerProperty::UpdateVoucherMissingTime() { return CatchUp(kVoucherRoll); }
void PlayerProperty::UpdateSecondVoucherTimer() { Tick(kVoucherRoll); }

// Starts a full countdown from now. The available flag keeps its value and nothing is saved here;
// the last time is no longer 0, so the next load catches up instead of starting over.
void PlayerProperty::InitCountdown(const Countdown& countdown) {
    if (!model_) return;
    PropertiesModel& model = *model_;
    model.*countdown.lastTime = Now();
    model.*countdown.countDown = model.*countdown.pacing;
}

// Only the flag needs changing: while it was set, Tick kept the countdown full and the last time
// current, so counting starts from the whole pacing.
void PlayerProperty::Use(const Countdown& countdown, std::string_view operation) {
    if (!model_) {
        RefuseChange(operation);
        return;
    }
    (*model_).*countdown.available = false;
    (this->*countdown.availableEvent)(false);
    // Saved after the event, with a new test of model_ because subscribers ran in between.
    if (model_) model_->SaveLocal();
}

// Ends a countdown and refills it for the next round. It does not save: CatchUp does so
// afterwards, while on a plain tick the change waits for the next save.
void PlayerProperty::ComeBack(const Countdown& countdown) {
    // Subscribers hear of it while the flag still reads false.
    (this->*countdown.availableEvent)(true);
    if (!model_) return;
    PropertiesModel& model = *model_;
    model.*countdown.available = true;
    if (countdown.adsWatched) model.*countdown.adsWatched = false;
    model.*countdown.countDown = model.*countdown.pacing;
}

// Takes the time since lastTime off the countdown in one step, which covers the time the game was
// closed or paused. With 100 seconds left at second 1000, a call at 1040 leaves 60. Ticks
// therefore need no save each second: the stored pair is enough to work out the rest.
bool PlayerProperty::CatchUp(const Countdown& countdown) {
    if (!model_) return false;
    const std::int64_t now = Now();
    const std::int64_t gap = QLXMathUtil::SaturatingSub(now, (*model_).*countdown.lastTime);
    // A gap of 0 or 1 is left to Tick's own one-second step. A negative gap, from a clock set
    // back, takes nothing off here and only moves the last time.
    if (gap > 1) {
        std::int64_t& left = (*model_).*countdown.countDown;
        left = QLXMathUtil::SaturatingSub(left, gap);
        // Time beyond the end is dropped: 30 left and a gap of 50 give -20, which makes one free
        // draw available and sets the full pacing, not 20 less.
        if (left <= 0) ComeBack(countdown);
        // The last time goes with the countdown into the save.
        if (model_) (*model_).*countdown.lastTime = now;
        if (model_) model_->SaveLocal();
    }
    // Also reached for a small gap, so that the next call measures from this moment.
    if (model_) (*model_).*countdown.lastTime = now;
    // True tells Tick that the passed seconds are already taken off.
    return gap > 1;
}

void PlayerProperty::Tick(const Countdown& countdown) {
    if (!model_) return;
    // While the free draw waits unused, the countdown is held full and the last time moves along,
    // so waiting time is not charged later. No countdown event is raised.
    if ((*model_).*countdown.available) {
        (*model_).*countdown.countDown = (*model_).*countdown.pacing;
        (*model_).*countdown.lastTime = Now();
        return;
    }
    // Takes one second only when CatchUp took nothing: after a pause of 40 seconds the countdown
    // drops by 40, not 41.
    if (!CatchUp(countdown) && model_) {
        std::int64_t& left = (*model_).*countdown.countDown;
        left = QLXMathUtil::SaturatingSub(left, 1);
        if (left <= 0) ComeBack(countdown);
    }
    // When the countdown has just ended, ComeBack has refilled it, so subscribers get the full
    // pacing here and not 0.
    if (model_) (this->*countdown.countdownEvent)((*model_).*countdown.countDown);
}

// --- Other ---

std::optional<std::string> PlayerProperty::GetUtmSource() const {
    if (!FBManager::IsInstanceValid()) return std::nullopt;
    const std::string& source = FBManager::Instance()->UtmSource();
    // An empty source becomes none, the same answer as without the manager, so callers have one
    // case to handle.
    if (source.empty()) return std::nullopt;
    return source;
}

std::string PlayerProperty::AppleUserId() const { return model_ ? model_->AppleUserId : std::string(); }

void PlayerProperty::SetAppleUserId(std::string_view id) {
    // An empty id is ignored, so a stored id cannot be cleared through this method.
    if (id.empty()) return;
    if (!model_) {
        RefuseChange("AppleUserId");
        return;
    }
    model_->AppleUserId = std::string(id);
    model_->SaveLocal();
}

}  // namespace velmo
