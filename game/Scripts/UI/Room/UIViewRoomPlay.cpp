/*
 * Builds and runs the controls a player uses inside a room: rotate, preview, hint, help, settings
 * and the way back to the menu. Create builds the widget tree, SetScene hands over the room's
 * objects, Awake and Start subscribe to their events, and OnShowing fills the widgets from its
 * Param and the player's saved counts. Events from the hub and the puzzle then keep the counts
 * current. Hints and help run as coroutines that keep a Ref to the view and test it after a wait,
 * since the scene can go in the meantime. SetScene has to come before Awake, which subscribes to
 * the puzzle it finds in scene_.
 */
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"

#include <string>
#include <utility>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Common/ItemType.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/LocalizationCategory.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/Deco/QLXDeco.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Tutorial/TutorialBigStepType.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopDlg.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderDlg.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Transform.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Physics2D.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "publisher-sdk/GameSetting/GameSetting.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"
#include "ui-framework/UI/Scripts/UIToggle/UIOxToggleGroup.h"
#include "ui-framework/UI/Scripts/UIView/UIViewController.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"

namespace velmo {

namespace {

using L = SceneLook;
using MessageBoxAction = tarn::ui::UIMessageBox::MessageBoxAction;

// The first-room tutorial starts every player with this many hint points.
constexpr int kTutorialHintPoints = 3;
// A rewarded ad pays this many hint points, one of which the hint uses at once.
constexpr int kAdHintPoints = 9;
// Zoomed in below this share of the fit: the rotate keeps the deco under the camera in view.
constexpr float kZoomedInShare = 0.7f;
constexpr int kCloseWaitMs = 500;
// Start puts off its check for a ready video by this long, and makes it only for a player without
// hint points.
constexpr float kCoverDelaySeconds = 1.0f;
// Both themes complete unlock the help booster in rooms.
constexpr int kHelpThemes[] = {520010, 520011};

// The button's size and the gap between the bottom row's buttons (canvas units).
constexpr float kButton = 72;
// Measured between the same point of neighbouring buttons, so two buttons 72 wide have 28 units
// free between them.
constexpr float kRowStep = 100;
constexpr host::Color kWhite{1, 1, 1, 1};
constexpr host::Color kWarning{0.898f, 0.376f, 0.310f, 1.0f};
constexpr host::Color kDisabled{0.40f, 0.40f, 0.40f, 0.75f};

// A band across the parent's full width, `height` high, along its top (1) or bottom (0) edge.
host::RectTransform* Band(std::string_view name, host::Transform* parent, float edge, float height) {
    // Both anchors share one height and span the full width, so a size delta of 0 across means as
    // wide as the parent. The pivot sits on the same edge, which makes the band grow inwards: down
    // from the top for 1, up from the bottom for 0.
    host::GameObject* go = host::DefaultControls::CreateUIObject(name, parent);
    auto* rect = static_cast<host::RectTransform*>(go->transform());
    rect->SetAnchorMin({0, edge});
    rect->SetAnchorMax({1, edge});
    rect->SetPivot({0.5f, edge});
    rect->SetSizeDelta({0, height});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

// A button of the skin with the skin's icon `icon`, at `x` from the left or right (negative) edge of its
// row, centred in the row's height; `mirrored` turns the icon over left to right.
host::Button* RowButton(std::string_view name, host::Transform* row, float x, std::string_view icon,
                        host::Color color, bool mirrored = false) {
    // The sign of `x` picks the edge: 60 lies 60 units in from the left, -60 lies 60 units in from
    // the right. An `x` of 0 counts as left.
    host::Button* button = L::Button(name, "", row, color, 22);
    L::Place(button->gameObject(), {x < 0 ? 1.0f : 0.0f, 0.5f}, {x, 0}, {kButton, kButton});
    host::Image* glyph = L::Icon("Icon", button->transform(), icon);
    // The icon takes 0.6 of the button, 43.2 units of 72, and sits 2 units above the middle.
    L::Place(glyph->gameObject(), {0.5f, 0.5f}, {0, 2}, {kButton * 0.6f, kButton * 0.6f});
    if (mirrored) glyph->transform()->SetLocalScale({-1, 1, 1});
    glyph->transform()->SetSiblingIndex(0);  // under the label and the badges
    return button;
}

// The count in a small disc at the button's upper right corner, inside its right edge (so a button at the
// window's 24 px margin keeps its badge inside it too).
host::Text* Badge(host::Transform* button) {
    host::Image* disc = host::DefaultControls::CreateImage("Count", button);
    L::Place(disc->gameObject(), {1, 1}, {-17, -6}, {34, 34});  // inside the button's right edge
    disc->SetColor(kWarning);
    // The disc overlaps the button, so it takes no raycasts and leaves the touch to the button.
    disc->SetRaycastTarget(false);
    host::Text* text = L::Label("Count Text", disc->transform(), 18, kWhite);
    L::Stretch(text->gameObject());
    return text;
}

// The controls of a bar: their own canvas, so the win can fade them out before the view goes.
tarn::ui::UIAnimationComponent* Controls(std::string_view name, host::Transform* bar) {
    host::GameObject* go = host::DefaultControls::CreateUIObject(name, bar);
    // Over the whole bar, whose pivot is at its outer edge.
    auto* rect = static_cast<host::RectTransform*>(go->transform());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    // The fade works on this canvas alone, apart from the view's own. A nested canvas needs its
    // own raycaster, or the buttons in it get no touches.
    go->AddComponent<host::Canvas>();
    go->AddComponent<host::GraphicRaycaster>();
    auto* animation = go->AddComponent<tarn::ui::UIAnimationComponent>();
    animation->ShowBehavior.Animation.Fade.Enabled = true;
    animation->ShowBehavior.Animation.Fade.Duration = 0.2f;
    animation->HideBehavior.Animation.Fade.Enabled = true;
    animation->HideBehavior.Animation.Fade.Duration = 0.3f;
    return animation;
}

// Shows or hides the object. An empty Ref, or one whose target is gone, is skipped, so callers
// need no check of their own.
void SetShown(const host::Ref<host::GameObject>& go, bool shown) {
    if (host::GameObject* object = go.Get()) object->SetActive(shown);
}
// The same for a Ref to a component: the whole game object is switched, not just the component. A
// Ref to a GameObject still goes to the overload above, since a plain function wins over a
// template on an equal match.
template <class T>
void SetShown(const host::Ref<T>& component, bool shown) {
    if (T* c = component.Get()) c->gameObject()->SetActive(shown);
}

// Null while there is no player database. Callers test the result and fall back, mostly to a count
// of 0.
PlayerDatabase* Hub() { return PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr; }

}  // namespace

UIViewRoomPlay* UIViewRoomPlay::Create(host::Transform* parent) {
    host::GameObject* go = host::DefaultControls::CreateUIObject("Room Play", parent);
    SceneLook::Stretch(go);
    go->AddComponent<host::Canvas>();
    go->AddComponent<host::GraphicRaycaster>();
    auto* controller = go->AddComponent<tarn::ui::UIViewController>();
    controller->ViewName = kViewName;
    controller->ShowBehavior.Animation.Fade.Enabled = true;
    controller->ShowBehavior.Animation.Fade.Duration = 0.2f;
    controller->HideBehavior.Animation.Fade.Enabled = true;
    controller->HideBehavior.Animation.Fade.Duration = 0.2f;
    auto* view = go->AddComponent<UIViewRoomPlay>();

    // The bars hold controls only: the room between and behind them keeps its pans.
    view->topBar_ = Band("Top Bar", go->transform(), 1, kTopBarHeight);
    view->bottomBar_ = Band("Bottom Bar", go->transform(), 0, kBottomBarHeight);
    // The button row takes the upper part of the bottom bar, exactly the height that the tray
    // leaves free.
    view->bottomButtons_ = Band("Buttons", view->bottomBar_->transform(), 1, kBottomBarHeight - kTrayHeight);
    view->tray_ = UIDecoScroll::Create(view->bottomBar_->transform(), kTrayHeight);
    view->BuildWidgets();
    return view;
}

// Creates the controls and records them in widgets_, which the rest of the class reads. Runs once,
// from Create, before the scene's objects are known.
void UIViewRoomPlay::BuildWidgets() {
    Widgets& w = widgets_;
    const host::Ref<UIViewRoomPlay> self(this);
    // Ties a button to a member function that returns void. The lambda holds a Ref instead of
    // `this`, so a click that comes after the view is gone does nothing.
    const auto bind = [self](host::Button* button, void (UIViewRoomPlay::*handler)()) {
        button->onClick().Subscribe(button, [self, handler] {
            if (UIViewRoomPlay* view = self.Get()) (view->*handler)();
        });
    };

    // ---- top bar: back on the left, the counter in the middle, settings on the right ----
    tarn::ui::UIAnimationComponent* top = Controls("Top Controls", topBar_->transform());
    w.animations.emplace_back(top);
    host::Button* back = RowButton("Back Button", top->transform(), 60, "icon_back", L::kSecondary);
    bind(back, &UIViewRoomPlay::OnBackToMenuClick);
    w.btnBack = back;
    host::Button* setting = RowButton("Setting Button", top->transform(), -60, "icon_settings", L::kSecondary);
    bind(setting, &UIViewRoomPlay::OnSettingClick);
    w.btnSetting = setting;
    host::Image* counter = L::Panel("Counter", top->transform());
    L::Place(counter->gameObject(), {0.5f, 0.5f}, {0, 0}, {150, 56});
    counter->SetRaycastTarget(false);
    host::Text* counterText = L::Label("Counter Text", counter->transform(), 30, L::kTextPrimary);
    L::Stretch(counterText->gameObject());
    w.objCounter = counter->gameObject();
    w.txtCounter = counterText;

    // ---- the row above the tray: rotate left and right, preview; help and hint on the right ----
    tarn::ui::UIAnimationComponent* row = Controls("Bottom Controls", bottomButtons_->transform());
    w.animations.emplace_back(row);
    host::Transform* r = row->transform();
    host::Button* left = RowButton("Rotate Left Button", r, 60, "icon_rotate", L::kSecondary, true);
    bind(left, &UIViewRoomPlay::OnButtonRotateLeftClick);
    w.btnRotateLeft = left;
    host::Button* right = RowButton("Rotate Right Button", r, 60 + kRowStep, "icon_rotate", L::kSecondary);
    bind(right, &UIViewRoomPlay::OnButtonRotateRightClick);
    w.btnRotateRight = right;
    host::Button* preview = RowButton("Preview Button", r, 60 + 2 * kRowStep, "icon_preview", L::kSecondary);
    w.btnPreview = preview;

    host::Button* help = RowButton("Help Button", r, -60 - kRowStep, "icon_help", L::kPrimary);
    w.txtHelpCount = Badge(help->transform());
    w.btnHelp = help;
    // Stands on the same spot as the normal help button, so the two must not be shown together.
    // UpdateHelpButtons chooses between them.
    host::Button* helpFindout = RowButton("Help Findout Button", r, -60 - kRowStep, "icon_help", L::kPrimary);
    host::Text* findoutCount = Badge(helpFindout->transform());
    w.txtHelpFindoutCount = findoutCount;
    // The text's parent is the disc from Badge; keeping it lets the whole badge be switched, not
    // just the number.
    w.objHelpFindoutCount = findoutCount->transform()->parent()->gameObject();
    w.btnHelpFindout = helpFindout;
    helpFindout->gameObject()->SetActive(false);
    // OnHelpClick returns a Task, which does not fit the void handler that `bind` takes, so both
    // help buttons subscribe here on their own. The task is not awaited.
    for (host::Button* b : {help, helpFindout})
        b->onClick().Subscribe(b, [self] {
            if (UIViewRoomPlay* view = self.Get()) view->OnHelpClick();
        });

    // The hint: its points face shows the count, its ad face an ad mark; the cover greys it out.
    host::Button* hint = RowButton("Hint Button", r, -60, "icon_hint", L::kPrimary);
    bind(hint, &UIViewRoomPlay::OnHintClick);
    w.btnHint = hint;
    host::GameObject* faces = host::DefaultControls::CreateUIObject("Faces", hint->transform());
    L::Stretch(faces);
    // The group ties the two faces together; RefreshHint shows the one that fits the current
    // points.
    auto* group = faces->AddComponent<tarn::ui::UIOxToggleGroup>();
    host::Text* pointsLabel = L::Label("Points Face", faces->transform(), 22, kWhite);
    L::Stretch(pointsLabel->gameObject());
    pointsLabel->SetText("");  // the icon says it; the badge holds the count
    auto* pointsFace = pointsLabel->gameObject()->AddComponent<tarn::ui::UIOxToggle>();
    pointsFace->group = group;
    // The badge is a child of the points face, so the count goes out of sight together with that
    // face.
    w.txtHintCount = Badge(pointsLabel->transform());
    host::Text* adLabel = L::Label("Ad Face", faces->transform(), 22, kWhite);
    L::Stretch(adLabel->gameObject());
    adLabel->SetText("Ad");
    auto* adFace = adLabel->gameObject()->AddComponent<tarn::ui::UIOxToggle>();
    adFace->group = group;
    adLabel->gameObject()->SetActive(false);
    w.hintPointsFace = pointsFace;
    w.hintAdFace = adFace;
    host::Image* cover = host::DefaultControls::CreateImage("Ad Cover", hint->transform());
    L::Stretch(cover->gameObject());
    cover->SetColor(kDisabled);
    // The cover only greys the button. Taps still reach the hint, which looks for a video again
    // and otherwise leads to the shop.
    cover->SetRaycastTarget(false);
    cover->gameObject()->SetActive(false);
    w.objAdCover = cover->gameObject();

    // The finished room, over the middle of the screen while the preview button holds it open.
    host::Image* panel = host::DefaultControls::CreateImage("Room Preview", transform());
    L::Place(panel->gameObject(), {0.5f, 0.5f}, {0, 40}, {420, 420});
    panel->SetColor(L::kPanel);
    panel->SetRaycastTarget(false);
    panel->gameObject()->AddComponent<host::Canvas>();
    panel->gameObject()->AddComponent<host::GraphicRaycaster>();
    host::Image* picture = host::DefaultControls::CreateImage("Picture", panel->transform());
    L::Place(picture->gameObject(), {0.5f, 0.5f}, {0, 0}, {400, 400});
    picture->SetRaycastTarget(false);
    auto* previewPanel = panel->gameObject()->AddComponent<tarn::ui::UIAnimationComponent>();
    previewPanel->ShowBehavior.Animation.Fade.Enabled = true;
    previewPanel->HideBehavior.Animation.Fade.Enabled = true;
    auto* roomPreview = panel->gameObject()->AddComponent<UIRoomPreview>();
    w.previewIcon = picture->gameObject()->AddComponent<UIIcon>();
    w.previewPanel = previewPanel;
    // There is no room yet at this point, hence the null. SetScene makes the same call again with
    // the real one.
    roomPreview->SetWidgets(nullptr, w.previewIcon.Get(), previewPanel);
    w.preview = roomPreview;
    // The click goes straight to the preview component, so the lambda guards that object and not
    // this view.
    const host::Ref<UIRoomPreview> previewRef(roomPreview);
    preview->onClick().Subscribe(preview, [previewRef] {
        if (previewRef) previewRef->OnShowClick();
    });
}

// ---- life ----

void UIViewRoomPlay::SetScene(Scene scene) {
    // Call it before Awake, which subscribes to the puzzle stored here. The preview was built
    // without a room and gets it now.
    scene_ = std::move(scene);
    if (UIRoomPreview* preview = widgets_.preview.Get())
        preview->SetWidgets(scene_.sceneRoom.Get(), widgets_.previewIcon.Get(), widgets_.previewPanel.Get());
}

void UIViewRoomPlay::Awake() {
    UIView::Awake();
    const host::Ref<UIViewRoomPlay> self(this);
    if (PlayerDatabase* hub = Hub()) {
        // Records that the subscriptions were made, so OnDestroy unsubscribes only when there is
        // something to undo.
        propertiesOwner_ = hub;
        PlayerProperty& properties = hub->Properties();
        hintPointSub_ = properties.EventChangeHintPoint.Subscribe(this, [self](int, int now) {
            if (self) self->RefreshHint(now);
        });
        helpSub_ = properties.EventChangeHelp.Subscribe(this, [self](int, int now) {
            if (self) self->RefreshHelp(now);
        });
    }
    // Without a puzzle in scene_ nothing is subscribed, and the counter changes only through
    // OnShowing. gameSource_ keeps the puzzle that was subscribed to, so OnDestroy finds the same
    // one even if scene_ is replaced later.
    if (FillShadowGame* game = scene_.fillShadowGame.Get()) {
        gameSource_ = game;
        // Placing an item and finding one both move the counter, so both events lead to the same
        // refresh.
        fillSub_ = game->OnFillSuccess.Subscribe(this, [self](const QLXDecoShadow&) {
            if (self) self->UpdateCountShadow();
        });
        findSub_ = game->OnFindSuccess.Subscribe(this, [self] {
            if (self) self->UpdateCountShadow();
        });
    }
}

void UIViewRoomPlay::Start() {
    // A second call must do nothing, or the double tap would be subscribed twice and turn the room
    // twice for one gesture.
    if (started_) return;
    started_ = true;
    SetShown(widgets_.objAdCover, false);
    const PlayerDatabase* hub = Hub();
    // The cover matters only when the hint would need a video. The check runs once; later changes
    // to the cover come from the hint's own steps.
    if (hub && hub->Properties().HintPoint() <= 0) Invoke([this] { UpdateAdCover(); }, kCoverDelaySeconds);
    if (FingerEventSystem* fingers = scene_.fingerEventSystem.Get()) {
        fingersSource_ = fingers;
        doubleTapSub_ = fingers->onDoubleTap.Subscribe(this, [this](host::GestureRecognizer& g) { OnDoubleTap(g); });
    }
}

void UIViewRoomPlay::OnDestroy() {
    // The hub outlives the scene; the puzzle and the gestures may have gone first.
    if (propertiesOwner_) {
        // The hub is looked up again instead of using the stored one, because it may be gone by
        // now.
        if (PlayerDatabase* hub = Hub()) {
            hub->Properties().EventChangeHintPoint.Unsubscribe(hintPointSub_);
            hub->Properties().EventChangeHelp.Unsubscribe(helpSub_);
        }
    }
    if (FillShadowGame* game = gameSource_.Get()) {
        game->OnFillSuccess.Unsubscribe(fillSub_);
        game->OnFindSuccess.Unsubscribe(findSub_);
    }
    if (FingerEventSystem* fingers = fingersSource_.Get()) fingers->onDoubleTap.Unsubscribe(doubleTapSub_);
    UIView::OnDestroy();
}

// ---- the show ----

void UIViewRoomPlay::OnShowing() {
    UIView::OnShowing();
    // Close hides these controls on their own, so a later show has to bring them back. Those
    // already shown are left alone and do not fade in again.
    for (const auto& animation : widgets_.animations)
        if (animation && animation->VisibilityState != tarn::ui::VisibilityState::Shown) animation->Show();
    if (UIRoomPreview* preview = widgets_.preview.Get()) preview->Init();
    PlayerDatabase* hub = Hub();
    RefreshHint(hub ? hub->Properties().HintPoint() : 0);
    // Tops the points up to three rather than adding three: a player with 1 gets 2 more, one with
    // 3 or more gets none. resetHintPointTutorial_ limits this to once per view, so points spent
    // in the tutorial do not come back on the next show.
    if (hub && !resetHintPointTutorial_ && !hub->Tutorial().IsFinishBigStep(TutorialBigStepType::FirstRoom)) {
        const int topUp = kTutorialHintPoints - hub->Properties().HintPoint();
        if (topUp > 0) hub->Properties().AddHintPoint(topUp);
        resetHintPointTutorial_ = true;
    }
    RefreshHelp(hub ? hub->Properties().Help() : 0);

    // The saved counts above do not depend on the parameter. Without one the show stops here, and
    // the tray, the counter, the help buttons and countBooster_ keep their earlier state.
    param_ = ParameterAs<Param>();
    if (!param_) {
        host::Debug::LogError("param is null");
        return;
    }
    // With the flag off the tray keeps the items it holds, so the view can be shown again without
    // dealing them out anew.
    if (param_->NeedSetupScroll) {
        if (UIDecoScroll* tray = tray_.Get()) tray->Setup(param_->LstDecos);
    }
    // A wonder carries on from its saved number of hints, so the count sent to analytics
    // continues. IsWonderRoom is tested first because it also proves that sceneRoom is there.
    if (IsWonderRoom() && hub) HintCount = hub->Wonder().GetHintWonder(scene_.sceneRoom->WonderId());
    UpdateCountShadow();
    UpdateHelpButtons();
    // Counts uses of help within one show; it is the value sent with the booster event.
    countBooster_ = 0;
}

void UIViewRoomPlay::OnHiding() { UIView::OnHiding(); }

// Writes the count and picks the face: at 0 or below the ad face, otherwise the points face.
// Called on show and on each change of the points.
void UIViewRoomPlay::RefreshHint(int hintPoint) {
    if (host::Text* text = widgets_.txtHintCount.Get()) text->SetText(std::to_string(hintPoint));
    if (hintPoint <= 0) {
        if (auto* face = widgets_.hintAdFace.Get()) face->Show();
    } else if (auto* face = widgets_.hintPointsFace.Get()) {
        face->Show();
    }
}

// Each help button has its own badge. Only the one for the puzzle's current mode is written; the
// other keeps its old number.
void UIViewRoomPlay::RefreshHelp(int help) {
    const FillShadowGame* game = scene_.fillShadowGame.Get();
    const host::Ref<host::Text>& text =
        game && game->IsFindoutMode() ? widgets_.txtHelpFindoutCount : widgets_.txtHelpCount;
    if (host::Text* t = text.Get()) t->SetText(std::to_string(help));
}

// Shows filled over total: with 3 of 12 placed it reads "3/12", and without a puzzle "0/12". A
// total of 0 or less hides the counter, and before the first Param nothing is touched.
void UIViewRoomPlay::UpdateCountShadow() {
    host::GameObject* counter = widgets_.objCounter.Get();
    if (!counter || !param_) return;
    if (param_->TotalShadows <= 0) {
        counter->SetActive(false);
        return;
    }
    counter->SetActive(true);
    const FillShadowGame* game = scene_.fillShadowGame.Get();
    if (host::Text* text = widgets_.txtCounter.Get())
        text->SetText(std::to_string(game ? game->FillCount : 0) + "/" + std::to_string(param_->TotalShadows));
}

// The blocks run from general to specific and the later ones overrule the earlier: first the
// normal button, then the find-out room, and last the empty stock, which hides both buttons. Keep
// that order when adding a case.
void UIViewRoomPlay::UpdateHelpButtons() {
    const PlayerDatabase* hub = Hub();
    const UISceneRoom* room = scene_.sceneRoom.Get();
    SetShown(widgets_.btnHelpFindout, false);
    // Starts false without a hub, and the && below then stops before the hub is used. One
    // unfinished theme is enough to make the result false.
    bool themesDone = hub != nullptr;
    for (const int theme : kHelpThemes) themesDone = themesDone && hub->Room().IsCompleteRoomTheme(theme);
    // A numbered room needs both themes complete; a wonder room offers help without that
    // condition.
    SetShown(widgets_.btnHelp, (themesDone && RoomId() > 0) || IsWonderRoom());
    if (room && room->isFindout()) {
        SetShown(widgets_.btnHelp, false);
        SetShown(widgets_.btnPreview, false);
        SetShown(widgets_.btnHelpFindout, true);
        SetShown(widgets_.txtHelpFindoutCount, true);
        SetShown(widgets_.objHelpFindoutCount, true);
    }
    if (!hub || hub->Properties().Help() <= 0) {
        SetShown(widgets_.btnHelp, false);
        SetShown(widgets_.btnHelpFindout, false);
    }
}

// Greys the hint unless the hub reports a rewarded video for this room's placement. Without a hub
// the cover is on.
void UIViewRoomPlay::UpdateAdCover() {
    const PlayerDatabase* hub = Hub();
    const bool ready = hub && hub->Advertising().HasAdsRewardedVideo(RoomHintPlacement(), false);
    SetShown(widgets_.objAdCover, !ready);
}

// ---- readings ----

int UIViewRoomPlay::RoomId() const {
    // 0 stands for no scene room. Callers test for a value above 0 to tell a numbered room from
    // the rest.
    const UISceneRoom* room = scene_.sceneRoom.Get();
    return room ? room->RoomId() : 0;
}

bool UIViewRoomPlay::IsWonderRoom() const {
    const UISceneRoom* room = scene_.sceneRoom.Get();
    return room && room->WonderId() > 0;
}

// Whatever has no positive room id falls under the wonder placement, including a view without a
// scene room.
AdsType UIViewRoomPlay::RoomHintPlacement() const { return RoomId() > 0 ? AdsType::Ingame_Hint : AdsType::Wonder; }

// ---- the hint ----

void UIViewRoomPlay::OnHintClick() { Hint(false); }

void UIViewRoomPlay::OnHintClickFree() { Hint(true); }

// Finds out how a hint is paid for, in a fixed order: hint points, then the no-ad setting, then a
// rewarded video, and last the shop. The refusals come first so that nothing is charged when no
// hint can be given. Find-out rooms branch off to HintFindout, which has its own order.
void UIViewRoomPlay::Hint(bool free) {
    FillShadowGame* game = scene_.fillShadowGame.Get();
    if (!game || !game->IsPlaying()) {
        host::Debug::Log(LingoLocalizationManager::GetString("txtCantHint", LocalizationCategory::NONE));
        return;
    }
    // One aid at a time, and never under a finger's drag: nothing is spent.
    if (IsAidRunning() || game->IsDragging()) {
        host::Debug::Log("Hint refused: an aid or a drag is running");
        return;
    }
    if (game->IsFindoutMode()) {
        HintFindout(free);
        return;
    }
    FillShadowGameHint* hint = scene_.hintController.Get();
    PlayerDatabase* hub = Hub();
    // Asks for one item only to learn whether there is a hint left, before a video is watched or
    // the shop opens. FillHintPaid fetches its own list when it acts.
    if (!hint || hint->GetListCanHintShadow(1).empty()) {
        tarn::ui::UIManager::ShowAlertMessage(
            LingoLocalizationManager::GetString("txtNoMoreHint", LocalizationCategory::SceneRoom), tarn::ui::AlertType::Normal);
        return;
    }
    const int points = hub ? hub->Properties().HintPoint() : 0;
    if (!free) host::Debug::Log("Hint point " + std::to_string(points));
    // The point is not taken here: FillHintPaid subtracts it once the item is really placed.
    if (points > 0) {
        FillHintPaid(true);
        return;
    }
    // With ads switched off there is no video to offer, so the hint is filled without one and
    // without taking a point.
    if (!free && GameSetting::Instance()->IsNoAd()) {
        FillHintPaid(false);
        return;
    }
    if (hub && hub->Advertising().HasAdsRewardedVideo(RoomHintPlacement(), true)) {
        SetShown(widgets_.objAdCover, false);
        const host::Ref<UIViewRoomPlay> self(this);
        // The points are credited even if the view has gone while the video played; only the fill
        // needs the view.
        hub->Advertising().WatchRewardedVideo(RoomHintPlacement(), [self](int) {
            if (PlayerDatabase* h = Hub()) h->Properties().AddHintPoint(kAdHintPoints);
            // The hint is taken anew: the room may have changed while the video played.
            if (UIViewRoomPlay* view = self.Get()) view->FillHintPaid(false);
        });
        return;
    }
    ShopStep();
}

// The find-out counterpart of Hint: shows where an item is instead of placing one. An absent
// findout gives an empty list and ends at the alert, so the lines after it can use the pointer
// freely.
void UIViewRoomPlay::HintFindout(bool free) {
    IFindoutAids* findout = scene_.findout.Get();
    PlayerDatabase* hub = Hub();
    const auto list = findout ? findout->GetListCanHintFindout(1) : std::vector<UIDecoScrollItem::InfoPtr>{};
    if (list.empty()) {
        tarn::ui::UIManager::ShowAlertMessage(
            LingoLocalizationManager::GetString("txtNoMoreHint", LocalizationCategory::SceneRoom), tarn::ui::AlertType::Normal);
        return;
    }
    if (free) {
        host::Debug::Log("Total Hint can be given:" + std::to_string(list.size()));
        findout->ShowHintFindout(list);
        return;
    }
    if (hub && hub->Properties().HintPoint() > 0) {
        // The point is taken before the hint is shown. Showing it reports no result here, unlike
        // FillHint, so there is nothing to wait for.
        hub->Properties().SubtractHintPoint(1);
        findout->ShowHintFindout(list);
        return;
    }
    if (hub && hub->Advertising().HasAdsRewardedVideo(AdsType::FindOut_Hint, true)) {
        SetShown(widgets_.objAdCover, false);
        const host::Ref<UIViewRoomPlay> self(this);
        hub->Advertising().WatchRewardedVideo(AdsType::FindOut_Hint, [self](int) {
            if (PlayerDatabase* h = Hub()) h->Properties().AddHintPoint(kAdHintPoints);
            UIViewRoomPlay* view = self.Get();
            IFindoutAids* aids = view ? view->scene_.findout.Get() : nullptr;
            if (!aids) return;
            // The list from before the video may be out of date, so it is fetched again. If
            // everything was found meanwhile no hint is shown, and the points stay credited.
            const auto again = aids->GetListCanHintFindout(1);
            if (!again.empty()) aids->ShowHintFindout(again);
        });
        return;
    }
    ShopStep();
}

// Places one item and settles the cost afterwards. `spendPoint` tells whether a point is due;
// after a video or with ads off it is false.
host::Task<> UIViewRoomPlay::FillHintPaid(bool spendPoint) {
    const host::Ref<UIViewRoomPlay> self(this);
    FillShadowGameHint* hint = scene_.hintController.Get();
    FillShadowGame* game = scene_.fillShadowGame.Get();
    // Repeats checks that Hint has made, because the video's callback comes here much later, when
    // a drag or another aid may have started.
    if (!hint || !game || aidRunning_ || game->IsDragging()) co_return;
    const std::vector<QLXDecoShadow> list = hint->GetListCanHintShadow(1);
    if (list.empty()) co_return;
    // Set before the wait, so a second hint or a help pressed while the item is on its way is
    // refused.
    aidRunning_ = true;
    const bool placed = co_await hint->FillHint(list);
    // If the view was destroyed during the wait, no member may be touched any more, and no point
    // is taken.
    if (!self) co_return;
    self->aidRunning_ = false;
    // Paid and counted only for an item placed.
    if (!placed) co_return;
    if (spendPoint)
        if (PlayerDatabase* hub = Hub()) hub->Properties().SubtractHintPoint(1);
    self->CountHint();
}

void UIViewRoomPlay::CountHint() {
    ++HintCount;
    const UISceneRoom* room = scene_.sceneRoom.Get();
    const bool wonder = IsWonderRoom();
    // `wonder` is true only when the scene room exists, so the pointer needs no test of its own
    // here.
    const int id = wonder ? room->WonderId() : RoomId();
    QLX::AnalyticsManager::LogEvent(wonder ? "hint_wonder" : "hint_room",
                                    QLX::AnalyticsManager::Params{{"id", std::to_string(id)}, {"value", HintCount}});
}

// The last resort when there are neither points nor a video: the hint is greyed and the shop opens
// for hint points.
void UIViewRoomPlay::ShopStep() {
    SetShown(widgets_.objAdCover, true);
    UIShopDlg::Open({ItemType::HintPoint, 0, false, false, ItemType::None});
}

// ---- the help booster ----

host::Task<> UIViewRoomPlay::OnHelpClick() {
    // One press uses one help for up to three placements. The help is taken at the start and given
    // back at the end if none of them succeeded.
    const host::Ref<UIViewRoomPlay> self(this);
    FillShadowGame* game = scene_.fillShadowGame.Get();
    if (!game || !game->IsPlaying()) {
        host::Debug::Log(LingoLocalizationManager::GetString("txtCantHint", LocalizationCategory::NONE));
        co_return;
    }
    PlayerDatabase* hub = Hub();
    const int help = hub ? hub->Properties().Help() : 0;
    if (help <= 0) {
        host::Debug::LogError("show package help!");
        co_return;
    }
    host::Debug::Log("_canUseHelp" + std::to_string(help));
    // False while an earlier press is still working through its three tries, so a quick second
    // press cannot spend another help.
    if (!canUseHelp_) co_return;
    if (aidRunning_ || game->IsDragging()) {
        host::Debug::Log("Help refused: an aid or a drag is running");
        co_return;
    }

    canUseHelp_ = false;
    // However the use ends, the button works again.
    struct Release {
        // The destructor runs at whichever co_return ends the coroutine, so the early exits below
        // need no reset of their own. The Ref makes it do nothing once the view is gone.
        host::Ref<UIViewRoomPlay> view;
        ~Release() {
            if (view) view->canUseHelp_ = true;
        }
    } release{self};
    // `hub` cannot be null here: without one `help` would be 0 and the method would have returned
    // above.
    hub->Properties().SubtractHelp(1);
    ++countBooster_;
    const UISceneRoom* room = scene_.sceneRoom.Get();
    const bool wonder = RoomId() <= 0;
    const int id = wonder ? (room ? room->WonderId() : 0) : RoomId();
    QLX::AnalyticsManager::LogEvent(wonder ? "booster_wonder" : "booster_room",
                                    QLX::AnalyticsManager::Params{{"id", std::to_string(id)},
                                                                  {"value", std::to_string(countBooster_)}});

    // Read once, before the waits, so the three tries are all of the same kind.
    const bool findout = game->IsFindoutMode();
    int placed = 0;
    // A refused try does not end the loop: placed, refused, placed counts 2, and the help stays
    // spent.
    for (int i = 0; i < 3; ++i) {
        // Looked up anew in each round, since the view or the puzzle may have gone during the
        // previous wait.
        FillShadowGame* g = self ? self->scene_.fillShadowGame.Get() : nullptr;
        if (!g) co_return;
        if (findout) {
            IFindoutAids* aids = self->scene_.findout.Get();
            if (aids && co_await aids->AutoFind()) ++placed;
        } else if (co_await g->AutoFill()) {
            ++placed;
        }
    }
    if (!self) co_return;
    // Three refused fills gave nothing: the help is not spent.
    if (placed == 0)
        if (PlayerDatabase* h = Hub()) h->Properties().AddHelp(1);
    self->canUseHelp_ = true;
    // Reads the stock after a possible refund. Starting from one help, two placements leave 0 and
    // both buttons go; three refusals bring it back to 1 and the buttons stay.
    if (const PlayerDatabase* h = Hub(); !h || h->Properties().Help() <= 0) {
        SetShown(self->widgets_.btnHelp, false);
        SetShown(self->widgets_.btnHelpFindout, false);
    }
}

// ---- turning the room ----

void UIViewRoomPlay::OnButtonRotateClick() {
    AreaManager* area = scene_.areaManager.Get();
    if (!area) return;
    // Switches between two views only: 0 becomes 1, and any other direction becomes 0. The rotate
    // buttons step through all four.
    area->SetWorldDirect(area->WorldDirect() == 0 ? 1 : 0);
    OxPanZoom* camera = scene_.oxPanZoom.Get();
    if (camera) camera->FinishTurn();  // the look-up below needs the camera where it stands
    FillShadowGameScreenBound* bound = scene_.boundController.Get();
    host::Ref<Deco> found;
    // A smaller zoom value means a closer view. With a fit size of 10, a zoom of 6.9 looks for a
    // deco and 7 does not; the camera then goes to the room's centre.
    if (camera && bound && camera->Zoom() < bound->FitCameraSize() * kZoomedInShare) {
        const host::Vector3 at = camera->transform()->position();
        // The inverted mask searches every layer except the ignored ones. The first collider that
        // belongs to a Deco decides.
        for (host::Collider2D* hit : host::Physics2D::OverlapPointAll({at.x, at.y}, ~scene_.IgnoreLayerMask))
            if (Deco* deco = hit->gameObject()->GetComponentInParent<Deco>()) {
                found = deco;
                break;
            }
    }
    // The deco is picked before this call and its position read after it, so the camera goes to
    // where the deco stands once the bounds have turned.
    if (bound) bound->Rotate();
    if (!camera) return;
    if (found) {
        const host::Vector3 p = found->transform()->position();
        camera->FlyTo({p.x, p.y, 0}, false, 0, 0);
    } else if (bound) {
        const host::Vector2 centre = bound->WorldCenterPosition();
        camera->FlyTo({centre.x, centre.y, 0}, false, 0, 0);
    }
    // The sign gives the turn its direction: forward on the way to 1, backward on the way to 0.
    camera->PlayTurn(area->WorldDirect() == 1 ? 1.0f : -1.0f);
}

void UIViewRoomPlay::OnDoubleTap(host::GestureRecognizer& gesture) {
    const FillShadowGame* game = scene_.fillShadowGame.Get();
    // The gesture reports several states, and acting on Ended alone gives one turn per double tap.
    // A locked puzzle, or one not in play, ignores it.
    if (gesture.State() == host::GestureRecognizerState::Ended && game && game->IsPlaying() && !game->IsLock)
        OnButtonRotateClick();
}

void UIViewRoomPlay::OnButtonRotateLeftClick() {
    AreaManager* area = scene_.areaManager.Get();
    if (!area) return;
    // Adding 3 modulo 4 is one step back without going below zero: 0 becomes 3, and 3 becomes 2.
    area->SetWorldDirect((area->WorldDirect() + 3) % 4);
    if (OxPanZoom* camera = scene_.oxPanZoom.Get()) camera->PlayTurn(-1.0f);
}

void UIViewRoomPlay::OnButtonRotateRightClick() {
    AreaManager* area = scene_.areaManager.Get();
    if (!area) return;
    // One step forward with wrap-around: 3 becomes 0.
    area->SetWorldDirect((area->WorldDirect() + 1) % 4);
    if (OxPanZoom* camera = scene_.oxPanZoom.Get()) camera->PlayTurn(1.0f);
}

// ---- leaving ----

void UIViewRoomPlay::OnSettingClick() { tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Setting)); }

