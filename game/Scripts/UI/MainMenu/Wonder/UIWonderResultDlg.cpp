/*
 * Shows the result of a finished wonder and sells its completion reward once for vouchers. Setup
 * redraws the popup from the parameter and the wonder's saved state; it runs on showing, after a
 * claim and again when the reward popup closes, so the saved watched flag decides whether the
 * claim is offered. OnRewardAdsClick charges, grants and sets that flag, in that order, inside one
 * save scope. Sharing hands the share manager the objects to hide and a callback that withdraws
 * the claim widgets.
 */
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderResultDlg.h"

#include <memory>
#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/LocalizationCategory.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Common/QLXItemUtils.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Network/Controllers/ItemGrantCheck.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/SyncData/SaveScope.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderPopupLook.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "game/Scripts/UI/Room/UIRoomPreviewImage.h"
#include "game/Scripts/UI/Room/UIRoomPreviewItem.h"
#include "game/Scripts/Utils/NativeShareManager.h"
#include "game/Scripts/Utils/QLXTimeUtil.h"
#include "game/Scripts/VEYSDK/AdsType.h"
#include "host/core/Debug.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace velmo {

namespace {

using L = SceneLook;
using Role = tarn::ui::UISkin::Role;
constexpr const char* kVoucherSink = "RewardWonder";

using Look = UIWonderPopupLook;

PlayerDatabase* Hub() { return PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr; }

}  // namespace

void UIWonderResultDlg::OnShowing() {
    UIPopup::OnShowing();
    Setup();
}

void UIWonderResultDlg::Setup() {
    const auto param = ParameterAs<Param>();
    if (!param) {
        host::Debug::LogError("UIWonderResultDlg: shown without its parameter");
        return;
    }
    // The wonder's name is looked up by its number written as text: ID 7 uses the key "7".
    if (w_.txtTitle)
        w_.txtTitle->SetText(LingoLocalizationManager::GetString(std::to_string(param->WonderID), LocalizationCategory::ConfigWonderName));
    if (w_.txtTime) w_.txtTime->SetText(QLXTimeUtil::ParseSecondToTime(static_cast<float>(param->CompletedTime), ":"));
    PlayerDatabase* hub = Hub();
    const auto saved = hub ? hub->Wonder().GetWonderClone(param->WonderID) : std::nullopt;
    // No hub or no saved wonder means there is nothing to claim against, so the claim widgets go
    // while the title and time stay. Past this point the hub is known to be non-null, because only
    // a hub can yield a saved record.
    if (!saved) {
        Look::SetShown(w_.objVoucherButton, false);
        Look::SetShown(w_.objAdsButton, false);
        if (w_.txtHint) w_.txtHint->gameObject()->SetActive(false);
        return;
    }
    // The watched flag also marks a claim paid with vouchers, so a claimed reward hides both the
    // hint and the button.
    const bool offered = !saved->IsWatchedAds;
    if (w_.txtHint) {
        w_.txtHint->SetText(LingoLocalizationManager::GetString("txtGetCoinAdsHint", LocalizationCategory::RoomResultPopup));
        w_.txtHint->gameObject()->SetActive(offered);
    }
    Look::SetShown(w_.objAdsButton, false);
    Look::SetShown(w_.objVoucherButton, offered);
    // The template makes this cover a child of the ad button, which stays hidden, so its state is
    // not visible.
    Look::SetShown(w_.objUnavailable, !hub->Advertising().HasAdsRewardedVideo(AdsType::Wonder_End_Replay, false));
    if (UIRoomPreviewItem* card = w_.roomCard.Get()) card->Setup(param->WonderID, true);
    if (w_.txtVoucherPrice) w_.txtVoucherPrice->SetText(std::to_string(QLXDefine::WonderAdsVoucherReward));
    if (UIIcon* icon = w_.voucherIcon.Get())
        icon->Setup(std::to_string(static_cast<int>(ItemType::Voucher)), ItemType::Voucher, false);
}

