/*
 * Runs the message box that can offer something for a price or for watching an ad. OnShowing
 * clears the state of the last showing, then fills in price, colour and ads cover from the
 * parameter, while the price icon comes later from an atlas load that must prove it still belongs
 * to this showing. The buy handler checks the balance, takes the gems and then gives the Accept
 * answer, at once or as the callback of the gem flight; the box hides only if the caller's answer
 * allows it. BuildTemplate adds the widgets these methods use and connects the row buttons to the
 * handlers.
 */
#include "game/Scripts/UI/MessagePopup/UIQLXMessagePopup.h"

#include <string>

#include "game/Scripts/Common/ItemType.h"
#include "game/Scripts/Common/QLXItemUtils.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopDlg.h"
#include "game/Scripts/UI/Money/UIMoney.h"
#include "game/Scripts/UI/Money/UIMoneyController.h"
#include "game/Scripts/UI/Room/UIDoJumpManager.h"
#include "game/Scripts/UI/Room/UIInputBlockingPanel.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"
#include "host/text/Format.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "kit/ResourceManager/AtlasSystem/VelmoAtlas.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "ui-framework/UI/Scripts/UIButton/UIButton.h"
#include "ui-framework/UI/Scripts/UISample/UISampleScene.h"
#include "ui-framework/UI/Scripts/UIToggle/UIOxToggle.h"

