/*
 * Runs one play of a room: either decos are dragged from a tray onto their silhouettes, or wanted
 * decos are tapped in a finished room. Both kinds end in SetupWinGame or, when the clock runs out,
 * go through SetupTimesUp to LoseSequence. In a fill play, drags and automatic fills share
 * curDeco_ and the tray's scroll lock, and both place a deco through FillDecoShadow. In a find-out
 * play, isFindout_ makes decosShadowNeeded_ the list that decides the end instead of
 * lstDecoShadows_. Code that waits or raises events often holds a Ref to this object and tests it
 * before going on.
 */
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Audio/AudioName.h"
#include "game/Scripts/Common/LayerIdDefine.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "game/Scripts/GamePlay/SceneController/Room/Effects/FillShadowGameEffect.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameScreenBound.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"
#include "game/Scripts/GamePlay/SceneController/Room/IFillShadowGameHint.h"
#include "game/Scripts/GamePlay/SceneController/Room/IFillShadowGameMode.h"
#include "game/Scripts/GamePlay/SceneController/Room/IWonderModeSetup.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/MessagePopup/UIQLXMessagePopup.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/UI/Room/UIInputBlockingPanel.h"
#include "game/Scripts/UI/Room/UIRoomResultDlg.h"
#include "game/Scripts/UI/Room/UIRoomViewManager.h"
#include "game/Scripts/Utils/DecoInfo.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Random.h"
#include "host/core/Time.h"
#include "host/physics/BoxCollider2D.h"
#include "host/core/Transform.h"
#include "host/input/GestureSet.h"
#include "host/render/Camera.h"
#include "host/render/SpriteRenderer.h"
#include "host/tween/Tweens.h"
#include "host/ui/Canvas.h"
#include "host/storage/PlayerPrefs.h"
#include "host/ui/EventSystem.h"
#include "host/ui/PhysicsRaycasterBridge.h"
#include "host/ui/RaycastResult.h"
#include "host/ui/RectTransform.h"
#include "kit/ConfigSystem/CellConverter.h"
#include "kit/Fingers/FingerEventSystem.h"
#include "kit/Fingers/OxPanZoom.h"
#include "kit/ResourceManager/AtlasSystem/LoadStreamingAssetKit.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/Audio/Scripts/AudioManager.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace velmo {

namespace {
using host::GestureRecognizerState;
using MessageBoxAction = tarn::ui::UIMessageBox::MessageBoxAction;

// The dragged deco stands this far above the finger, so the finger does not hide it.
constexpr host::Vector3 kAboveFinger{0, 1, 0};

// An automatic fill's flight: the pause after the room turned, the hop onto the silhouette, and the wait
// for it to land.
constexpr int kTurnWaitMs = 200;
constexpr float kJumpPower = 0.2f;
constexpr float kJumpSeconds = 0.5f;
// Matches the 0.5 seconds of kJumpSeconds, so the deco has landed when the fill is checked. A
// longer jump needs a longer wait.
constexpr int kLandWaitMs = 500;

// The room's world point under a UI element: its screen point (a screen canvas's world units are the
// screen's pixels; a world canvas is seen through its camera), then back into the world through the main
// camera.
host::Vector3 WorldUnder(const host::Transform& ui) {
    host::Vector3 point = ui.position();
    const host::Canvas* canvas = ui.gameObject()->GetComponentInParent<host::Canvas>();
    // The nearest canvas may be nested in another; render mode and camera are taken from the root.
    if (canvas) canvas = canvas->rootCanvas();
    const host::Camera* camera =
        canvas && canvas->renderMode() == host::Canvas::RenderMode::WorldSpace ? canvas->worldCamera() : nullptr;
    if (camera) point = camera->WorldToScreenPoint(point);
    return FingerEventSystem::GetWorldPos({point.x, point.y});
}

// Two records whose decos are both gone do not count as the same, which a plain pointer comparison
// would say.
bool SameDeco(const QLXDecoShadow& a, const QLXDecoShadow& b) { return a.Deco() && a.Deco() == b.Deco(); }
}  // namespace

void FillShadowGame::Start() {
    // A find-out play set up before the first frame has no drags.
    if (FingerEventSystem* hub = scene_.fingerEventSystem.Get(); hub && !isFindout_)
        panSubscription_ = hub->onPan.Subscribe(this, [this](host::GestureRecognizer& g) { OnPan(g); });
    // A wonder room is won through this event: FillDecoShadow skips its own win check when the
    // room's WonderId is above 0.
    if (UISceneRoom* room = scene_.sceneManager.Get())
        if (IWonderModeSetup* wonder = room->WonderController())
            wonder->CompletedWonder.Subscribe(this, [this] { SetupWinGame(); });
    // A pan that starts on the tray must reach the gestures, not only the tray's own scrolling.
    if (UIDecoScroll* tray = scene_.RoomDecoScroll.Get())
        host::GestureSet::Instance().passThroughObjects().emplace_back(tray->gameObject());
}

// ---- a play ----

void FillShadowGame::Init(const std::vector<QLXDecoShadow>& shadows, bool /*showBannerAd*/) {
    if (FingerEventSystem* hub = scene_.fingerEventSystem.Get()) hub->doubleTap = true;
    lstDecoShadows_ = shadows;
    won_ = false;
    winRecord_.reset();
    ++playNumber_;
    // An empty list is logged but not refused. IsPlaying is false for it, so pans do nothing.
    if (shadows.empty()) host::Debug::LogError("FillShadowGame.Init: a play without silhouettes");

    const int played = host::PlayerPrefs::GetInt(kPlayCounterKey, 0);
    // The counter still holds the plays before this one, so 9 means that the tenth is starting.
    // The find-out Init counts on the same key.
    if (played == 9) QLX::AnalyticsManager::LogEvent("play_10_game");
    host::PlayerPrefs::SetInt(kPlayCounterKey, played + 1);
}

// Each call moves the bar a further 100 units down from where it stands, so two calls move it 200.
// The bottom bar's method does the same upwards.
void FillShadowGame::MoveTopPartRoomView() {
    if (host::RectTransform* bar = scene_.rectTransformTop.Get()) {
        host::Vector2 p = bar->anchoredPosition();
        bar->SetAnchoredPosition({p.x, p.y - 100});
    }
}

void FillShadowGame::MoveBottomPartRoomView() {
    if (host::RectTransform* bar = scene_.rectTransformBottom.Get()) {
        host::Vector2 p = bar->anchoredPosition();
        bar->SetAnchoredPosition({p.x, p.y + 100});
    }
}

// Only the renderers are switched off; the decos stay in place, and RevealChildren can switch them
// on again as their parents are filled.
void FillShadowGame::HideAllShadow() {
    for (const QLXDecoShadow& shadow : lstDecoShadows_)
        if (QLXDeco* deco = shadow.Deco())
            if (host::SpriteRenderer* spr = deco->Spr()) spr->SetEnabled(false);
}

// ---- fills ----

