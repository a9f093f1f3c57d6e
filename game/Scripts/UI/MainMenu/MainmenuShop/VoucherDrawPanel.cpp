/*
 * Runs the voucher gacha's free draw and ad-paid ten-draw and keeps their labels current. Build
 * lays out the widgets, and Subscribe hooks three events whose callbacks rewrite the texts or swap
 * the free button for its countdown. A click logs the roll, draws the tiers, grants their vouchers
 * and only then opens the result popup, so a refused grant shows nothing. Player data is fetched
 * again at each use instead of being kept, and a draw stops when there is none.
 */
#include "game/Scripts/UI/MainMenu/MainmenuShop/VoucherDrawPanel.h"

#include <memory>
#include <vector>

#include "game/Scripts/Analytics/AnalyticEventID.h"
#include "game/Scripts/Analytics/AnalyticParam.h"
#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Controllers/PlayerProperty.h"
#include "game/Scripts/Network/SyncData/SaveScope.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIVoucherGachaResultPopup.h"
#include "game/Scripts/UI/MainMenu/Gacha/VoucherGachaSystem.h"
#include "game/Scripts/VEYSDK/VEYSDKHandler.h"
#include "host/core/Behaviour.h"
#include "host/core/Debug.h"
#include "host/text/LocalizationTable.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "publisher-sdk/GameSetting/GameSetting.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace velmo {

namespace {

using L = SceneLook;
using R = VoucherGachaSystem::VoucherRate;

constexpr const char* kAnalyticsId = "Voucher Gacha";

// An empty reference is skipped, so callers need not check that the widget was built.
void Shown(const host::Ref<host::GameObject>& go, bool shown) {
    if (host::GameObject* object = go.Get()) object->SetActive(shown);
}

void LogRoll(const char* type) {
    QLX::AnalyticsManager::LogEvent(AnalyticEventID::voucher_roll,
                                    QLX::AnalyticsManager::Params{{AnalyticParam::id, std::string(kAnalyticsId)},
                                                                  {AnalyticParam::type, std::string(type)}});
}

// A single draw fills `single` and leaves `ten` empty; the ten-draw passes R::NONE and its list of
// tiers. `amount` is 1 or 10 to match.
void ShowResult(R single, std::vector<R> ten, int amount) {
    auto param = std::make_shared<UIVoucherGachaResultPopup::Param>();
    param->ItemInfo = single;
    param->LstItemInfos = std::move(ten);
    param->Amount = amount;
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::VoucherGachaResult), param);
}

}  // namespace

// The pointer leads into the database instance and is null without one, so callers fetch it afresh
// and check it each time.
PlayerProperty* VoucherDrawPanel::Properties() {
    return PlayerDatabase::IsInstanceValid() ? &PlayerDatabase::Instance()->Properties() : nullptr;
}

void VoucherDrawPanel::Subscribe(host::Behaviour* owner) {
    PlayerProperty* properties = Properties();
    // A repeated call adds no second set of handlers but still rewrites the texts, which lets a
    // popup call this on every show.
    if (!properties || subscribed_) {
        if (properties) WriteTexts();
        return;
    }
    // The instance is remembered because the two ids below belong to its events and must be handed
    // back to that same instance.
    hub_ = PlayerDatabase::Instance();
    // The event's value is ignored: RefreshFree reads the availability and the remaining time from
    // the player data itself.
    countdownId_ = properties->EventChangeFreeVoucherRollPacingCountdown.Subscribe(
        owner, [this](std::int64_t) { RefreshFree(); });
    earnedId_ = properties->EventChangeVoucherEarned.Subscribe(owner, [this](int, int now) { WriteCount(now); });
    languageId_ = LingoLocalizationManager::Table().languageChanged().Subscribe(owner, [this] { WriteTexts(); });
    subscribed_ = true;
    // This writes the count and the ten-draw label only. The free button's face follows the
    // countdown event or a direct RefreshFree call.
    WriteTexts();
}

void VoucherDrawPanel::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    // The player data may be gone before the panel is; then only the language handler is left to
    // remove.
    if (PlayerDatabase* hub = hub_.Get()) {
        hub->Properties().EventChangeFreeVoucherRollPacingCountdown.Unsubscribe(countdownId_);
        hub->Properties().EventChangeVoucherEarned.Unsubscribe(earnedId_);
    }
    LingoLocalizationManager::Table().languageChanged().Unsubscribe(languageId_);
    hub_ = {};
}

