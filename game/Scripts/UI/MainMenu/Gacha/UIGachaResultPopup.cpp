/*
 * Shows the outcome of a gacha draw, a single card or ten, and offers to draw again from the same
 * box. OnShowing takes box, record and cards from the parameter, prices the two buttons and starts
 * the matching reveal; a ten-draw can end in ShowTenDrawOnly, the sorted grid. The draw buttons go
 * through Box(), let that box do the draw, and then read the popup's parameter afresh for the new
 * cards. _gachaRecord and _isUsingTicket must be set before SetupButton, and _lstItemInfos before
 * the reveal of ten starts.
 */
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaResultPopup.h"

#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

#include "game/Scripts/Common/ItemType.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Controllers/PlayerProperty.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaListItem.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIMainMenuGachaItem.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/core/Debug.h"
#include "host/text/Format.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

namespace {

using L = SceneLook;


void SetShown(const host::Ref<host::GameObject>& go, bool shown) {
    if (host::GameObject* object = go.Get()) object->SetActive(shown);
}

// For components, whose object is switched. A Ref to a GameObject picks the plain overload above,
// which is preferred over a template on an equal match.
template <class C>
void SetShown(const host::Ref<C>& component, bool shown) {
    if (C* c = component.Get()) c->gameObject()->SetActive(shown);
}

// None while the player database does not exist; callers test for it.
PlayerDatabase* Hub() { return PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr; }

}  // namespace

// The reveal gets its parts from parts_, since `parts` has been moved from.
void UIGachaResultPopup::SetParts(Parts parts) {
    parts_ = std::move(parts);
    SetReveal(parts_);
}

void UIGachaResultPopup::OnShowing() {
    BeginShowing();
    // Whatever an earlier opening left must not answer the buttons of one that shows nothing.
    _lstItemInfos.clear();
    // With no box set, Box() answers none and both draw buttons do nothing.
    _boxGacha = {};
    const std::shared_ptr<Param> param = ParameterAs<Param>();
    if (!param || (!param->ItemInfo && param->LstItemInfos.empty())) {
        host::Debug::LogWarning("GachaResult: opened without cards");
        return;
    }
    _boxGacha = param->BoxGacha;
    if (!_boxGacha) {
        host::Debug::LogWarning("GachaResult: opened without its box");
        return;
    }
    // Set ahead of the calls below: both RefreshGuaranteed and SetupButton read it and return at
    // once without it.
    _gachaRecord = param->GachaRecord;
    RefreshGuaranteed();
    // A free draw normally leaves the pity counter alone, so the line about it is hidden for one.
    SetShown(parts_.glyGuaranteed, !param->IsFree);
    _isUsingTicket = param->IsUsingTicket;
    SetupButton();
    // The amount picks the reveal; one other than 10 or 1 shows no cards.
    if (param->Amount == 10) {
        FillTen(*param);
        SetOverlay(true, false);
        ShowItemEachDraw();
    } else if (param->Amount == 1 && param->ItemInfo) {
        SetOverlay(false, false);
        // An empty HeldBefore counts as not held, so the card is tagged as new.
        ShowItemDrawOnce(MakeInfo(*param->ItemInfo, !param->HeldBefore.empty() && param->HeldBefore[0]));
    }
}

// The box that made the draw, for drawing again. Its component may be gone or may by now carry
// another record; comparing the ids keeps a button priced for one box from drawing out of another.
UIMainMenuGachaItem* UIGachaResultPopup::Box() const {
    UIMainMenuGachaItem* box = _boxGacha.Get();
    if (!box || !_gachaRecord || !box->Record() || box->Record()->Id != _gachaRecord->Id) {
        host::Debug::LogWarning("GachaResult: the box that drew is gone; no re-roll");
        return nullptr;
    }
    return box;
}

// Each call makes an info of its own, even for equal cards, so that their new tags can differ
// later. The card starts on its back for the flip, and isOwned stays false, so results carry no
// owned tag.
UIGachaResultPopup::InfoPtr UIGachaResultPopup::MakeInfo(const ConfigDecoGachaRecord& record, bool heldBefore) const {
    auto info = std::make_shared<UIGachaListSubItem::Info>();
    info->Record = record;
    info->isNew = !heldBefore;
    info->isAnimating = true;
    return info;
}

// Rebuilds the ten infos in draw order and restarts the draw count with them, so that a re-roll
// does not go on from the earlier ten. Entry i of HeldBefore belongs to card i; a card beyond its
// end counts as not held.
void UIGachaResultPopup::FillTen(const Param& param) {
    _numOfDraw = 1;
    _lstItemInfos.clear();
    for (std::size_t i = 0; i < param.LstItemInfos.size(); ++i)
        _lstItemInfos.push_back(MakeInfo(param.LstItemInfos[i], i < param.HeldBefore.size() && param.HeldBefore[i]));
}