void FillShadowGame::FillDecoShadow(const QLXDecoShadow* shadowIn) {
    // Takes a pointer to a list entry or to a copy of one. A find-out play only unhides and
    // numbers the item. A fill play also removes the entry, raises OnFillSuccess, checks for the
    // win and plays the puff and sound.
    if (!shadowIn) return;
    if (isFindout_) {
        // Find-out shows the room complete: the real item, numbered in list order.
        if (QLXDeco* deco = shadowIn->Deco()) {
            deco->HideShadow();
            if (auto info = std::dynamic_pointer_cast<DecoInfo>(deco->Info)) info->FillIndex = findoutIndex_;
        }
        // Advances even when the deco is gone, so the numbers stay in step with the list
        // positions.
        ++findoutIndex_;
        return;
    }
    const QLXDecoShadow shadow = *shadowIn;  // the list entry goes below
    QLXDeco* deco = shadow.Deco();
    if (deco) deco->HideShadow();
    // The entry itself, or the entry of the same deco when a copy was handed in.
    auto at = std::find_if(lstDecoShadows_.begin(), lstDecoShadows_.end(),
                           [&](const QLXDecoShadow& s) { return &s == shadowIn; });
    // AutoFillOnto passes its own copy, whose address is not in the list, so there the deco
    // decides.
    if (at == lstDecoShadows_.end() && deco)
        at = std::find_if(lstDecoShadows_.begin(), lstDecoShadows_.end(),
                          [&](const QLXDecoShadow& s) { return s.Deco() == deco; });
    if (at != lstDecoShadows_.end()) lstDecoShadows_.erase(at);
    // The number is the count before this fill: with FillCount at 2 the deco gets 2, and the
    // counter then moves to 3.
    if (deco)
        if (auto info = deco->ParseInfo<DecoInfo>()) info->FillIndex = FillCount;
    ++FillCount;
    const host::Ref<FillShadowGame> self(this);
    // Listeners run when the entry is already out of the list and FillCount has moved on. They get
    // the copy, and since one of them may destroy this object, the Ref is tested before members
    // are used again.
    OnFillSuccess.Invoke(shadow);
    if (!self) return;

    const IFillShadowGameMode* mode = scene_.ModeController.Get();
    if ((!mode || mode->PlayMode() == FillShadowPlayMode::Normal) && deco) RevealChildren(deco);
    const UISceneRoom* room = scene_.sceneManager.Get();
    if ((!room || room->WonderId() <= 0) && IsWinGame()) SetupWinGame();
    if (FillShadowGameEffect* effects = scene_.EffectController.Get()) effects->ShowEffectFitShadow(shadow);
    if (tarn::audio::AudioManager* audio = tarn::audio::AudioManager::Instance())
        audio->PlaySFX(CellConverter::KeyText(QLX::AudioName::PutDecor));
}

// Shows the direct children only. When a deco of level 1 is filled, its children of level 2
// appear, while those of level 3 wait until their own parent is filled.
void FillShadowGame::RevealChildren(QLXDeco* filled) const {
    const int level = filled->TreeLevel() + 1;
    for (Deco* child : filled->GetAllChilds())
        if (child && child->TreeLevel() == level)
            if (host::SpriteRenderer* spr = child->Spr()) spr->SetEnabled(true);
}

void FillShadowGame::FillDecoShadowAt(int index) { FillDecoShadow(GetShadow(index)); }

// The first fitting entry wins, whereas automatic fills search from the end. The result points
// into lstDecoShadows_ and must not be used once that list changes.
const QLXDecoShadow* FillShadowGame::FindFitShadow(QLXDeco* deco) const {
    if (!deco) return nullptr;
    for (const QLXDecoShadow& shadow : lstDecoShadows_)
        if (shadow.IsFit(deco)) return &shadow;
    return nullptr;
}

const QLXDecoShadow* FillShadowGame::GetShadow(int index) const {
    if (index < 0 || index >= static_cast<int>(lstDecoShadows_.size())) return nullptr;
    return &lstDecoShadows_[static_cast<std::size_t>(index)];
}

// Makes a loose deco that belongs to neither the silhouettes nor the tray. The result is empty
// when the config row, the atlas or the deco cannot be had, or when this object goes away during
// the load. The caller has to destroy the deco.
host::Task<host::Ref<QLXDeco>> FillShadowGame::CreateDeco(int id, int color, int worldDirect, float x, float y) {
    const host::Ref<FillShadowGame> self(this);
    const ConfigDecoRecord* row = ConfigManager::ConfigDeco().GetDecoById(id);
    if (!row) co_return host::Ref<QLXDeco>();
    const std::string atlasName = std::to_string(row->ThemeId);
    host::Ref<VelmoAtlas> atlas = VelmoResourceManager::GetAtlas(atlasName);
    // Only an atlas that is not at hand is loaded, so the deco may be ready at once or after a
    // wait. Callers have to check their state again either way.
    if (!atlas) atlas = co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(atlasName);
    if (!self || !atlas) co_return host::Ref<QLXDeco>();
    RoomManager* rooms = self->scene_.roomManager.Get();
    QLXDeco* deco = rooms ? rooms->CreateDeco(id, color, atlas.Get()) : nullptr;
    if (!deco) co_return host::Ref<QLXDeco>();
    auto info = std::make_shared<DecoInfo>();
    info->Id = id;
    info->Color = color;
    deco->Info = std::move(info);
    deco->SetWorldDirect(worldDirect);
    if (host::SpriteRenderer* spr = deco->Spr()) spr->gameObject()->SetLayer(LayerIdDefine::DecoUI);
    deco->transform()->SetPosition({x, y, 0});
    co_return host::Ref<QLXDeco>(deco);
}

// ---- automatic fills ----

bool FillShadowGame::CanAutoFill(bool checkLock) const {
    // The fills by index and by id pass true and respect IsLock. AutoFill without an argument
    // passes false and is stopped only by a running drag or fill.
    if (checkLock && IsLock) return false;
    // A drag holds its deco and its tray entry; taking them over would lose the drop.
    if (IsDragging()) {
        host::Debug::LogWarning("Auto fill refused: a drag or another fill is running");
        return false;
    }
    return true;
}

// Searches from the end: if entries 1 and 4 both accept the item, entry 4 is filled. The pointer
// is good only until the list changes.
const QLXDecoShadow* FillShadowGame::LastShadowAccepting(const UIDecoScrollItem::Info& info) const {
    for (auto it = lstDecoShadows_.rbegin(); it != lstDecoShadows_.rend(); ++it)
        if (it->IsFitWithUIItem(info.Id, info.Color, info.WorldDirect)) return &*it;
    return nullptr;
}

host::Task<bool> FillShadowGame::AutoFill(int index) {
    if (!CanAutoFill(true)) co_return false;
    if (index < 0 || index >= static_cast<int>(lstDecoShadows_.size())) co_return false;
    UIDecoScroll* tray = scene_.RoomDecoScroll.Get();
    co_return co_await AutoFillView(tray ? tray->GetUIItemByItemIndex(index) : nullptr, std::to_string(index));
}

// The common tail of the fills by index and by id, with what used just for the log. These two let
// the room turn towards the silhouette; AutoFill without an argument does not.
host::Task<bool> FillShadowGame::AutoFillView(UIDecoScrollItem* view, std::string what) {
    if (!view || !view->ItemInfo()) {
        host::Debug::LogError("UI Item not found " + what);
        co_return false;
    }
    if (OxPanZoom* camera = scene_.oxPanZoom.Get()) camera->IsLockedPan = true;
    const QLXDecoShadow* target = LastShadowAccepting(*view->ItemInfo());
    if (!target) {
        host::Debug::LogError("not found fit" + what);
        co_return false;
    }
    // Item and target go in by value, because the view may show another entry and the list may
    // change during the waits that follow.
    co_return co_await AutoFillOnto(view, *view->ItemInfo(), *target, true, false);
}

host::Task<bool> FillShadowGame::AutoFillById(int id) {
    if (!CanAutoFill(true)) co_return false;
    UIDecoScroll* tray = scene_.RoomDecoScroll.Get();
    if (tray) {
        // The tray only has views for what is in view: bring the entry in first.
        const auto& infos = tray->LstInfos;
        const auto at = std::find_if(infos.begin(), infos.end(), [id](const auto& info) { return info && info->Id == id; });
        if (at != infos.end()) tray->JumpToIndex(static_cast<int>(at - infos.begin()));
    }
    co_return co_await AutoFillView(tray ? tray->GetUIItemByItemID(id) : nullptr, std::to_string(id));
}