void VoucherDrawPanel::WriteTexts() {
    PlayerProperty* properties = Properties();
    if (!properties) return;
    WriteCount(properties->VoucherEarned());
    if (host::Text* ten = w_.glyDrawTen.Get())
        ten->SetText("X10 " + LingoLocalizationManager::GetString("txtDraw", LocalizationCategory::Shop));
}

void VoucherDrawPanel::WriteCount(int voucherEarned) {
    if (host::Text* count = w_.glyVoucherCount.Get())
        count->SetText(LingoLocalizationManager::GetString("txtVoucherTotalEarned", LocalizationCategory::NONE,
                                                           std::to_string(voucherEarned)));
}

std::string VoucherDrawPanel::MinutesAndSeconds(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // Whole hours are dropped: 3725 seconds give 3725 / 60 % 60 = 2 minutes and 3725 % 60 = 5
    // seconds, so "02:05". A negative input has already become "00:00".
    const std::int64_t minutes = seconds / 60 % 60, rest = seconds % 60;
    const auto two = [](std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return two(minutes) + ":" + two(rest);
}

void VoucherDrawPanel::RefreshFree() {
    PlayerProperty* properties = Properties();
    if (!properties) return;
    if (properties->IsFreeVoucherAvailable()) {
        Shown(w_.objFree, true);
        Shown(w_.objTimeToFree, false);
        return;
    }
    // Without a countdown face the free button stays as it is, because hiding it would leave
    // nothing in its place.
    if (!w_.objTimeToFree) return;
    Shown(w_.objFree, false);
    Shown(w_.objTimeToFree, true);
    if (host::Text* time = w_.glyTimeToFree.Get())
        time->SetText(LingoLocalizationManager::GetString("txtFreeIn", LocalizationCategory::Shop,
                                                          MinutesAndSeconds(properties->FreeVoucherCountDown())));
}

void VoucherDrawPanel::OnClickFreeDraw() {
    // Logged ahead of the checks, so the event counts taps, including those that draw nothing.
    LogRoll("Free");
    PlayerProperty* properties = Properties();
    // The button's face changes only when RefreshFree runs, so the data is asked again before
    // anything is drawn.
    if (!properties || !properties->IsFreeVoucherAvailable()) return;
    const R tier = VoucherGachaSystem::DrawOne();
    {
        // The card's vouchers and the used free draw land together; a refused grant keeps the free draw.
        SaveScope one;
        // A tier without a reward value is granted as 0. The early return leaves the scope before
        // the free draw is marked as used.
        if (!VoucherGachaSystem::Grant(VoucherGachaSystem::RewardOf(tier).value_or(0), ResourceSource::FreeVoucherGacha))
            return;
        properties->UseFreeVoucherDraw();
    }
    // Hides the button at once instead of waiting for the next countdown event; showing the
    // countdown face is left to RefreshFree.
    Shown(w_.objFree, false);
    ShowResult(tier, {}, 1);
}

void VoucherDrawPanel::OnClickAdDrawTen() {
    LogRoll("Ads");
    if (GameSetting::Instance()->IsNoAd()) {
        DrawTen();
        return;
    }
    if (!VEYSDKHandler::IsInstanceValid()) {
        host::Debug::LogWarning("VoucherGacha: no ads for the ten-draw");
        return;
    }
    // Paid for by the video: drawn and granted even if this screen is gone by then.
    VEYSDKHandler::Instance()->ShowRewardedVideo(AdsType::Double_Voucher_Reward, [](int /*amount*/) { DrawTen(); });
}

// Static and free of panel members, which is what lets the video's callback capture nothing.
void VoucherDrawPanel::DrawTen() {
    if (!Properties()) return;
    std::vector<R> tiers = VoucherGachaSystem::DrawTen();
    int vouchers = 0;
    // The ten rewards are added into one sum, so a single Grant call decides for the whole draw; a
    // tier without a reward adds 0.
    for (R tier : tiers) vouchers += VoucherGachaSystem::RewardOf(tier).value_or(0);
    if (!VoucherGachaSystem::Grant(vouchers, ResourceSource::AdsVoucherGacha)) return;
    // The tiers may be moved away here because the sum above was the last use of them.
    ShowResult(R::NONE, std::move(tiers), 10);
}

VoucherDrawPanel::Widgets VoucherDrawPanel::Build(host::Transform* parent, float width, float height) {
    Widgets w;
    host::Text* title = L::Label("Title", parent, 30, L::kTitle);
    L::Place(title->gameObject(), {0.5f, 1}, {0, -44}, {width - 140, 44});  // clear of a close button
    title->SetText(LingoLocalizationManager::GetString("txtVoucherGacha", LocalizationCategory::Shop));

    // Three of the cards it pays, the rarest in front.
    const float middle = height * 0.5f + 34;
    host::GameObject* fan = host::DefaultControls::CreateUIObject("Cards", parent);
    L::Place(fan, {0.5f, 0}, {0, middle}, {width - 40, 240});
    // Later children are drawn over earlier ones, so the middle card has to come last in this
    // list.
    for (const auto& [sprite, x, size] : {std::tuple{"voucher_card_sr", -118.0f, 120.0f},
                                          std::tuple{"voucher_card_ssr", 118.0f, 120.0f},
                                          std::tuple{"voucher_card_hr", 0.0f, 158.0f}}) {
        host::Image* card = L::Icon(sprite, fan->transform(), sprite);
        // The height follows the 192 x 248 picture: a 120 wide card is 120 * 248 / 192 = 155 high.
        // The size test picks out the 158 wide middle card, which sits at +6 while the side cards
        // sit at -10.
        L::Place(card->gameObject(), {0.5f, 0.5f}, {x, size > 130 ? 6.0f : -10.0f}, {size, size * 248 / 192});
        card->SetPreserveAspect(true);
    }

    host::Text* count = L::Label("VoucherCount", parent, 24, L::kTextPrimary);
    // Measured from the bottom edge like the fan: with a height of 600 the fan's centre is at 334
    // and the count's at 184.
    L::Place(count->gameObject(), {0.5f, 0}, {0, middle - 150}, {width - 40, 36});
    w.glyVoucherCount = count;

    // Shared by both buttons so they stay on one line. Being 200 wide at -112 and +112, they leave
    // a gap of 24 between them.
    const float buttons = 76;
    host::Button* free = L::Button("BtnFree", "", parent, L::Role::Primary, 26);
    L::Place(free->gameObject(), {0.5f, 0}, {-112, buttons}, {200, 72});
    w.glyFree = free->GetComponentInChildren<host::Text>(true);
    if (w.glyFree) w.glyFree->SetText(LingoLocalizationManager::GetString("txtFree", LocalizationCategory::Shop));
    w.objFree = free->gameObject();
    w.btnFree = free;

    // The countdown face where the free button stands while it waits.
    host::Image* wait = L::Panel("TimeToFree", parent);
    // Must keep the same place and size as the free button, since RefreshFree shows one in place
    // of the other.
    L::Place(wait->gameObject(), {0.5f, 0}, {-112, buttons}, {200, 72});
    wait->SetRaycastTarget(false);
    host::Image* clock = L::Icon("Clock", wait->transform(), "icon_clock", L::kTextSecondary);
    L::Place(clock->gameObject(), {0, 0.5f}, {26, 0}, {30, 30});
    host::Text* time = L::Label("TxtTimeToFree", wait->transform(), 20, L::kTextSecondary);
    // The left inset of 46 clears the clock, which is centred at 26, is 30 wide and so ends at 41.
    L::Fill(time->gameObject(), {46, 4}, {-12, -4});
    time->SetResizeTextForBestFit(true);
    time->SetResizeTextMinSize(14);
    time->SetResizeTextMaxSize(20);
    w.glyTimeToFree = time;
    w.objTimeToFree = wait->gameObject();
    wait->gameObject()->SetActive(false);

    host::Button* ten = L::Button("BtnDrawTen", "", parent, L::Role::Secondary, 24);
    L::Place(ten->gameObject(), {0.5f, 0}, {112, buttons}, {200, 72});
    w.glyDrawTen = ten->GetComponentInChildren<host::Text>(true);
    if (w.glyDrawTen) {
        // Moves the label's left edge in to make room for the video mark; the best-fit range below
        // lets a long translation shrink into what is left.
        w.glyDrawTen->rectTransform()->SetOffsetMin({44, 0});
        w.glyDrawTen->SetResizeTextForBestFit(true);
        w.glyDrawTen->SetResizeTextMinSize(14);
        w.glyDrawTen->SetResizeTextMaxSize(24);
    }
    host::Image* video = L::Icon("ImgAds", ten->transform(), "icon_video", {1, 1, 1, 1});
    L::Place(video->gameObject(), {0, 0.5f}, {30, 0}, {34, 34});
    w.btnDrawTen = ten;
    return w;
}

}  // namespace velmo
