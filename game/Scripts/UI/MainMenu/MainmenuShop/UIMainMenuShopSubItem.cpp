/*
 * Draws one currency offer and sells it. Setup copies the row, picks icon, look, amount and price
 * from its kind, and settles in buyable_ whether a tap may buy. OnButtonClick, shared by both
 * price buttons, works the price out again from _amount, checks the balance and passes on to
 * PayAndGrant, which takes the price, grants the amount and opens the reward popup. PriceOf gives
 * the number and PaidInGems its currency, so the two have to agree on each kind. BuildTemplate
 * makes the widgets in code and binds them before returning the card.
 */
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIMainMenuShopSubItem.h"

#include <string>

#include "game/Scripts/Analytics/UIButtonLogSelectContent.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Common/QLXItemUtils.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Network/Controllers/ItemGrantCheck.h"
#include "game/Scripts/Network/SyncData/SaveScope.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/Outline.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "kit/ConfigSystem/CellConverter.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"

namespace velmo {

namespace {

constexpr const char* kShop = "Shop";
constexpr float kOutlineWidth = 0.3f;

std::string TypeName(PowerType type) { return CellConverter::KeyText(type); }

// Widgets may be unbound, so this helper and SetActive skip an empty ref instead of failing.
void SetText(const host::Ref<host::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetActive(const host::Ref<host::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// Gems themselves are bought with vouchers, the other three currencies with gems. Booster also
// yields false, but it does not get as far as a price: Setup branches off before this call and
// leaves buyable_ false.
bool PaidInGems(AdsType kind) {
    return kind == AdsType::Free_Coin || kind == AdsType::Free_Energy || kind == AdsType::Free_Hint;
}

}  // namespace

void UIMainMenuShopSubItem::Bind(const Widgets& w) {
    txtAmount_ = w.txtAmount;
    imgIcon_ = w.imgIcon;
    imgBG_ = w.imgBG;
    btnVoucher_ = w.btnVoucher;
    txtVoucherCost_ = w.txtVoucherCost;
    btnGem_ = w.btnGem;
    txtGemCost_ = w.txtGemCost;
    uiIcon_ = w.uiIcon;
    imgRect_ = w.imgRect;
    imgDiscount_ = w.imgDiscount;
    txtDiscount_ = w.txtDiscount;
    amountOutline_ = w.amountOutline;
    btnLogSelectContent_ = w.btnLogSelectContent;
}

// Unknow is what Setup and OnButtonClick stop on. Help maps to Booster and passes that test, so
// buyable_ is what keeps it from being sold.
AdsType UIMainMenuShopSubItem::GetAdsTypeFromType(PowerType type) {
    switch (type) {
        case PowerType::Coin:
            return AdsType::Free_Coin;
        case PowerType::Gem:
            return AdsType::Free_Gem;
        case PowerType::Energy:
            return AdsType::Free_Energy;
        case PowerType::Hint:
            return AdsType::Free_Hint;
        case PowerType::Help:
            return AdsType::Booster;
        default:
            host::Debug::LogError("UIMainMenuShopSubItem: not found type " + TypeName(type));
            return AdsType::Unknow;
    }
}

// The result carries no unit: vouchers for Free_Gem, gems for the other three. Zero means no
// price, and Setup turns it into a card that cannot be bought.
int UIMainMenuShopSubItem::PriceOf(AdsType kind, int amount) {
    switch (kind) {
        case AdsType::Free_Coin:
            return QLXDefine::GetGemCostForCoin(amount);
        case AdsType::Free_Gem:
            return QLXDefine::GetVoucherCostForGem(amount);
        case AdsType::Free_Energy:
            return QLXDefine::GetGemCostForEnergy(amount);
        case AdsType::Free_Hint:
            return QLXDefine::GetGemCostForHint(amount);
        default:
            return 0;
    }
}

// Translates the row's kind into an ItemType, because the icon is set up with an item and the two
// enums are separate. An unlisted kind leaves the icon as it was.
void UIMainMenuShopSubItem::LoadSpriteFromType(PowerType type) {
    ItemType item = ItemType::None;
    switch (type) {
        case PowerType::Coin:
            item = ItemType::Coin;
            break;
        case PowerType::Gem:
            item = ItemType::Gem;
            break;
        case PowerType::Energy:
            item = ItemType::Energy;
            break;
        case PowerType::Hint:
            item = ItemType::HintPoint;
            break;
        case PowerType::Help:
            item = ItemType::Help;
            break;
        default:
            host::Debug::LogError("UIMainMenuShopSubItem: not found type");
            return;
    }
    if (uiIcon_) uiIcon_->Setup(std::to_string(static_cast<int>(item)), item, false);
}

// Chooses one Look and applies it to whichever widgets are bound. Energy also gets a narrower,
// taller icon, 25 by 38 instead of 32 by 35.
void UIMainMenuShopSubItem::SetBGItem(PowerType type) {
    const Look* look = nullptr;
    host::Vector2 iconSize{32, 35};
    switch (type) {
        case PowerType::Coin:
            look = &_lookCoin;
            break;
        case PowerType::Gem:
            look = &_lookGem;
            break;
        case PowerType::Hint:
            look = &_lookHint;
            break;
        case PowerType::Energy:
            look = &_lookEnergy;
            iconSize = {25, 38};
            break;
        default:
            return;  // the template's look
    }
    // A look without a background keeps the sprite the card already has. BuildTemplate sets only
    // frame and outline colours, so its cards start out in that state.
    if (imgBG_ && look->background) imgBG_->SetSprite(look->background);
    if (imgRect_) imgRect_->SetColor(look->frame);
    if (amountOutline_) {
        amountOutline_->SetEffectDistance({kOutlineWidth, -kOutlineWidth});
        amountOutline_->SetEffectColor(look->outline);
    }
    if (uiIcon_)
        if (auto* rect = uiIcon_->gameObject()->GetComponent<host::RectTransform>()) rect->SetSizeDelta(iconSize);
}

// Cards are reused, so each call starts over from the new row. buyable_ is cleared before anything
// else and set only once a positive price is found, so an early return or an error branch cannot
// leave the card sellable from its previous row.
void UIMainMenuShopSubItem::Setup(const ConfigShopRecord& record) {
    // A copy, so a later tap does not depend on the caller's record staying alive.
    _record = record;
    buyable_ = false;
    LoadSpriteFromType(record.Type);
    SetBGItem(record.Type);
    if (imgIcon_) imgIcon_->Setup(std::to_string(record.Id), ItemType::Shop, true);
    // Display only: the discount changes neither _amount nor the price. A discount of 20 reads
    // "+20%", and the text is set even when the badge is hidden.
    SetActive(imgDiscount_, record.Discount > 0);
    SetText(txtDiscount_, "+" + std::to_string(record.Discount) + "%");
    _amount = record.Amount;
    SetText(txtAmount_, std::to_string(_amount));

    const AdsType kind = GetAdsTypeFromType(record.Type);
    if (kind == AdsType::Unknow) return;
    if (record.HasAds) {
        // Replaces the row's amount before the price is worked out, so the amount shown, priced
        // and granted is the same. If the row says 50 and this returns 10, the card shows 10,
        // costs the price of 10 and grants 10.
        _amount = QLXDefine::GetVeySDKRewardAds(kind);
        SetText(txtAmount_, std::to_string(_amount));
    }
    if (kind == AdsType::Booster) {
        // No price exists for helps and their kind names no item: such a row is shown, never sold.
        host::Debug::LogError("UIMainMenuShopSubItem: help offer " + std::to_string(record.Id) + " is not for sale");
    } else {
        const int price = PriceOf(kind, _amount);
        const bool gems = PaidInGems(kind);
        SetText(gems ? txtGemCost_ : txtVoucherCost_, std::to_string(price));
        SetActive(btnGem_, gems);
        SetActive(btnVoucher_, !gems);
        if (price > 0) {
            buyable_ = true;
        } else {
            // An amount off the price table would be handed over free.
            host::Debug::LogError("UIMainMenuShopSubItem: no price for " + std::to_string(_amount) + " of row " +
                                  std::to_string(record.Id));
            SetActive(btnGem_, false);
            SetActive(btnVoucher_, false);
        }
    }
    // The logged id joins kind and row id with an underscore, so for row 12 it ends in "_12".
    if (btnLogSelectContent_)
        btnLogSelectContent_->Setup(ContentType::ShopView, TypeName(record.Type) + "_" + std::to_string(record.Id));
}

// Both price buttons land here. The price is not read back from the label but computed again from
// _amount, by the same functions Setup used.
void UIMainMenuShopSubItem::OnButtonClick() {
    if (!_record) return;
    const AdsType kind = GetAdsTypeFromType(_record->Type);
    if (kind == AdsType::Unknow || !buyable_) return;
    const int price = PriceOf(kind, _amount);
    const bool gems = PaidInGems(kind);
    PlayerDatabase* db = PlayerDatabase::Instance();
    if (!db) {
        host::Debug::LogError("UIMainMenuShopSubItem: no player data to buy with");
        return;
    }
    const bool enough = gems ? db->Properties().IsEnoughGem(price) : db->Properties().IsEnoughVoucher(price);
    if (!enough) {
        const std::string name =
            LingoLocalizationManager::GetString(gems ? "2" : "txtVoucher", LocalizationCategory::NONE);
        tarn::ui::UIManager::ShowAlertMessage(
            LingoLocalizationManager::GetString("txtNotEnoughCurrency", LocalizationCategory::NONE, name),
            tarn::ui::AlertType::Error);
        return;
    }
    PayAndGrant(kind, price);
}

// Expects the caller to have checked buyable_, the balance and that PlayerDatabase exists, as the
// instance is used here without a test.
void UIMainMenuShopSubItem::PayAndGrant(AdsType kind, int price) {
    // The grant is written as item text: number, underscore, amount, semicolon. A kind numbered 3
    // with amount 50 would give "3_50;". This relies on the kind's number being one the parser
    // accepts as an item.
    const std::string reward = std::to_string(static_cast<int>(kind)) + "_" + std::to_string(_amount) + ";";
    const std::optional<QLXItemList> items = QLXItemUtils::ParseStringToListItem(reward);
    // Checked before any currency moves, so a reward that cannot be granted whole costs nothing.
    if (!items || !ItemGrantCheck::CanGrantWhole(*items)) {
        host::Debug::LogError("UIMainMenuShopSubItem: cannot grant " + reward);
        return;
    }
    PlayerDatabase& db = *PlayerDatabase::Instance();
    PlayerProperty& properties = db.Properties();
    const bool gems = PaidInGems(kind);
    // The price and the grant reach the disk together (or, given back, not at all).
    SaveScope one;
    // The price goes first: if it cannot be taken, nothing has been granted yet, so the payment is
    // the one step that may need undoing.
    const bool paid = gems ? properties.SubtractGem(price, kShop, false) : properties.SubtractVoucher(price, kShop, false);
    if (!paid) {
        host::Debug::LogError("UIMainMenuShopSubItem: the price of " + reward + " could not be taken");
        return;
    }
    if (!db.AddListResources(*items, kShop)) {
        host::Debug::LogError("UIMainMenuShopSubItem: the grant of " + reward + " failed; the price is given back");
        // Returned in the currency it was taken in, while `one` is still alive, so taking and
        // returning fall in the same scope.
        if (gems)
            properties.AddGem(price, kShop);
        else
            properties.AddVoucher(price, kShop);
        return;
    }
    auto param = std::make_shared<UIRewardDlg::Param>();
    param->Type = UIRewardDlg::ViewType::Congratulation;
    param->ListItems = *items;
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Reward), param);
}

UIMainMenuShopSubItem* UIMainMenuShopSubItem::BuildTemplate(host::Transform* parent) {
    const host::Color ink{0x4A / 255.0f, 0x34 / 255.0f, 0x26 / 255.0f};
    const host::Color buy = SceneLook::kPrimary;
    const host::Color secondary = SceneLook::kSecondary;

    host::Image* frame = host::DefaultControls::CreateImage("Offer", parent);
    frame->SetColor({0xC9 / 255.0f, 0xA2 / 255.0f, 0x7A / 255.0f});
    host::GameObject* root = frame->gameObject();
    // Positions run from the parent's top centre to the widget's top centre, so a negative y moves
    // down and a positive one sticks out above the card.
    auto place = [](host::GameObject* go, host::Vector2 pos, host::Vector2 size) {
        auto* rt = go->GetComponent<host::RectTransform>();
        rt->SetAnchorMin({0.5f, 1.0f});
        rt->SetAnchorMax({0.5f, 1.0f});
        rt->SetPivot({0.5f, 1.0f});
        rt->SetAnchoredPosition(pos);
        rt->SetSizeDelta(size);
    };
    host::Image* bg = SceneLook::Panel("BG", root->transform());
    // In a 136 by 196 cell this leaves 3 px of the root image on each side, and that rim is the
    // coloured frame SetBGItem tints.
    place(bg->gameObject(), {0, -3}, {130, 190});

    host::Image* picture = host::DefaultControls::CreateImage("Picture", root->transform());
    picture->SetColor({0xF3 / 255.0f, 0xE3 / 255.0f, 0xC7 / 255.0f});
    // With the pivot at the top centre, scaling keeps the top edge in place: 128 * 0.6 = 76.8, so
    // the picture ends at 10 + 76.8 = 86.8, above the row at 98.
    place(picture->gameObject(), {0, -10}, {88, 72});
    // The offer's picture comes at its own 128 px; drawn at 0.6 it stays above the amount row.
    picture->transform()->SetLocalScale({0.6f, 0.6f, 1});
    auto* pictureIcon = picture->gameObject()->AddComponent<UIIcon>();

    host::Image* currency = host::DefaultControls::CreateImage("CurrencyIcon", root->transform());
    place(currency->gameObject(), {-36, -98}, {32, 35});
    auto* currencyIcon = currency->gameObject()->AddComponent<UIIcon>();

    host::Text* amount = host::DefaultControls::CreateText("TxtAmount", root->transform());
    amount->SetFontSize(26);
    amount->SetColor(ink);
    // Beside its currency icon, never under it: large amounts shrink to fit.
    amount->SetAlignment(host::TextAnchor::MiddleLeft);
    amount->SetResizeTextForBestFit(true);
    amount->SetResizeTextMinSize(16);
    amount->SetResizeTextMaxSize(26);
    // Spans x from -18 to 58, while the 32 wide icon centred at -36 ends at -20, which leaves a 2
    // px gap.
    place(amount->gameObject(), {20, -98}, {76, 36});
    auto* outline = amount->gameObject()->AddComponent<host::Outline>();

    // The price follows the icon of what it is paid in; the icon is the skin's, so it is there at once.
    auto priceButton = [&](std::string_view name, host::Color color, std::string_view icon, host::Text*& label) {
        host::Button* button = host::DefaultControls::CreateButton(name, root->transform());
        SceneLook::Skin(*button, color);
        // Both buttons sit on the same spot, since a priced offer shows only one of them.
        place(button->gameObject(), {0, -140}, {116, 44});
        host::Image* currencyImage = host::DefaultControls::CreateImage("PriceIcon", button->transform());
        auto* iconRect = currencyImage->rectTransform();
        iconRect->SetAnchorMin({0, 0.5f});
        iconRect->SetAnchorMax({0, 0.5f});
        iconRect->SetPivot({0, 0.5f});
        iconRect->SetAnchoredPosition({8, 1});
        iconRect->SetSizeDelta({30, 30});
        tarn::ui::UISkin::Icon(*currencyImage, icon);
        label = button->GetComponentInChildren<host::Text>();
        if (label) {
            label->SetFontSize(26);
            label->SetColor(host::Color::white());
            label->SetAlignment(host::TextAnchor::MiddleCenter);
            label->SetResizeTextForBestFit(true);
            label->SetResizeTextMinSize(14);
            label->SetResizeTextMaxSize(26);
            auto* labelRect = label->rectTransform();
            labelRect->SetAnchorMin({0, 0});
            labelRect->SetAnchorMax({1, 1});
            // The icon ends at 8 + 30 = 38, so the text starts at 40 and, with 6 kept free on the
            // right, has 116 - 40 - 6 = 70 px.
            labelRect->SetOffsetMin({40, 0});
            labelRect->SetOffsetMax({-6, 0});
        }
        return button;
    };
    host::Text* gemCost = nullptr;
    host::Text* voucherCost = nullptr;
    host::Button* gemButton = priceButton("BtnGem", buy, "price_gem", gemCost);
    host::Button* voucherButton = priceButton("BtnVoucher", secondary, "price_voucher", voucherCost);

    host::Image* badge = host::DefaultControls::CreateImage("Discount", root->transform());
    badge->SetColor({0xE5 / 255.0f, 0x60 / 255.0f, 0x4F / 255.0f});
    // Juts out 8 px above the card and, reaching x = 70 against a half width of 68, 2 px past its
    // right edge.
    place(badge->gameObject(), {40, 8}, {60, 28});
    host::Text* discount = host::DefaultControls::CreateText("TxtDiscount", badge->transform());
    discount->SetFontSize(18);
    discount->SetColor(host::Color::white());
    discount->SetAlignment(host::TextAnchor::MiddleCenter);

    // The select-content log hangs on the button that takes the offer.
    auto* logger = gemButton->gameObject()->AddComponent<UIButtonLogSelectContent>();
    auto* offer = root->AddComponent<UIMainMenuShopSubItem>();
    Widgets w;
    w.txtAmount = amount;
    w.imgIcon = pictureIcon;
    w.imgBG = bg;
    w.btnVoucher = voucherButton->gameObject();
    w.txtVoucherCost = voucherCost;
    w.btnGem = gemButton->gameObject();
    w.txtGemCost = gemCost;
    w.uiIcon = currencyIcon;
    w.imgRect = frame;
    w.imgDiscount = badge->gameObject();
    w.txtDiscount = discount;
    w.amountOutline = outline;
    w.btnLogSelectContent = logger;
    offer->Bind(w);
    offer->_lookGem.frame = {0x3F / 255.0f, 0xC1 / 255.0f, 0xC9 / 255.0f};
    offer->_lookCoin.frame = {0xF5 / 255.0f, 0xB8 / 255.0f, 0x2E / 255.0f};
    offer->_lookEnergy.frame = {0x8B / 255.0f, 0xC3 / 255.0f, 0x4A / 255.0f};
    offer->_lookHint.frame = {0xB3 / 255.0f, 0x88 / 255.0f, 0xD9 / 255.0f};
    for (Look* look : {&offer->_lookGem, &offer->_lookCoin, &offer->_lookEnergy, &offer->_lookHint})
        look->outline = ink;
    // Captured by value below, as this local ends with the function; the handlers test it, so an
    // empty ref makes a tap do nothing.
    const host::Ref<UIMainMenuShopSubItem> self(offer);
    for (host::Button* button : {gemButton, voucherButton})
        button->onClick().Subscribe([self] {
            if (self) self->OnButtonClick();
        });
    return offer;
}

}  // namespace velmo
