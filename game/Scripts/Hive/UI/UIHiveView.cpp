/*
 * Runs the home's screen: it makes the home world visible, keeps the wood counter in step with the
 * player's wood and manages four timed offer shortcuts. The shortcuts all go through ShowWindow,
 * which works out the window's end from a start time in PlayerPrefs, shows or hides the object and
 * starts a CountDown routine that hides it at the end. OnShowing sets this up and subscribes to
 * PlayerDatabase events; OnHiding unsubscribes and stops the countdowns. The entries of shortcuts_
 * are indexed by Shortcut and hold one countdown handle each, so an old countdown is stopped
 * before a new one starts.
 */
#include "game/Scripts/Hive/UI/UIHiveView.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Hive/HiveManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Notice/NoticeManager.h"
#include "game/Scripts/UI/PackageInShop/UISpecialHivePackPopup.h"
#include "game/Scripts/UI/Room/UITooltipManager.h"
#include "game/Scripts/Utils/NativeShareManager.h"
#include "game/Scripts/Utils/QLXMathUtil.h"
#include "game/Scripts/Utils/QLXTimeUtil.h"
#include "host/core/Debug.h"
#include "host/storage/PlayerPrefs.h"
#include "host/text/NumberFormat.h"
#include "host/text/NumberParse.h"
#include "host/tween/Tweens.h"
#include "kit/Fingers/FingerEventRaycaster2D.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace velmo {

namespace {

constexpr float kWoodCountSeconds = 1.0f;

std::string Money(double value) {
    // Should the format yield nothing, the value is rounded to a whole number instead: 1234.6
    // becomes "1235".
    return host::NumberFormat::Format(value, QLXDefine::FormatMoney).value_or(std::to_string(std::lround(value)));
}

void ShowPopup(tarn::ui::UIPopupName name, tarn::ui::UIParameter param = {}) {
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(name), std::move(param));
}

// The end of an offer's window, from the UTC seconds its key holds; none when it holds none.
std::optional<std::int64_t> WindowEnd(const char* key) {
    const std::string text = host::PlayerPrefs::GetString(key);
    if (text.empty()) return std::nullopt;
    const std::optional<std::int64_t> start = host::NumberParse::Long(text);
    if (!start) {
        host::Debug::LogError(std::string("Offer window ") + key + " is not a number: " + text);
        return std::nullopt;
    }
    // Adding to a start this large would overflow a signed integer, which is undefined, so such a
    // window counts as not open. An ordinary start of 1000 gives an end of 87400.
    if (*start > INT64_MAX - UIHiveView::kOfferSeconds) return std::nullopt;
    return *start + UIHiveView::kOfferSeconds;
}

}  // namespace

void UIHiveView::SetWidgets(const Widgets& w) {
    w_.hiveManager = w.hiveManager;
    w_.raycaster = w.raycaster;
    w_.objUIBackground = w.objUIBackground;
    w_.ignoreLayerMask = w.ignoreLayerMask;
    w_.glyAmountWood = w.glyAmountWood;
    w_.objsHideOnScreenshot.assign(w.objsHideOnScreenshot.begin(), w.objsHideOnScreenshot.end());
    // Object i and label i belong to the shortcut whose enum value is i, so the scene data must
    // list them as Energy, Return, Hint, Hive. The countdown handle is left as it is.
    for (std::size_t i = 0; i < shortcuts_.size(); ++i) {
        shortcuts_[i].obj = w.shortcuts[i];
        shortcuts_[i].timer = w.timers[i];
    }
}

void UIHiveView::OnShowing() {
    UIView::OnShowing();
    if (host::GameObject* background = w_.objUIBackground.Get()) background->SetActive(false);
    if (HiveManager* hive = w_.hiveManager.Get()) {
        hive->SetVisible(true);
        hive->Init();
    }
    if (FingerEventRaycaster2D* raycaster = w_.raycaster.Get()) raycaster->IgnoreLayerMask = w_.ignoreLayerMask;
    const PlayerDatabase* db = PlayerDatabase::Instance();
    // A count-up still running would write its next value over the amount set below.
    woodCount_.Kill();
    woodShown_ = db ? static_cast<float>(db->Properties().Wood()) : 0.0f;
    if (host::Text* wood = w_.glyAmountWood.Get()) wood->SetText(db ? std::to_string(db->Properties().Wood()) : "0");
    if (NoticeManager::IsInstanceValid()) NoticeManager::Instance()->OnShowHive();
    Subscribe();
    // The shortcuts as the windows stand now; the hive offer's own steps wait for a hive pack purchase.
    ShowSpecialEnergyPack();
    ShowReturnPack();
    ShowHintPack();
    ShowWindow(Shortcut::Hive, true, QLXDefine::KeyHiveOffer);
}

void UIHiveView::OnHiding() {
    UIView::OnHiding();
    Unsubscribe();
    // No remaining time needs saving: ShowWindow works it out again from the stored start at the
    // next showing.
    for (std::size_t i = 0; i < shortcuts_.size(); ++i) StopCountdown(static_cast<Shortcut>(i));
}

