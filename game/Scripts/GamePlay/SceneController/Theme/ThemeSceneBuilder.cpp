/*
 * Builds the theme scene in code. Register stores the templates and gives the scene manager a
 * function that calls Build. Build goes from the camera and gestures to the map loader and its map
 * view, then to the canvas with the review view, and last to UISceneTheme, which starts the
 * loading from the objects handed to it. The parts are joined by the setters called here, so an
 * object must exist before the call that passes it on.
 */
#include "game/Scripts/GamePlay/SceneController/Theme/ThemeSceneBuilder.h"

#include <vector>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Effect/SpriteColorlessEffect.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomSceneBuilder.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/GamePlay/SceneController/Theme/MapManager.h"
#include "game/Scripts/GamePlay/SceneController/Theme/RoomThemeMap.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UISceneTheme.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UIThemeRoomScroll.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UIThemeRoomScrollItem.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UIThemeViewManager.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UIViewThemeReview.h"
#include "game/Scripts/UI/Room/UIRoomPreviewImage.h"
#include "host/assets/SceneManager.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"
#include "host/render/Camera.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectMask2D.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/LoopListView.h"
#include "host/ui/scroll/ScrollRect.h"
#include "kit/Fingers/FingerEventSystem.h"
#include "kit/Fingers/OxPanZoom.h"
#include "kit/Fingers/ScreenBounding.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"