// Reads the pity counter anew under the box's id, since a draw moves it. The old text stays when
// the label, the database or the record is missing.
void UIGachaResultPopup::RefreshGuaranteed() {
    host::Text* text = parts_.glyGuaranteed.Get();
    PlayerDatabase* hub = Hub();
    if (!text || !hub || !_gachaRecord) return;
    text->SetText(LingoLocalizationManager::GetString("txtGuaranteed", LocalizationCategory::Shop,
                                                      hub->Properties().GetGachaGuaranteed(std::to_string(_gachaRecord->Id))));
}

// Sets the currency's picture and the amount, either of which may be absent. The width differs
// between currencies, so just that is replaced and the icon's height is kept.
void UIGachaResultPopup::SetPrice(UIIcon* icon, host::Text* label, int itemType, float width, int price) {
    const auto type = static_cast<ItemType>(itemType);
    if (icon) {
        icon->Setup(std::to_string(itemType), type, false);
        if (auto* rect = icon->gameObject()->GetComponent<host::RectTransform>())
            rect->SetSizeDelta({width, rect->sizeDelta().y});
    }
    if (label) label->SetText(host::Format("{0}", price));
}

// Works out currency and price for both buttons, then writes them together. A box type or currency
// it does not know returns early and leaves the prices and areas as they were.
void UIGachaResultPopup::SetupButton() {
    if (!_gachaRecord) return;
    const ConfigGachaRecord& box = *_gachaRecord;
    constexpr float kTicket = UIMainMenuGachaItem::kTicketIconWidth, kGem = UIMainMenuGachaItem::kGemIconWidth;
    const int gem = static_cast<int>(ItemType::Gem), coin = static_cast<int>(ItemType::Coin),
              ticket = static_cast<int>(ItemType::Ticket);
    struct Label {
        int type;
        float width;
        int price;
    };
    Label once{}, ten{};
    if (box.Type == GachaType::AdorableBox) {
        if (_isUsingTicket) {
            PlayerDatabase* hub = Hub();
            const int tickets = hub ? hub->Properties().Ticket() : 0;
            // Each button decides for itself between tickets and gems. With 5 tickets and ticket
            // prices of 1 and 10, the single draw shows tickets and the ten-draw shows its gem
            // price.
            once = tickets >= box.TicketPriceOnce ? Label{ticket, kTicket, box.TicketPriceOnce}
                                                  : Label{gem, kGem, box.GemPriceOnce};
            ten = tickets >= box.TicketPriceTen ? Label{ticket, kTicket, box.TicketPriceTen}
                                                : Label{gem, kGem, box.GemPriceTen};
        } else {
            once = {gem, kGem, box.GemPriceOnce};
            ten = {gem, kGem, box.GemPriceTen};
        }
        SetShown(parts_.objTicketField, true);
        SetShown(parts_.objCoinField, false);
    } else if (box.Type == GachaType::AllInOne) {
        if (box.ItemType == ItemType::Gem) {
            once = {gem, kGem, box.GemPriceOnce};
            ten = {gem, kGem, box.GemPriceTen};
        } else if (box.ItemType == ItemType::Coin) {
            // Coins use the gem icon's width.
            once = {coin, kGem, box.GetCoinPriceOnce()};
            ten = {coin, kGem, box.GetCoinPriceTen()};
        } else {
            return;
        }
        SetShown(parts_.objCoinField, true);
        SetShown(parts_.objTicketField, false);
    } else {
        return;
    }
    _priceOnce = once.price;
    _priceTen = ten.price;
    SetPrice(parts_.imgPriceOnce.Get(), parts_.glyPriceOnce.Get(), once.type, once.width, once.price);
    SetPrice(parts_.imgPriceTen.Get(), parts_.glyPriceTen.Get(), ten.type, ten.width, ten.price);
}

// The index must lie inside _lstItemInfos; it is not checked here.
void UIGachaResultPopup::SetupSingle(int index) {
    if (UIGachaListSubItem* card = parts_.templateItemDrawOnce.Get())
        card->Setup(_lstItemInfos[static_cast<std::size_t>(index)]);
}

