#include "game/Scripts/GamePlay/SceneController/Menu/MenuChromeBuilder.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuTopBar.h"
#include "game/Scripts/UI/Money/UIMoney.h"
#include "game/Scripts/UI/Money/UIMoneyController.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"
#include "ui-framework/UI/Scripts/UITab/UITabButton.h"
#include "ui-framework/UI/Scripts/UITab/UITabEffect.h"
#include "ui-framework/UI/Scripts/UITab/UITabGroup.h"

namespace velmo {

namespace {

using L = SceneLook;
using tarn::ui::animation::Direction;

constexpr float kSlideSeconds = 0.2f;
constexpr host::Color kTextSecondary = L::kTextSecondary;
constexpr host::Color kWarning = L::kWarning;

// A band along one edge of the parent, the full width, with its own canvas so it slides on its own.
host::GameObject* MakeBand(const char* name, host::Transform* parent, bool top, float height) {
    host::GameObject* go = host::DefaultControls::CreateUIObject(name, parent);
    auto* rect = static_cast<host::RectTransform*>(go->transform());
    const float edge = top ? 1.0f : 0.0f;
    rect->SetAnchorMin({0, edge});
    rect->SetAnchorMax({1, edge});
    // At rest at anchored position zero, where a show brings the bar back.
    rect->SetPivot({0.5f, edge});
    rect->SetSizeDelta({0, height});
    rect->SetAnchoredPosition({0, 0});
    go->AddComponent<host::Canvas>();
    go->AddComponent<host::GraphicRaycaster>();
    auto* anim = go->AddComponent<tarn::ui::UIAnimationComponent>();
    for (tarn::ui::UIAnimationBehavior* behavior : {&anim->ShowBehavior, &anim->HideBehavior}) {
        behavior->Animation.Move.Enabled = true;
        behavior->Animation.Move.Direction = top ? Direction::Top : Direction::Bottom;
        behavior->Animation.Move.Duration = kSlideSeconds;
        behavior->Animation.Move.Ease = host::Ease::OutQuad;
    }
    host::Image* background = host::DefaultControls::CreateImage("Background", go->transform());
    auto* backgroundRect = background->rectTransform();
    backgroundRect->SetAnchorMin({0, 0});
    backgroundRect->SetAnchorMax({1, 1});
    backgroundRect->SetOffsetMin({0, 0});
    backgroundRect->SetOffsetMax({0, 0});
    background->SetColor(L::kPanel);
    // A border line on the side that faces the content.
    host::Image* border = host::DefaultControls::CreateImage("Border", go->transform());
    auto* borderRect = border->rectTransform();
    const float inner = top ? 0.0f : 1.0f;
    borderRect->SetAnchorMin({0, inner});
    borderRect->SetAnchorMax({1, inner});
    borderRect->SetPivot({0.5f, inner});
    borderRect->SetSizeDelta({0, 3});
    borderRect->SetAnchoredPosition({0, 0});
    border->SetColor(L::kBorder);
    border->SetRaycastTarget(false);
    return go;
}

// One tab: a flat icon over its label, green while selected.
tarn::ui::UITabButton* MakeTab(const std::string& name, host::Transform* parent, tarn::ui::UITabGroup* group,
                               int index, int count) {
    host::Image* hit = host::DefaultControls::CreateImage(name, parent);
    hit->SetColor({1, 1, 1, 0});  // takes the tap over the tab's whole cell
    const float width = 540.0f / static_cast<float>(count);
    L::Place(hit->gameObject(), {0, 0.5f}, {width * (static_cast<float>(index) + 0.5f), -2}, {width, 104});

    // The skin's white glyph of the tab, which the effect tints; it only paints a tab once it is
    // selected or left, so the glyph starts in the resting colour.
    std::string sprite = "tab_" + name;
    std::transform(sprite.begin(), sprite.end(), sprite.begin(), [](unsigned char c) { return std::tolower(c); });
    host::Image* icon = L::Icon("Icon", hit->transform(), sprite, L::kBorder);
    L::Place(icon->gameObject(), {0.5f, 0.5f}, {0, 16}, {52, 52});
    // Six tabs leave 90 units each: the longest name fits at 16.
    host::Text* label = L::Label("Label", hit->transform(), 16, kTextSecondary);
    L::Place(label->gameObject(), {0.5f, 0.5f}, {0, -32}, {width - 4, 24});
    label->SetText(name);

    auto* effect = hit->gameObject()->AddComponent<tarn::ui::UITabEffect>();
    effect->img = icon;
    effect->normalImgColor = L::kBorder;
    effect->selectedImgColor = L::kPrimary;
    effect->text = label;
    effect->normalTextColor = kTextSecondary;
    effect->selectedTextColor = L::kTextPrimary;
    effect->scaleObj = icon->transform();
    effect->selectedScale = {1.1f, 1.1f, 1};
    auto* tab = hit->gameObject()->AddComponent<tarn::ui::UITabButton>();
    tab->group = group;
    return tab;
}

}  // namespace

UIMainMenuTopBar* MenuChromeBuilder::BuildTopBar(host::Transform* parent) {
    host::GameObject* band = MakeBand("TopBar", parent, true, kTopBarHeight);
    if (UIMoney* money = UIMoney::Create(band->transform())) {
        UIMoney::PlaceInBand(*money);
        // All four shown in the bar's own order: energy, coins, gems, vouchers.
        auto* controller = money->gameObject()->AddComponent<UIMoneyController>();
        controller->UiMoney = money;
        controller->_energyPosition = UIMoney::RowPosition(UIMoney::MoneyType::Energy);
        controller->_coinPosition = UIMoney::RowPosition(UIMoney::MoneyType::Coin);
        controller->_gemPosition = UIMoney::RowPosition(UIMoney::MoneyType::Gem);
        controller->_voucherPosition = UIMoney::RowPosition(UIMoney::MoneyType::Voucher);
    }
    return band->AddComponent<UIMainMenuTopBar>();
}

host::Button* MenuChromeBuilder::BuildSettingsButton(host::Transform* parent) {
    // On a canvas of its own, like the bars, so it stays over the views' canvases.
    host::GameObject* holder = host::DefaultControls::CreateUIObject("Setting", parent);
    L::Place(holder, {1, 0}, {-24 - 28, kBottomMenuHeight + kSettingsRowHeight / 2}, {56, 56});
    holder->AddComponent<host::Canvas>();
    holder->AddComponent<host::GraphicRaycaster>();
    host::Button* button = L::Button("Setting Button", "", holder->transform(), L::Role::Secondary, 18);
    L::Stretch(button->gameObject());
    if (host::Text* label = button->GetComponentInChildren<host::Text>(true)) label->gameObject()->SetActive(false);
    host::Image* glyph = L::Icon("Icon", button->transform(), "icon_settings");
    L::Place(glyph->gameObject(), {0.5f, 0.5f}, {0, 0}, {36, 36});
    button->onClick().Subscribe([] {
        if (UISceneMenu::IsInstanceValid()) UISceneMenu::Instance()->OnSettingClick();
    });
    return button;
}

BottomMenuUI* MenuChromeBuilder::BuildBottomMenu(host::Transform* parent, tarn::ui::UIViewManager* views) {
    host::GameObject* band = MakeBand("BottomMenu", parent, false, kBottomMenuHeight);
    auto* group = band->AddComponent<tarn::ui::UITabGroup>();
    auto* menu = band->AddComponent<BottomMenuUI>();
    menu->SetViewManager(views);
    // Laid out shown: the menu selects its tab but never slides the bar in when it opens.
    band->GetComponent<tarn::ui::UIAnimationComponent>()->VisibilityState = tarn::ui::VisibilityState::Shown;
    int count = 0;
    QLXUtil::ForeachEnum<UISceneMenu::MenuTab>([&count](UISceneMenu::MenuTab) { ++count; });
    int index = 0;
    QLXUtil::ForeachEnum<UISceneMenu::MenuTab>([&](UISceneMenu::MenuTab value) {
        const std::string name = UISceneMenu::TabName(value);
        tarn::ui::UITabButton* tab = MakeTab(name, band->transform(), group, index++, count);
        if (value == UISceneMenu::MenuTab::Room) tab->isDefault = true;
        menu->AddLink(tab, name);
        host::Ref<BottomMenuUI> owner(menu);
        if (value == UISceneMenu::MenuTab::Shop) {
            tab->onTabSelected.Subscribe([] {
                if (UISceneMenu::IsInstanceValid()) UISceneMenu::Instance()->OnShopClick();
            });
            // The hint offer's sale badge, at the icon's upper right.
            host::Image* badge = host::DefaultControls::CreateImage("NoticeSale", tab->transform());
            L::Place(badge->gameObject(), {0.5f, 0.5f}, {24, 40}, {20, 20});
            badge->SetColor(kWarning);
            badge->SetRaycastTarget(false);
            badge->gameObject()->SetActive(false);
            menu->SetNoticeSale(badge->gameObject());
        } else {
            tab->onTabSelected.Subscribe([owner, name] {
                if (BottomMenuUI* bottom = owner.Get()) bottom->OnTabOpenView(name);
            });
        }
    });
    return menu;
}

}  // namespace velmo
