/*
 * Runs the buy-more popup. A request arrives through Open as the popup's parameter, or directly
 * through UpdateData; either way it is stored in _itemToBuy, and Fill rewrites the texts, hides
 * the offer slots and lets Setup show the ones needed. The slots are made once in BuildTemplate
 * and only refilled, so their number caps how many offers appear. Closing goes by the same stored
 * request: it may open the popup again for another currency or run the check for the special
 * energy offer.
 */
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopDlg.h"

#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIMainMenuShopSubItem.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "game/Scripts/Utils/QLXTimeUtil.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/storage/PlayerPrefs.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/GridLayoutGroup.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace velmo {

namespace {

// Inclusive: at 9 energy the special offer check runs, at 10 it does not.
constexpr int kEnergyLowForSpecialOffer = 9;

// The item's number as text serves both as the key of its localised name and as the id its icon is
// set up with.
std::string NumberText(ItemType type) { return std::to_string(static_cast<int>(type)); }

host::RectTransform* Rect(host::GameObject* go) { return go->GetComponent<host::RectTransform>(); }

// Anchored at the top centre of its parent, `y` pixels down.
void PlaceTop(host::GameObject* go, float y, host::Vector2 size) {
    host::RectTransform* rt = Rect(go);
    rt->SetAnchorMin({0.5f, 1.0f});
    rt->SetAnchorMax({0.5f, 1.0f});
    rt->SetPivot({0.5f, 1.0f});
    rt->SetAnchoredPosition({0.0f, -y});
    rt->SetSizeDelta(size);
}

host::Text* MakeText(std::string_view name, host::Transform* parent, int size, host::Color color) {
    host::Text* text = host::DefaultControls::CreateText(name, parent);
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(host::TextAnchor::MiddleCenter);
    return text;
}

}  // namespace

// The request is copied into the shared parameter, so a temporary may be passed.
void UIShopDlg::Open(const ItemTypeToBuy& request) {
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Shop),
                                   std::make_shared<ItemTypeToBuy>(request));
}

void UIShopDlg::Bind(host::Text* needMore, host::Text* youAreMissing, UIIcon* icon, host::Transform* container,
                     host::GameObject* topMenuBar) {
    _txtNeedMoreCoins = needMore;
    _txtYouAreMissing = youAreMissing;
    _uiIcon = icon;
    _container = container;
    _topMenuBar = topMenuBar;
}

// Without a parameter the popup comes up with its earlier content, since Fill is not run.
void UIShopDlg::OnShowing() {
    UIPopup::OnShowing();
    if (!Parameter()) return;
    // Anything but a request counts as none: the popup keeps what it showed.
    const std::shared_ptr<ItemTypeToBuy> request = ParameterAs<ItemTypeToBuy>();
    if (!request) {
        host::Debug::LogError("UIShopDlg: the parameter is not a buy-more request");
        return;
    }
    _itemToBuy = *request;
    Fill();
}

void UIShopDlg::UpdateData(const ItemTypeToBuy& request) {
    _itemToBuy = request;
    Fill();
}

void UIShopDlg::Fill() {
    const std::string name = LingoLocalizationManager::GetString(NumberText(_itemToBuy.Type), LocalizationCategory::NONE);
    if (_txtNeedMoreCoins)
        _txtNeedMoreCoins->SetText(
            LingoLocalizationManager::GetString("txtNeedMore", LocalizationCategory::MessagePopup, name));
    if (_txtYouAreMissing) {
        // The missing amount is shown only for a request marked as lacking; otherwise the line is
        // hidden and its text left alone.
        _txtYouAreMissing->gameObject()->SetActive(_itemToBuy.isLacked);
        if (_itemToBuy.isLacked)
            _txtYouAreMissing->SetText(LingoLocalizationManager::GetString(
                "txtYouAreMissing", LocalizationCategory::MessagePopup, std::to_string(_itemToBuy.AmountRequire)));
    }
    if (_topMenuBar) _topMenuBar->SetActive(false);
    // Has to run before Setup, which only switches slots on. Going from five offers to three would
    // otherwise leave slots 3 and 4 showing the old kind.
    Reset();
    Setup(_itemToBuy.Type);
}

// Refills the offers alone: unlike Fill it leaves the texts as they are and does not call Reset.
void UIShopDlg::Setup() { Setup(_itemToBuy.Type); }

// Shop rows are keyed by PowerType, not by item, so HintPoint becomes Hint here. An item outside
// the five falls back to the coin offers after an error line.
PowerType UIShopDlg::OfferKindOf(ItemType type) {
    switch (type) {
        case ItemType::Coin:
            return PowerType::Coin;
        case ItemType::Gem:
            return PowerType::Gem;
        case ItemType::Energy:
            return PowerType::Energy;
        case ItemType::HintPoint:
            return PowerType::Hint;
        case ItemType::Help:
            return PowerType::Help;
        default:
            host::Debug::LogError("UIShopDlg: not found");
            return PowerType::Coin;
    }
}

