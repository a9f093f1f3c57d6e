/*
 * Puts the room scene together in code. Register stores the copyable room and decoration templates
 * and a scene callback with the engine, and that callback runs Build. Build works from cameras and
 * gestures through the world, the UI and the puzzle to the room set-ups, and keeps what it makes
 * in one Objects struct, so a step can use only pointers that an earlier step has stored. Small
 * helpers make the background, clock and pause overlay, and larger collaborators take a Scene
 * struct that is filled first and moved in whole. Handlers that outlive Build hold Refs instead of
 * the struct's raw pointers.
 */
#include "game/Scripts/GamePlay/SceneController/Room/RoomSceneBuilder.h"

#include <vector>

#include "game/Scripts/Common/LayerIdDefine.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Effect/BackgroundController.h"
#include "game/Scripts/Effect/SpriteColorlessEffect.h"
#include "game/Scripts/Effect/SpriteGlowEffect.h"
#include "game/Scripts/Effect/UIGlyphBlinkEffect.h"
#include "game/Scripts/GamePlay/Deco/QLXDeco.h"
#include "game/Scripts/GamePlay/SceneController/Room/Effects/FillShadowGameEffect.h"
#include "game/Scripts/GamePlay/SceneController/Room/Effects/RoomEffectsBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameHint.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameScreenBound.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/DecoTurnModeController.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FindoutModeController.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FindoutTurnModeController.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FillShadowGameMode.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/ShadowTurnLimitDecoModeController.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/ShadowTurnModeController.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/RoomModeController.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/WonderModeController.h"
#include "game/Scripts/GamePlay/SceneController/Room/PreloadDecoAtlas.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneRoom.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/UI/Room/UIDoJumpManager.h"
#include "game/Scripts/UI/Room/UIInputBlockingPanel.h"
#include "game/Scripts/UI/Room/UIRoomResultCard.h"
#include "game/Scripts/UI/Room/UIRoomViewManager.h"
#include "game/Scripts/UI/Room/UIViewRoomCompleted.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "host/assets/SceneManager.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"
#include "host/physics/BoxCollider2D.h"
#include "host/physics/Physics2DRaycaster.h"
#include "host/render/Camera.h"
#include "host/render/SpriteRenderer.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "kit/Fingers/FingerEventSystem.h"
#include "kit/Fingers/OxPanZoom.h"
#include "kit/Fingers/ScreenBounding.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"

