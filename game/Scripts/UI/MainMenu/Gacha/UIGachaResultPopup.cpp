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
#include "game/Scripts/UI/MainMenu/BackButtonController.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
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

// As tall as the menu leaves between its money bar and its bottom menu: both stay whole behind the backdrop.
constexpr host::Vector2 kPanel{500, 736};

void SetShown(const host::Ref<host::GameObject>& go, bool shown) {
    if (host::GameObject* object = go.Get()) object->SetActive(shown);
}

template <class C>
void SetShown(const host::Ref<C>& component, bool shown) {
    if (C* c = component.Get()) c->gameObject()->SetActive(shown);
}

PlayerDatabase* Hub() { return PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr; }

}  // namespace

void UIGachaResultPopup::SetBackKey(bool enabled) {
    // Not looked up while the game shuts down.
    if (!BackButtonController::IsInstanceValid()) return;
    if (BackButtonController* backKey = BackButtonController::Instance()) backKey->CanBack = enabled;
}

void UIGachaResultPopup::OnShowing() {
    SetBackKey(false);
    UIPopup::OnShowing();
    if (!_isInit) {
        _isInit = true;
        _bottomMenuUI = host::GameObject::FindObjectOfType<BottomMenuUI>();
    }
    // Whatever an earlier opening left must not answer the buttons of one that shows nothing.
    _lstItemInfos.clear();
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
    _gachaRecord = param->GachaRecord;
    RefreshGuaranteed();
    SetShown(parts_.glyGuaranteed, !param->IsFree);
    _isUsingTicket = param->IsUsingTicket;
    SetupButton();
    if (param->Amount == 10) {
        FillTen(*param);
        SetOverlay(true, false);
        ShowItemEachDraw();
    } else if (param->Amount == 1 && param->ItemInfo) {
        SetOverlay(false, false);
        ShowItemDrawOnce(MakeInfo(*param->ItemInfo, !param->HeldBefore.empty() && param->HeldBefore[0]));
    }
}

void UIGachaResultPopup::OnHiding() {
    UIPopup::OnHiding();
    SetBackKey(true);
}

void UIGachaResultPopup::OnDestroy() {
    // Torn down without a hide (a scene change): the back key must not stay dead.
    SetBackKey(true);
    UIPopup::OnDestroy();
}

UIMainMenuGachaItem* UIGachaResultPopup::Box() const {
    UIMainMenuGachaItem* box = _boxGacha.Get();
    if (!box || !_gachaRecord || !box->Record() || box->Record()->Id != _gachaRecord->Id) {
        host::Debug::LogWarning("GachaResult: the box that drew is gone; no re-roll");
        return nullptr;
    }
    return box;
}

UIGachaResultPopup::InfoPtr UIGachaResultPopup::MakeInfo(const ConfigDecoGachaRecord& record, bool heldBefore) const {
    auto info = std::make_shared<UIGachaListSubItem::Info>();
    info->Record = record;
    info->isNew = !heldBefore;
    info->isAnimating = true;
    return info;
}

void UIGachaResultPopup::FillTen(const Param& param) {
    _numOfDraw = 1;
    _lstItemInfos.clear();
    for (std::size_t i = 0; i < param.LstItemInfos.size(); ++i)
        _lstItemInfos.push_back(MakeInfo(param.LstItemInfos[i], i < param.HeldBefore.size() && param.HeldBefore[i]));
}

void UIGachaResultPopup::RefreshGuaranteed() {
    host::Text* text = parts_.glyGuaranteed.Get();
    PlayerDatabase* hub = Hub();
    if (!text || !hub || !_gachaRecord) return;
    text->SetText(LingoLocalizationManager::GetString("txtGuaranteed", LocalizationCategory::Shop,
                                                      hub->Properties().GetGachaGuaranteed(std::to_string(_gachaRecord->Id))));
}