namespace velmo {

namespace {

using tarn::ui::VisibilityState;
using MessageBoxType = tarn::ui::UIMessageBox::MessageBoxType;
using MessageBoxAction = tarn::ui::UIMessageBox::MessageBoxAction;

constexpr const char* kIconAtlas = "commonicons";

// The type is looked up from the id written as decimal text, so id 2 is looked up as "2".
ItemType PriceType(const UIQLXMessagePopup::Param& p) {
    return QLXItemUtils::GetItemType(std::to_string(p.costResourceId));
}

// How much of the resource the player holds; 0 for a kind the buy-more popup does not sell.
int Held(PlayerDatabase& hub, ItemType type) {
    switch (type) {
        case ItemType::Coin:
            return hub.Properties().Coin();
        case ItemType::Gem:
            return hub.Properties().Gem();
        case ItemType::Energy:
            return hub.Energy().Energy();
        case ItemType::HintPoint:
            return hub.Properties().HintPoint();
        case ItemType::Wood:
            return hub.Properties().Wood();
        default:
            return 0;
    }
}

// Must list the same kinds as Held. A kind listed only here would get Held's 0 and count the whole
// price as missing; one listed only there would ask the shop for 0.
bool Missing(ItemType type) {
    return type == ItemType::Coin || type == ItemType::Gem || type == ItemType::Energy ||
           type == ItemType::HintPoint || type == ItemType::Wood;
}

}  // namespace

void UIQLXMessagePopup::OnShowing() {
    UIMessageBox::OnShowing();
    // Raised ahead of the early returns, so that even a plain box shown next makes an icon load of
    // the previous offer stale.
    ++showing_;
    // Cleared for every box type, because OnShown and the buy handler take an empty param_ to mean
    // that there is no priced offer.
    param_.reset();
    paid_ = false;
    if (UIMoneyController* controller = _uiMoneyController.Get()) controller->gameObject()->SetActive(false);
    const std::shared_ptr<MessageBoxParam> base = MessageBoxParameter();
    if (!base || base->MessageBoxType != MessageBoxType::AdsOrBuy) return;
    // The cast shares ownership with the framework's parameter, and gives null if the caller set
    // the AdsOrBuy type on a plain MessageBoxParam.
    param_ = std::dynamic_pointer_cast<Param>(base);
    if (!param_) return;  // an offer without a price: the plain rows only
    const Param& p = *param_;
    LoadPriceIcon(host::Ref<UIQLXMessagePopup>(this), showing_, p.costResourceId);
    if (host::Text* count = _costResourceCount.Get()) {
        count->SetText(p.costResourceCount == 0 ? "" : std::to_string(p.costResourceCount));
        PlayerDatabase* hub = PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr;
        // Without a database the price counts as too high and takes the lack colour; the buy
        // handler does nothing in that case either.
        const bool enough = hub && hub->IsEnoughResource(PriceType(p), p.costResourceCount);
        count->SetColor(enough ? _colorCanBuyResource : _colorLackOfResource);
    }
    if (_imgDisable) {
        // Without an ad check the ads answer is always available; a cover left from an earlier offer goes.
        PlayerDatabase* hub = PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr;
        // A missing database counts as no video ready, so an offer with an ad placement is then
        // covered.
        const bool ready =
            p.adsType == AdsType::Unknow || (hub && hub->Advertising().HasAdsRewardedVideo(p.adsType, false));
        _imgDisable->SetActive(!ready);
    }
}

// Static and working through a Ref, because the box may be gone when the atlas arrives. The number
// passed in is compared with the box's own: if showing 3 starts the load and the box opens again
// as 4 before it ends, the numbers differ and the late icon is dropped.
host::Task<> UIQLXMessagePopup::LoadPriceIcon(host::Ref<UIQLXMessagePopup> self, std::uint64_t showing,
                                              int resourceId) {
    const host::Ref<VelmoAtlas> atlas =
        co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(kIconAtlas);
    // The box may have hidden or taken another offer meanwhile: then the icon is not this load's.
    UIQLXMessagePopup* box = self.Get();
    if (!box || box->showing_ != showing || !box->param_) co_return;
    // Hiding changes neither showing_ nor param_, so the checks above would still pass for a box
    // on its way out; its state has to be asked separately.
    if (box->VisibilityState() == VisibilityState::Hiding ||
        box->VisibilityState() == VisibilityState::Hidden)
        co_return;
    host::Image* icon = box->_costResourceIcon.Get();
    if (!atlas || !icon) co_return;
    icon->gameObject()->SetActive(true);
    icon->SetSprite(atlas->GetSprite(std::to_string(resourceId)));
}

void UIQLXMessagePopup::OnShown() {
    UIMessageBox::OnShown();
    if (!param_) return;
    if (UIMoneyController* controller = _uiMoneyController.Get()) controller->gameObject()->SetActive(true);
}

void UIQLXMessagePopup::OnHiding() {
    UIMessageBox::OnHiding();
    // blocking_ pairs one Show with one Hide: a repeated OnHiding does not raise the panel twice,
    // and OnHidden lowers it only if this box raised it.
    if (blocking_ || !UIInputBlockingPanel::IsInstanceValid()) return;
    UIInputBlockingPanel::Instance()->Show(false);
    blocking_ = true;
}

void UIQLXMessagePopup::OnHidden() {
    UIMessageBox::OnHidden();
    if (!blocking_) return;
    // Dropped before the panel is looked up, so the next hide can block again even if the panel
    // has gone in the meantime.
    blocking_ = false;
    if (UIInputBlockingPanel::IsInstanceValid()) UIInputBlockingPanel::Instance()->Hide();
}

// A false answer keeps the box open. The parameter is passed in rather than read from param_, so
// that the answer goes to the offer that was paid even if param_ has changed during the flight.
void UIQLXMessagePopup::AnswerAccept(const std::shared_ptr<Param>& param) {
    if (param->ExcuteAccept()) Hide(false);
}

void UIQLXMessagePopup::OnBuyNotAdsClick() {
    const std::shared_ptr<Param> p = param_;  // kept through a callback that shows the box again
    // paid_ turns away further taps while the gems fly, and after a refused Accept too, so one
    // showing takes its price at most once.
    if (!p || paid_) return;
    PlayerDatabase* hub = PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr;
    if (!hub) return;
    const ItemType type = PriceType(*p);
    if (!hub->IsEnoughResource(type, p->costResourceCount)) {
        // With a price of 10 and 4 held, the shop is asked for 6. For a kind that Missing does not
        // list the amount is 0.
        const int missing = Missing(type) ? p->costResourceCount - Held(*hub, type) : 0;
        UIShopDlg::Open(UIShopDlg::ItemTypeToBuy(type, missing, true, false, ItemType::None));
        return;  // the box stays under the buy-more popup
    }
    // For the other resources nothing is subtracted and paid_ stays false, so the button can be
    // pressed again if the caller refuses the Accept.
    if (type != ItemType::Gem) {
        host::Debug::LogError(host::Format("Need check for other resources {0}", QLXUtil::EnumName(type)));
        AnswerAccept(p);
        return;
    }
    // The price shown is the price taken; nothing to take is paid already.
    if (p->costResourceCount > 0 &&
        !hub->Properties().SubtractGem(p->costResourceCount, "BuyBonusTime", true)) {
        // The balance check passed but the subtraction was refused. Returning before paid_ is set
        // leaves the buy button usable.
        host::Debug::LogError("UIQLXMessagePopup: the price of " + std::to_string(p->costResourceCount) +
                              " gems could not be taken");
        return;
    }
    // Has to be set before the answer: the caller's callback may show the box again, OnShowing
    // then resets the flag, and setting it afterwards would block the buy of the new offer.
    paid_ = true;
    const host::Ref<UIQLXMessagePopup> self(this);
    // The flight may end after the box is gone, so the box is reached through its Ref, while the
    // shared pointer keeps the paid offer's parameter alive until then.
    auto answer = [self, p] {
        if (UIQLXMessagePopup* box = self.Get()) box->AnswerAccept(p);
    };
    // The gems are already taken here, so without a jump manager or an icon to fly to the answer
    // is given straight away instead of being lost.
    if (!UIDoJumpManager::IsInstanceValid() || !_costResourceIcon) {
        answer();
        return;
    }
    const QLXItem gems(ItemType::Gem, "2", p->costResourceCount);
    auto* to = static_cast<host::RectTransform*>(_costResourceIcon->transform());
    UIDoJumpManager::Instance()->Play(UIDoJumpManager::Type::Single, {gems, _recTranMoneyGem, to, {}},
                                      answer);
}

// Reads the framework's parameter and not param_, so an offer without a price is answered too. The
// caller is asked first; if it agrees but the offer's placement has no video ready, the box stays
// open.
void UIQLXMessagePopup::OnAdsNotBuyClick() {
    const std::shared_ptr<MessageBoxParam> p = MessageBoxParameter();
    if (!p) return;
    if (!p->ExcuteAdsAccept()) return;
    const std::shared_ptr<Param> offer = std::dynamic_pointer_cast<Param>(p);
    if (offer && offer->adsType != AdsType::Unknow) {
        PlayerDatabase* hub = PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr;
        if (!hub || !hub->Advertising().HasAdsRewardedVideo(offer->adsType, false)) return;
    }
    Hide(false);
}

void UIQLXMessagePopup::OnAutoAdsClick() {
    const std::shared_ptr<MessageBoxParam> p = MessageBoxParameter();
    if (p && p->ExcuteAdsAccept()) Hide(false);
}

namespace {

using L = SceneLook;

// The animated button named `name` in a row of the box.
tarn::ui::UIButton* RowButton(const host::Ref<tarn::ui::UIOxToggle>& row, std::string_view name) {
    // A missing row or an unmatched name gives null, which Wire and BuildTemplate skip. The names
    // must therefore match the framework's row buttons exactly.
    if (!row) return nullptr;
    for (tarn::ui::UIButton* button : row->gameObject()->GetComponentsInChildren<tarn::ui::UIButton>(true))
        if (button->gameObject()->name() == name) return button;
    return nullptr;
}

template <class Handler>
void Wire(tarn::ui::UIButton* button, host::Ref<UIQLXMessagePopup> self, Handler handler) {
    if (!button) return;
    button->OnClick.OnTrigger.SetAction([self, handler](host::GameObject*) {
        if (UIQLXMessagePopup* box = self.Get()) (box->*handler)();
    });
}

}  // namespace

host::GameObject* UIQLXMessagePopup::BuildTemplate() {
    UIQLXMessagePopup* box = nullptr;
    // The lambda must have run by the time BuildMessageBox returns, because box is used right
    // after it.
    host::GameObject* root = tarn::ui::UISampleScene::BuildMessageBox([&box](host::GameObject& go) {
        box = go.AddComponent<UIQLXMessagePopup>();
        return box;
    });
    const host::Ref<UIQLXMessagePopup> self(box);
    const auto& rows = box->ButtonRows;
    // Rows are indexed by the value of MessageBoxType, so the order of the rows and of the enum
    // must agree.
    const host::Ref<tarn::ui::UIOxToggle>& adsOrBuy =
        rows[static_cast<std::size_t>(MessageBoxType::AdsOrBuy)];
    const host::Ref<tarn::ui::UIOxToggle>& autoAds = rows[static_cast<std::size_t>(MessageBoxType::AutoAds)];
    Wire(RowButton(autoAds, "Watch ad"), self, &UIQLXMessagePopup::OnAutoAdsClick);
    Wire(RowButton(autoAds, "No thanks"), self, &UIQLXMessagePopup::OnNoClick);
    tarn::ui::UIButton* ads = RowButton(adsOrBuy, "Watch ad");
    tarn::ui::UIButton* buy = RowButton(adsOrBuy, "Buy");
    Wire(ads, self, &UIQLXMessagePopup::OnAdsNotBuyClick);
    Wire(buy, self, &UIQLXMessagePopup::OnBuyNotAdsClick);

    // The price inside the buy button: the resource's icon, then the amount.
    if (buy) {
        if (auto* label = buy->gameObject()->GetComponentInChildren<host::Text>(true)) label->SetText("");
        host::Image* icon = host::DefaultControls::CreateImage("CostIcon", buy->transform());
        L::Place(icon->gameObject(), {0.5f, 0.5f}, {-30, 0}, {40, 40});
        icon->SetPreserveAspect(true);
        icon->SetRaycastTarget(false);
        icon->gameObject()->SetActive(false);  // until its sprite arrives
        box->_costResourceIcon = icon;
        host::Text* count = L::Label("CostCount", buy->transform(), 26, {1, 1, 1, 1});
        // Centred at 22 and 64 wide, the amount starts at -10, just where the 40-wide icon centred
        // at -30 ends.
        L::Place(count->gameObject(), {0.5f, 0.5f}, {22, 0}, {64, 48});
        box->_costResourceCount = count;
    }
    // A grey cover over the ads button while no video is ready; the button still answers.
    if (ads) {
        host::Image* cover = host::DefaultControls::CreateImage("Disable", ads->transform());
        L::Stretch(cover->gameObject());
        cover->SetColor({0.5f, 0.5f, 0.5f, 0.7f});
        cover->SetRaycastTarget(false);
        cover->gameObject()->SetActive(false);
        box->_imgDisable = cover->gameObject();
    }
    // The offer's deny: a close button on the panel's corner, part of the AdsOrBuy row.
    if (adsOrBuy) {
        host::Button* x = host::DefaultControls::CreateButton("Close", adsOrBuy->transform());
        L::Place(x->gameObject(), {0.5f, 0.5f}, {212, 308}, {52, 52});
        L::Skin(*x, L::kWarning);
        if (auto* label = x->GetComponentInChildren<host::Text>(true)) {
            label->SetText("X");
            label->SetFontSize(26);
            label->SetColor({1, 1, 1, 1});
        }
        x->onClick().Subscribe([self] {
            if (UIQLXMessagePopup* b = self.Get()) b->OnCancelClick();
        });
    }

    // The top bar over the backdrop, shown once the offer has opened; the gems fly to their counter.
    if (UIMoney* money = UIMoney::CreateTopBand(root->transform())) {
        // CreateTopBand puts the counters under the band, so their parent is the whole strip. The
        // controller goes there because OnShowing and OnShown switch its game object, and with it
        // the entire bar.
        host::GameObject* band = money->transform()->parent()->gameObject();
        auto* controller = band->AddComponent<UIMoneyController>();
        controller->UiMoney = money;
        controller->_energyPosition = UIMoney::RowPosition(UIMoney::MoneyType::Energy);
        controller->_coinPosition = UIMoney::RowPosition(UIMoney::MoneyType::Coin);
        controller->_gemPosition = UIMoney::RowPosition(UIMoney::MoneyType::Gem);
        controller->_voucherPosition = UIMoney::RowPosition(UIMoney::MoneyType::Voucher);
        box->_uiMoneyController = controller;
        box->_recTranMoneyGem = money->RectTranGem();
        band->SetActive(false);
    }
    return root;
}

void UIQLXMessagePopup::RegisterTemplate(host::Templates& templates) {
    if (!templates.Has(UIMoney::kTemplateName)) UIMoney::RegisterTemplate(templates);
    templates.Register(tarn::ui::UISampleScene::kMessageBoxTemplate, BuildTemplate);
}

}  // namespace velmo
