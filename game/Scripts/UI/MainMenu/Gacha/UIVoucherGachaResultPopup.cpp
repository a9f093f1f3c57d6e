/*
 * Turns a draw's parameter into a revealed result and offers to grant it a second time. OnShowing
 * clears the double flag and calls Open, which checks the parameter and takes one of three paths:
 * the single card, the ten-card reveal ending in ShowTenDrawOnly, or nothing but the exit. Each
 * path ends by starting the exit delay, and a new opening first stops the delay of the one before.
 * Double grants, remembers the parameter it paid for and calls Open again.
 */
#include "game/Scripts/UI/MainMenu/Gacha/UIVoucherGachaResultPopup.h"

#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIVoucherGachaListItem.h"
#include "game/Scripts/VEYSDK/VEYSDKHandler.h"
#include "host/core/Debug.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "publisher-sdk/GameSetting/GameSetting.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace velmo {

namespace {

using L = SceneLook;
using R = VoucherGachaSystem::VoucherRate;

constexpr std::size_t kGridCards = 10;

void Shown(const host::Ref<host::GameObject>& go, bool shown) {
    if (host::GameObject* object = go.Get()) object->SetActive(shown);
}

template <class C>
void Shown(const host::Ref<C>& component, bool shown) {
    if (C* c = component.Get()) c->gameObject()->SetActive(shown);
}

// The cards a parameter shows: its single card, or the first ten of its list; none when it has none.
std::vector<R> CardsOf(const UIVoucherGachaResultPopup::Param& param) {
    if (param.Amount == 1) return param.ItemInfo == R::NONE ? std::vector<R>{} : std::vector<R>{param.ItemInfo};
    // Amount alone picks the field that is read: 10 with twelve tiers gives the first ten, 10 with
    // an empty list gives none, and 3 gives none even if the list is filled.
    if (param.Amount != 10) return {};
    std::vector<R> cards = param.LstItemInfos;
    if (cards.size() > kGridCards) cards.resize(kGridCards);
    return cards;
}

}  // namespace

void UIVoucherGachaResultPopup::SetParts(Parts parts) {
    parts_ = std::move(parts);
    SetReveal(parts_);
}

// NONE adds 0, and only cards that would be shown count: a list of SSR and N with Amount 10 gives
// 198 + 6 = 204.
int UIVoucherGachaResultPopup::VouchersOf(const Param& param) {
    int vouchers = 0;
    for (R tier : CardsOf(param)) vouchers += VoucherGachaSystem::RewardOf(tier).value_or(0);
    return vouchers;
}

ResourceSource UIVoucherGachaResultPopup::SourceOf(const Param& param) {
    return param.Amount == 10 ? ResourceSource::AdsVoucherGacha : ResourceSource::FreeVoucherGacha;
}

void UIVoucherGachaResultPopup::OnShowing() {
    // A new draw: its double is still to take.
    _isWatchedAdDouble = false;
    // The flag is reset here and not in Open, because Double also runs Open and must keep its
    // button hidden.
    Open();
}

void UIVoucherGachaResultPopup::Open() {
    BeginShowing();
    HideExit();
    const std::shared_ptr<Param> param = ParameterAs<Param>();
    // The last test also catches an Amount other than 1 or 10, and one that does not match the
    // field filled, such as 10 with only ItemInfo set.
    if (!param || (param->LstItemInfos.empty() && param->ItemInfo == R::NONE) || CardsOf(*param).empty()) {
        host::Debug::LogWarning("VoucherGachaResult: opened without cards");
        ShowNothing();
        return;
    }
    // RevealCount reads this list, so the last result's cards must go before a new reveal; for a
    // single draw it stays empty.
    _lstItemInfos.clear();
    _voucherCount = 0;
    SetupButton();
    if (param->Amount == 10) {
        _numOfDraw = 1;
        for (R tier : CardsOf(*param)) {
            // Each card gets an Info of its own, so two cards of one tier do not share
            // isAnimating, which ShowTenDrawOnly later clears.
            auto info = std::make_shared<UIVoucherGachaListSubItem::Info>();
            info->Record = tier;
            info->isAnimating = true;
            _lstItemInfos.push_back(std::move(info));
        }
        SetOverlay(true, false);
        ShowItemEachDraw();
    } else {
        auto info = std::make_shared<UIVoucherGachaListSubItem::Info>();
        info->Record = param->ItemInfo;
        info->isAnimating = true;
        SetOverlay(false, false);
        ShowItemDrawOnce(info);
    }
}