void UIGachaResultPopup::SetPrice(UIIcon* icon, host::Text* label, int itemType, float width, int price) {
    const auto type = static_cast<ItemType>(itemType);
    if (icon) {
        icon->Setup(std::to_string(itemType), type, false);
        if (auto* rect = icon->gameObject()->GetComponent<host::RectTransform>())
            rect->SetSizeDelta({width, rect->sizeDelta().y});
    }
    if (label) label->SetText(host::Format("{0}", price));
}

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

void UIGachaResultPopup::SetOverlay(bool shown, bool reacting) {
    if (host::Button* tap = parts_.overlayTap.Get()) {
        tap->SetInteractable(reacting);
        tap->gameObject()->SetActive(shown);
    }
}

void UIGachaResultPopup::FlipSingle(const InfoPtr& info) {
    if (UIGachaListSubItem* card = parts_.templateItemDrawOnce.Get()) {
        card->Setup(info);
        card->gameObject()->SetActive(true);
        card->ChangeCardState(true);
        card->Show();
    }
}

void UIGachaResultPopup::ShowItemDrawOnce(const InfoPtr& info) {
    if (host::Button* tap = parts_.overlayTap.Get()) tap->SetInteractable(false);
    SetShown(parts_.objBtnSkip, false);
    HideUI();
    FlipSingle(info);
    SetShown(parts_.templateItemDrawTen, false);
    SetShown(parts_.glyContinue, false);
    SetShown(parts_.glyNumOpened, false);
    RefreshGuaranteed();
}

void UIGachaResultPopup::ShowItemEachDraw() {
    if (_numOfDraw > static_cast<int>(_lstItemInfos.size()) || _numOfDraw > 10) {
        ShowTenDrawOnly();
        return;
    }
    _canSkip = false;
    SetShown(parts_.objBtnSkip, true);
    const InfoPtr& info = _lstItemInfos[static_cast<std::size_t>(_numOfDraw - 1)];
    SetShown(parts_.objTopBar, false);
    SetShown(parts_.objBottom, false);
    FlipSingle(info);
    SetShown(parts_.templateItemDrawTen, false);
    HideUIEachDraw();
}

void UIGachaResultPopup::HideUI() { StartTimedUI(&UIGachaResultPopup::HideBars); }

void UIGachaResultPopup::StartTimedUI(host::Routine (UIGachaResultPopup::*routine)()) {
    if (_isActive) return;
    _isActive = true;
    StartRoutine((this->*routine)());
}

host::Routine UIGachaResultPopup::HideBars() {
    SetShown(parts_.objTopBar, false);
    SetShown(parts_.objBottom, false);
    co_await host::WaitSeconds{kHideSeconds};
    SetShown(parts_.objTopBar, true);
    SetShown(parts_.objBottom, true);
    _isActive = false;
}

void UIGachaResultPopup::HideUIEachDraw() { StartTimedUI(&UIGachaResultPopup::HideCounter); }

host::Routine UIGachaResultPopup::HideCounter() {
    SetShown(parts_.glyContinue, false);
    SetShown(parts_.glyNumOpened, false);
    co_await host::WaitSeconds{kHideSeconds};
    SetShown(parts_.glyContinue, true);
    SetShown(parts_.glyNumOpened, true);
    SetOverlay(true, true);
    if (host::Text* counter = parts_.glyNumOpened.Get()) counter->SetText(host::Format("{0}/10", _numOfDraw));
    _canSkip = true;
    _isActive = false;
}

void UIGachaResultPopup::OnOverlayClick() {
    host::Button* tap = parts_.overlayTap.Get();
    if (_lstItemInfos.empty() || !tap || !tap->gameObject()->activeSelf() || !tap->IsInteractable()) return;
    _canSkip = false;
    SetOverlay(false, false);
    ++_numOfDraw;
    if (UIGachaListSubItem* card = parts_.templateItemDrawOnce.Get()) {
        card->gameObject()->SetActive(false);
        card->ChangeCardState(true);
    }
    ShowItemEachDraw();
}

void UIGachaResultPopup::OnSkipClick() {
    if (_canSkip) ShowTenDrawOnly();
}

