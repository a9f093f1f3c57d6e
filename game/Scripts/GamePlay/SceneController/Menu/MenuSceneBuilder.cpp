#include "game/Scripts/GamePlay/SceneController/Menu/MenuSceneBuilder.h"

#include "game/Scripts/GamePlay/SceneController/Menu/ChallengeViewBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Menu/MenuChromeBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Menu/RoomViewBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Menu/ShopViewBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/Menu/WonderViewBuilder.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneMenu.h"
#include "game/Scripts/UI/MainMenu/UIChallengeTab.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuFindoutItem.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuFindoutTab.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuFriendView.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIMainMenuShopView.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopTabManager.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomView.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuTopBar.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuWonderView.h"
#include "game/Scripts/UI/Money/UIMoney.h"
#include "game/Scripts/UI/Room/UIDoJumpManager.h"
#include "game/Scripts/UI/Room/UIInputBlockingPanel.h"
#include "game/Scripts/UI/Room/UITooltipManager.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/assets/SceneManager.h"
#include "host/core/GameObject.h"
#include "host/render/Camera.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UISample/UISampleView.h"
#include "ui-framework/UI/Scripts/UIView/UIViewController.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"

namespace velmo {

namespace {

using L = SceneLook;

// A view that shows only its name on a panel, between the top bar's and the bottom menu's places.
void BuildPlaceholderView(const std::string& name, host::Transform* parent) {
    host::GameObject* go = L::ViewRoot(name, parent);
    go->AddComponent<tarn::ui::UISampleView>();

    host::Image* panel = L::Panel("Panel", go->transform());
    auto* rect = L::Stretch(panel->gameObject());
    rect->SetOffsetMin({24, 120});
    rect->SetOffsetMax({-24, -112});
    panel->SetRaycastTarget(false);
    host::Text* title = L::Label("Title", panel->transform(), 40, L::kTextPrimary);
    L::Stretch(title->gameObject());
    title->SetText(name);
}

}  // namespace

void MenuSceneBuilder::Register(host::Engine& engine) {
    engine.Service<host::SceneManager>().RegisterScene(kSceneName, [] { Build(); });
    RoomViewBuilder::RegisterTemplates(engine.templates());
    WonderViewBuilder::RegisterTemplates(engine.templates());
}

MenuSceneBuilder::Objects MenuSceneBuilder::Build() {
    Objects o;
    auto* camera = host::GameObject::Create("Main Camera")->AddComponent<host::Camera>();
    camera->SetMain(true);
    camera->SetBackgroundColor(L::kPaper);

    host::Canvas* canvas = host::DefaultControls::CreateCanvas("Menu Canvas");
    L::ScaleFor540x960(canvas);
    host::GameObject* views = host::DefaultControls::CreateUIObject("Views", canvas->transform());
    // Every view ends above the settings row, where the settings button stands.
    L::Stretch(views)->SetOffsetMin({0, MenuChromeBuilder::kSettingsRowHeight});
    host::GameObject* scene = host::GameObject::Create("Scene Menu");
    o.tutLinker = scene->AddComponent<TutLinkerSceneMenu>();
    o.scene = scene->AddComponent<UISceneMenu>();
    QLXUtil::ForeachEnum<UISceneMenu::MenuTab>([&](UISceneMenu::MenuTab tab) {
        if (tab == UISceneMenu::MenuTab::Room)
            o.roomView = RoomViewBuilder::Build(views->transform(), o.scene);
        else if (tab == UISceneMenu::MenuTab::Shop)
            o.shopView = ShopViewBuilder::Build(views->transform());
        else if (tab == UISceneMenu::MenuTab::Challenge)
            o.challengeView = ChallengeViewBuilder::Build(views->transform());
        else if (tab == UISceneMenu::MenuTab::Wonder)
            o.wonderView = WonderViewBuilder::Build(views->transform());
        else
            BuildPlaceholderView(UISceneMenu::TabName(tab), views->transform());
    });
    // No bottom tab names it; it is registered all the same.
    UIMainMenuFriendView::Build(views->transform());
    auto* viewManager = views->AddComponent<tarn::ui::UIViewManager>();
    // Above the views, so the bars stay on top of every tab.
    o.topBar = MenuChromeBuilder::BuildTopBar(canvas->transform());
    o.bottomMenu = MenuChromeBuilder::BuildBottomMenu(canvas->transform(), viewManager);
    MenuChromeBuilder::BuildSettingsButton(canvas->transform());
    // The info bubble of the menu's views, above the bars.
    UITooltipManager::Create(canvas->transform());

    // The energy fly starts at the money bar's counter.
    UIMoney* money = o.topBar ? o.topBar->GetComponentInChildren<UIMoney>(true) : nullptr;
    host::RectTransform* energyCounter = money ? money->RectTranEnergy() : nullptr;
    if (energyCounter) o.roomView->RoomTab()->SetMoneyEnergy(energyCounter);
    if (UIMainMenuFindoutTab* findout = ChallengeViewBuilder::FindoutTab(o.challengeView))
        if (UIMainMenuFindoutItem* card = findout->GetContent().Card.Get()) card->SetMenuBars(energyCounter, o.bottomMenu);
    // Both daily challenge tabs, the room view's and the Challenge view's.
    for (UIChallengeTab* daily : views->GetComponentsInChildren<UIChallengeTab>(true)) daily->SetMoneyEnergy(energyCounter);
    // Last, above the bars: the fly-in and the blocker that takes every touch while a room starts.
    UIDoJumpManager::Create(canvas->transform());
    UIInputBlockingPanel::Create(canvas->transform());

    o.tutLinker->SetViewManager(viewManager);
    o.scene->SetViewManager(viewManager);
    o.scene->SetTutorialLinker(o.tutLinker);
    o.scene->SetTopBar(o.topBar);
    o.scene->SetBottomMenu(o.bottomMenu);
    o.scene->SetShopView(o.shopView);
    // The wonder view's locked message leads to the Challenge tab through the bottom menu.
    o.wonderView->SetBottomMenu(o.bottomMenu);
    // The bottom menu comes after the views; the gacha lock popup leads to the Room tab through it.
    if (UIShopTabManager* shopTabs = o.shopView->ShopTabManager()) shopTabs->SetBottomMenu(o.bottomMenu);
    // The scene's own bars, once it has them.
    o.tutLinker->TopMenuBar = o.scene->TopBar();
    o.tutLinker->BottomMenuUI = o.scene->BottomMenu();
    o.tutLinker->ViewRoomType = o.roomView;
    if (UIRoomTab* roomTab = o.roomView ? o.roomView->RoomTab() : nullptr) o.tutLinker->ScrollRoomType = roomTab->Scroll();
    if (UIMoney* money = o.topBar ? o.topBar->GetComponentInChildren<UIMoney>(true) : nullptr)
        if (host::RectTransform* energy = money->RectTranEnergy()) o.tutLinker->ObjEnergy = energy->gameObject();
    return o;
}

}  // namespace velmo