void UIShopDlg::Setup(ItemType type) {
    const ConfigShop::Rows* rows = ConfigManager::ConfigShop().GetListByType(OfferKindOf(type));
    // After Fill's Reset this leaves the popup with no offers; icon and panel height stay as they
    // were.
    if (!rows || rows->empty()) return;
    if (!_container) return;
    const int slots = std::min(_container->childCount(), kSlotCount);
    // Logged only when the container has fewer children than the rows need, counted up to
    // kSlotCount. Rows beyond kSlotCount are left out without an error.
    if (slots < std::min(static_cast<int>(rows->size()), kSlotCount))
        host::Debug::LogError("UIShopDlg: " + std::to_string(slots) + " offer slots for " +
                              std::to_string(rows->size()) + " offers");
    for (int i = 0; i < static_cast<int>(rows->size()) && i < slots; ++i) {
        host::GameObject* slot = _container->GetChild(i)->gameObject();
        slot->SetActive(true);
        if (auto* offer = slot->GetComponent<UIMainMenuShopSubItem>())
            offer->Setup(*(*rows)[static_cast<std::size_t>(i)]);
        else
            host::Debug::LogError("UIShopDlg: offer slot " + std::to_string(i) + " has no offer");
    }
    // The panel ends 24 below its last row of offers: three to a row under a 200 high header.
    const int shown = std::min(static_cast<int>(rows->size()), slots);
    // Rounds up to whole rows of three. Five offers give (5 + 2) / 3 = 2 lines and a height of 200
    // + 392 + 16 + 24 = 632; three give 1 line and 420. A container without children gives 0, and
    // the panel then keeps its size.
    const int lines = (shown + 2) / 3;
    if (auto* panel = dynamic_cast<host::RectTransform*>(_container->parent()); panel && lines > 0)
        panel->SetSizeDelta({panel->sizeDelta().x, 200.0f + lines * 196.0f + (lines - 1) * 16.0f + 24.0f});
    LoadSpriteFromTypeItem(type);
}

void UIShopDlg::Reset() {
    if (!_container) return;
    for (int i = 0; i < kSlotCount && i < _container->childCount(); ++i)
        _container->GetChild(i)->gameObject()->SetActive(false);
}

void UIShopDlg::LoadSpriteFromTypeItem(ItemType type) {
    if (_uiIcon) _uiIcon->Setup(NumberText(type), type, false);
}

void UIShopDlg::OnCloseShopClick() {
    OnCloseClick();
    // Leads back to the currency in TypeShowAgain and returns, so the energy check below is
    // skipped on this path.
    if (_itemToBuy.isShowPopupPrevious) {
        Open(ItemTypeToBuy(_itemToBuy.TypeShowAgain, 0, false, false, ItemType::None));
        return;
    }
    PlayerDatabase* db = PlayerDatabase::Instance();
    if (_itemToBuy.Type == ItemType::Energy && db && db->Energy().Energy() <= kEnergyLowForSpecialOffer)
        RunSpecialEnergyTrigger();
}

// Stores the id of a finished room theme and, when the stored id has grown, writes the current UTC
// second beside it. Needs a PlayerDatabase instance, which OnCloseShopClick has checked.
void UIShopDlg::RunSpecialEnergyTrigger() {
    // Read before the loop overwrites the key, as the new value is compared with it at the end.
    const int old = host::PlayerPrefs::GetInt(QLXDefine::KeyShowSpecialEnergy, 0);
    const PlayerRoom& rooms = PlayerDatabase::Instance()->Room();
    for (const ConfigRoomThemeRecord& theme : ConfigManager::ConfigRoomTheme().Records()) {
        // Each finished theme overwrites the one before, so the last in table order stays. With 3
        // stored and themes 1 to 4 finished in that order, the key ends at 4 and the time is
        // written; on the next run 4 is not above 4 and the time stands.
        const RoomThemeStatus status = rooms.GetStatusOfRoomTheme(theme.Id);
        if (status == RoomThemeStatus::Completed || status == RoomThemeStatus::GotReward)
            host::PlayerPrefs::SetInt(QLXDefine::KeyShowSpecialEnergy, theme.Id);
    }
    if (host::PlayerPrefs::GetInt(QLXDefine::KeyShowSpecialEnergy, 0) > old)
        host::PlayerPrefs::SetString(QLXDefine::KeySpecialEnergyTimeOffer, std::to_string(QLXTimeUtil::UtcSecondNow()));
}

