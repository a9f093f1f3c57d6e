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
#include "host/core/Transform.h"
#include "host/input/GestureSet.h"
#include "host/render/Camera.h"
#include "host/render/SpriteRenderer.h"
#include "host/tween/Tweens.h"
#include "host/ui/Canvas.h"
#include "host/storage/PlayerPrefs.h"
#include "host/ui/EventSystem.h"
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
constexpr int kLandWaitMs = 500;

// The room's world point under a UI element: its screen point through the camera that draws its canvas,
// then back into the world through the main camera.
host::Vector3 WorldUnder(const host::Transform& ui) {
    host::Vector3 point = ui.position();
    const host::Canvas* canvas = ui.gameObject()->GetComponentInParent<host::Canvas>();
    if (canvas) canvas = canvas->rootCanvas();
    const host::Camera* camera =
        canvas && canvas->renderMode() != host::Canvas::RenderMode::ScreenSpaceOverlay ? canvas->worldCamera() : nullptr;
    if (camera) point = camera->WorldToScreenPoint(point);
    return FingerEventSystem::GetWorldPos({point.x, point.y});
}

bool SameDeco(const QLXDecoShadow& a, const QLXDecoShadow& b) { return a.Deco() && a.Deco() == b.Deco(); }
}  // namespace

void FillShadowGame::Start() {
    if (FingerEventSystem* hub = scene_.fingerEventSystem.Get())
        hub->onPan.Subscribe(this, [this](host::GestureRecognizer& g) { OnPan(g); });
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
    if (shadows.empty()) host::Debug::LogError("FillShadowGame.Init: a play without silhouettes");

    const int played = host::PlayerPrefs::GetInt(kPlayCounterKey, 0);
    if (played == 9) QLX::AnalyticsManager::LogEvent("play_10_game");
    host::PlayerPrefs::SetInt(kPlayCounterKey, played + 1);
}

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

void FillShadowGame::HideAllShadow() {
    for (const QLXDecoShadow& shadow : lstDecoShadows_)
        if (QLXDeco* deco = shadow.Deco())
            if (host::SpriteRenderer* spr = deco->Spr()) spr->SetEnabled(false);
}

// ---- fills ----

