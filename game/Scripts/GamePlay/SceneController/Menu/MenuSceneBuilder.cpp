#include "game/Scripts/GamePlay/SceneController/Menu/MenuSceneBuilder.h"

#include "game/Scripts/GamePlay/SceneController/Menu/ChallengeViewBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Menu/HiveEditViewBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Menu/HiveViewBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Menu/MenuChromeBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Menu/RoomViewBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Menu/ShopViewBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/Menu/WonderViewBuilder.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Hive/HiveFingerRaycaster.h"
#include "game/Scripts/Hive/HiveManager.h"
#include "game/Scripts/Hive/HiveObjectTemplates.h"
#include "game/Scripts/Hive/UI/UIHiveView.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneMenu.h"
#include "game/Scripts/UI/MainMenu/UIChallengeTab.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuFindoutItem.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuFindoutTab.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuFriendView.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIMainMenuShopView.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopTabManager.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomView.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuChallegeView.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuTopBar.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuWonderView.h"
#include "game/Scripts/UI/Money/UIMoney.h"
#include "game/Scripts/UI/Room/UIDoJumpManager.h"
#include "game/Scripts/UI/Room/UIInputBlockingPanel.h"
#include "game/Scripts/UI/Room/UITooltipManager.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/assets/SceneManager.h"
#include "host/core/GameObject.h"
#include "host/physics/Physics2DRaycaster.h"
#include "host/render/Camera.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "kit/Fingers/FingerEventRaycaster2D.h"
#include "kit/Fingers/FingerEventSystem.h"
#include "kit/Fingers/OxPanZoom.h"
#include "kit/Fingers/ScreenBounding.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"
#include "ui-framework/UI/Scripts/UISample/UISampleView.h"
#include "ui-framework/UI/Scripts/UIView/UIViewController.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"

namespace velmo {

namespace {

using L = SceneLook;

// The camera's allowed area around the home, and how far it zooms.
constexpr float kMoveAreaSide = 60;
constexpr float kZoomMin = 5;
constexpr float kZoomMax = 20;

// A view that shows only its name on a panel, between the top bar's and the bottom menu's places.
void BuildPlaceholderView(const std::string& name, host::Transform* parent) {
    host::GameObject* go = L::ViewRoot(name, parent);
    go->AddComponent<tarn::ui::UISampleView>();
    // Paper over the home world, taking the touches that would otherwise reach its shadow rooms.
    host::Image* background = host::DefaultControls::CreateImage("Background", go->transform());
    background->SetColor(L::kPaper);
    L::Stretch(background->gameObject());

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
    HiveObjectTemplates::Register(engine.templates());
    HiveEditViewBuilder::RegisterTemplates(engine.templates());
}

MenuSceneBuilder::Objects MenuSceneBuilder::Build() {
    Objects o;
    // ---- the home world under the UI ----
    host::GameObject* cameraObject = host::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<host::Camera>();
    camera->SetMain(true);
    camera->SetBackgroundColor(L::kPaper);
    camera->SetOrthographicSize(kCameraZoom);
    cameraObject->transform()->SetPosition({kCameraX, kCameraY, -10});
    o.fingers = host::GameObject::Create("Fingers")->AddComponent<FingerEventSystem>();
    auto* moveArea = host::GameObject::Create("Screen Bounding")->AddComponent<ScreenBounding>();
    moveArea->roomSize = {kMoveAreaSide, kMoveAreaSide};
    moveArea->SetCenter({kCameraX, kCameraY});
    o.panZoom = cameraObject->AddComponent<OxPanZoom>();
    o.panZoom->SetFingerSystem(o.fingers);
    o.panZoom->SetCamera(camera);
    o.panZoom->SetMoveArea(moveArea);
    o.panZoom->SetAutoFixZoomMax(false);
    o.panZoom->SetZoomMin(kZoomMin);
    o.panZoom->SetZoomMax(kZoomMax);
    // The home's picker reads the world's colliders through the UI event system, as the camera lists them.
    cameraObject->AddComponent<host::Physics2DRaycaster>();
    auto* raycaster = o.fingers->gameObject()->AddComponent<HiveFingerRaycaster>();
    o.raycaster = raycaster;
    o.raycaster->SetFingerSystem(o.fingers);
    o.areaManager = host::GameObject::Create("Area Manager")->AddComponent<AreaManager>();
    o.hiveManager = host::GameObject::Create("Hive Manager")->AddComponent<HiveManager>();
    o.hiveManager->SetAreaManager(o.areaManager);
    HiveObjectTemplates::Use(*o.hiveManager);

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
        else if (tab == UISceneMenu::MenuTab::Hive)
            o.hiveView = HiveViewBuilder::Build(views->transform(), o.hiveManager, o.raycaster);
        else
            BuildPlaceholderView(UISceneMenu::TabName(tab), views->transform());
    });
    // Edit mode's view, over the home world like the Hive view; the tap on an owned room opens it.
    const HiveEditViewBuilder::Built edit = HiveEditViewBuilder::Build(views->transform());
    o.hiveEditView = edit.view;
    // No bottom tab names it; it is registered all the same.
    UIMainMenuFriendView* friends = UIMainMenuFriendView::Build(views->transform());
    auto* viewManager = views->AddComponent<tarn::ui::UIViewManager>();
    // Above the views, so the bars stay on top of every tab.
    o.topBar = MenuChromeBuilder::BuildTopBar(canvas->transform());
    o.bottomMenu = MenuChromeBuilder::BuildBottomMenu(canvas->transform(), viewManager);
    host::Button* settings = MenuChromeBuilder::BuildSettingsButton(canvas->transform());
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

    // Every view but the home's hides the world while it shows.
    o.hiveManager->SetMenu(viewManager, o.bottomMenu);
    const HiveEditViewBuilder::EditMode editMode = HiveEditViewBuilder::BuildEditMode(o.hiveManager, edit, o.panZoom);
    o.hiveEditManager = editMode.editManager;
    raycaster->SetEditManager(editMode.editManager);
    HiveEditViewBuilder::Scene editScene;
    editScene.hiveManager = o.hiveManager;
    editScene.editManager = editMode.editManager;
    editScene.editRecording = editMode.editRecording;
    editScene.panZoom = o.panZoom;
    editScene.moveArea = moveArea;
    editScene.raycaster = raycaster;
    editScene.bottomMenu = o.bottomMenu;
    editScene.topBar = o.topBar;
    editScene.settingsButton = settings ? settings->gameObject() : nullptr;
    HiveEditViewBuilder::Connect(edit, editScene);
    o.roomView->SetHiveManager(o.hiveManager);
    o.shopView->SetHiveManager(o.hiveManager);
    o.challengeView->SetHiveManager(o.hiveManager);
    if (o.wonderView) o.wonderView->SetHiveView(o.hiveManager);
    if (UIMainMenuFindoutTab* findout = ChallengeViewBuilder::FindoutTab(o.challengeView)) {
        UIMainMenuFindoutTab::Content content = findout->GetContent();
        content.HiveManager = o.hiveManager;
        findout->SetContent(content);
    }
    if (friends) friends->SetHiveManager(o.hiveManager);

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