void UIWonderResultDlg::OnRewardAdsClick() {
    const auto param = ParameterAs<Param>();
    PlayerDatabase* hub = Hub();
    if (!param || !hub) return;
    const auto saved = hub->Wonder().GetWonderClone(param->WonderID);
    if (!saved || saved->IsWatchedAds) return;  // taken already: a second press pays nothing
    const int price = QLXDefine::WonderAdsVoucherReward;
    if (!hub->Properties().IsEnoughVoucher(price)) {
        Look::ShowNotEnoughVouchers();
        return;
    }
    const ConfigWonderRecord* row = ConfigManager::ConfigWonder().GetById(param->WonderID);
    if (!row) return;
    const QLXItemList reward = QLXItemUtils::ParseStringToListItem(row->RewardCompleted).value_or(QLXItemList{});
    // Tested before the charge, so a reward that cannot be granted in full costs no vouchers and
    // the player gets an alert.
    if (!ItemGrantCheck::CanGrantWhole(reward)) {
        host::Debug::LogError("UIWonderResultDlg: the completion reward cannot be granted");
        tarn::ui::UIManager::ShowAlertMessage(
            LingoLocalizationManager::GetString("txtRewardNotGranted", LocalizationCategory::NONE), tarn::ui::AlertType::Error);
        return;
    }
    {
        // Price, reward and the watched flag land together, or none of them.
        SaveScope one;
        if (!hub->Properties().SubtractVoucher(price, kVoucherSink, false)) return;
        if (!hub->AddListResources(reward, "")) {
            // The charge has gone through by now, so a refused grant gives the same amount back:
            // with a price of 5, a balance of 8 goes to 3 and returns to 8. The watched flag stays
            // clear, so the claim is still offered.
            hub->Properties().AddVoucher(price, kVoucherSink, true);
            return;
        }
        // Reached only after both the charge and the grant. From here a further press stops at the
        // watched test, and Setup hides the button.
        hub->Wonder().SaveWatchedAdsWonder(param->WonderID);
    }
    auto shown = std::make_shared<UIRewardDlg::Param>();
    shown->Type = UIRewardDlg::ViewType::Congratulation;
    shown->ListItems = reward;
    // The reward popup may outlive this one, so its callback tests the reference before use.
    const host::Ref<UIWonderResultDlg> self(this);
    shown->OnCloseCallback = [self] {
        if (self) self->Setup();
    };
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Reward), shown);
    // Redraws at once, so the claim button is gone while the reward popup is still open and not
    // just after it closes.
    Setup();
}

void UIWonderResultDlg::OnSreenshotClick() {
    if (!NativeShareManager::IsInstanceValid()) return;
    const host::Ref<UIWonderResultDlg> self(this);
    // Passes the current UTC second as text, the objects to hide and a callback. The callback
    // withdraws the hint and both claim buttons, even when the reward is unclaimed; the next Setup
    // decides again whether they show.
    NativeShareManager::Instance()->TakeSSAndShare(std::to_string(QLXTimeUtil::UtcSecondNow()), w_._lstObjectHide, [self] {
        if (!self) return;
        if (self->w_.txtHint) self->w_.txtHint->gameObject()->SetActive(false);
        Look::SetShown(self->w_.objAdsButton, false);
        Look::SetShown(self->w_.objVoucherButton, false);
    });
}