host::Task<bool> FillShadowGame::AutoFill() {
    if (!CanAutoFill(false)) co_return false;
    UIDecoScroll* tray = scene_.RoomDecoScroll.Get();
    if (tray) tray->JumpToIndex(0);
    UIDecoScrollItem* view = tray ? tray->GetUIItemByItemIndex(0) : nullptr;
    if (!view || !view->ItemInfo()) {
        host::Debug::LogError("find not item");
        co_return false;
    }
    UIDecoScrollItem::Info placed = *view->ItemInfo();
    const IFillShadowGameMode* mode = scene_.ModeController.Get();
    const bool limitedTray = mode && mode->PlayMode() == FillShadowPlayMode::ShadowTurnLimitDeco;
    if (limitedTray) {
        // The tray of these turns need not hold the turn's items: place what the turn asks for.
        const std::vector<QLXDecoShadow> turn = mode->LstShadowNeedFill();
        // Only the item to place is replaced. The view still marks where the flight starts, even
        // if it shows something else.
        if (!turn.empty()) placed = UIDecoScrollItem::Info(turn.front());
    }
    if (OxPanZoom* camera = scene_.oxPanZoom.Get()) camera->IsLockedPan = true;
    const QLXDecoShadow* target = LastShadowAccepting(placed);
    if (!target) {
        host::Debug::LogError("not found fit");
        co_return false;
    }
    co_return co_await AutoFillOnto(view, placed, *target, false, limitedTray);
}

// Makes a loose deco at the tray view, takes an entry out of the tray, turns the room if needed,
// flies the deco to the silhouette and fills it. The result is true only when this call placed the
// deco. After each wait the object itself is tested first, then whatever could have changed
// meanwhile.
host::Task<bool> FillShadowGame::AutoFillOnto(host::Ref<UIDecoScrollItem> view, UIDecoScrollItem::Info placed,
                                              QLXDecoShadow target, bool turnRoom, bool removeMatching) {
    const host::Ref<FillShadowGame> self(this);
    // Kept as a shared pointer because the view may be given another entry during the waits; it is
    // how the entry is found in the tray later.
    const UIDecoScrollItem::InfoPtr entry = view->ItemInfo();
    const host::Vector3 start = WorldUnder(*view->transform());
    // No drag may start while the loose deco is made.
    autoFilling_ = true;
    const host::Ref<QLXDeco> loose = co_await CreateDeco(placed.Id, placed.Color, placed.WorldDirect, start.x, start.y);
    if (!self) {
        // With this object gone nothing else knows of the new deco, so it is destroyed here.
        if (loose) host::Object::Destroy(loose->gameObject());
        co_return false;
    }
    if (!loose) {
        self->autoFilling_ = false;
        co_return false;
    }
    self->SetCurrentDeco(loose.Get());
    if (!self) co_return false;
    // From here on, every exit that finds this object alive goes through EndAutoFill, which undoes
    // this lock, autoFilling_ and the tray's scroll lock. A plain return would leave the room
    // refusing pans.
    self->IsLock = true;
    self->curScrollItem_.Reset();
    if (UIDecoScroll* tray = self->scene_.RoomDecoScroll.Get()) {
        const auto& infos = tray->LstInfos;
        // With removeMatching, the first entry that fits the target goes. If the turn asks for
        // item 12 while the view shows item 7, the entry of 12 is removed; only if the tray has
        // none does the 7 go.
        auto at = infos.end();
        if (removeMatching)
            at = std::find_if(infos.begin(), infos.end(), [&target](const UIDecoScrollItem::InfoPtr& info) {
                return info && target.IsFitWithUIItem(info->Id, info->Color, info->WorldDirect);
            });
        if (at == infos.end()) at = std::find(infos.begin(), infos.end(), entry);
        if (at != infos.end()) tray->RemoveItemAt(static_cast<int>(at - infos.begin()));
        tray->SetIsLockScroll(true);
    }

    QLXDeco* goal = target.Deco();
    // Turned only when the silhouette faces the other way from the item, and the direction simply
    // switches between 0 and 1.
    if (turnRoom && goal && loose->WorldDirect() != goal->WorldDirect()) {
        if (AreaManager* area = self->scene_.areaManager.Get()) area->SetWorldDirect(area->WorldDirect() == 0 ? 1 : 0);
        if (FillShadowGameScreenBound* bound = self->scene_.boundController.Get()) {
            bound->Rotate();
            // Read after Rotate, so the camera flies to the centre as it is once the room has
            // turned.
            const host::Vector2 centre = bound->WorldCenterPosition();
            if (OxPanZoom* camera = self->scene_.oxPanZoom.Get()) {
                camera->FlyTo({centre.x, centre.y, 0}, false, 0, 0);
                // Shown as the rotate button shows it, within the wait below.
                camera->PlayTurn(self->scene_.areaManager && self->scene_.areaManager->WorldDirect() == 1 ? 1.0f : -1.0f);
            }
        }
        co_await host::Delay(kTurnWaitMs);
        if (!self) co_return false;
        // The silhouette's deco may have gone during the wait, so the pointer is fetched again.
        goal = target.Deco();
    }
    if (loose && goal) host::Tweens::Jump(loose->transform(), goal->transform()->position(), kJumpPower, 1, kJumpSeconds);
    co_await host::Delay(kLandWaitMs);
    if (!self) co_return false;

    // The time ran out meanwhile (the deco was dropped then), or the room went: nothing was placed here.
    const bool stillWanted = std::any_of(self->lstDecoShadows_.begin(), self->lstDecoShadows_.end(),
                                         [&target](const QLXDecoShadow& s) { return SameDeco(s, target); });
    // Three things end the fill without a placement: the loose deco is gone, another deco has
    // become the current one, or the target's deco is no longer among the silhouettes.
    if (!loose || self->curDeco_ != loose || !stillWanted) {
        // A deco dropped through PanEnd has already been placed or had its tray entry restored
        // there. The entry is given back here only while this fill still holds the deco, or it
        // would come back twice.
        if (loose && self->curDeco_ == loose) {
            if (UIDecoScroll* tray = self->scene_.RoomDecoScroll.Get()) tray->RestoreSelectedItem();
        }
        self->EndAutoFill(loose);
        co_return false;
    }
    self->FillDecoShadow(&target);
    if (!self) co_return false;
    if (IFillShadowGameHint* hint = self->scene_.HintController.Get()) hint->HideHint(target);
    if (!self) co_return false;
    self->EndAutoFill(loose);
    co_return true;
}

void FillShadowGame::EndAutoFill(host::Ref<QLXDeco> loose) {
    if (loose) host::Object::Destroy(loose->gameObject());
    // Compared rather than simply cleared, so a deco that something else has made current stays
    // so.
    if (curDeco_ == loose) SetCurrentDeco(nullptr);
    IsLock = false;
    autoFilling_ = false;
    // The lock of the tray came with the flight; a later pan must scroll it again.
    if (UIDecoScroll* tray = scene_.RoomDecoScroll.Get()) tray->SetIsLockScroll(false);
}

// ---- the drag ----

void FillShadowGame::SetCurrentDeco(QLXDeco* deco) {
    // Set before the event, so listeners reading the current deco see the new one. A listener may
    // destroy this object, which is why callers that go on afterwards test their Ref.
    curDeco_ = deco;
    OnChangeCurrentDeco.Invoke(deco);
}

void FillShadowGame::OnPan(host::GestureRecognizer& gesture) {
    // These tests hold back the end of a pan as well. Once the clock has run out IsPlaying is
    // false, so Ended no longer gets through, and SetupTimesUp has to finish the drag itself.
    if (isFindout_ || !IsPlaying() || IsLock || autoFilling_) return;
    const host::Vector2 focus = gesture.FocusPosition();
    switch (gesture.State()) {
        case GestureRecognizerState::Began:
            PanBegin(focus);
            break;
        case GestureRecognizerState::Executing:
            PanMove(focus, {gesture.DeltaX(), gesture.DeltaY()});
            break;
        case GestureRecognizerState::Ended:
            PanEnd();
            break;
        default:
            break;
    }
}