void UIViewRoomPlay::OnBackToMenuClick() {
    const UISceneRoom* room = scene_.sceneRoom.Get();
    if (!room) return;
    // A won room is recorded already: there is no progress to warn about, and the win's own views lead on.
    if (const FillShadowGame* game = scene_.fillShadowGame.Get(); game && game->IsWon()) return;
    // Copied into its own Ref, so the dialogs' callbacks can restart the clock without going
    // through the view.
    const host::Ref<FillShadowGameTimer> timer = scene_.timer;
    if (room->RoomId() > 0) {
        // Only a clock this press stopped starts again: a paused, timed-out or won room stays as it was.
        const bool wasRunning = timer && timer->IsPlaying();
        if (timer) timer->Pause();
        // Copied as plain values for the callback, which runs after this method has returned and
        // so does not lean on `room`.
        const int roomId = room->RoomId();
        const bool findout = room->isFindout();
        tarn::ui::UIManager::ShowMessage(
            "", LingoLocalizationManager::GetString("txtLeaveRoom", LocalizationCategory::SceneRoom),
            tarn::ui::UIMessageBox::MessageBoxType::OK_Cancel, [timer, wasRunning, roomId, findout](MessageBoxAction action) {
                // Every answer but Accept means staying, and the clock goes on if it was running
                // before.
                if (action != MessageBoxAction::Accept) {
                    if (timer && wasRunning) timer->Play();
                    return true;
                }
                int level = roomId;
                if (!findout) {
                    const bool main = ConfigManager::ConfigRoom().GetById(roomId) != nullptr;
                    // Main rooms report their place in the config counted from 1, so the first
                    // room, index 0, is sent as 1. A room not in that config is sent as -1, and a
                    // find-out room keeps its plain id.
                    level = main ? ConfigManager::ConfigRoom().GetIndexById(roomId) + 1 : -1;
                }
                QLX::AnalyticsManager::LogEvent(
                    "level_end", QLX::AnalyticsManager::Params{{"level", level},
                                                               {"level_mode", findout ? "findout" : "main"},
                                                               {"success", "false"}});
                if (VelmoSceneManager* scenes = VelmoSceneManager::Instance())
                    scenes->ChangeScene("scene_menu", LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip),
                                        UISceneMenu::Param(findout ? UISceneMenu::MenuTab::Challenge : UISceneMenu::MenuTab::Room,
                                                           roomId));
                return true;
            });
        return;
    }
    if (room->WonderId() > 0) {
        // Wonder rooms have their own pause state on the timer. It is read before pausing, so
        // Continue does not start a clock that already stood still.
        const bool wasRunning = timer && !timer->IsPausedWonder();
        if (timer) timer->PauseTimeWonder();
        auto param = std::make_shared<UIWonderDlg::Param>();
        param->Mode = UIWonderDlg::Mode::Pause;
        IWonderModeSetup* wonder = room->WonderController();
        // The pause dialog gets the controller's current group as its turn, or 0 without a
        // controller.
        param->Turn = wonder ? wonder->CurrentGroup() : 0;
        param->Continue = [timer, wasRunning] {
            if (timer && wasRunning) timer->PlayTimeWonder();
        };
        const host::Ref<UISceneRoom> roomRef(scene_.sceneRoom);
        param->BackToHome = [roomRef] {
            // The wonder's state is saved before the scene change, while the room and its
            // controller are still there.
            if (roomRef)
                if (IWonderModeSetup* w = roomRef->WonderController()) w->Save();
            if (VelmoSceneManager* scenes = VelmoSceneManager::Instance())
                scenes->ChangeScene("scene_menu", LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip),
                                    UISceneMenu::Param(UISceneMenu::MenuTab::Wonder));
        };
        tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::WonderMessage), param);
    }
}