void UIVoucherGachaResultPopup::ShowNothing() {
    // Nothing to show, but the way out.
    _lstItemInfos.clear();
    _voucherCount = 0;
    SetOverlay(false, false);
    Shown(parts_.objBtnSkip, false);
    Shown(parts_.glyNumOpened, false);
    Shown(parts_.glyContinue, false);
    Shown(parts_.templateItemDrawOnce, false);
    Shown(parts_.templateItemDrawTen, false);
    Shown(parts_.objBottom, false);
    Shown(parts_.btnDoubleAd, false);
    StartExitDelay();
}

void UIVoucherGachaResultPopup::SetupButton() {
    if (host::Button* button = parts_.btnDoubleAd.Get()) {
        button->SetInteractable(!_isWatchedAdDouble);
        button->gameObject()->SetActive(!_isWatchedAdDouble);
    }
}

void UIVoucherGachaResultPopup::SetupSingle(int index) {
    if (UIVoucherGachaListSubItem* card = parts_.templateItemDrawOnce.Get())
        card->Setup(_lstItemInfos[static_cast<std::size_t>(index)]);
}

void UIVoucherGachaResultPopup::OnEachCard() { HideExit(); }

void UIVoucherGachaResultPopup::ShowItemDrawOnce(const InfoPtr& info) {
    // One card leaves nothing to step through, so the tap overlay and the skip button are put out
    // of use.
    if (host::Button* tap = parts_.overlayTap.Get()) tap->SetInteractable(false);
    Shown(parts_.objBtnSkip, false);
    HideExit();
    Shown(parts_.glyNumOpened, false);
    Shown(parts_.glyContinue, false);
    HideUI(false);
    if (UIVoucherGachaListSubItem* card = parts_.templateItemDrawOnce.Get()) card->Setup(info);
    FlipSingle();
    Shown(parts_.templateItemDrawTen, false);
    StartExitDelay();
}

// Fills the whole grid from _lstItemInfos, whatever number of cards has been turned by then. The
// total starts from 0 on each call, so showing the result again after a double does not add to the
// old sum.
void UIVoucherGachaResultPopup::ShowTenDrawOnly() {
    ShowGridOnly();
    _voucherCount = 0;
    UIVoucherGachaListItem* grid = parts_.templateItemDrawTen.Get();
    for (std::size_t i = 0; grid && i < grid->ListSubItems.size(); ++i) {
        UIVoucherGachaListSubItem* card = grid->ListSubItems[i].Get();
        if (!card) continue;
        if (i >= _lstItemInfos.size() || i >= kGridCards) {
            card->Setup(nullptr);
            continue;
        }
        const InfoPtr& info = _lstItemInfos[i];
        info->isAnimating = false;
        card->Setup(info);
        // Setup has already turned the card by isAnimating, except for a NONE tier, where it
        // returns early; this call asks for the front there too.
        card->ChangeCardState(false);
        card->ShowLight();
    }
    // Counted in a loop of its own, so the total does not depend on the grid or its cells being
    // there; ten N cards give 10 * 6 = 60, shown as +60.
    for (std::size_t i = 0; i < _lstItemInfos.size() && i < kGridCards; ++i)
        _voucherCount += VoucherGachaSystem::RewardOf(_lstItemInfos[i]->Record).value_or(0);
    if (host::Text* total = parts_.glyTotal.Get()) total->SetText("+" + std::to_string(_voucherCount));
    Shown(parts_.objTopBar, true);
    Shown(parts_.objBottom, true);
    StartExitDelay();
}