void FillShadowGame::PanBegin(host::Vector2 focus) {
    // A new number for each pan lets StartDrag tell, once its deco is made, whether the pan that
    // asked for it is still the current one.
    ++pan_;
    panDown_ = true;
    creating_ = false;
    lastFocus_ = focus;
    panOrigin_ = focus;
    // A deco still held from before is picked up again under the finger instead of a new one being
    // lifted.
    if (curDeco_) {
        MoveDragged(focus);
        curScrollItem_.Reset();
        return;
    }
    SetCurrentDeco(nullptr);
    curScrollItem_ = TrayItemAt(focus);
    // The camera stands still when the pan starts on a tray item, and pans freely otherwise.
    if (OxPanZoom* camera = scene_.oxPanZoom.Get()) camera->IsLockedPan = static_cast<bool>(curScrollItem_);
}

UIDecoScrollItem* FillShadowGame::TrayItemAt(host::Vector2 focus) const {
    // The item need not be the topmost hit: the first hit with a tray item among its parents is
    // taken.
    for (const host::RaycastResult& hit : host::EventSystem::current().RaycastAll(focus)) {
        host::GameObject* go = hit.gameObject.Get();
        if (!go) continue;
        if (auto* item = go->GetComponentInParent<UIDecoScrollItem>()) return item;
    }
    return nullptr;
}

void FillShadowGame::PanMove(host::Vector2 focus, host::Vector2 delta) {
    lastFocus_ = focus;
    // While curScrollItem_ is set, the pan has not yet been judged as a lift or a scroll.
    if (UIDecoScrollItem* item = curScrollItem_.Get()) {
        // Judged on the travel since the pan began, once it is long enough to say which way it goes.
        const host::Vector2 travel = focus - panOrigin_ + (focus == panOrigin_ ? delta : host::Vector2{});
        const float length = std::hypot(travel.x, travel.y);
        if (length > 0 && length < kLiftJudgeDistance) return;
        // Cleared whichever way the judgement goes, so it is made once per pan. For travel of 40
        // across and 30 up, the item is lifted only if 30 is at least kScrollSlope times 40.
        curScrollItem_.Reset();
        if (travel.y < kScrollSlope * std::fabs(travel.x)) return;  // a tray scroll, for the rest of the pan
        if (!item->ItemInfo()) return;
        // One creation per pan, of the entry under the finger (its view may be reused meanwhile).
        creating_ = true;
        // Not awaited. Moves that arrive while the deco is being made only update lastFocus_, from
        // which StartDrag places the deco when it is ready.
        StartDrag(item->ItemInfo(), pan_, focus);
        return;
    }
    if (curDeco_) MoveDragged(focus);
}

// Lifts a tray entry as a dragged deco. The entry leaves the tray only once the deco exists and
// the pan that asked for it is still down, so a lift that is given up leaves the tray as it was.
host::Task<> FillShadowGame::StartDrag(UIDecoScrollItem::InfoPtr entry, int pan, host::Vector2 focus) {
    const host::Ref<FillShadowGame> self(this);
    const host::Vector3 world = FingerEventSystem::GetWorldPos(focus);
    const host::Ref<QLXDeco> deco = co_await CreateDeco(entry->Id, entry->Color, entry->WorldDirect, world.x, world.y);
    if (!deco) {
        // A newer pan has its own use of creating_, so only the pan that set the flag clears it.
        if (self && self->pan_ == pan) self->creating_ = false;
        co_return;
    }
    const host::Ref<UIDecoScroll> tray = self ? self->scene_.RoomDecoScroll : host::Ref<UIDecoScroll>();
    // Looked up anew on each call, because the wait for the deco and the listeners of
    // SetCurrentDeco can both shift the tray's entries.
    const auto indexOfEntry = [&tray, &entry] {
        if (!tray) return -1;
        const auto& infos = tray->LstInfos;
        const auto at = std::find(infos.begin(), infos.end(), entry);
        return at == infos.end() ? -1 : static_cast<int>(at - infos.begin());
    };
    // The pan ended (or another began) while the deco was made, or the entry left the tray: the item
    // stays where it is.
    if (!self || self->pan_ != pan || !self->panDown_ || self->curDeco_ || indexOfEntry() < 0 ||
        !self->IsPlaying()) {
        host::Object::Destroy(deco->gameObject());
        if (self && self->pan_ == pan) self->creating_ = false;
        co_return;
    }
    self->creating_ = false;
    self->SetCurrentDeco(deco.Get());
    if (!self || !deco || !tray) co_return;
    if (const int index = indexOfEntry(); index >= 0) tray->RemoveItemAt(index);
    tray->SetIsLockScroll(true);
    // Placed under the finger's latest position, not under the one where the lift began.
    self->MoveDragged(self->lastFocus_);
}

void FillShadowGame::MoveDragged(host::Vector2 focus) {
    QLXDeco* deco = curDeco_.Get();
    if (!deco) return;
    deco->transform()->SetPosition(FingerEventSystem::GetWorldPos(focus) + kAboveFinger);
    // Uses the same search as PanEnd, so the glow shows exactly when letting go here would fill a
    // silhouette.
    deco->SetGlowEffect(FindFitShadow(deco) != nullptr);
}

void FillShadowGame::PanEnd() {
    // Clearing panDown_ also makes a deco still being created give up when it is ready. The camera
    // and tray locks are released before the test for a held deco, since a pan can end without
    // one.
    panDown_ = false;
    creating_ = false;
    curScrollItem_.Reset();
    if (OxPanZoom* camera = scene_.oxPanZoom.Get()) camera->IsLockedPan = false;
    UIDecoScroll* tray = scene_.RoomDecoScroll.Get();
    if (tray) tray->SetIsLockScroll(false);
    QLXDeco* deco = curDeco_.Get();
    if (!deco) return;
    const host::Ref<FillShadowGame> self(this);
    if (const QLXDecoShadow* shadow = FindFitShadow(deco)) {
        // Copied because FillDecoShadow erases the entry that shadow points to, while the hint
        // still needs it afterwards.
        const QLXDecoShadow filled = *shadow;
        FillDecoShadow(shadow);
        if (!self) return;
        if (IFillShadowGameHint* hint = scene_.HintController.Get()) hint->HideHint(filled);
    } else if (tray) {
        tray->RestoreSelectedItem();
    }
    if (!self) return;
    // The dragged deco goes in both cases: after a fill the silhouette's own deco stands there,
    // and after a miss the item is back in the tray.
    if (QLXDeco* loose = curDeco_.Get()) host::Object::Destroy(loose->gameObject());
    SetCurrentDeco(nullptr);
}

// ---- the end of a play ----

void FillShadowGame::SetupWinGame() {
    // The last fill, a wonder's event, the delayed win of a find-out and the end of the clock can
    // all lead here. Only the first call of a play has an effect.
    if (won_) return;
    won_ = true;
    UnsubscribeTap();
    FillShadowGameTimer* timer = scene_.TimerController.Get();
    if (timer) timer->SetupWinGame();
    if (isFindout_ && autoFindCount_ > 0) {
        // Each help use made three finds: the first of each three counts it.
        int uses = 0;
        // Counts k = 1, 4, 7 and so on: 3 finds make one use, and 7 finds make three.
        for (int k = 1; k <= autoFindCount_; ++k) uses += k % 3 == 1;
        const PlayerDatabase* hub = PlayerDatabase::Instance();
        QLX::AnalyticsManager::LogEvent(
            "help_findout", QLX::AnalyticsManager::Params{{"findout_level", hub ? hub->Findout().GetCurrentLevel() : 0},
                                                          {"value", uses}});
    }
    // Recorded before anything is shown: leaving the room from here on keeps the completion.
    const UISceneRoom* room = scene_.sceneManager.Get();
    winRecord_ = RoomWinRecorder::Record(room ? room->RoomId() : 0, room ? room->WonderId() : 0,
                                         isFindout_ || (room && room->isFindout()),
                                         timer ? timer->PlayTime() : 0, timer ? timer->TotalTime() : 0);
    // The callback captures nothing of this object, so it does not depend on the puzzle still
    // being there when the fireworks end.
    if (FillShadowGameEffect* effects = scene_.EffectController.Get())
        effects->ShowEffectCompleteARoom(CompleteGameEffectType::Fireworks, [] {
            if (UIRoomViewManager* views = UIRoomViewManager::Instance())
                views->ShowView(UIRoomViewManager::RoomViewType::RoomCompleted);
        });
}