// Reveals one card without the tap and skip controls of a ten-draw. Setup has to come before
// FlipSingle: it turns the card to its back and notes the stars that decide the effect after the
// flip.
void UIGachaResultPopup::ShowItemDrawOnce(const InfoPtr& info) {
    if (host::Button* tap = parts_.overlayTap.Get()) tap->SetInteractable(false);
    SetShown(parts_.objBtnSkip, false);
    HideUI(true);
    if (UIGachaListSubItem* card = parts_.templateItemDrawOnce.Get()) card->Setup(info);
    FlipSingle();
    SetShown(parts_.templateItemDrawTen, false);
    SetShown(parts_.glyContinue, false);
    SetShown(parts_.glyNumOpened, false);
    RefreshGuaranteed();
}

// Ends a ten-draw with all its cards face up in the grid, highest stars first. It reorders
// _lstItemInfos itself, so the draw order is lost from here on.
void UIGachaResultPopup::ShowTenDrawOnly() {
    ShowGridOnly();

    // New in the grid: not held before the draw, and not already shown earlier in the grid.
    std::unordered_map<const UIGachaListSubItem::Info*, bool> newAtDraw;
    // Keyed by the info's address, so each flag stays with its card through the sort, whatever
    // place it moves to.
    for (const InfoPtr& info : _lstItemInfos) newAtDraw[info.get()] = info->isNew;
    // The comparison is true for equal stars too, so it does not suit std::sort. Reading Record
    // unchecked relies on MakeInfo, which sets it.
    tarn::utils::OxUtils::BubbleSort(_lstItemInfos, [](const InfoPtr& a, const InfoPtr& b) {
        return a->Record->Star >= b->Record->Star;
    });
    std::set<int> seen;
    UIGachaListItem* grid = parts_.templateItemDrawTen.Get();
    for (std::size_t i = 0; i < _lstItemInfos.size() && i < 10; ++i) {
        const InfoPtr& info = _lstItemInfos[i];
        // A card not held before and drawn twice comes in with both copies marked new. The first
        // in the grid inserts its id and keeps the tag; for the second the insert fails and the
        // tag goes.
        info->isNew = newAtDraw[info.get()] && seen.insert(info->Record->Id).second;
        info->isAnimating = false;
        // Comes after the flags are settled, so the infos are right even where the grid has no
        // card for them.
        if (!grid || i >= grid->ListSubItems.size()) continue;
        if (UIGachaListSubItem* card = grid->ListSubItems[i].Get()) {
            // Setup switches the effects off, so ShowLight has to follow it.
            card->Setup(info);
            card->ChangeCardState(false);
            card->ShowLight();
        }
    }
    RefreshGuaranteed();
    SetShown(parts_.objTopBar, true);
    SetShown(parts_.objBottom, true);
}

// Draws again for a single card. A refused draw returns before any card is touched, so the earlier
// result stays on screen.
void UIGachaResultPopup::OnDrawOnceClick() {
    SetOverlay(false, false);
    UIMainMenuGachaItem* box = Box();
    if (!box || !box->DrawOnce()) return;
    // Fetched after the draw, so that it is the new result that is read.
    const std::shared_ptr<Param> param = ParameterAs<Param>();
    if (!param || !param->ItemInfo) return;
    // A paid re-roll from a free draw's result counts toward the pity: say so again.
    SetShown(parts_.glyGuaranteed, !param->IsFree);
    // A draw paid in tickets lowers the balance, and a button may have to change currency: going
    // from 10 tickets to 9, a ten-draw priced at 10 tickets now shows gems.
    SetupButton();
    ShowItemDrawOnce(MakeInfo(*param->ItemInfo, !param->HeldBefore.empty() && param->HeldBefore[0]));
}

// As OnDrawOnceClick, but the overlay is changed only once the box has drawn and the cards have
// arrived, so a refusal leaves the whole screen as it was.
void UIGachaResultPopup::OnDrawTenClick() {
    UIMainMenuGachaItem* box = Box();
    if (!box || !box->DrawTen()) return;
    const std::shared_ptr<Param> param = ParameterAs<Param>();
    if (!param || param->LstItemInfos.empty()) return;
    SetOverlay(true, false);
    // Must come before ShowItemEachDraw, so the reveal starts on the new cards and not on the old
    // ones.
    FillTen(*param);
    SetShown(parts_.glyGuaranteed, !param->IsFree);
    SetupButton();
    ShowItemEachDraw();
}