void UIVoucherGachaResultPopup::HideExit() {
    // A delay still running belongs to a result no longer shown.
    if (exitDelay_) StopRoutine(exitDelay_);
    exitDelay_ = {};
    Shown(parts_.overlayExit, false);
}

void UIVoucherGachaResultPopup::StartExitDelay() {
    if (exitDelay_) StopRoutine(exitDelay_);
    exitDelay_ = StartRoutine(ExitDelay());
}

host::Routine UIVoucherGachaResultPopup::ExitDelay() {
    co_await host::WaitSeconds{kExitDelaySeconds};
    // The wait is over, so the handle is dropped before HideExit or StartExitDelay could try to
    // stop a routine that has moved on.
    exitDelay_ = {};
    host::Button* exit = parts_.overlayExit.Get();
    if (!exit) co_return;
    exit->gameObject()->SetActive(true);
    // The same button serves each result shown; without the clearing, a tap would call
    // OnOverlayExitClick once more for each earlier one.
    exit->onClick().Clear();
    const host::Ref<UIVoucherGachaResultPopup> self(this);
    exit->onClick().Subscribe([self] {
        if (UIVoucherGachaResultPopup* popup = self.Get()) popup->OnOverlayExitClick();
    });
}

void UIVoucherGachaResultPopup::OnOverlayExitClick() {
    OnBackClick();
    _isWatchedAdDouble = false;
}

void UIVoucherGachaResultPopup::OnDoubleRewardClick() {
    const std::shared_ptr<Param> param = ParameterAs<Param>();
    if (_isWatchedAdDouble || !param || VouchersOf(*param) <= 0) return;
    if (GameSetting::Instance()->IsNoAd()) {
        Double(param);
        return;
    }
    if (!VEYSDKHandler::IsInstanceValid()) {
        host::Debug::LogWarning("VoucherGachaResult: no ads to double with");
        return;
    }
    const host::Ref<UIVoucherGachaResultPopup> self(this);
    // The callback keeps the parameter itself, so the reward is for the result the video was
    // started from, even if another is on show when it ends.
    VEYSDKHandler::Instance()->ShowRewardedVideo(AdsType::Double_Voucher_Reward, [self, param](int /*amount*/) {
        if (UIVoucherGachaResultPopup* popup = self.Get()) popup->Double(param);
    });
}

void UIVoucherGachaResultPopup::Double(const std::shared_ptr<Param>& param) {
    // Results are told apart by the parameter object, not by their tiers, so two equal draws can
    // each be doubled. param must not be null: an expired doubled_ locks to null and would match
    // it.
    if (doubled_.lock() == param) return;  // this result's double is paid already
    if (!VoucherGachaSystem::Grant(VouchersOf(*param), SourceOf(*param))) return;
    // Set only after Grant succeeded, so a refused grant can be tried again.
    doubled_ = param;
    // Shown again only while the popup still shows that result; the grant stands either way.
    if (ParameterAs<Param>() != param || VisibilityState() == tarn::ui::VisibilityState::Hidden ||
        VisibilityState() == tarn::ui::VisibilityState::Hiding)
        return;
    // The flag goes up before Open, whose SetupButton reads it to keep the button hidden.
    _isWatchedAdDouble = true;
    SetupButton();
    Open();
}