void FillShadowGame::SetupTimesUp() {
    // Taps are shut out first; ContinueGameWithBonusTime lets them in again.
    if (isFindout_) isFindLocked_ = true;
    // A drag or a tray scroll in progress ends as if the finger lifted.
    if (panDown_ || curDeco_ || curScrollItem_) PanEnd();
    const host::Ref<FillShadowGame> self(this);
    if (!self) return;
    // Asked only after PanEnd, which may have placed the last item. In that case the room counts
    // as won, and if the fill has already set up the win, won_ makes the second call do nothing.
    if (IsLoseGame())
        StartRoutine(LoseSequence());
    else if (IsWinGame())
        SetupWinGame();
}

// Shows the player one missing item, then offers more time. Once ContinueCount has reached
// kMaxContinues there is no further offer and the lost result is shown.
host::Routine FillShadowGame::LoseSequence() {
    // Nothing reaches the room while the lost room is shown; the blocker's own release comes later.
    const host::Ref<UIInputBlockingPanel> blocker(UIInputBlockingPanel::Instance());
    if (blocker) blocker->Show(false);
    if (isFindout_) {
        UnsubscribeTap();
        co_await FindoutAnswer();
    } else {
        co_await FillAnswer();
    }
    if (blocker) blocker->Hide();
    if (ContinueCount >= kMaxContinues)
        ShowResultLoseGame();
    else
        AskBuyContinueGame();
}

// The camera flies to the deco, zooming in where it stands further out.
void FillShadowGame::ShowAnswerAt(const QLXDeco* deco) {
    OxPanZoom* camera = scene_.oxPanZoom.Get();
    if (!camera || !deco) return;
    host::Vector3 centre = deco->transform()->position();
    // The centre of the drawn sprite is preferred, as the deco's own position need not lie in the
    // middle of its picture.
    if (const host::SpriteRenderer* spr = deco->Spr()) centre = spr->bounds().center;
    camera->FlyTo({centre.x, centre.y, 0}, true, 0.5f, 0);
    const FillShadowGameScreenBound* bound = scene_.boundController.Get();
    // With a fitting size of 10 the target is 6: a camera at 8 zooms in to 6, while one at 5 is
    // closer already and keeps its size.
    const float target = (bound ? bound->FitCameraSize() : camera->Zoom()) * 0.6f;
    if (camera->Zoom() > target) camera->ZoomSmooth(camera->Zoom(), target, 1.0f);
}

// Takes 4 seconds when there is an item to point at and 2 when there is none, so the lost room is
// seen for a moment in both cases.
host::Routine FillShadowGame::FindoutAnswer() {
    std::vector<UIDecoScrollItem::InfoPtr> hints;
    IFillShadowGameHint* hint = scene_.HintController.Get();
    if (hint) hints = hint->GetListCanHintFindout(1);
    if (hints.empty()) {
        co_await host::WaitSeconds{2.0f};
        co_return;
    }
    co_await host::WaitSeconds{2.0f};
    // Fetched again, because the hint controller may have gone during the wait.
    hint = scene_.HintController.Get();
    const std::vector<std::optional<QLXDecoShadow>> shown =
        hint ? hint->ShowHintFindout(hints) : std::vector<std::optional<QLXDecoShadow>>{};
    // No deco of the item left to point at: no flight.
    if (!shown.empty() && shown.front()) ShowAnswerAt(shown.front()->Deco());
    co_await host::WaitSeconds{2.0f};
}

// The counterpart of FindoutAnswer for fill plays: it marks one silhouette, scrolls the tray to an
// item that fits it and flies the camera there. It takes 3 seconds with a hint and 2 without.
host::Routine FillShadowGame::FillAnswer() {
    std::vector<QLXDecoShadow> hints;
    if (IFillShadowGameHint* hint = scene_.HintController.Get()) hints = hint->GetListCanHintShadow(1);
    if (!hints.empty()) {
        co_await host::WaitSeconds{1.0f};
        // Refers into the routine's own vector, so it stays valid across the wait below.
        const QLXDecoShadow& shadow = hints.front();
        if (IFillShadowGameHint* hint = scene_.HintController.Get()) hint->ShowHint(shadow);
        if (UIDecoScroll* tray = scene_.RoomDecoScroll.Get()) tray->JumpToFirstFixItem(&shadow);
        ShowAnswerAt(shadow.Deco());
        co_await host::WaitSeconds{2.0f};
    } else {
        co_await host::WaitSeconds{2.0f};
    }
}

void FillShadowGame::AskBuyContinueGame() {
    auto param = std::make_shared<UIQLXMessagePopup::Param>();
    param->MessageTitle = "";
    param->MessageBody = LingoLocalizationManager::GetString("txtAskWantMoreTime", LocalizationCategory::MessagePopup,
                                                             BonusTime());
    param->MessageBoxType = tarn::ui::UIMessageBox::MessageBoxType::AdsOrBuy;
    param->costResourceId = 2;
    param->costResourceCount = 10;
    param->adsType = AdsType::Bonus_Time;
    const host::Ref<FillShadowGame> self(this);
    // The message box can outlast the room, so the callback holds a Ref and just returns true when
    // the game is gone. The only path that returns false is the one without enough vouchers.
    param->OnMessageBoxActionCallback = [self](MessageBoxAction action) {
        FillShadowGame* game = self.Get();
        if (!game) return true;
        switch (action) {
            case MessageBoxAction::Accept: {
                game->ContinueGameWithBonusTime();
                if (!self) return true;
                if (game->isFindout_) {
                    const PlayerDatabase* hub = PlayerDatabase::Instance();
                    QLX::AnalyticsManager::LogEvent("buy_findout_bonus_time", "findout_level",
                                                    static_cast<std::int64_t>(hub ? hub->Findout().GetCurrentLevel() : 0));
                    return true;
                }
                const UISceneRoom* room = game->scene_.sceneManager.Get();
                QLX::AnalyticsManager::LogEvent("buy_bonus_time", "id", static_cast<std::int64_t>(room ? room->RoomId() : 0));
                return true;
            }
            case MessageBoxAction::AdsAccept: {
                PlayerDatabase* hub = PlayerDatabase::Instance();
                const int price = QLXDefine::DefaultVoucherToWatchAds;
                // Only a paid continue closes the offer; without the vouchers it stays open.
                if (!hub || !hub->Properties().IsEnoughVoucher(price) ||
                    !hub->Properties().SubtractVoucher(price, "TripleReward", true)) {
                    const std::string voucher = LingoLocalizationManager::GetString("txtVoucher", LocalizationCategory::NONE);
                    tarn::ui::UIManager::ShowAlertMessage(
                        LingoLocalizationManager::GetString("txtNotEnoughCurrency", LocalizationCategory::NONE, voucher),
                        tarn::ui::AlertType::Error);
                    return false;
                }
                if (tarn::ui::UIManager* ui = tarn::ui::UIManager::Instance())
                    if (tarn::ui::UIPopup* popup = ui->GetPopup("MessageBox")) popup->OnCloseClick();
                // Closing the popup runs other code, so the object is tested again before the play
                // goes on.
                if (self) self->ContinueGameWithBonusTime();
                return true;
            }
            case MessageBoxAction::Deny:
                game->ShowResultLoseGame();
                return true;
        }
        return true;
    };
    tarn::ui::UIManager::ShowPopup("MessageBox", param);
}

