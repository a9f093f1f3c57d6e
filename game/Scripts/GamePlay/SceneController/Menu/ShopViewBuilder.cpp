/*
 * Assembles the menu's shop page: a background, four tabs sharing one area, and a row of four
 * buttons over them. Each tab comes from its own BuildTemplate; the code here stretches it into
 * the area and collects it with the buttons in one widget set for the tab manager. Clicks go from
 * the buttons to the manager, which is also given to the view. The gacha tab needs the view as its
 * controller, so that link is made last.
 */
#include "game/Scripts/GamePlay/SceneController/Menu/ShopViewBuilder.h"

#include <string>
#include <string_view>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/MenuChromeBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/MainMenu/Gacha/GachaButtonLock.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaTab.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UICurrencyTab.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIMainMenuShopView.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopTabManager.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UITab.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIVoucherTab.h"
#include "game/Scripts/UI/PackageInShop/UIPackageTab.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace velmo {

namespace {

using L = SceneLook;

constexpr float kTopBar = MenuChromeBuilder::kTopBarHeight;
constexpr float kBottomMenu = MenuChromeBuilder::kBottomMenuHeight;
constexpr float kTabRow = 64;
// Four buttons of 114 with gaps of 8 take 480, which leaves 30 at each side of the 540 window.
constexpr float kTabWidth = 114;
// The tab area, between the tab row and the bottom menu.
constexpr float kAreaTop = kTopBar + kTabRow + 16;
constexpr float kAreaBottom = kBottomMenu + 8;

// Stretches a tab over its parent, then draws its edges in by 24 at the sides and clear of the
// bars. offsetMax is measured from the top right corner, so insets there are negative.
host::RectTransform* Area(host::GameObject* go) {
    host::RectTransform* rect = L::Stretch(go);
    rect->SetOffsetMin({24, kAreaBottom});
    rect->SetOffsetMax({-24, -kAreaTop});
    return rect;
}

// One of the four buttons over the tabs, left to right by `slot`.
host::Button* TabButton(std::string_view name, std::string_view key, host::Transform* parent, int slot,
                        host::Text*& label) {
    host::Button* button = L::Button(name, LingoLocalizationManager::GetString(key, LocalizationCategory::SceneMenu),
                                     parent, L::kSecondary, 22);
    // Slots 0 to 3 are centred round 1.5: the first lies at -1.5 x 122 = -183, the second at -61
    // and the last at 183.
    const float x = (static_cast<float>(slot) - 1.5f) * (kTabWidth + 8);
    L::Place(button->gameObject(), {0.5f, 1}, {x, -kTopBar - 8 - kTabRow / 2}, {kTabWidth, kTabRow - 8});
    label = button->GetComponentInChildren<host::Text>();
    // Longer translations shrink from 22 down to 16 to fit the narrow button.
    if (label) {
        label->SetResizeTextForBestFit(true);
        label->SetResizeTextMinSize(16);
        label->SetResizeTextMaxSize(22);
    }
    return button;
}

}  // namespace

UIMainMenuShopView* ShopViewBuilder::Build(host::Transform* parent) {
    host::GameObject* go = L::ViewRoot(UISceneMenu::TabName(UISceneMenu::MenuTab::Shop), parent);
    host::Transform* t = go->transform();

    host::Image* background = host::DefaultControls::CreateImage("Background", t);
    background->SetColor(L::kPaper);
    background->SetRaycastTarget(false);
    L::Stretch(background->gameObject());

    UIShopTabManager::Widgets w;
    // The tabs are made before the buttons, so the buttons are drawn over them. The engine's
    // template store is passed in for the list items.
    UIGachaTab* gachaTab = UIGachaTab::BuildTemplate(t, host::Engine::Current().templates());
    Area(gachaTab->gameObject());
    w.GachaTab = gachaTab;
    UIVoucherTab* voucherTab = UIVoucherTab::BuildTemplate(t);
    Area(voucherTab->gameObject());
    w.VoucherTab = voucherTab;
    UIPackageTab* packs = UIPackageTab::BuildTemplate(t, host::Engine::Current().templates());
    Area(packs->gameObject());
    // Packs and currency are hidden here, while the gacha and voucher tabs stay as their builders
    // left them.
    packs->gameObject()->SetActive(false);
    w.PackageTab = packs;
    UICurrencyTab* currency = UICurrencyTab::BuildTemplate(t, host::Engine::Current().templates());
    Area(currency->gameObject());
    currency->gameObject()->SetActive(false);
    w.CurrencyTab = currency;

    // TabButton sets w.TxtGacha through its reference, so the next line can already shorten that
    // label.
    host::Button* gacha = TabButton("BtnGacha", "txtTabGacha", t, 0, w.TxtGacha);
    if (w.TxtGacha) w.TxtGacha->rectTransform()->SetOffsetMax({-18, 0});  // room for the lock
    host::Button* voucher = TabButton("BtnVoucher", "txtTabVoucher", t, 1, w.TxtVoucher);
    host::Button* pack = TabButton("BtnPack", "txtTabPack", t, 2, w.TxtPack);
    host::Button* currencies = TabButton("BtnCurrency", "txtTabCurrency", t, 3, w.TxtCurrency);
    w.BtnGacha = gacha->GetComponent<host::Image>();
    w.BtnVoucher = voucher->GetComponent<host::Image>();
    w.BtnPack = pack->GetComponent<host::Image>();
    w.BtnCurrency = currencies->GetComponent<host::Image>();
    // The lock sits inside the button's corner, clear of its label.
    host::Image* lockImage = L::Icon("ImgLock", gacha->transform(), "icon_lock", L::kTextSecondary);
    L::Place(lockImage->gameObject(), {1, 1}, {-14, -14}, {22, 22});
    // The lock component sits on the button itself and gets the icon as a separate object, so the
    // icon can change without touching the button.
    auto* lock = gacha->gameObject()->AddComponent<GachaButtonLock>();
    lock->SetLockImage(lockImage->gameObject());
    w.GachaLock = lock;

    auto* manager = go->AddComponent<UIShopTabManager>();
    // By this point w has to hold the four tabs, their images and labels, and the lock.
    manager->SetWidgets(w);
    // As the room view's tabs: the lit button wears the secondary face, the others the paper panel.
    manager->_sActive = tarn::ui::UISkin::Current().Sprite(tarn::ui::UISkin::RoleSprite(L::Role::Secondary));
    manager->_sInActive = tarn::ui::UISkin::Current().Sprite("panel");
    manager->_colorInactive = L::kTextSecondary;
    const host::Ref<UIShopTabManager> self(manager);
    gacha->onClick().Subscribe([self] {
        if (self) self->OnGachaClick();
    });
    voucher->onClick().Subscribe([self] {
        if (self) self->OnVoucherClick();
    });
    pack->onClick().Subscribe([self] {
        if (self) self->OnPackageClick();
    });
    currencies->onClick().Subscribe([self] {
        if (self) self->OnCurrenciesClick();
    });

    auto* view = go->AddComponent<UIMainMenuShopView>();
    view->SetBackground(background->gameObject());
    view->SetShopTabManager(manager);
    gachaTab->SetController(view);
    return view;
}

}  // namespace velmo