// Collects the parts in p while the objects are made and hands them to the popup in one SetParts
// call near the end.
host::GameObject* UIVoucherGachaResultPopup::BuildTemplate() {
    host::Image* panel = L::PopupPanel("VoucherGachaResult", kPanel);
    host::GameObject* root = panel->transform()->parent()->gameObject();
    host::Transform* box = panel->transform();
    auto* popup = root->AddComponent<UIVoucherGachaResultPopup>();
    const host::Ref<UIVoucherGachaResultPopup> self(popup);
    Parts p;

    // The exit overlay lies with the tap overlay under the bars, whose buttons stay reachable.
    host::Button* exit = L::Button("OverlayExit", "", box, L::kPanel, 20);
    L::Stretch(exit->gameObject());
    if (auto* image = exit->gameObject()->GetComponent<host::Image>()) image->SetColor({1, 1, 1, 0});
    host::Text* close = L::Label("TapToClose", exit->transform(), 22, L::kTextSecondary);
    L::Place(close->gameObject(), {0.5f, 0}, {0, 40}, {400, 36});
    close->SetText(LingoLocalizationManager::GetString("txtTapToClose", LocalizationCategory::Shop));
    // It stays off until ExitDelay switches it on and gives it its click handler.
    exit->gameObject()->SetActive(false);
    p.overlayExit = exit;
    host::Transform* top = BuildTapAndTopBar(popup, box, p);
    // The double sits on the top bar, which both results bring back (the bottom one stays away after a
    // single card).
    host::Button* twice = L::Button(
        "BtnDoubleAd", LingoLocalizationManager::GetString("txtDoubleReward", LocalizationCategory::Shop), top,
        L::Role::Primary, 22);
    L::Place(twice->gameObject(), {0, 0.5f}, {110, 0}, {200, 56});
    if (host::Text* label = twice->GetComponentInChildren<host::Text>()) {
        // The label starts 44 from the left to leave room for the video icon placed there; its
        // text may shrink from 22 down to 14 when a translation is long.
        label->rectTransform()->SetOffsetMin({44, 0});
        label->SetResizeTextForBestFit(true);
        label->SetResizeTextMinSize(14);
        label->SetResizeTextMaxSize(22);
    }
    host::Image* video = L::Icon("ImgAds", twice->transform(), "icon_video", {1, 1, 1, 1});
    L::Place(video->gameObject(), {0, 0.5f}, {28, 0}, {32, 32});
    twice->onClick().Subscribe([self] {
        if (UIVoucherGachaResultPopup* popup = self.Get()) popup->OnDoubleRewardClick();
    });
    p.btnDoubleAd = twice;

    UIVoucherGachaListSubItem* single = UIVoucherGachaListSubItem::CreateCard(box, kSingleCard.x, kSingleCard.y);
    UIVoucherGachaListItem* grid =
        UIVoucherGachaListItem::Create(box, static_cast<int>(kGridCards), kGridColumns, kGridCard, kGridGap);
    PlaceCards(single->gameObject(), grid->gameObject());
    p.templateItemDrawOnce = single;
    p.templateItemDrawTen = grid;

    BuildCounterAndSkip(popup, box, p);

    // The bottom bar: what the grid pays.
    host::GameObject* bottom = host::DefaultControls::CreateUIObject("BottomBar", box);
    L::Place(bottom, {0.5f, 0}, {0, 150}, {300, 72});
    host::Image* plate = L::Panel("Plate", bottom->transform());
    L::Stretch(plate->gameObject());
    // The plate takes no taps itself, so it does not block the overlay beneath it.
    plate->SetRaycastTarget(false);
    host::Image* voucher = L::Icon("Voucher", bottom->transform(), "price_voucher");
    L::Place(voucher->gameObject(), {0.5f, 0.5f}, {-70, 0}, {48, 48});
    host::Text* total = L::Label("Total", bottom->transform(), 32, L::kTextPrimary);
    L::Place(total->gameObject(), {0.5f, 0.5f}, {30, 0}, {150, 48});
    p.glyTotal = total;
    p.objBottom = bottom;

    popup->SetParts(std::move(p));
    auto* controller = root->AddComponent<tarn::ui::UIPopupController>();
    L::PopInAndOut(controller->ShowBehavior.Animation, controller->HideBehavior.Animation, 0.85f, 0.25f, 0.15f);
    return root;
}

}  // namespace velmo