void FillShadowGame::ContinueGameWithBonusTime() {
    // Counted for both ways of paying; LoseSequence compares it with kMaxContinues when the time
    // next runs out.
    ++ContinueCount;
    if (FillShadowGameTimer* timer = scene_.TimerController.Get()) {
        // The time is added before the clock starts, since it stands at zero here. IsPlaying turns
        // true again as soon as time is left, and with it pans are accepted.
        timer->AddBonusTime(BonusTime());
        timer->Play();
    }
    if (isFindout_) {
        // Undoes what the lost clock did to a find-out play: LoseSequence dropped the tap
        // subscription and SetupTimesUp set the lock.
        SubscribeTap();
        isFindLocked_ = false;
    }
}

void FillShadowGame::ShowResultLoseGame() {
    const UISceneRoom* room = scene_.sceneManager.Get();
    const int roomId = room ? room->RoomId() : 0;
    if (roomId <= 0) return;
    if (isFindout_) {
        // A lost find-out play has no result dialog: it is logged, and the scene changes to the
        // menu's Challenge tab.
        LogLevelEnd(roomId);
        if (VelmoSceneManager* scenes = VelmoSceneManager::Instance())
            scenes->ChangeScene(CellConverter::KeyText(QLXDefine::SceneName::scene_menu),
                                LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip),
                                UISceneMenu::Param(UISceneMenu::MenuTab::Challenge));
        return;
    }
    auto param = std::make_shared<UIRoomResultDlg::Param>();
    param->Mode = UIRoomResultDlg::ShowMode::ReadyToPlay;
    param->IsLoseGamne = true;
    param->RoomId = roomId;
    // The dialog is given this check so that it can learn whether the room's data loads before a
    // replay is started.
    param->LoadFirst = [roomId] { return CanLoadRoom(roomId); };
    const host::Ref<FillShadowGame> self(this);
    param->ActionConfirmPlay = [self, roomId] {
        if (const ConfigRoomRecord* row = ConfigManager::ConfigRoom().GetById(roomId)) {
            const std::string order =
                LingoLocalizationManager::GetString(std::to_string(row->ThemeId), LocalizationCategory::ConfigRoomThemeName) +
                "_" + LingoLocalizationManager::GetString(std::to_string(roomId), LocalizationCategory::ConfigRoomName);
            QLX::AnalyticsManager::LogEvent("replay_room", QLX::AnalyticsManager::Params{{"id", roomId}, {"room_order", order}});
        }
        if (FillShadowGame* game = self.Get()) game->Replay();
    };
    tarn::ui::UIManager::ShowPopup("RoomResult", param);
    LogLevelEnd(roomId);
}

void FillShadowGame::LogLevelEnd(int roomId) const {
    // The defaults stand for a room that is in neither table: it is logged as a challenge under
    // its own id.
    int level = roomId;
    std::string mode = "challenge";
    if (isFindout_ && ConfigManager::ConfigFindout().GetById(roomId)) {
        const PlayerDatabase* hub = PlayerDatabase::Instance();
        // A find-out level is the player's own progress, not the room's id or its place in a
        // table.
        level = hub ? hub->Findout().GetCurrentLevel() : 0;
        mode = "findout";
    } else if (ConfigManager::ConfigRoom().GetById(roomId)) {
        level = ConfigManager::ConfigRoom().GetIndexById(roomId);  // already 1-based
        mode = "main";
    }
    QLX::AnalyticsManager::LogEvent("level_end",
                               QLX::AnalyticsManager::Params{{"level", level}, {"level_mode", mode}, {"success", "false"}});
}

host::Task<> FillShadowGame::Replay() {
    const host::Ref<FillShadowGame> self(this);
    const UISceneRoom* room = scene_.sceneManager.Get();
    // Read before the wait. Nothing of this object is used after it, so the scene change does not
    // need the puzzle to be alive still.
    const int roomId = room ? room->RoomId() : 0;
    if (roomId <= 0) co_return;
    const std::string name = std::to_string(roomId);
    const host::Ref<VelmoAtlas> atlas = co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(name);
    // Without the atlas the scene is not changed, as the new room's layout text comes out of it.
    if (!atlas) co_return;
    if (VelmoSceneManager* scenes = VelmoSceneManager::Instance())
        scenes->ChangeScene("scene_room", LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip),
                            UISceneRoom::Param(roomId, atlas->GetText(name)));
}

// True only if the atlas named after the room loads and also holds a text of that same name that
// is not empty. Replay passes that text to the new scene.
host::Task<bool> FillShadowGame::CanLoadRoom(int roomId) {
    if (roomId <= 0) co_return false;
    const std::string name = std::to_string(roomId);
    const host::Ref<VelmoAtlas> atlas = co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(name);
    co_return atlas && !atlas->GetText(name).empty();
}

// ---- find-out ----

void FillShadowGame::Init(const std::vector<QLXDecoShadow>& all, const std::vector<QLXDecoShadow>& wanted,
                          bool /*showBannerAd*/) {
    // Set before the FillDecoShadow calls below, which then only unhide and number the items
    // instead of removing entries and raising events.
    isFindout_ = true;
    won_ = false;
    winRecord_.reset();
    ++playNumber_;
    lstDecoShadows_.clear();
    tappedDeco_.clear();
    lstDecoShadows_ = all;
    lstDecoShadows_.insert(lstDecoShadows_.end(), wanted.begin(), wanted.end());
    // Numbered in list order: a wanted deco keeps the number of its second entry.
    const std::vector<QLXDecoShadow> inOrder = lstDecoShadows_;
    // With findoutIndex_ starting at 0, ten decos in all and two of them wanted, the numbers run
    // from 0 to 11, and the wanted two end up with 10 and 11.
    for (const QLXDecoShadow& shadow : inOrder) FillDecoShadow(&shadow);
    // Nothing is dragged in a find-out play, so a pan subscription made by an earlier Start is
    // dropped and its number cleared.
    if (FingerEventSystem* hub = scene_.fingerEventSystem.Get()) hub->onPan.Unsubscribe(panSubscription_);
    panSubscription_ = 0;
    SubscribeTap();
    decosShadowNeeded_ = wanted;
    FillCount = 0;
    if (FillShadowGameEffect* effects = scene_.EffectController.Get()) effects->SetupTimePopupEffect(kPenaltyAmount);

    const int played = host::PlayerPrefs::GetInt(kPlayCounterKey, 0);
    if (played == 9) QLX::AnalyticsManager::LogEvent("play_10_game");
    host::PlayerPrefs::SetInt(kPlayCounterKey, played + 1);
}

void FillShadowGame::SubscribeTap() {
    FingerEventSystem* hub = scene_.fingerEventSystem.Get();
    // A subscription that is not zero is still running. A second one would handle each tap twice,
    // and a continued play calls this method again.
    if (!hub || tapSubscription_) return;
    tapSubscription_ = hub->onTap.Subscribe(this, [this](host::GestureRecognizer& g) { OnTap(g); });
}

void FillShadowGame::UnsubscribeTap() {
    if (FingerEventSystem* hub = scene_.fingerEventSystem.Get(); hub && tapSubscription_)
        hub->onTap.Unsubscribe(tapSubscription_);
    // Cleared even when the event hub is gone, so that a later SubscribeTap is not turned away.
    tapSubscription_ = 0;
}

void FillShadowGame::OnTap(host::GestureRecognizer& gesture) {
    // A tap in the room must not wait for the double tap to fail.
    gesture.ClearRequiredGestureRecognizersToFail();
    if (isFindLocked_ || gesture.State() != GestureRecognizerState::Ended) return;
    OnFindoutTap(gesture.FocusPosition());
}