void UIHiveView::Subscribe() {
    PlayerDatabase* db = PlayerDatabase::Instance();
    // Showing the view twice without hiding it in between must not register the handlers a second
    // time, or each change would be handled twice.
    if (!db || subscribed_) return;
    subscribed_ = true;
    const host::Ref<UIHiveView> self(this);
    const host::Ref<HiveManager> hive = w_.hiveManager;
    const auto badges = [hive](int oldValue, int newValue) {
        if (HiveManager* h = hive.Get()) h->CheckStatusButtonPlus(oldValue, newValue);
    };
    // The first argument names the owner by which Unsubscribe removes the handlers, so an event
    // added here needs its line there too. Wood has two handlers, the count-up and the badges,
    // under the same owner.
    db->Properties().EventChangeWood.Subscribe(this, [this](int oldWood, int newWood) { OnChangeWood(oldWood, newWood); });
    db->Properties().EventChangeCoin.Subscribe(this, badges);
    db->Properties().EventChangeWood.Subscribe(this, badges);
    db->IAP().OnPurchasedHintPack.Subscribe(this, [this] { ShowHintPack(); });
    db->IAP().OnPurchasedHivePack.Subscribe(this, [this] { ShowHivePack(); });
}

void UIHiveView::Unsubscribe() {
    PlayerDatabase* db = PlayerDatabase::Instance();
    if (!db || !subscribed_) return;
    subscribed_ = false;
    db->Properties().EventChangeWood.UnsubscribeOwner(this);
    db->Properties().EventChangeCoin.UnsubscribeOwner(this);
    db->IAP().OnPurchasedHintPack.UnsubscribeOwner(this);
    db->IAP().OnPurchasedHivePack.UnsubscribeOwner(this);
}

// Restarts from oldWood wherever the previous count-up had got to. If 100 to 150 is still running
// when 150 to 120 arrives, the label jumps to 150 and counts down to 120.
void UIHiveView::OnChangeWood(int oldWood, int newWood) {
    woodCount_.Kill();
    woodShown_ = static_cast<float>(oldWood);
    const host::Ref<UIHiveView> self(this);
    // Both functions go through a Ref because the tween calls them later, when the view may be
    // gone; the getter then gives 0 and the setter does nothing.
    woodCount_ = host::Tweens::To([self] { return self ? self->woodShown_ : 0.0f; },
                                  [self](float value) {
                                      if (!self) return;
                                      self->woodShown_ = value;
                                      if (host::Text* wood = self->w_.glyAmountWood.Get()) wood->SetText(Money(value));
                                  },
                                  static_cast<float>(newWood), kWoodCountSeconds)
                     .SetTarget(this);
}

void UIHiveView::OnInfoWoodClick() {
    const std::string text = LingoLocalizationManager::GetString("txtTooltipWood", LocalizationCategory::SceneMenu);
    UITooltipManager::ShowWithArrow(text, kWoodTooltipAt.x, kWoodTooltipAt.y, kWoodTooltipArrow.x, kWoodTooltipArrow.y);
}

void UIHiveView::OnScreenShotClick() {
    NativeShareManager* share = NativeShareManager::Instance();
    if (!share) {
        host::Debug::LogError("UIHiveView: no share manager for the screenshot");
        return;
    }
    share->TakeSSAndShare(std::to_string(QLXTimeUtil::UtcSecondNow()), w_.objsHideOnScreenshot, [] {});
}

void UIHiveView::OnSpecialEnergyClick() { ShowPopup(tarn::ui::UIPopupName::SpecialEnergyPack); }
void UIHiveView::OnReturnPackClick() { ShowPopup(tarn::ui::UIPopupName::ReturnPack); }
void UIHiveView::OnSpecialHintClick() { ShowPopup(tarn::ui::UIPopupName::SpecialHintPack); }

void UIHiveView::OnSpecialHiveClick() {
    if (const std::optional<PackageType> pack = FirstHivePackNotBought()) OpenHivePackOffer(*pack);
}

// The order is fixed, so with packs 1 and 3 bought the answer is HivePack2. A missing database
// gives the same empty result as three bought packs, and callers then open no offer.
std::optional<PackageType> UIHiveView::FirstHivePackNotBought() {
    const PlayerDatabase* db = PlayerDatabase::Instance();
    if (!db) return std::nullopt;
    const PlayerIAP& iap = db->IAP();
    if (!iap.GetPurchasedHivePack1()) return PackageType::HivePack1;
    if (!iap.GetPurchasedHivePack2()) return PackageType::HivePack2;
    if (!iap.GetPurchasedHivePack3()) return PackageType::HivePack3;
    return std::nullopt;
}

void UIHiveView::OpenHivePackOffer(PackageType pack) {
    auto param = std::make_shared<UISpecialHivePackPopup::Param>();
    param->PackType = pack;
    ShowPopup(tarn::ui::UIPopupName::SpecialHivePack, param);
}

void UIHiveView::ShowSpecialEnergyPack() {
    // The offer counts as running while the two stored numbers differ. Once they are equal the
    // shortcut is hidden, even if its 24 hours are not over.
    const bool running = host::PlayerPrefs::GetInt(QLXDefine::KeyBuyEnergy) !=
                         host::PlayerPrefs::GetInt(QLXDefine::KeyShowSpecialEnergy);
    ShowWindow(Shortcut::Energy, running, QLXDefine::KeySpecialEnergyTimeOffer);
}