namespace velmo {

namespace {

// The warm paper of the game's backgrounds (#F3E3C7).
constexpr host::Color kPaper{0.953f, 0.890f, 0.780f, 1.0f};

// Makes a UI object fill its parent. With the anchors on the parent's opposite corners, the size
// delta is added to the parent's size, so a delta of 0 in a 540 by 960 parent gives exactly 540 by
// 960. The transform is cast without a test, so the object must have a RectTransform.
host::RectTransform* Stretch(host::GameObject* go) {
    auto* rect = static_cast<host::RectTransform*>(go->transform());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

// A dim full-screen button with a play mark and a card that says what to do: the room waits behind it until
// the player taps.
host::GameObject* BuildPauseOverlay(host::Transform* parent) {
    // The overlay object is itself the button, so its whole dimmed area takes the tap. Build
    // fetches this Button again to subscribe the resume handler.
    host::Button* button = host::DefaultControls::CreateButton("Pause Overlay", parent);
    host::GameObject* overlay = button->gameObject();
    Stretch(overlay);
    auto* dim = overlay->GetComponent<host::Image>();
    if (!dim) dim = overlay->AddComponent<host::Image>();
    // With no sprite the image is a flat fill: black at 55 percent, so the waiting room stays
    // visible behind it.
    dim->SetSprite(nullptr);
    dim->SetColor({0, 0, 0, 0.55f});
    // Blanks the texts that came with the button. This has to run before the play mark and the tap
    // text are made below, or it would empty them as well.
    for (host::Text* label : overlay->GetComponentsInChildren<host::Text>(true)) label->SetText("");

    host::Image* disc = host::DefaultControls::CreateImage("Play Disc", overlay->transform());
    disc->rectTransform()->SetSizeDelta({160, 160});
    tarn::ui::UISkin::Face(*disc, tarn::ui::UISkin::Role::Primary);
    // The disc, mark, card and text all opt out of raycasts, which leaves the dim image as the
    // overlay's one tap surface.
    disc->SetRaycastTarget(false);
    host::Text* mark = host::DefaultControls::CreateText("Play Mark", disc->transform());
    Stretch(mark->gameObject());
    mark->SetText("\xE2\x96\xB6");  // a right-pointing triangle
    mark->SetFontSize(96);
    mark->SetAlignment(host::TextAnchor::MiddleCenter);
    mark->SetColor({1, 1, 1, 1});
    mark->SetRaycastTarget(false);

    host::Image* card = host::DefaultControls::CreateImage("Tap Card", overlay->transform());
    card->rectTransform()->SetSizeDelta({320, 72});
    // Measured from centre to centre, 136 leaves a gap of 20 between disc and card: 136 - 80 (half
    // the disc) - 36 (half the card).
    card->rectTransform()->SetAnchoredPosition({0, -136});
    tarn::ui::UISkin::Panel(*card);
    card->SetRaycastTarget(false);
    host::Text* tap = host::DefaultControls::CreateText("Tap Text", card->transform());
    Stretch(tap->gameObject());
    tap->SetText(LingoLocalizationManager::GetString("txtTapToStart", LocalizationCategory::SceneRoom));
    tap->SetFontSize(28);
    // The localized text differs in length between languages, so its size may adapt to the 320 by
    // 72 card instead of staying at 28.
    tap->SetResizeTextForBestFit(true);
    tap->SetAlignment(host::TextAnchor::MiddleCenter);
    tap->SetColor({0.290f, 0.204f, 0.149f, 1.0f});
    tap->SetRaycastTarget(false);
    return overlay;
}

// Text in the game's primary colour (#4A3426).
host::Text* Label(std::string_view name, host::Transform* parent, int size) {
    // Placing the rect and setting the string are left to the caller. With raycasts off, a label
    // takes no tap from what lies under it.
    host::Text* text = host::DefaultControls::CreateText(name, parent);
    text->SetFontSize(size);
    text->SetAlignment(host::TextAnchor::MiddleCenter);
    text->SetColor({0.290f, 0.204f, 0.149f, 1.0f});
    text->SetRaycastTarget(false);
    return text;
}

// A panel at the top centre, under the 88 px top bar.
host::Image* TopPanel(std::string_view name, host::Transform* parent, float y, host::Vector2 size) {
    host::Image* panel = host::DefaultControls::CreateImage(name, parent);
    host::RectTransform* rect = panel->rectTransform();
    // Anchors and pivot all sit at the top centre, so y runs from the parent's top edge to the
    // panel's top edge and is negative downwards. The clock, at -96 with height 56, covers 96 to
    // 152 below the top; the time-up sign at -160 starts 8 under it.
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({0, y});
    tarn::ui::UISkin::Panel(*panel);  // the skin's panel, like the room's counter
    panel->SetRaycastTarget(false);
    return panel;
}

// The clock: a panel with an icon and the time left, the time-up sign below it, and the wonder turn
// counter beside it. Hidden until a set-up gives it a time.
FillShadowGameTimer* BuildClock(host::Transform* parent) {
    host::GameObject* root = host::DefaultControls::CreateUIObject("Room Clock", parent);
    // The root carries the timer component and stays active; hiding the clock switches off only
    // the panels below it. Its full stretch is also what makes the panels' y values count from the
    // top of the canvas.
    Stretch(root);
    auto* timer = root->AddComponent<FillShadowGameTimer>();
    FillShadowGameTimer::Display display;

    host::Image* clock = TopPanel("Clock", root->transform(), -96, {176, 56});
    host::Image* icon = host::DefaultControls::CreateImage("Clock Icon", clock->transform());
    icon->rectTransform()->SetAnchorMin({0, 0.5f});
    icon->rectTransform()->SetAnchorMax({0, 0.5f});
    icon->rectTransform()->SetSizeDelta({36, 36});
    icon->rectTransform()->SetAnchoredPosition({30, 0});
    // The skin's white clock glyph in the secondary colour; wonder rooms keep the same glyph.
    tarn::ui::UISkin::Icon(*icon, "icon_clock", tarn::ui::UISkin::kSecondary);
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    // Has to follow UISkin::Icon, because the sprite is read back from the image that call has
    // just dressed.
    display.spriteClockWonder = host::Ref<host::Sprite>(icon->sprite());
    host::Text* timeLeft = Label("Time Left", clock->transform(), 28);
    timeLeft->rectTransform()->SetAnchorMin({0, 0});
    timeLeft->rectTransform()->SetAnchorMax({1, 1});
    // The left inset of 56 keeps the digits clear of the icon and the right one of 12 is margin,
    // so in the 176 wide panel the text gets 176 - 56 - 12 = 108.
    timeLeft->rectTransform()->SetOffsetMin({56, 0});
    timeLeft->rectTransform()->SetOffsetMax({-12, 0});
    auto* blink = timeLeft->gameObject()->AddComponent<UIGlyphBlinkEffect>();
    blink->SetTarget(timeLeft);

    host::Image* timesUp = TopPanel("Times Up", root->transform(), -160, {176, 40});
    // TopPanel has already given this image the ordinary panel skin, so the warning face must be
    // applied after it to win.
    tarn::ui::UISkin::Face(*timesUp, tarn::ui::UISkin::Role::Warning);
    host::Text* timesUpText = Label("Label", timesUp->transform(), 22);
    Stretch(timesUpText->gameObject());
    timesUpText->SetColor({1, 1, 1, 1});
    timesUpText->SetText("0:00");
    timesUp->gameObject()->SetActive(false);

    host::Image* turn = TopPanel("Wonder Turn", root->transform(), -96, {96, 56});
    // Replaces the x of 0 that TopPanel set. The clock reaches 88 to the right of the centre and
    // this panel 48 to the left of its own middle, so 144 leaves a gap of 8 between them.
    turn->rectTransform()->SetAnchoredPosition({144, -96});
    host::Text* turnNumber = Label("Turn Number", turn->transform(), 26);
    Stretch(turnNumber->gameObject());
    turn->gameObject()->SetActive(false);

    display.objTimer = clock->gameObject();
    display.glyTimeLeft = timeLeft;
    display.objTimesUp = timesUp->gameObject();
    display.effectBlinkTimeLeft = blink;
    display.objTurnWonder = turn->gameObject();
    display.glyTurnNumber = turnNumber;
    display.imgClock = icon;
    // The display is moved from, so every field must be filled before this call. The timer then
    // holds the panels it can show; all three leave this function inactive.
    timer->SetDisplay(std::move(display));
    clock->gameObject()->SetActive(false);
    return timer;
}

// The room's picture and its light, full screen on a canvas of the background camera.
BackgroundController* BuildBackground(host::Camera* camera) {
    host::Canvas* canvas = host::DefaultControls::CreateCanvas("Background Canvas");
    canvas->SetRenderMode(host::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    if (auto* scaler = canvas->gameObject()->GetComponent<host::CanvasScaler>()) {
        scaler->SetUiScaleMode(host::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // Sizes in this canvas are units of a 540 by 960 layout, with width and height weighing
        // equally. A 1080 by 1920 screen is twice the reference on both axes, so one unit covers 2
        // pixels there. The room canvas uses the same values; keep the two in step.
        scaler->SetReferenceResolution({540, 960});
        scaler->SetMatchWidthOrHeight(0.5f);
    }
    host::Image* picture = host::DefaultControls::CreateImage("Background", canvas->transform());
    Stretch(picture->gameObject());
    picture->SetColor(kPaper);  // paper until the picture arrives
    picture->SetRaycastTarget(false);
    host::Image* light = host::DefaultControls::CreateImage("Light", canvas->transform());
    Stretch(light->gameObject());
    light->SetRaycastTarget(false);
    // The light starts hidden but is still handed to the controller below together with the
    // picture.
    light->gameObject()->SetActive(false);
    auto* background = canvas->gameObject()->AddComponent<BackgroundController>();
    background->SetImages(picture, light);
    background->SetSpriteBundle(RoomSceneBuilder::kBackgroundBundle);
    return background;
}

}  // namespace

void RoomSceneBuilder::RegisterTemplates(host::Templates& templates) {
    // Testing the name first makes repeated calls harmless: a second call registers nothing, and a
    // template already stored under the name stays in place.
    if (!templates.Has(kRoomTemplate)) templates.Register(kRoomTemplate, BuildRoomTemplate);
    if (!templates.Has(kDecoTemplate)) templates.Register(kDecoTemplate, BuildDecoTemplate);
}

void RoomSceneBuilder::Register(host::Engine& engine) {
    RegisterTemplates(engine.templates());
    RoomEffectsBuilder::RegisterTemplates(engine.templates());
    // The templates are registered before the scene, so they are known by the time the callback
    // can run. The callback drops the returned Objects, since the wiring already lives in the
    // components.
    engine.Service<host::SceneManager>().RegisterScene(kSceneName, [] { Build(); });
}

host::GameObject* RoomSceneBuilder::BuildRoomTemplate() {
    host::GameObject* go = host::GameObject::Create("Room");
    auto* room = go->AddComponent<DecoRoot>();
    // The floors are decorations of the map; the room's own renderer only carries its sorting layer.
    room->SetSpr(host::GameObject::Create("Sprite", go->transform())->AddComponent<host::SpriteRenderer>());
    return go;
}

host::GameObject* RoomSceneBuilder::BuildDecoTemplate() {
    host::GameObject* go = host::GameObject::Create("Deco");
    // The renderer sits on a child object, while the collider and both effects sit on the root
    // beside the decoration. QLXDeco gets each of them through a setter, so a part added here
    // without its setter call stays unknown to it.
    auto* deco = go->AddComponent<QLXDeco>();
    auto* sprite = host::GameObject::Create("Sprite", go->transform())->AddComponent<host::SpriteRenderer>();
    deco->SetSpr(sprite);
    // The main camera's Physics2DRaycaster can hit only objects with a 2D collider; without this
    // one a find-out tap would pass through the decoration.
    deco->SetBoxCol(go->AddComponent<host::BoxCollider2D>());
    auto* glow = go->AddComponent<SpriteGlowEffect>();
    glow->SetTarget(sprite);
    auto* colorless = go->AddComponent<SpriteColorlessEffect>();
    // Glow and colorless work on the same renderer, so a change to one effect has to allow for the
    // other.
    colorless->SetTarget(sprite);
    deco->SetEffects(glow, colorless);
    return go;
}

RoomSceneBuilder::Objects RoomSceneBuilder::Build() {
    Objects o;

    // ---- cameras and gestures ----
    o.backgroundCamera = host::GameObject::Create("Background Camera")->AddComponent<host::Camera>();
    // Cameras draw in order of depth. This one goes first at -1 and the Deco UI camera last at 1,
    // with the main camera between them.
    o.backgroundCamera->SetDepth(-1);
    o.backgroundCamera->SetBackgroundColor(kPaper);
    // An empty mask keeps every world layer out of this camera; the picture reaches it through the
    // canvas that BuildBackground binds to it.
    o.backgroundCamera->SetCullingMask(0);
    o.background = BuildBackground(o.backgroundCamera);
    host::GameObject* cameraObject = host::GameObject::Create("Main Camera");
    o.mainCamera = cameraObject->AddComponent<host::Camera>();
    o.mainCamera->SetMain(true);
    o.mainCamera->SetBackgroundColor(kPaper);
    o.mainCamera->SetClearsBackground(false);  // the room stands on its picture
    // All bits but one are set. If DecoUI were layer 5, the shifted value would be 32 and this
    // mask would be everything except 32. The Deco UI camera below uses exactly the opposite mask,
    // so a layer is drawn by one of the two: in both masks it would be drawn twice, in neither not
    // at all.
    o.mainCamera->SetCullingMask(~(1u << LayerIdDefine::DecoUI));
    cameraObject->AddComponent<host::Physics2DRaycaster>();  // a find-out tap's hits in the room
    host::GameObject* decoUIObject = host::GameObject::Create("Deco UI Camera", cameraObject->transform());
    o.decoUICamera = decoUIObject->AddComponent<host::Camera>();
    o.decoUICamera->SetDepth(1);
    o.decoUICamera->SetCullingMask(1u << LayerIdDefine::DecoUI);
    o.decoUICamera->SetClearsBackground(false);

    o.fingers = host::GameObject::Create("Fingers")->AddComponent<FingerEventSystem>();
    o.fingers->doubleTap = true;  // read once at start: the double-tap turn needs it from the first frame
    o.screenBounding = host::GameObject::Create("Screen Bounding")->AddComponent<ScreenBounding>();
    o.panZoom = cameraObject->AddComponent<OxPanZoom>();
    o.panZoom->SetFingerSystem(o.fingers);
    o.panZoom->SetCamera(o.mainCamera);
    // As a child, the Deco UI camera already follows the main camera's moves, but a parent
    // transform does not pass on camera settings such as the zoom. This list is how the pan and
    // zoom component learns of it.
    o.panZoom->SetSubCameras({host::Ref<host::Camera>(o.decoUICamera)});
    o.panZoom->SetMoveArea(o.screenBounding);

    // ---- the room world ----
    o.areaManager = host::GameObject::Create("Area Manager")->AddComponent<AreaManager>();
    o.roomManager = host::GameObject::Create("Room Manager")->AddComponent<RoomManager>();
    o.roomManager->SetAreaManager(o.areaManager);
    // Templates are passed by name, so these must be the names RegisterTemplates uses. A scene
    // that reuses RoomManager has to register them before it loads a room.
    o.roomManager->SetRoomTemplate(kRoomTemplate);
    o.roomManager->SetDecoTemplate(kDecoTemplate);
    host::GameObject::Create("Preload Deco Atlas")->AddComponent<PreloadDecoAtlas>();
    o.screenBound = host::GameObject::Create("Screen Bound")->AddComponent<FillShadowGameScreenBound>();
    // This is the same ScreenBounding that panZoom got as its move area, so the bounds set on one
    // side are the ones the other side reads.
    o.screenBound->SetSceneData(o.areaManager, o.panZoom, o.screenBounding);

    // ---- the room's UI ----
    o.canvas = host::DefaultControls::CreateCanvas("Room Canvas");
    o.canvas->SetRenderMode(host::Canvas::RenderMode::ScreenSpaceCamera);
    o.canvas->SetWorldCamera(o.mainCamera);
    if (auto* scaler = o.canvas->gameObject()->GetComponent<host::CanvasScaler>()) {
        scaler->SetUiScaleMode(host::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({540, 960});
        scaler->SetMatchWidthOrHeight(0.5f);
    }
    host::Transform* canvasTransform = o.canvas->transform();
    // Siblings on a canvas draw in the order they are made, so the calls from here to the input
    // blocker must keep their sequence. With the pause overlay made before the clock, for example,
    // the clock would show undimmed on top of it.
    o.views = host::DefaultControls::CreateUIObject("Views", canvasTransform);
    Stretch(o.views);
    o.roomPlay = UIViewRoomPlay::Create(o.views->transform());
    // The tray is a part of the play view, not an object of its own, so it exists only once
    // roomPlay has been created.
    o.tray = o.roomPlay->Tray();
    auto* viewManager = o.views->AddComponent<tarn::ui::UIViewManager>();
    o.roomViews = o.canvas->gameObject()->AddComponent<UIRoomViewManager>();
    o.roomViews->SetViewManager(viewManager);
    o.timer = BuildClock(canvasTransform);
    o.pauseOverlay = BuildPauseOverlay(canvasTransform);  // drawn over the views and the clock
    o.jumps = UIDoJumpManager::Create(canvasTransform);
    o.inputBlocker = UIInputBlockingPanel::Create(canvasTransform);  // last: it takes every touch while shown

    // ---- the scene's entry ----
    o.scene = host::GameObject::Create("Scene Room")->AddComponent<UISceneRoom>();
    // UISceneRoom picks a set-up when it opens, so the overlay, the timer, the linker and the
    // three set-up controllers must all be set before Build ends.
    o.scene->SetPauseOverlay(o.pauseOverlay);
    o.scene->SetTimer(o.timer);
    o.roomManager->SetSceneRoom(o.scene);
    // The linker is attached now so that the scene can know it. Its own references are filled near
    // the end of Build, because the game, the hint and the completed view do not exist yet.
    o.tutLinker = o.scene->gameObject()->AddComponent<TutLinkerSceneRoom>();
    o.scene->SetTutorialLinker(o.tutLinker);

    // ---- the puzzle ----
    host::GameObject* puzzle = host::GameObject::Create("Fill Shadow Game");
    o.effects = puzzle->AddComponent<FillShadowGameEffect>();
    o.game = puzzle->AddComponent<FillShadowGame>();
    o.hint = puzzle->AddComponent<FillShadowGameHint>();
    // Game and hint refer to each other: the hint gets the game here, and the game gets the hint
    // through its companions.
    o.hint->SetGameController(o.game);
    o.tray->SetHint(o.hint);
    // The tray's tints follow the hints as they go.
    const host::Ref<UIDecoScroll> tray(o.tray);
    // The handler captures a Ref and tests it, because a raw tray pointer would dangle if the
    // event fired after the tray was destroyed. The event passes a reference and the tray takes a
    // pointer, so the pointer is never null.
    o.hint->OnHideHintEvent.Subscribe(o.tray, [tray](const QLXDecoShadow& shadow) {
        if (tray) tray->OnHideHintEvent(&shadow);
    });
    o.hint->OnShowHintEvent.Subscribe(o.tray, [tray](const QLXDecoShadow& shadow) {
        if (tray) tray->OnHideHintEvent(&shadow);
    });
    FillShadowGame::Scene companions;
    companions.EffectController = o.effects;
    companions.TimerController = o.timer;
    companions.HintController = o.hint;
    companions.RoomDecoScroll = o.tray;
    companions.areaManager = o.areaManager;
    companions.roomManager = o.roomManager;
    companions.sceneManager = o.scene;
    companions.fingerEventSystem = o.fingers;
    companions.oxPanZoom = o.panZoom;
    companions.mainCamera = o.mainCamera;
    companions.boundController = o.screenBound;
    companions.rectTransformTop = o.roomPlay->TopBar();
    companions.rectTransformBottom = o.roomPlay->BottomBar();
    o.gameMode = puzzle->AddComponent<FillShadowGameMode>();
    o.gameMode->SetFillShadowGame(o.game);
    host::GameObject* turns = host::GameObject::Create("Turn Modes", puzzle->transform());
    // The four turn controllers get the same mode object and tray. A new one needs its own
    // SetScene call and an entry in SetControllers below; without the entry gameMode would not
    // know it. Only the find-out one is also kept in Objects.
    auto* decoTurn = turns->AddComponent<DecoTurnModeController>();
    decoTurn->SetScene(o.gameMode, o.tray);
    auto* shadowTurn = turns->AddComponent<ShadowTurnModeController>();
    shadowTurn->SetScene(o.gameMode, o.tray);
    auto* limitedTurn = turns->AddComponent<ShadowTurnLimitDecoModeController>();
    limitedTurn->SetScene(o.gameMode, o.tray);
    o.findoutTurn = turns->AddComponent<FindoutTurnModeController>();
    o.findoutTurn->SetScene(o.gameMode, o.tray);
    o.gameMode->SetControllers({decoTurn, shadowTurn, limitedTurn, o.findoutTurn});
    companions.ModeController = o.gameMode;
    // The companions are moved into the game, so this comes after the last field is set. By now
    // gameMode has its game and its controllers, so the game receives a mode object that is
    // already wired.
    o.game->SetScene(std::move(companions));
    // The game already has the timer from its companions; this is the way back. BuildClock could
    // not set it, because the clock is made before the puzzle.
    o.timer->SetFillShadowGame(o.game);
    RoomEffectsBuilder::Parts effectParts;
    effectParts.mainCamera = o.mainCamera;
    effectParts.areaManager = o.areaManager;
    effectParts.game = o.game;
    effectParts.screenBound = o.screenBound;
    effectParts.screenBounding = o.screenBounding;
    effectParts.panZoom = o.panZoom;
    effectParts.roomPlay = o.roomPlay;
    o.fireworks = RoomEffectsBuilder::Build(o.effects, effectParts);
    // Both views go under Views, so although they are made late they still lie below the clock,
    // the pause overlay and the input blocker. Parented to the canvas here, they would cover all
    // of those.
    o.completed = UIViewRoomCompleted::Build(o.views->transform());
    o.cards = UIRoomResultCard::Build(o.views->transform());
    o.completed->SetScene(o.scene, o.game, o.effects);
    UIViewRoomPlay::Scene playScene;
    playScene.sceneRoom = o.scene;
    playScene.areaManager = o.areaManager;
    playScene.fingerEventSystem = o.fingers;
    playScene.oxPanZoom = o.panZoom;
    playScene.fillShadowGame = o.game;
    playScene.hintController = o.hint;
    // The hint component fills two slots of the play view, so hintController and findout reach the
    // same object and share its state.
    playScene.findout = o.hint;
    playScene.boundController = o.screenBound;
    playScene.timer = o.timer;
    // The rotate looks for furniture under the camera, not for floors, walls or a dragged deco.
    playScene.IgnoreLayerMask =
        (1u << LayerIdDefine::Tile) | (1u << LayerIdDefine::Wallpaper) | (1u << LayerIdDefine::DecoUI);
    // IgnoreLayerMask works the other way round from a culling mask: a set bit leaves its layer
    // out. With layers 3, 4 and 5, for example, it would be 8 | 16 | 32 = 56.
    o.roomPlay->SetScene(std::move(playScene));

    // ---- the room set-up ----
    host::GameObject* setups = host::GameObject::Create("Room Mode Controller");
    // The three set-ups share one object and largely the same managers, clock and background. They
    // do not compete, since UISceneRoom hands a room to just one of them. Each gets its own
    // references first and is made known to the scene afterwards.
    o.roomController = setups->AddComponent<RoomModeController>();
    RoomModeController::Scene setupScene;
    setupScene.fillShadowGame = o.game;
    setupScene.gameMode = o.gameMode;
    setupScene.boundController = o.screenBound;
    setupScene.roomManager = o.roomManager;
    setupScene.timerController = o.timer;
    setupScene.background = o.background;
    setupScene.sceneRoom = o.scene;
    o.roomController->SetScene(std::move(setupScene));
    o.scene->SetRoomController(o.roomController);
    o.wonderController = setups->AddComponent<WonderModeController>();
    // Unlike the other two, the wonder set-up gets no gameMode; it takes the area manager and the
    // play view instead.
    WonderModeController::Scene wonderScene;
    wonderScene.areaManager = o.areaManager;
    wonderScene.fillShadowGame = o.game;
    wonderScene.boundController = o.screenBound;
    wonderScene.timerController = o.timer;
    wonderScene.roomManager = o.roomManager;
    wonderScene.viewRoomPlay = o.roomPlay;
    wonderScene.background = o.background;
    wonderScene.sceneRoom = o.scene;
    o.wonderController->SetScene(std::move(wonderScene));
    o.scene->SetWonderController(o.wonderController);
    o.findoutController = setups->AddComponent<FindoutModeController>();
    FindoutModeController::Scene findoutScene;
    findoutScene.background = o.background;
    findoutScene.roomManager = o.roomManager;
    findoutScene.timerController = o.timer;
    findoutScene.boundController = o.screenBound;
    // This set-up reaches the puzzle through gameMode; the game itself is not among its
    // references.
    findoutScene.gameMode = o.gameMode;
    findoutScene.sceneRoom = o.scene;
    o.findoutController->SetScene(std::move(findoutScene));
    o.scene->SetFindoutController(o.findoutController);
    // The tutorial rooms: the linker builds them through the room set-up's shared steps.
    TutLinkerSceneRoom& tut = *o.tutLinker;
    // The linker takes its references as plain fields, not as one struct, so a field added to it
    // has to be assigned here as well.
    tut.PanZoom = o.panZoom;
    tut.AreaManager = o.areaManager;
    tut.RoomManager = o.roomManager;
    tut.GameController = o.game;
    tut.BoundController = o.screenBound;
    tut.TimerController = o.timer;
    tut.HintController = o.hint;
    tut.ViewRoomPlay = o.roomPlay;
    tut.DecoScroll = o.tray;
    // DecoScroll is the tray itself and Scroll the list view inside it.
    tut.Scroll = o.tray ? o.tray->ListView() : nullptr;
    tut.ViewRoomCompleted = o.completed;
    tut._bgController = o.background;
    if (o.roomPlay) {
        // The rotate, preview and hint buttons go to the linker twice: as named fields and in its
        // inactive list. That list also takes back, settings and help, and skips a button that is
        // missing, so it gains at most seven objects and no null entry.
        const UIViewRoomPlay::Widgets& w = o.roomPlay->widgets();
        tut.UIPreview = w.preview;
        tut.BtnRotateLeft = w.btnRotateLeft;
        tut.BtnRotateRight = w.btnRotateRight;
        tut.BtnPreview = w.btnPreview;
        tut.BtnHint = w.btnHint;
        // Off in the first room until its steps teach them.
        for (const host::Ref<host::Button>& button :
             {w.btnBack, w.btnSetting, w.btnHelp, w.btnRotateLeft, w.btnRotateRight, w.btnPreview, w.btnHint})
            if (button) tut._lstInactiveObjs.emplace_back(button->gameObject());
    }
    const host::Ref<UISceneRoom> scene(o.scene);
    // Relies on BuildPauseOverlay having made the overlay from a button; an overlay without one
    // would leave nothing to subscribe to. The captured Ref covers a tap that arrives after the
    // scene object is gone.
    o.pauseOverlay->GetComponent<host::Button>()->onClick().Subscribe(o.scene, [scene] {
        if (scene) scene->OnClickResumeGame();
    });
    // Only raw pointers are copied out; dropping the struct destroys none of the objects.
    return o;
}

}  // namespace velmo