// Returns the tray entry that a tapped deco ticks off, or null when the tap does not count. The
// deco must not have been found before, its id and colour must be wanted, and the tray must hold
// such an entry not yet found. wantedAt is written only on success.
UIDecoScrollItem::InfoPtr FillShadowGame::MatchTapped(QLXDeco* deco, std::size_t& wantedAt) const {
    const auto info = std::dynamic_pointer_cast<DecoInfo>(deco->Info);
    if (!info) return nullptr;
    if (std::find(tappedDeco_.begin(), tappedDeco_.end(), host::Ref<QLXDeco>(deco)) != tappedDeco_.end()) return nullptr;
    // Compared by id and colour, not by deco. Of two equal chairs either may be tapped, and the
    // first wanted record of that kind is the one used up.
    const auto wanted = std::find_if(decosShadowNeeded_.begin(), decosShadowNeeded_.end(), [&](const QLXDecoShadow& s) {
        return s.Id == info->Id && s.Color == info->Color;
    });
    if (wanted == decosShadowNeeded_.end()) return nullptr;
    // While lockedQLX_ is set, only decos of that id and colour count; others are treated like a
    // wrong tap.
    if (lockedQLX_ && (lockedQLX_->Id != info->Id || lockedQLX_->Color != info->Color)) return nullptr;
    const UIDecoScroll* tray = scene_.RoomDecoScroll.Get();
    if (!tray) return nullptr;
    for (const UIDecoScrollItem::InfoPtr& entry : tray->LstInfos)
        if (entry && entry->Id == info->Id && entry->Color == info->Color && !entry->isFound) {
            wantedAt = static_cast<std::size_t>(wanted - decosShadowNeeded_.begin());
            return entry;
        }
    return nullptr;
}

void FillShadowGame::OnFindoutTap(host::Vector2 screenPoint) {
    if (isFindLocked_ || !isFindout_) return;
    // Held while the tap is handled, so a tap arriving from within a listener is ignored.
    isFindLocked_ = true;
    const host::Ref<FillShadowGame> self(this);
    bool wrong = false;
    bool found = false;
    bool first = true;
    for (const host::RaycastResult& hit : host::EventSystem::current().RaycastAll(screenPoint)) {
        host::GameObject* go = hit.gameObject.Get();
        if (!go) continue;
        // The tray and the bars let touches through to the gestures: a tap on them is none in the room.
        if (first && !dynamic_cast<const host::PhysicsRaycasterBridge*>(hit.module)) break;
        first = false;
        QLXDeco* deco = go->GetComponentInParent<QLXDeco>();
        if (!deco) continue;
        std::size_t wantedAt = 0;
        const UIDecoScrollItem::InfoPtr entry = MatchTapped(deco, wantedAt);
        if (!entry) {
            // A wrong deco does not end the search, since a wanted one may lie behind it. The tap
            // is a miss only if no hit matched, and a tap that meets no deco at all is neither a
            // find nor a miss.
            wrong = true;
            continue;
        }
        FoundDeco(deco, wantedAt, entry);
        found = true;
        break;
    }
    if (!self) return;
    if (!found && wrong) {
        FindingFailure(screenPoint);
        if (tarn::audio::AudioManager* audio = tarn::audio::AudioManager::Instance())
            audio->PlaySFX(CellConverter::KeyText(QLX::AudioName::TapWrong));
    }
    isFindLocked_ = false;
}

void FillShadowGame::FoundDeco(QLXDeco* deco, std::size_t wantedAt, const UIDecoScrollItem::InfoPtr& entry) {
    const host::Ref<FillShadowGame> self(this);
    const host::Ref<QLXDeco> tapped(deco);
    // Found now: a second tap before the flight ends finds another entry, not this one again.
    entry->isFound = true;
    // Not awaited: the find is booked below while a copy flies to the tray. The position is passed
    // by value, so the flight does not need the tapped deco any more.
    JumpDecoBackToScroll(entry, deco->transform()->position());
    ++FillCount;
    if (auto info = std::dynamic_pointer_cast<DecoInfo>(deco->Info)) FoundoutDecos.push_back(info->FillIndex);
    OnFindSuccess.Invoke();
    if (!self) return;
    // OnFindSuccess may have removed the deco, so it is reached through the Ref from here on.
    if (tapped) tapped->SetEnableHintEffect(false);
    if (wantedAt < decosShadowNeeded_.size())
        decosShadowNeeded_.erase(decosShadowNeeded_.begin() + static_cast<std::ptrdiff_t>(wantedAt));
    tappedDeco_.push_back(tapped);
    RestartFindingFailureTimer();
    // The win follows a second later, whereas AutoFind sets it up at once.
    if (IsWinGame()) StartRoutine(WinAfter(1.0f));
}

// Flies a loose copy of the found deco to its tray entry and ticks the entry when it lands. The
// deco in the room stays where it is.
host::Task<> FillShadowGame::JumpDecoBackToScroll(UIDecoScrollItem::InfoPtr entry, host::Vector3 from) {
    const host::Ref<FillShadowGame> self(this);
    const host::Ref<UIDecoScroll> tray = scene_.RoomDecoScroll;
    if (!tray || !entry) co_return;
    const auto& infos = tray->LstInfos;
    const auto at = std::find(infos.begin(), infos.end(), entry);
    if (at == infos.end()) co_return;
    const int index = static_cast<int>(at - infos.begin());
    UIDecoScrollItem* view = tray->GetUIItemByItemIndex(index);
    if (!view || !view->gameObject()->activeInHierarchy()) {
        tray->JumpToIndex(index);
        view = tray->GetUIItemByItemIndex(index);
    }
    // Where the view stands now: the tray may be dealt anew while the flying deco is made.
    const host::Ref<UIDecoScrollItem> target(view);
    // Aims one world unit to the right of the view's position. If there is still no view after the
    // jump, the target is the start point.
    const host::Vector3 to = view ? WorldUnder(*view->transform()) + host::Vector3{1, 0, 0} : from;
    const host::Ref<QLXDeco> loose = co_await CreateDeco(entry->Id, entry->Color, entry->WorldDirect, from.x, from.y);
    if (!loose) co_return;
    if (!self) {
        host::Object::Destroy(loose->gameObject());
        co_return;
    }
    // The flying copy takes no taps.
    if (host::BoxCollider2D* collider = loose->BoxCol()) collider->SetEnabled(false);
    self->SetCurrentDeco(loose.Get());
    if (!self || !loose) co_return;
    QLXUtil::EffectJumpPositionData data;
    // The jump helper moves a RectTransform, so one is added to the flying copy.
    data.RTransJumper = loose->gameObject()->AddComponent<host::RectTransform>();
    const auto landed = [self, loose, target, entry] {
        // The tick shows where the view still shows this entry; a view built later shows it from the entry.
        if (UIDecoScrollItem* item = target.Get(); item && item->ItemInfo() == entry)
            if (UIDecoScroll* t = item->Tray()) t->OnFoundItem(item);
        if (loose) host::Object::Destroy(loose->gameObject());
        // Another find may have made its own copy current during this flight, and that one must
        // stay.
        if (self && self->curDeco_ == loose) self->SetCurrentDeco(nullptr);
    };
    co_await QLXUtil::JumpRectEffectWithPosition(data, from, to, QLXUtil::EffectJumpSettingData(), true, landed);
}

void FillShadowGame::FindingFailure(host::Vector2 screenPoint) {
    const host::Vector3 world = FingerEventSystem::GetWorldPos(screenPoint);
    FillShadowGameEffect* effects = scene_.EffectController.Get();
    // A clock that stands still (a tutorial's guided find) loses no time: the tap is only marked.
    if (const FillShadowGameTimer* timer = scene_.TimerController.Get(); timer && !timer->IsPlaying()) {
        if (effects) effects->ShowWrongTapMarkPenalty(world);
        return;
    }
    ++failCounter_;
    timerRun_ = true;
    // A penalty needs kFailsForPenalty misses before thresholdTime_ seconds have passed since the
    // first of them. The count then starts again from zero, so the next penalty needs as many
    // misses as this one.
    if (failCounter_ >= kFailsForPenalty && currentTime_ < thresholdTime_) {
        if (FillShadowGameTimer* timer = scene_.TimerController.Get()) timer->ReduceTimeLeft(penaltyAmount_);
        RestartFindingFailureTimer();
        if (effects) {
            effects->ShowWrongTapMarkPenalty(world);
            effects->ShowTimePopup(world, penaltyAmount_);
        }
        return;
    }
    if (effects) effects->ShowWrongTapMarkPenalty(world);
}