host::Task<> UIViewRoomPlay::Close() {
    const host::Ref<UIViewRoomPlay> self(this);
    // The controls fade first and the view itself goes only after the wait. Hiding both at once
    // would cut their fade short, as the view's own takes 0.2 s.
    for (const auto& animation : widgets_.animations)
        if (animation) animation->Hide(false);
    co_await host::Delay(kCloseWaitMs);
    // The scene may have been left during the wait, so the view is hidden only if it still exists.
    if (self) self->Hide(false, false);
}

// ---- the find-out tutorial ----

void UIViewRoomPlay::SetupFindoutTutorial() {
    // Clears the screen of the buttons the tutorial does not want yet. The loop ends at the first
    // button that is missing; those before it stay hidden.
    for (const host::Ref<host::Button>* button : {&widgets_.btnBack, &widgets_.btnRotateLeft, &widgets_.btnRotateRight,
                                                  &widgets_.btnHelpFindout, &widgets_.btnHint}) {
        if (!*button) return;
        (*button)->gameObject()->SetActive(false);
    }
}

// Brings back the hint button alone; the other four hidden by SetupFindoutTutorial are not touched
// here.
void UIViewRoomPlay::PostIntroFindoutTutorialSetup() { SetShown(widgets_.btnHint, true); }

}  // namespace velmo