void UIGachaResultPopup::ShowTenDrawOnly() {
    _numOfDraw = 10;
    SetShown(parts_.objBtnSkip, false);
    SetOverlay(false, false);
    SetShown(parts_.glyContinue, false);
    SetShown(parts_.glyNumOpened, false);
    SetShown(parts_.templateItemDrawOnce, false);
    SetShown(parts_.templateItemDrawTen, true);

    // New in the grid: not held before the draw, and not already shown earlier in the grid.
    std::unordered_map<const UIGachaListSubItem::Info*, bool> newAtDraw;
    for (const InfoPtr& info : _lstItemInfos) newAtDraw[info.get()] = info->isNew;
    tarn::utils::OxUtils::BubbleSort(_lstItemInfos, [](const InfoPtr& a, const InfoPtr& b) {
        return a->Record->Star >= b->Record->Star;
    });
    std::set<int> seen;
    UIGachaListItem* grid = parts_.templateItemDrawTen.Get();
    for (std::size_t i = 0; i < _lstItemInfos.size() && i < 10; ++i) {
        const InfoPtr& info = _lstItemInfos[i];
        info->isNew = newAtDraw[info.get()] && seen.insert(info->Record->Id).second;
        info->isAnimating = false;
        if (!grid || i >= grid->ListSubItems.size()) continue;
        if (UIGachaListSubItem* card = grid->ListSubItems[i].Get()) {
            card->Setup(info);
            card->ChangeCardState(false);
            card->ShowLight();
        }
    }
    RefreshGuaranteed();
    SetShown(parts_.objTopBar, true);
    SetShown(parts_.objBottom, true);
}

void UIGachaResultPopup::OnDrawOnceClick() {
    SetOverlay(false, false);
    UIMainMenuGachaItem* box = Box();
    if (!box || !box->DrawOnce()) return;
    const std::shared_ptr<Param> param = ParameterAs<Param>();
    if (!param || !param->ItemInfo) return;
    // A paid re-roll from a free draw's result counts toward the pity: say so again.
    SetShown(parts_.glyGuaranteed, !param->IsFree);
    SetupButton();
    ShowItemDrawOnce(MakeInfo(*param->ItemInfo, !param->HeldBefore.empty() && param->HeldBefore[0]));
}

void UIGachaResultPopup::OnDrawTenClick() {
    UIMainMenuGachaItem* box = Box();
    if (!box || !box->DrawTen()) return;
    const std::shared_ptr<Param> param = ParameterAs<Param>();
    if (!param || param->LstItemInfos.empty()) return;
    SetOverlay(true, false);
    FillTen(*param);
    SetShown(parts_.glyGuaranteed, !param->IsFree);
    SetupButton();
    ShowItemEachDraw();
}

void UIGachaResultPopup::GoToMainWorld() {
    Hide(false);
    if (BottomMenuUI* bottom = _bottomMenuUI.Get()) bottom->OnTabOpenView("Hive");
}