void UIHiveView::ShowReturnPack() {
    const PlayerDatabase* db = PlayerDatabase::Instance();
    ShowWindow(Shortcut::Return, db && !db->IAP().GetPurchasedReturnPack(), QLXDefine::KeyReturnOffer);
}

void UIHiveView::ShowHintPack() {
    const PlayerDatabase* db = PlayerDatabase::Instance();
    // One or two bought packs leave the offer up; it goes only with the third. Without a database
    // allBought is false, hence the separate test of db in the call below.
    const bool allBought = db && db->IAP().GetPurchasedHintPack1() && db->IAP().GetPurchasedHintPack2() &&
                           db->IAP().GetPurchasedHintPack3();
    ShowWindow(Shortcut::Hint, db && !allBought, QLXDefine::KeyHintOffer);
}

void UIHiveView::ShowHivePack() {
    const PlayerDatabase* db = PlayerDatabase::Instance();
    const int rooms = db ? db->Hive().RoomCount() : 0;
    // Only the presence of the flag counts, not its value. With 2 rooms and no flag, the first
    // call sets the flag, stores the start and opens the offer; later calls skip this block. The
    // start is stored before ShowWindow runs below, so the shortcut appears in the same call.
    if (rooms % 2 == 0 && !host::PlayerPrefs::HasKey(QLXDefine::KeyAppearHiveOffer)) {
        host::PlayerPrefs::SetInt(QLXDefine::KeyAppearHiveOffer, 1);
        host::PlayerPrefs::SetString(QLXDefine::KeyHiveOffer, std::to_string(QLXTimeUtil::UtcSecondNow()));
        if (const std::optional<PackageType> pack = FirstHivePackNotBought()) OpenHivePackOffer(*pack);
    }
    // A first purchase with 1 room sets the flag too, so a later call with 2 rooms does not start
    // the offer here.
    if (rooms <= 1) host::PlayerPrefs::SetInt(QLXDefine::KeyAppearHiveOffer, 1);
    ShowWindow(Shortcut::Hive, true, QLXDefine::KeyHiveOffer);
}

void UIHiveView::ShowWindow(Shortcut s, bool offered, const char* windowKey) {
    // Comes first on every path, as two routines would otherwise write to the same label.
    StopCountdown(s);
    ShortcutState& shortcut = shortcuts_[Index(s)];
    const std::optional<std::int64_t> end = offered ? WindowEnd(windowKey) : std::nullopt;
    const std::int64_t now = QLXTimeUtil::UtcSecondNow();
    // For an end of 87400, the shortcut still shows at 87400 with 0 seconds left and is hidden at
    // 87401.
    const bool shown = end && *end >= now;
    if (host::GameObject* obj = shortcut.obj.Get()) obj->SetActive(shown);
    if (!shown) return;
    shortcut.countdown = StartRoutine(CountDown(s, QLXMathUtil::SaturatingSub(*end, now)));
}

void UIHiveView::StopCountdown(Shortcut s) {
    ShortcutState& shortcut = shortcuts_[Index(s)];
    // The handle is set only while a countdown runs, which CountdownRunning relies on; it is
    // cleared after the stop for the same reason.
    if (!shortcut.countdown) return;
    StopRoutine(shortcut.countdown);
    shortcut.countdown = {};
}

// Writes the time left once a second and ends below zero, not at it. From 1 it writes 1, waits,
// writes 0, waits, then reaches -1 and hides the shortcut. The first wait comes before any way out
// of the loop, so ShowWindow has stored the handle by the time it is cleared here.
host::Routine UIHiveView::CountDown(Shortcut s, std::int64_t seconds) {
    const auto write = [this, s](std::int64_t left) {
        if (host::Text* timer = shortcuts_[Index(s)].timer.Get()) timer->SetText(CountdownText(left));
    };
    write(seconds);
    co_await host::WaitSeconds{1.0f};
    while (true) {
        --seconds;
        write(seconds);
        if (seconds < 0) break;
        co_await host::WaitSeconds{1.0f};
    }
    // The routine clears its own handle, so StopCountdown later finds nothing to stop.
    shortcuts_[Index(s)].countdown = {};
    if (host::GameObject* obj = shortcuts_[Index(s)].obj.Get()) obj->SetActive(false);
}

// For 5000 seconds the hours are 1 and the rest is 1400, which gives "01:23:20". Hours do not wrap
// into days: 360000 seconds gives "100:00:00".
std::string UIHiveView::CountdownText(std::int64_t seconds) {
    if (seconds < 3600) return QLXTimeUtil::ParseSecondToTime(static_cast<float>(seconds), ":");
    const std::int64_t hours = seconds / 3600;
    const std::string minutesAndSeconds = QLXTimeUtil::ParseSecondToTime(static_cast<float>(seconds % 3600), ":");
    return (hours < 10 ? "0" : "") + std::to_string(hours) + ":" + minutesAndSeconds;
}

}  // namespace velmo