host::GameObject* UIWonderResultDlg::BuildTemplate() {
    UIWonderPopupLook::Frame frame = UIWonderPopupLook::BuildFrame(kTemplateName, {460, 640});
    host::Transform* panel = frame.panel;
    Widgets w;
    w.txtTitle = frame.title;
    host::Text* clock = UIWonderPopupLook::AddText(panel, "TimeLabel", 22, {-70, 250}, {120, 40});
    clock->SetText(LingoLocalizationManager::GetString("txtCompletedTime", LocalizationCategory::ConfigWonderName));
    clock->SetColor(L::kTextSecondary);
    w.txtTime = UIWonderPopupLook::AddText(panel, "Time", 32, {60, 250}, {140, 44});

    // The wonder's picture in a frame of the completed colour.
    host::Image* card = host::DefaultControls::CreateImage("RoomCard", panel);
    L::Place(card->gameObject(), {0.5f, 0.5f}, {0, 80}, {380, 280});
    card->SetRaycastTarget(false);
    host::Image* picture = host::DefaultControls::CreateImage("Picture", card->transform());
    // The picture is inset by 8 on every side, so the 380 x 280 card shows as a border around a
    // 364 x 264 area.
    host::RectTransform* pictureRect = L::Stretch(picture->gameObject());
    pictureRect->SetOffsetMin({8, 8});
    pictureRect->SetOffsetMax({-8, -8});
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    auto* pictureView = picture->gameObject()->AddComponent<UIRoomPreviewImage>();
    pictureView->SetImage(picture, pictureRect);
    auto* roomCard = card->gameObject()->AddComponent<UIRoomPreviewItem>();
    roomCard->SetWidgets({pictureView, nullptr, nullptr, nullptr, card});
    roomCard->outlineColorCompleted = {0.961f, 0.722f, 0.180f, 1};  // the coins' gold
    w.roomCard = roomCard;

    w.txtHint = UIWonderPopupLook::AddText(panel, "Hint", 20, {0, -90}, {400, 48});
    w.txtHint->SetColor(L::kTextSecondary);

    // The voucher claim; the ad claim is not offered, its cover stays with it.
    host::Button* voucher = UIWonderPopupLook::AddButton(panel, "BtnVoucherReward", "", Role::Primary, {-104, -170}, {196, 76});
    w.objVoucherButton = voucher->gameObject();
    // The button was made with an empty label because it carries three parts of its own: the word
    // from -88 to 4, the price from 8 to 48, and the icon by the right edge.
    host::Text* claim = UIWonderPopupLook::AddText(voucher->transform(), "Label", 24, {-42, 0}, {92, 44});
    claim->SetText(LingoLocalizationManager::GetString("txtClaim", LocalizationCategory::NONE));
    claim->SetColor({1, 1, 1, 1});
    w.txtVoucherPrice = UIWonderPopupLook::AddText(voucher->transform(), "Price", 22, {28, 0}, {40, 40});
    w.txtVoucherPrice->SetColor({1, 1, 1, 1});
    host::Image* voucherImage = host::DefaultControls::CreateImage("VoucherIcon", voucher->transform());
    L::Place(voucherImage->gameObject(), {1.0f, 0.5f}, {-26, 0}, {30, 30});
    voucherImage->SetRaycastTarget(false);
    auto* voucherIcon = voucherImage->gameObject()->AddComponent<UIIcon>();
    voucherIcon->SetImage(voucherImage);
    w.voucherIcon = voucherIcon;
    // The voucher and share buttons are 196 wide at -104 and 104: they span -202 to -6 and 6 to
    // 202, 12 apart. The ad button lies over the voucher's spot, so the two must not show
    // together; it starts inactive and Setup keeps it hidden.
    host::Button* ads = UIWonderPopupLook::AddButton(panel, "BtnAdsReward", "", Role::Secondary, {-100, -170}, {188, 76});
    w.objAdsButton = ads->gameObject();
    host::Image* unavailable = host::DefaultControls::CreateImage("Unavailable", ads->transform());
    L::Stretch(unavailable->gameObject());
    unavailable->SetColor({0.5f, 0.5f, 0.5f, 0.6f});
    w.objUnavailable = unavailable->gameObject();
    ads->gameObject()->SetActive(false);

    host::Button* share = UIWonderPopupLook::AddButton(panel, "BtnScreenshot",
                                                       LingoLocalizationManager::GetString("txtShare", LocalizationCategory::ConfigWonderName),
                                                       Role::Secondary, {104, -170}, {196, 76});
    host::Button* close = UIWonderPopupLook::AddButton(panel, "BtnClose", "OK", Role::Primary, {0, -262}, {220, 68});
    // Filled only now because the list needs all three buttons to exist; OnSreenshotClick passes
    // it on.
    w._lstObjectHide = {share->gameObject(), close->gameObject(), voucher->gameObject()};

    auto* dlg = frame.root->AddComponent<UIWonderResultDlg>();
    dlg->Bind(w);
    // The voucher button leads to the handler named for ads; the ad button itself gets none.
    UIWonderPopupLook::OnClick(voucher, dlg, &UIWonderResultDlg::OnRewardAdsClick);
    UIWonderPopupLook::OnClick(share, dlg, &UIWonderResultDlg::OnSreenshotClick);
    UIWonderPopupLook::OnClick(close, dlg, &UIWonderResultDlg::Close);
    return frame.root;
}

}  // namespace velmo