// Builds the popup's tree and collects its references in p, partly through the two Build helpers,
// which get p passed in. The popup component is added early because the helpers and the button
// handlers need it.
host::GameObject* UIGachaResultPopup::BuildTemplate() {
    host::Image* panel = L::PopupPanel("GachaResult", kPanel);
    host::GameObject* root = panel->transform()->parent()->gameObject();
    host::Transform* box = panel->transform();
    auto* popup = root->AddComponent<UIGachaResultPopup>();
    const host::Ref<UIGachaResultPopup> self(popup);
    // Connects a button to a member function through a Ref, so a press after the popup is gone
    // does nothing.
    const auto bind = [self](host::Button* button, void (UIGachaResultPopup::*action)()) {
        button->onClick().Subscribe([self, action] {
            if (UIGachaResultPopup* p = self.Get()) (p->*action)();
        });
    };
    Parts p;

    host::Transform* top = BuildTapAndTopBar(popup, box, p);
    host::Text* guaranteed = L::Label("Guaranteed", top, 20, L::kTextSecondary);
    L::Place(guaranteed->gameObject(), {0.5f, 0.5f}, {-60, 0}, {330, 60});
    p.glyGuaranteed = guaranteed;

    UIGachaListSubItem* single = UIGachaListSubItem::CreateCard(box, kSingleCard.x, kSingleCard.y, false);
    // Ten cards to match the ten-draw: ShowTenDrawOnly puts info i on card i.
    UIGachaListItem* grid = UIGachaListItem::Create(box, 10, kGridColumns, kGridCard, kGridGap);
    PlaceCards(single->gameObject(), grid->gameObject());
    p.templateItemDrawOnce = single;
    p.templateItemDrawTen = grid;

    BuildCounterAndSkip(popup, box, p);

    host::GameObject* bottom = host::DefaultControls::CreateUIObject("BottomBar", box);
    L::Place(bottom, {0.5f, 0}, {0, 90}, {480, 150});
    // The price areas: the themed box's (tickets or gems) and the all-in-one box's (coins or gems).
    for (const auto& [name, tint, field] :
         {std::tuple{"TicketField", host::Color{0.36f, 0.61f, 0.84f, 0.18f}, &p.objTicketField},
          std::tuple{"CoinField", host::Color{0.96f, 0.72f, 0.18f, 0.2f}, &p.objCoinField}}) {
        // Both areas fill the whole bar, and SetupButton shows one and hides the other. They are
        // made before the buttons and prices, so they are drawn behind them.
        host::Image* area = L::Panel(name, bottom->transform());
        L::Stretch(area->gameObject());
        area->SetColor(tint);
        area->SetRaycastTarget(false);
        *field = area->gameObject();
    }
    // Makes one draw button with its price beneath and stores the label and icon in p through the
    // references. Around x = -110 the icon sits at -140 and the amount at -90.
    const auto price = [&](const char* name, const char* term, float x, L::Role role, host::Ref<host::Text>& label,
                           host::Ref<UIIcon>& icon, void (UIGachaResultPopup::*action)()) {
        host::Button* button =
            L::Button(name, LingoLocalizationManager::GetString(term, LocalizationCategory::Shop), bottom->transform(), role, 24);
        L::Place(button->gameObject(), {0.5f, 0.5f}, {x, 14}, {200, 64});
        bind(button, action);
        host::Image* picture = host::DefaultControls::CreateImage("PriceIcon", bottom->transform());
        // The width is a starting value; SetPrice replaces it with the currency's own.
        L::Place(picture->gameObject(), {0.5f, 0.5f}, {x - 30, -44}, {35, 35});
        picture->SetPreserveAspect(true);
        picture->SetRaycastTarget(false);
        auto* uiIcon = picture->gameObject()->AddComponent<UIIcon>();
        uiIcon->SetImage(picture);
        icon = uiIcon;
        host::Text* text = L::Label("Price", bottom->transform(), 24, L::kTextPrimary);
        L::Place(text->gameObject(), {0.5f, 0.5f}, {x + 20, -44}, {80, 36});
        label = text;
    };
    price("BtnDrawOnce", "txtDrawOnce", -110, L::Role::Primary, p.glyPriceOnce, p.imgPriceOnce,
          &UIGachaResultPopup::OnDrawOnceClick);
    price("BtnDrawTen", "txtDrawTen", 110, L::Role::Secondary, p.glyPriceTen, p.imgPriceTen,
          &UIGachaResultPopup::OnDrawTenClick);
    p.objBottom = bottom;

    // Has to wait until all references are in p: it moves them out and passes them on to the
    // reveal.
    popup->SetParts(std::move(p));
    auto* controller = root->AddComponent<tarn::ui::UIPopupController>();
    L::PopInAndOut(controller->ShowBehavior.Animation, controller->HideBehavior.Animation, 0.85f, 0.25f, 0.15f);
    return root;
}


}  // namespace velmo