host::GameObject* UIGachaResultPopup::BuildTemplate() {
    host::Image* panel = L::PopupPanel("GachaResult", kPanel);
    host::GameObject* root = panel->transform()->parent()->gameObject();
    host::Transform* box = panel->transform();
    auto* popup = root->AddComponent<UIGachaResultPopup>();
    const host::Ref<UIGachaResultPopup> self(popup);
    const auto bind = [self](host::Button* button, void (UIGachaResultPopup::*action)()) {
        button->onClick().Subscribe([self, action] {
            if (UIGachaResultPopup* p = self.Get()) (p->*action)();
        });
    };
    Parts p;

    // The tap overlay lies under everything else, so the bars' buttons stay reachable.
    host::Button* tap = L::Button("OverlayTap", "", box, L::kPanel, 20);
    L::Stretch(tap->gameObject());
    if (auto* image = tap->gameObject()->GetComponent<host::Image>()) image->SetColor({1, 1, 1, 0});
    bind(tap, &UIGachaResultPopup::OnOverlayClick);
    p.overlayTap = tap;

    host::GameObject* top = host::DefaultControls::CreateUIObject("TopBar", box);
    L::Place(top, {0.5f, 1}, {0, -50}, {480, 84});
    host::Text* guaranteed = L::Label("Guaranteed", top->transform(), 20, L::kTextSecondary);
    L::Place(guaranteed->gameObject(), {0.5f, 0.5f}, {-60, 0}, {330, 60});
    p.glyGuaranteed = guaranteed;
    host::Button* home = L::Button(
        "BtnHome", LingoLocalizationManager::GetString("txtGachaToHome", LocalizationCategory::Shop), top->transform(),
        L::Role::Secondary, 22);
    L::Place(home->gameObject(), {1, 0.5f}, {-70, 0}, {124, 56});
    bind(home, &UIGachaResultPopup::GoToMainWorld);
    p.objTopBar = top;

    UIGachaListSubItem* single = UIGachaListSubItem::CreateCard(box, 230, 310, false);
    L::Place(single->gameObject(), {0.5f, 0.5f}, {0, 40}, {230, 310});
    p.templateItemDrawOnce = single;
    UIGachaListItem* grid = UIGachaListItem::Create(box, 10, 5, {86, 118}, {8, 14});
    L::Place(grid->gameObject(), {0.5f, 0.5f}, {0, 40}, {462, 250});
    p.templateItemDrawTen = grid;

    host::Text* counter = L::Label("NumOpened", box, 26, L::kTitle);
    L::Place(counter->gameObject(), {0.5f, 1}, {0, -120}, {200, 40});
    p.glyNumOpened = counter;
    host::Text* more = L::Label("Continue", box, 24, L::kTextSecondary);
    L::Place(more->gameObject(), {0.5f, 0}, {0, 200}, {400, 40});
    more->SetText(LingoLocalizationManager::GetString("txtTapToContinue", LocalizationCategory::Shop));
    p.glyContinue = more;
    host::Button* skip = L::Button("BtnSkip", LingoLocalizationManager::GetString("txtSkip", LocalizationCategory::Tutorial),
                                   box, L::Role::Secondary, 22);
    L::Place(skip->gameObject(), {1, 0}, {-80, 60}, {120, 56});
    bind(skip, &UIGachaResultPopup::OnSkipClick);
    p.objBtnSkip = skip->gameObject();

    host::GameObject* bottom = host::DefaultControls::CreateUIObject("BottomBar", box);
    L::Place(bottom, {0.5f, 0}, {0, 90}, {480, 150});
    // The price areas: the themed box's (tickets or gems) and the all-in-one box's (coins or gems).
    for (const auto& [name, tint, field] :
         {std::tuple{"TicketField", host::Color{0.36f, 0.61f, 0.84f, 0.18f}, &p.objTicketField},
          std::tuple{"CoinField", host::Color{0.96f, 0.72f, 0.18f, 0.2f}, &p.objCoinField}}) {
        host::Image* area = L::Panel(name, bottom->transform());
        L::Stretch(area->gameObject());
        area->SetColor(tint);
        area->SetRaycastTarget(false);
        *field = area->gameObject();
    }
    const auto price = [&](const char* name, const char* term, float x, L::Role role, host::Ref<host::Text>& label,
                           host::Ref<UIIcon>& icon, void (UIGachaResultPopup::*action)()) {
        host::Button* button =
            L::Button(name, LingoLocalizationManager::GetString(term, LocalizationCategory::Shop), bottom->transform(), role, 24);
        L::Place(button->gameObject(), {0.5f, 0.5f}, {x, 14}, {200, 64});
        bind(button, action);
        host::Image* picture = host::DefaultControls::CreateImage("PriceIcon", bottom->transform());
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

    popup->SetParts(std::move(p));
    auto* controller = root->AddComponent<tarn::ui::UIPopupController>();
    L::PopInAndOut(controller->ShowBehavior.Animation, controller->HideBehavior.Animation, 0.85f, 0.25f, 0.15f);
    return root;
}


}  // namespace velmo