host::GameObject* UIShopDlg::BuildTemplate() {
    const host::Color ink{0x4A / 255.0f, 0x34 / 255.0f, 0x26 / 255.0f};
    const host::Color warning{0xE5 / 255.0f, 0x60 / 255.0f, 0x4F / 255.0f};

    host::GameObject* root = host::DefaultControls::CreateUIObject("Shop");
    root->AddComponent<host::Canvas>();
    root->AddComponent<host::GraphicRaycaster>();
    root->AddComponent<host::CanvasGroup>();
    host::RectTransform* rootRect = Rect(root);
    rootRect->SetAnchorMin({0, 0});
    rootRect->SetAnchorMax({1, 1});
    rootRect->SetSizeDelta({0, 0});

    host::Image* overlay = host::DefaultControls::CreateImage("Overlay", root->transform());
    overlay->SetColor({0, 0, 0, 0.55f});
    Rect(overlay->gameObject())->SetAnchorMin({0, 0});
    Rect(overlay->gameObject())->SetAnchorMax({1, 1});
    Rect(overlay->gameObject())->SetSizeDelta({0, 0});

    // The panel: 480 wide, centred, header band, then two rows of three offers.
    host::Image* panel = SceneLook::Panel("Container", root->transform());
    // Only the width lasts: Setup works the height out anew from the number of offer rows.
    Rect(panel->gameObject())->SetSizeDelta({480, 640});
    host::Transform* box = panel->transform();

    host::Text* needMore = MakeText("TxtNeedMore", box, 36, ink);
    PlaceTop(needMore->gameObject(), 32, {320, 48});  // clear of the close button at either end
    needMore->SetResizeTextForBestFit(true);  // a long currency name shrinks rather than wraps
    needMore->SetResizeTextMinSize(22);
    needMore->SetResizeTextMaxSize(36);
    host::Text* missing = MakeText("TxtYouAreMissing", box, 22, warning);
    PlaceTop(missing->gameObject(), 88, {400, 32});
    host::Image* iconImage = host::DefaultControls::CreateImage("Icon", box);
    iconImage->SetColor({0x3F / 255.0f, 0xC1 / 255.0f, 0xC9 / 255.0f});
    PlaceTop(iconImage->gameObject(), 128, {48, 48});
    auto* icon = iconImage->gameObject()->AddComponent<UIIcon>();

    host::GameObject* slots = host::DefaultControls::CreateUIObject("Offers", box);
    // 432 is exactly three 136 wide cells with two 12 gaps, and 408 is two 196 high rows with one
    // 16 gap. The top at 200, the cell height and the row gap are repeated in Setup's height
    // formula, so they have to change together.
    PlaceTop(slots, 200, {432, 408});
    auto* grid = slots->AddComponent<host::GridLayoutGroup>();
    grid->SetCellSize({136, 196});
    grid->SetSpacing({12, 16});
    for (int i = 0; i < kSlotCount; ++i) UIMainMenuShopSubItem::BuildTemplate(slots->transform());

    host::Button* close = host::DefaultControls::CreateButton("BtnClose", box);
    SceneLook::Skin(*close, warning);
    host::RectTransform* closeRect = Rect(close->gameObject());
    closeRect->SetAnchorMin({1, 1});
    closeRect->SetAnchorMax({1, 1});
    // The button covers 16 to 72 px from the panel's right edge; the centred 320 wide title stops
    // at 80.
    closeRect->SetAnchoredPosition({-16, -16});
    closeRect->SetPivot({1, 1});
    closeRect->SetSizeDelta({56, 56});
    if (auto* label = close->GetComponentInChildren<host::Text>()) {
        label->SetText("X");
        label->SetFontSize(28);
        label->SetColor(host::Color::white());
    }

    // The menu's money bar when the popup sits in the menu; here its own stand-in that the fill hides.
    host::GameObject* topBar = host::DefaultControls::CreateUIObject("TopMenuBar", root->transform());

    auto* controller = root->AddComponent<tarn::ui::UIPopupController>();
    SceneLook::PopInAndOut(controller->ShowBehavior.Animation, controller->HideBehavior.Animation, 0.85f, 0.25f,
                           0.15f);
    auto* dlg = root->AddComponent<UIShopDlg>();
    // The container handed over has to be a direct child of the panel, because Setup resizes the
    // container's parent.
    dlg->Bind(needMore, missing, icon, slots->transform(), topBar);
    host::Ref<UIShopDlg> self(dlg);
    close->onClick().Subscribe([self] {
        if (self) self->OnCloseShopClick();
    });
    return root;
}

}  // namespace velmo