void FillShadowGame::FillDecoShadow(const QLXDecoShadow* shadowIn) {
    if (!shadowIn) return;
    const QLXDecoShadow shadow = *shadowIn;  // the list entry goes below
    QLXDeco* deco = shadow.Deco();
    if (deco) deco->HideShadow();
    // The entry itself, or the entry of the same deco when a copy was handed in.
    auto at = std::find_if(lstDecoShadows_.begin(), lstDecoShadows_.end(),
                           [&](const QLXDecoShadow& s) { return &s == shadowIn; });
    if (at == lstDecoShadows_.end() && deco)
        at = std::find_if(lstDecoShadows_.begin(), lstDecoShadows_.end(),
                          [&](const QLXDecoShadow& s) { return s.Deco() == deco; });
    if (at != lstDecoShadows_.end()) lstDecoShadows_.erase(at);
    if (deco)
        if (auto info = deco->ParseInfo<DecoInfo>()) info->FillIndex = FillCount;
    ++FillCount;
    const host::Ref<FillShadowGame> self(this);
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

void FillShadowGame::RevealChildren(QLXDeco* filled) const {
    const int level = filled->TreeLevel() + 1;
    for (Deco* child : filled->GetAllChilds())
        if (child && child->TreeLevel() == level)
            if (host::SpriteRenderer* spr = child->Spr()) spr->SetEnabled(true);
}

void FillShadowGame::FillDecoShadowAt(int index) { FillDecoShadow(GetShadow(index)); }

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

host::Task<host::Ref<QLXDeco>> FillShadowGame::CreateDeco(int id, int color, int worldDirect, float x, float y) {
    const host::Ref<FillShadowGame> self(this);
    const ConfigDecoRecord* row = ConfigManager::ConfigDeco().GetDecoById(id);
    if (!row) co_return host::Ref<QLXDeco>();
    const std::string atlasName = std::to_string(row->ThemeId);
    host::Ref<VelmoAtlas> atlas = VelmoResourceManager::GetAtlas(atlasName);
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
    if (checkLock && IsLock) return false;
    // A drag holds its deco and its tray entry; taking them over would lose the drop.
    if (IsDragging()) {
        host::Debug::LogWarning("Auto fill refused: a drag or another fill is running");
        return false;
    }
    return true;
}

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

host::Task<bool> FillShadowGame::AutoFillOnto(host::Ref<UIDecoScrollItem> view, UIDecoScrollItem::Info placed,
                                              QLXDecoShadow target, bool turnRoom, bool removeMatching) {
    const host::Ref<FillShadowGame> self(this);
    const UIDecoScrollItem::InfoPtr entry = view->ItemInfo();
    const host::Vector3 start = WorldUnder(*view->transform());
    // No drag may start while the loose deco is made.
    autoFilling_ = true;
    const host::Ref<QLXDeco> loose = co_await CreateDeco(placed.Id, placed.Color, placed.WorldDirect, start.x, start.y);
    if (!self) {
        if (loose) host::Object::Destroy(loose->gameObject());
        co_return false;
    }
    if (!loose) {
        self->autoFilling_ = false;
        co_return false;
    }
    self->SetCurrentDeco(loose.Get());
    if (!self) co_return false;
    self->IsLock = true;
    self->curScrollItem_.Reset();
    if (UIDecoScroll* tray = self->scene_.RoomDecoScroll.Get()) {
        const auto& infos = tray->LstInfos;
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
    if (turnRoom && goal && loose->WorldDirect() != goal->WorldDirect()) {
        if (AreaManager* area = self->scene_.areaManager.Get()) area->SetWorldDirect(area->WorldDirect() == 0 ? 1 : 0);
        if (FillShadowGameScreenBound* bound = self->scene_.boundController.Get()) {
            bound->Rotate();
            const host::Vector2 centre = bound->WorldCenterPosition();
            if (OxPanZoom* camera = self->scene_.oxPanZoom.Get()) {
                camera->FlyTo({centre.x, centre.y, 0}, false, 0, 0);
                // Shown as the rotate button shows it, within the wait below.
                camera->PlayTurn(self->scene_.areaManager && self->scene_.areaManager->WorldDirect() == 1 ? 1.0f : -1.0f);
            }
        }
        co_await host::Delay(kTurnWaitMs);
        if (!self) co_return false;
        goal = target.Deco();
    }
    if (loose && goal) host::Tweens::Jump(loose->transform(), goal->transform()->position(), kJumpPower, 1, kJumpSeconds);
    co_await host::Delay(kLandWaitMs);
    if (!self) co_return false;

    // The time ran out meanwhile (the deco was dropped then), or the room went: nothing was placed here.
    const bool stillWanted = std::any_of(self->lstDecoShadows_.begin(), self->lstDecoShadows_.end(),
                                         [&target](const QLXDecoShadow& s) { return SameDeco(s, target); });
    if (!loose || self->curDeco_ != loose || !stillWanted) {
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
    if (curDeco_ == loose) SetCurrentDeco(nullptr);
    IsLock = false;
    autoFilling_ = false;
    // The lock of the tray came with the flight; a later pan must scroll it again.
    if (UIDecoScroll* tray = scene_.RoomDecoScroll.Get()) tray->SetIsLockScroll(false);
}

// ---- the drag ----

void FillShadowGame::SetCurrentDeco(QLXDeco* deco) {
    curDeco_ = deco;
    OnChangeCurrentDeco.Invoke(deco);
}

void FillShadowGame::OnPan(host::GestureRecognizer& gesture) {
    if (!IsPlaying() || IsLock || autoFilling_) return;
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
    ++pan_;
    panDown_ = true;
    creating_ = false;
    lastFocus_ = focus;
    panOrigin_ = focus;
    if (curDeco_) {
        MoveDragged(focus);
        curScrollItem_.Reset();
        return;
    }
    SetCurrentDeco(nullptr);
    curScrollItem_ = TrayItemAt(focus);
    if (OxPanZoom* camera = scene_.oxPanZoom.Get()) camera->IsLockedPan = static_cast<bool>(curScrollItem_);
}

UIDecoScrollItem* FillShadowGame::TrayItemAt(host::Vector2 focus) const {
    for (const host::RaycastResult& hit : host::EventSystem::current().RaycastAll(focus)) {
        host::GameObject* go = hit.gameObject.Get();
        if (!go) continue;
        if (auto* item = go->GetComponentInParent<UIDecoScrollItem>()) return item;
    }
    return nullptr;
}

void FillShadowGame::PanMove(host::Vector2 focus, host::Vector2 delta) {
    lastFocus_ = focus;
    if (UIDecoScrollItem* item = curScrollItem_.Get()) {
        // Judged on the travel since the pan began, once it is long enough to say which way it goes.
        const host::Vector2 travel = focus - panOrigin_ + (focus == panOrigin_ ? delta : host::Vector2{});
        const float length = std::hypot(travel.x, travel.y);
        if (length > 0 && length < kLiftJudgeDistance) return;
        curScrollItem_.Reset();
        if (travel.y < kScrollSlope * std::fabs(travel.x)) return;  // a tray scroll, for the rest of the pan
        if (!item->ItemInfo()) return;
        // One creation per pan, of the entry under the finger (its view may be reused meanwhile).
        creating_ = true;
        StartDrag(item->ItemInfo(), pan_, focus);
        return;
    }
    if (curDeco_) MoveDragged(focus);
}

host::Task<> FillShadowGame::StartDrag(UIDecoScrollItem::InfoPtr entry, int pan, host::Vector2 focus) {
    const host::Ref<FillShadowGame> self(this);
    const host::Vector3 world = FingerEventSystem::GetWorldPos(focus);
    const host::Ref<QLXDeco> deco = co_await CreateDeco(entry->Id, entry->Color, entry->WorldDirect, world.x, world.y);
    if (!deco) {
        if (self && self->pan_ == pan) self->creating_ = false;
        co_return;
    }
    const host::Ref<UIDecoScroll> tray = self ? self->scene_.RoomDecoScroll : host::Ref<UIDecoScroll>();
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
    self->MoveDragged(self->lastFocus_);
}

void FillShadowGame::MoveDragged(host::Vector2 focus) {
    QLXDeco* deco = curDeco_.Get();
    if (!deco) return;
    deco->transform()->SetPosition(FingerEventSystem::GetWorldPos(focus) + kAboveFinger);
    deco->SetGlowEffect(FindFitShadow(deco) != nullptr);
}

void FillShadowGame::PanEnd() {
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
        const QLXDecoShadow filled = *shadow;
        FillDecoShadow(shadow);
        if (!self) return;
        if (IFillShadowGameHint* hint = scene_.HintController.Get()) hint->HideHint(filled);
    } else if (tray) {
        tray->RestoreSelectedItem();
    }
    if (!self) return;
    if (QLXDeco* loose = curDeco_.Get()) host::Object::Destroy(loose->gameObject());
    SetCurrentDeco(nullptr);
}

// ---- the end of a play ----

void FillShadowGame::SetupWinGame() {
    if (won_) return;
    won_ = true;
    FillShadowGameTimer* timer = scene_.TimerController.Get();
    if (timer) timer->SetupWinGame();
    // Recorded before anything is shown: leaving the room from here on keeps the completion.
    const UISceneRoom* room = scene_.sceneManager.Get();
    winRecord_ = RoomWinRecorder::Record(room ? room->RoomId() : 0, room ? room->WonderId() : 0,
                                         isFindout_ || (room && room->isFindout()),
                                         timer ? timer->PlayTime() : 0, timer ? timer->TotalTime() : 0);
    if (FillShadowGameEffect* effects = scene_.EffectController.Get())
        effects->ShowEffectCompleteARoom(CompleteGameEffectType::Fireworks, [] {
            if (UIRoomViewManager* views = UIRoomViewManager::Instance())
                views->ShowView(UIRoomViewManager::RoomViewType::RoomCompleted);
        });
}

void FillShadowGame::SetupTimesUp() {
    // A drag or a tray scroll in progress ends as if the finger lifted.
    if (panDown_ || curDeco_ || curScrollItem_) PanEnd();
    const host::Ref<FillShadowGame> self(this);
    if (!self) return;
    if (IsLoseGame())
        StartRoutine(LoseSequence());
    else if (IsWinGame())
        SetupWinGame();
}

host::Routine FillShadowGame::LoseSequence() {
    // Nothing reaches the room while the lost room is shown; the blocker's own release comes later.
    const host::Ref<UIInputBlockingPanel> blocker(UIInputBlockingPanel::Instance());
    if (blocker) blocker->Show(false);
    std::vector<QLXDecoShadow> hints;
    if (IFillShadowGameHint* hint = scene_.HintController.Get()) hints = hint->GetListCanHintShadow(1);
    if (!hints.empty()) {
        co_await host::WaitSeconds{1.0f};
        const QLXDecoShadow& shadow = hints.front();
        if (IFillShadowGameHint* hint = scene_.HintController.Get()) hint->ShowHint(shadow);
        if (UIDecoScroll* tray = scene_.RoomDecoScroll.Get()) tray->JumpToFirstFixItem(&shadow);
        OxPanZoom* camera = scene_.oxPanZoom.Get();
        if (camera && shadow.Deco()) {
            host::Vector3 centre = shadow.Deco()->transform()->position();
            if (host::SpriteRenderer* spr = shadow.Deco()->Spr()) centre = spr->bounds().center;
            camera->FlyTo({centre.x, centre.y, 0}, true, 0.5f, 0);
            const FillShadowGameScreenBound* bound = scene_.boundController.Get();
            const float target = (bound ? bound->FitCameraSize() : camera->Zoom()) * 0.6f;
            if (camera->Zoom() > target) camera->ZoomSmooth(camera->Zoom(), target, 1.0f);
        }
        co_await host::WaitSeconds{2.0f};
    } else {
        co_await host::WaitSeconds{2.0f};
    }
    if (blocker) blocker->Hide();
    if (ContinueCount >= kMaxContinues)
        ShowResultLoseGame();
    else
        AskBuyContinueGame();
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
    param->OnMessageBoxActionCallback = [self](MessageBoxAction action) {
        FillShadowGame* game = self.Get();
        if (!game) return true;
        switch (action) {
            case MessageBoxAction::Accept: {
                game->ContinueGameWithBonusTime();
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
    ++ContinueCount;
    if (FillShadowGameTimer* timer = scene_.TimerController.Get()) {
        timer->AddBonusTime(BonusTime());
        timer->Play();
    }
}

void FillShadowGame::ShowResultLoseGame() {
    const UISceneRoom* room = scene_.sceneManager.Get();
    const int roomId = room ? room->RoomId() : 0;
    if (roomId <= 0) return;
    auto param = std::make_shared<UIRoomResultDlg::Param>();
    param->Mode = UIRoomResultDlg::ShowMode::ReadyToPlay;
    param->IsLoseGamne = true;
    param->RoomId = roomId;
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
    int level = roomId;
    std::string mode = "challenge";
    if (ConfigManager::ConfigRoom().GetById(roomId)) {
        level = ConfigManager::ConfigRoom().GetIndexById(roomId);  // already 1-based
        mode = "main";
    }
    QLX::AnalyticsManager::LogEvent("level_end",
                               QLX::AnalyticsManager::Params{{"level", level}, {"level_mode", mode}, {"success", "false"}});
}

host::Task<> FillShadowGame::Replay() {
    const host::Ref<FillShadowGame> self(this);
    const UISceneRoom* room = scene_.sceneManager.Get();
    const int roomId = room ? room->RoomId() : 0;
    if (roomId <= 0) co_return;
    const std::string name = std::to_string(roomId);
    const host::Ref<VelmoAtlas> atlas = co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(name);
    if (!atlas) co_return;
    if (VelmoSceneManager* scenes = VelmoSceneManager::Instance())
        scenes->ChangeScene("scene_room", LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip),
                            UISceneRoom::Param(roomId, atlas->GetText(name)));
}

host::Task<bool> FillShadowGame::CanLoadRoom(int roomId) {
    if (roomId <= 0) co_return false;
    const std::string name = std::to_string(roomId);
    const host::Ref<VelmoAtlas> atlas = co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(name);
    co_return atlas && !atlas->GetText(name).empty();
}

// ---- readings ----

bool FillShadowGame::IsPlaying() const {
    if (lstDecoShadows_.empty()) return false;
    const FillShadowGameTimer* timer = scene_.TimerController.Get();
    return !timer || timer->TotalTime() <= 0 || timer->TimeLeft() > 0;
}

bool FillShadowGame::IsWinGame() const {
    const IFillShadowGameMode* mode = scene_.ModeController.Get();
    return lstDecoShadows_.empty() && (!mode || mode->IsCompleteAllTurns());
}

bool FillShadowGame::IsLoseGame() const {
    const FillShadowGameTimer* timer = scene_.TimerController.Get();
    // An untimed room (a total of 0) is never lost to the clock.
    return !lstDecoShadows_.empty() && timer && timer->TotalTime() > 0 && timer->TimeLeft() <= 0;
}

int FillShadowGame::BonusTime() {
    if (bonusTime_ <= 0) bonusTime_ = QLXDefine::GetVeySDKRewardAds(AdsType::Bonus_Time);
    return bonusTime_;
}

}  // namespace velmo