void FillShadowGame::RestartFindingFailureTimer() {
    timerRun_ = false;
    failCounter_ = 0;
    currentTime_ = 0;
}

void FillShadowGame::Update() {
    // The time runs from the first miss and is not restarted by later ones. When it reaches
    // thresholdTime_ the misses so far are forgotten.
    if (!timerRun_) return;
    currentTime_ += host::Time::deltaTime();
    if (currentTime_ >= thresholdTime_) RestartFindingFailureTimer();
}

host::Routine FillShadowGame::WinAfter(float seconds) {
    co_await host::WaitSeconds{seconds};
    SetupWinGame();
}

void FillShadowGame::CheatFindout() {
    // Emptied first, so that IsWinGame agrees with the win that is set up next.
    decosShadowNeeded_.clear();
    SetupWinGame();
}

const QLXDecoShadow* FillShadowGame::GetFindoutShadow(const UIDecoScrollItem* view) const {
    // The conditional yields a temporary pointer whose life this reference extends, so a null view
    // simply gives an empty entry.
    const UIDecoScrollItem::InfoPtr& info = view ? view->ItemInfo() : UIDecoScrollItem::InfoPtr();
    if (!info) return nullptr;
    for (const QLXDecoShadow& shadow : decosShadowNeeded_)
        if (shadow.Id == info->Id && shadow.Color == info->Color) return &shadow;
    return nullptr;
}

void FillShadowGame::CurrentInfo() const {
    host::Debug::Log("There are total " + std::to_string(decosShadowNeeded_.size()) + " item(s) left. They are:");
    for (const QLXDecoShadow& shadow : decosShadowNeeded_)
        host::Debug::Log(std::to_string(shadow.Id) + " Color:" + std::to_string(shadow.Color));
    const UIDecoScroll* tray = scene_.RoomDecoScroll.Get();
    const std::size_t count = tray ? tray->LstInfos.size() : 0;
    host::Debug::Log("Scroll Items List has: " + std::to_string(count));
    if (tray)
        for (const UIDecoScrollItem::InfoPtr& info : tray->LstInfos)
            if (info)
                host::Debug::Log(std::to_string(info->Id) + " Color:" + std::to_string(info->Color) +
                                 " status: " + (info->isFound ? "True" : "False"));
    host::Debug::Log("Items that had been tapped: " + std::to_string(tappedDeco_.size()));
    for (const host::Ref<QLXDeco>& deco : tappedDeco_) {
        const auto info = deco ? std::dynamic_pointer_cast<DecoInfo>(deco->Info) : nullptr;
        host::Debug::Log(std::to_string(info ? info->Id : 0) + " Color:" + std::to_string(info ? info->Color : 0) +
                         " status: ");
    }
}

// Draws entries at random without taking one twice. The list is the function's own copy and loses
// each entry drawn, so 3 out of 5 are drawn from 5, then 4, then 3. An amount of zero or less, or
// above the list's size, gives nullopt.
std::optional<std::vector<QLXDecoShadow>> FillShadowGame::SelectRandomDecos(int amount, std::vector<QLXDecoShadow> list) {
    if (static_cast<int>(list.size()) < amount) {
        host::Debug::LogError("Findout Mode Error: Number of needed item is larger than the total number of existing item");
        return std::nullopt;
    }
    if (amount <= 0) {
        host::Debug::LogError("Findout Mode Error: Number of needed item is 0?");
        return std::nullopt;
    }
    std::vector<QLXDecoShadow> taken;
    taken.reserve(static_cast<std::size_t>(amount));
    for (int i = 0; i < amount; ++i) {
        const int at = host::Random::Range(0, static_cast<int>(list.size()));
        taken.push_back(list[static_cast<std::size_t>(at)]);
        list.erase(list.begin() + at);
    }
    return taken;
}

// Finds one wanted deco for the player: the first tray entry not yet found decides the item, and
// the room's list is searched for a wanted deco of that kind. The result is false only when this
// object went away during OnFindSuccess.
host::Task<bool> FillShadowGame::AutoFind() {
    const host::Ref<FillShadowGame> self(this);
    // Counted even when nothing is left to find; SetupWinGame turns this count into the number of
    // help uses.
    ++autoFindCount_;
    const UIDecoScroll* tray = scene_.RoomDecoScroll.Get();
    UIDecoScrollItem::InfoPtr entry;
    if (tray)
        for (const UIDecoScrollItem::InfoPtr& info : tray->LstInfos)
            if (info && !info->isFound) {
                entry = info;
                break;
            }
    if (!entry) co_return true;
    // A copy, so listeners of OnFindSuccess may change the list without upsetting the walk.
    const std::vector<QLXDecoShadow> walk = lstDecoShadows_;
    for (const QLXDecoShadow& shadow : walk) {
        if (IsWinGame()) break;
        QLXDeco* deco = shadow.Deco();
        if (!deco || shadow.Id != entry->Id || shadow.Color != entry->Color) continue;
        // Stricter than a tap: the deco itself must be among the wanted records, not merely one of
        // the same id and colour.
        const bool wanted = std::any_of(decosShadowNeeded_.begin(), decosShadowNeeded_.end(),
                                        [&](const QLXDecoShadow& s) { return SameDeco(s, shadow); });
        const bool tapped =
            std::find(tappedDeco_.begin(), tappedDeco_.end(), host::Ref<QLXDeco>(deco)) != tappedDeco_.end();
        if (!wanted || tapped) continue;
        // Marked before the flight starts, so that a further find meanwhile picks a different
        // entry.
        entry->isFound = true;
        JumpDecoBackToScroll(entry, deco->transform()->position());
        tappedDeco_.emplace_back(deco);
        if (auto info = std::dynamic_pointer_cast<DecoInfo>(deco->Info)) FoundoutDecos.push_back(info->FillIndex);
        const auto at = std::find_if(decosShadowNeeded_.begin(), decosShadowNeeded_.end(),
                                     [&](const QLXDecoShadow& s) { return SameDeco(s, shadow); });
        if (at != decosShadowNeeded_.end()) decosShadowNeeded_.erase(at);
        ++FillCount;
        OnFindSuccess.Invoke();
        if (!self) co_return false;
        if (IsWinGame()) SetupWinGame();
        break;
    }
    co_await host::Delay(kLandWaitMs);
    co_return true;
}

// ---- readings ----

bool FillShadowGame::IsPlaying() const {
    if ((isFindout_ ? decosShadowNeeded_ : lstDecoShadows_).empty()) return false;
    const FillShadowGameTimer* timer = scene_.TimerController.Get();
    // Without a timer, or with a total of 0, a play goes on for as long as its list has entries.
    return !timer || timer->TotalTime() <= 0 || timer->TimeLeft() > 0;
}

bool FillShadowGame::IsWinGame() const {
    if (isFindout_) return decosShadowNeeded_.empty();
    const IFillShadowGameMode* mode = scene_.ModeController.Get();
    // An empty list is no win yet while the mode still has turns to come.
    return lstDecoShadows_.empty() && (!mode || mode->IsCompleteAllTurns());
}

bool FillShadowGame::IsLoseGame() const {
    // While items are left this is exactly the opposite of IsPlaying, so a change to the time
    // conditions belongs in both. With an empty list both are false.
    const FillShadowGameTimer* timer = scene_.TimerController.Get();
    // An untimed room (a total of 0) is never lost to the clock.
    return !(isFindout_ ? decosShadowNeeded_ : lstDecoShadows_).empty() && timer && timer->TotalTime() > 0 &&
           timer->TimeLeft() <= 0;
}

int FillShadowGame::BonusTime() {
    // Looked up on first use and then kept. A result of zero or less is not kept as final and is
    // asked for again next time.
    if (bonusTime_ <= 0) bonusTime_ = QLXDefine::GetVeySDKRewardAds(AdsType::Bonus_Time);
    return bonusTime_;
}

}  // namespace velmo