namespace velmo {

namespace {

using L = SceneLook;

constexpr float kItemWidth = 168;
constexpr float kItemHeight = 148;
// 148 + 48 = 196; the 48 is the 24 above and the 24 below that RoomList passes to ScrollList, so
// the two places have to change together.
constexpr float kListHeight = kItemHeight + 48;  // the items and their padding
constexpr host::Color kCompletedBg{1.0f, 0.914f, 0.659f, 1};  // a soft gold (#FFE9A8)

// The rooms in a row that scrolls sideways, on a panel along the bottom edge.
host::LoopListView* RoomList(host::Transform* parent) {
    host::Image* panel = L::Panel("Room List", parent);
    host::RectTransform* rect = L::Stretch(panel->gameObject());
    // Pulling the upper anchor down to the bottom edge turns the stretched panel into a strip of
    // fixed height: its top lies 16 + 196 = 212 units up, and 16 units stay free at both sides.
    rect->SetAnchorMax({1, 0});
    rect->SetOffsetMin({16, 16});
    rect->SetOffsetMax({-16, 16 + kListHeight});
    return L::ScrollList("Viewport", panel->transform(), true, {16, 24}, {16, 24}, 16);
}

}  // namespace

void ThemeSceneBuilder::Register(host::Engine& engine) {
    // The templates go in before the scene, since Build refers to them by name. The scene function
    // drops Build's result, which destroys nothing because Objects holds plain pointers.
    RegisterTemplates(engine.templates());
    engine.Service<host::SceneManager>().RegisterScene(kSceneName, [] { Build(); });
}

// The room scene's templates are needed as well, because Build uses its room template. The Has
// checks let this run again without registering the two names below twice.
void ThemeSceneBuilder::RegisterTemplates(host::Templates& templates) {
    RoomSceneBuilder::RegisterTemplates(templates);
    if (!templates.Has(kRoomItemTemplate)) templates.Register(kRoomItemTemplate, BuildRoomItem);
    if (!templates.Has(kDecoTemplate)) templates.Register(kDecoTemplate, BuildDecoTemplate);
}

// Starts from the room scene's decoration and swaps one material, so a change to that template
// carries over here. The material belongs to the look that RoomThemeMap::SetupRoomColor turns on
// for uncompleted rooms. Without a SpriteColorlessEffect the object is returned as it came.
host::GameObject* ThemeSceneBuilder::BuildDecoTemplate() {
    host::GameObject* go = RoomSceneBuilder::BuildDecoTemplate();
    // Still every shape of the room, only without its colours, as on the theme's cards.
    if (auto* colorless = go->GetComponent<SpriteColorlessEffect>())
        colorless->colorlessMaterial = host::Material(host::Material::Effect::BlackAndWhite);
    return go;
}

// Makes one card of the room list: the button sits on the root, the framed card under it, and the
// picture and the locked strip on the card's background. The strip is created after the picture so
// that it lies over it.
host::GameObject* ThemeSceneBuilder::BuildRoomItem() {
    host::GameObject* root = host::DefaultControls::CreateUIObject(kRoomItemTemplate);
    auto* rect = root->GetComponent<host::RectTransform>();
    // A pivot at the left middle makes the item's position that of its left edge, which suits a
    // row running from left to right.
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta({kItemWidth, kItemHeight});
    const L::CardFrame card = L::Card("Outline", root->transform());
    host::Image* outline = card.outline;
    host::Image* bg = card.background;
    host::RectTransform* whole = L::Stretch(outline->gameObject());
    whole->SetOffsetMin({0, 0});  // the offsets, not the position, place it under the left pivot
    whole->SetOffsetMax({0, 0});
    auto* button = root->AddComponent<host::Button>();
    button->SetTargetGraphic(outline);
    tarn::ui::UISkin::PressFeedback(*button);

    UIRoomPreviewImage* preview = UIRoomPreviewImage::Create("RoomPreview", bg->transform());
    host::Image* picture = preview->Image();
    host::RectTransform* frame = L::Stretch(picture->gameObject());
    // Insets of 6 leave a rim of the background visible around the picture, so its locked or
    // completed colour can be seen.
    frame->SetOffsetMin({6, 6});
    frame->SetOffsetMax({-6, -6});

    host::Image* lock = host::DefaultControls::CreateImage("Locked", bg->transform());
    lock->SetColor({0, 0, 0, 0.45f});
    lock->SetRaycastTarget(false);
    L::Place(lock->gameObject(), {0.5f, 0}, {0, 26}, {kItemWidth - 8, 36});
    host::Text* lockText = L::Label("LockMark", lock->transform(), 18, {1, 1, 1, 1});
    L::Stretch(lockText->gameObject());
    lockText->SetText(LingoLocalizationManager::GetString("txtLocked", LocalizationCategory::NONE));

    auto* item = root->AddComponent<UIThemeRoomScrollItem>();
    // The widgets are matched by position, so their order here has to follow the item's own
    // declaration.
    item->SetWidgets({preview, lock->gameObject(), picture, bg, outline});
    // The look's panel and border for a room still to play, gold and green once completed.
    item->_colorBgLocked = L::kPanel;
    item->_colorBgCompleted = kCompletedBg;
    item->_colorBgOutlineLocked = L::kBorder;
    item->_colorBgOutlineCompleted = L::kPrimary;
    const host::Ref<UIThemeRoomScrollItem> self(item);
    button->onClick().Subscribe([self] {
        if (self) self->OnClick();
    });
    return root;
}

ThemeSceneBuilder::Objects ThemeSceneBuilder::Build() {
    Objects o;

    // ---- camera and gestures ----
    host::GameObject* cameraObject = host::GameObject::Create("Main Camera");
    o.camera = cameraObject->AddComponent<host::Camera>();
    o.camera->SetMain(true);
    o.camera->SetBackgroundColor(L::kPaper);
    o.fingers = host::GameObject::Create("Fingers")->AddComponent<FingerEventSystem>();
    o.screenBounding = host::GameObject::Create("Screen Bounding")->AddComponent<ScreenBounding>();
    o.panZoom = cameraObject->AddComponent<OxPanZoom>();
    // The pan-zoom component sits on the camera object and takes three partners: the finger
    // system, the camera and the bounds, whose centre and size RoomThemeMap::SetupView sets later.
    o.panZoom->SetFingerSystem(o.fingers);
    o.panZoom->SetCamera(o.camera);
    o.panZoom->SetMoveArea(o.screenBounding);
    o.panZoom->SetAutoFixZoomMax(false);  // the map sets its own limit once it is built

    // ---- the theme's map ----
    o.areaManager = host::GameObject::Create("Area Manager")->AddComponent<AreaManager>();
    host::GameObject* loader = host::GameObject::Create("Map Manager");
    o.roomBuilder = loader->AddComponent<RoomManager>();
    o.roomBuilder->SetAreaManager(o.areaManager);
    o.roomBuilder->SetRoomTemplate(RoomSceneBuilder::kRoomTemplate);
    o.roomBuilder->SetDecoTemplate(kDecoTemplate);
    o.mapManager = loader->AddComponent<MapManager>();
    o.mapManager->SetRoomBuilder(o.roomBuilder);
    o.roomThemeMap = host::GameObject::Create("Room Theme Map")->AddComponent<RoomThemeMap>();
    // Subscribes the map view to new rooms before UISceneTheme can start loading, so the first
    // room is not missed.
    o.roomThemeMap->SetSceneData(o.mapManager, o.panZoom, o.screenBounding);

    // ---- the review view ----
    host::Canvas* canvas = host::DefaultControls::CreateCanvas("Theme Canvas");
    L::ScaleFor540x960(canvas);
    host::GameObject* viewsObject = host::DefaultControls::CreateUIObject("Views", canvas->transform());
    L::Stretch(viewsObject);
    host::GameObject* viewObject = L::ViewRoot("ThemeReview", viewsObject->transform());
    host::Transform* root = viewObject->transform();

    host::Image* header = L::Panel("Header", root);
    L::Place(header->gameObject(), {0.5f, 1}, {0, -72}, {300, 112});
    host::Text* name = L::Label("Theme Name", header->transform(), 30, L::kTitle);
    L::Place(name->gameObject(), {0.5f, 1}, {0, -36}, {272, 44});
    // Best fit with a ceiling of 30 lets a long theme name shrink into the 272 by 44 box, while a
    // short one keeps the label's normal size.
    name->SetResizeTextForBestFit(true);
    name->SetResizeTextMaxSize(30);
    host::Text* process = L::Label("Process", header->transform(), 26, L::kTextPrimary);
    L::Place(process->gameObject(), {0.5f, 0}, {0, 32}, {272, 36});

    o.back = L::Button("Back Arrow", "", root, L::Role::Secondary, 40);
    L::Place(o.back->gameObject(), {0, 1}, {64, -72}, {80, 80});
    host::Image* arrow = L::Icon("Icon", o.back->transform(), "icon_back");
    L::Place(arrow->gameObject(), {0.5f, 0.5f}, {0, 2}, {48, 48});
    o.screenshot = L::Button("Share", LingoLocalizationManager::GetString("Share", LocalizationCategory::NONE), root,
                             L::Role::Primary, 22);
    L::Place(o.screenshot->gameObject(), {1, 1}, {-72, -72}, {96, 80});

    // The progress label sits in the header but is handed to the room list, and the list in turn
    // to the review view, so they are made in this order.
    host::LoopListView* list = RoomList(root);
    o.roomScroll = list->gameObject()->AddComponent<UIThemeRoomScroll>();
    o.roomScroll->SetWidgets(list, kRoomItemTemplate, process);
    o.review = viewObject->AddComponent<UIViewThemeReview>();
    // The shared picture is the theme's map under its name: the buttons and the list stay out of it.
    o.review->SetWidgets(o.roomScroll, name,
                         {o.back->gameObject(), o.screenshot->gameObject(), list->transform()->parent()->gameObject()});
    // The framework's view manager sits on the parent of the views and the theme's own on the
    // canvas. The second is given the first and the review view, and UISceneTheme reaches it
    // through Instance.
    auto* viewManager = viewsObject->AddComponent<tarn::ui::UIViewManager>();
    o.views = canvas->gameObject()->AddComponent<UIThemeViewManager>();
    o.views->SetViewManager(viewManager);
    o.views->SetViewThemeReview(o.review);

    // ---- the scene's entry ----
    o.scene = host::GameObject::Create("Scene Theme")->AddComponent<UISceneTheme>();
    // Has to be set before Start runs, because Start needs the map manager both to load the map
    // and to leave the scene.
    o.scene->SetSceneData(o.camera, o.mapManager, o.roomThemeMap);

    // Each listener keeps its own copy of the Ref, so a click after the view is gone does nothing.
    const host::Ref<UIViewThemeReview> review(o.review);
    o.back->onClick().Subscribe([review] {
        if (review) review->OnBackArrowClick();
    });
    o.screenshot->onClick().Subscribe([review] {
        if (review) review->OnScreenShotClick();
    });
    return o;
}

}  // namespace velmo
