/*
 * Presents a finished room or wonder and leads the player onward. Showing the view takes a
 * snapshot of the win, fills the texts from it, hides the animated parts and logs the play; once
 * shown, a routine reveals those parts in two steps. Continue and a finished share both end in the
 * same routine, which picks the next screen from the snapshot. Flags reset at each showing keep
 * the reveal, the buttons and the final step from running twice. The layout at the end creates the
 * widgets and connects the buttons.
 */
#include "game/Scripts/UI/Room/UIViewRoomCompleted.h"

#include <memory>
#include <string>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Audio/AudioName.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXItem.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/Room/Effects/FillShadowGameEffect.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameHint.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/Money/UIMoney.h"
#include "game/Scripts/UI/Room/UIDoJumpManager.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "game/Scripts/UI/Room/UIItem.h"
#include "game/Scripts/UI/Room/UIRoomResultCard.h"
#include "game/Scripts/UI/Room/UIRoomResultDlg.h"
#include "game/Scripts/UI/Room/UIRoomViewManager.h"
#include "game/Scripts/Utils/NativeShareManager.h"
#include "game/Scripts/Utils/QLXTimeUtil.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/render/SpriteRenderer.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "kit/ConfigSystem/CellConverter.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/Audio/Scripts/AudioManager.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"
#include "ui-framework/UI/Scripts/UIView/UIViewController.h"

namespace velmo {

namespace {

using Kind = RoomWinRecorder::RoomKind;
constexpr const char* kMenuScene = "scene_menu";

// Null when there is no player database; callers test for it and then go without rewards and
// stored progress.
PlayerDatabase* Hub() { return PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr; }

// Passes a random tip text along with the scene change. Without a scene manager nothing happens
// and the player stays on this view.
void ChangeToMenu(const UISceneMenu::Param& param) {
    if (!VelmoSceneManager::IsInstanceValid()) return;
    VelmoSceneManager::Instance()->ChangeScene(kMenuScene, LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip),
                                               param);
}

}  // namespace

// Supplied separately from the widgets. Each of the three is tested before use, so the view also
// works when one is absent.
void UIViewRoomCompleted::SetScene(UISceneRoom* scene, FillShadowGame* puzzle, FillShadowGameEffect* effects) {
    scene_ = scene;
    puzzle_ = puzzle;
    effects_ = effects;
}

void UIViewRoomCompleted::SetWidgets(const Widgets& w) {
    coinTarget_ = w.CoinTarget;
    money_ = w.Money;
    mapName_ = w.MapName;
    titleBar_ = w.TitleBar;
    buttons_ = w.Buttons;
    timerPanel_ = w.TimerPanel;
    shareRewardItem_ = w.ShareRewardItem;
    highScore_ = w.HighScore;
    finishTime_ = w.FinishTime;
    continue_ = w.Continue;
    share_ = w.Share;
    // Emptied first so that a second call replaces the list instead of adding to it.
    hiddenInShare_.clear();
    for (host::GameObject* go : w.HiddenInShare) hiddenInShare_.emplace_back(go);
    sky_ = w.Sky;
    wonderBackground_ = w.WonderBackground;
    rewardWarning_ = w.RewardWarning;
    wonderWarningColor_ = w.WonderWarningColor;
}

UIItem* UIViewRoomCompleted::ShareRewardItem() const { return shareRewardItem_.Get(); }
tarn::ui::UIAnimationComponent* UIViewRoomCompleted::TitleBar() const { return titleBar_.Get(); }
tarn::ui::UIAnimationComponent* UIViewRoomCompleted::Buttons() const { return buttons_.Get(); }
tarn::ui::UIAnimationComponent* UIViewRoomCompleted::TimerPanel() const { return timerPanel_.Get(); }
host::Text* UIViewRoomCompleted::HighScore() const { return highScore_.Get(); }
host::Button* UIViewRoomCompleted::ContinueButton() const { return continue_.Get(); }

// ---- show ----

void UIViewRoomCompleted::OnShowing() {
    UIView::OnShowing();
    // Cleared at every showing because the same view can be shown again. The number of the last
    // logged play is kept on purpose, since LogPlay compares against it.
    revealed_ = false;
    sharing_ = false;
    leaving_ = false;
    steppedOn_ = false;
    const UISceneRoom* scene = scene_.Get();
    const FillShadowGame* puzzle = puzzle_.Get();
    // Without a puzzle or timer both times count as 0 in the fallback below.
    const FillShadowGameTimer* timer = puzzle ? puzzle->scene().TimerController.Get() : nullptr;
    // The win's snapshot; a view shown without a win reads the data as it is and writes nothing.
    if (puzzle && puzzle->WinRecord())
        played_ = *puzzle->WinRecord();
    else
        played_ = RoomWinRecorder::Peek(scene ? scene->RoomId() : 0, scene ? scene->WonderId() : 0,
                                        (puzzle && puzzle->IsFindoutMode()) || (scene && scene->isFindout()),
                                        timer ? timer->PlayTime() : 0,
                                        timer ? timer->TotalTime() : 0);
    if (played_.Kind == Kind::Main) isBetterTime_ = played_.IsBetterTime;

    // Needs the snapshot taken above, as does LogPlay at the end.
    ShowTexts();
    if (tarn::ui::UIAnimationComponent* panel = timerPanel_.Get(); panel && panel->gameObject()->activeInHierarchy())
        panel->Hide(true);
    if (titleBar_) titleBar_->Hide(true);
    if (buttons_) buttons_->Hide(true);
    // Kept off until Reveal decides whether to show it.
    if (highScore_) highScore_->gameObject()->SetActive(false);
    LogPlay();
}

// Fills the texts by the kind of win in the snapshot and works out the share reward. An invalid
// kind logs an error, hides the reward item and returns with the other texts untouched.
void UIViewRoomCompleted::ShowTexts() {
    const int roomId = played_.RoomId;
    UIItem* item = shareRewardItem_.Get();
    bool shareShown = false;
    int shareCoins = 0;
    switch (played_.Kind) {
        case Kind::None:
            host::Debug::LogError("roomId not valid " + std::to_string(roomId));
            if (item) item->gameObject()->SetActive(false);
            return;
        case Kind::Wonder:
            // A wonder shows its total time, while the other kinds below show the play time of the
            // single room.
            if (finishTime_) finishTime_->SetText(QLXTimeUtil::ParseSecondToTime(static_cast<float>(played_.TotalTime), ":"));
            if (mapName_)
                mapName_->SetText(LingoLocalizationManager::GetString(std::to_string(played_.WonderId),
                                                                      LocalizationCategory::ConfigWonderName));
            shareCoins = kWonderShareCoins;
            // The sky changes only when both the renderer and the wonder's sprite are set.
            if (sky_ && wonderBackground_) sky_->SetSprite(wonderBackground_.Get());
            if (rewardWarning_) rewardWarning_->SetColor(wonderWarningColor_);
            break;
        // Covers main, challenge and find-out rooms. Find-out matches neither reward branch below,
        // so its coins stay 0 and its reward stays hidden, as happens to the others when there is
        // no database.
        default: {
            if (finishTime_) finishTime_->SetText(QLXTimeUtil::ParseSecondToTime(static_cast<float>(played_.PlayTime), ":"));
            if (mapName_)
                mapName_->SetText(
                    LingoLocalizationManager::GetString(std::to_string(roomId), LocalizationCategory::ConfigRoomName));
            PlayerDatabase* hub = Hub();
            if (played_.Kind == Kind::Main && hub) {
                shareCoins = hub->Room().GetShareCoinReward(roomId);
                shareShown = hub->Room().CanGetRewardFromShare(roomId);
            } else if (played_.Kind == Kind::Challenge && hub) {
                shareCoins = PlayerRoomChallenge::ShareCoinReward;
                // The reward shows when the challenge has data for this room and no share of it is
                // recorded yet.
                shareShown = hub->Challenge().GetRoomData(roomId) && !hub->Challenge().GetSharedRoom(roomId);
            }
            break;
        }
    }
    // Find-out and wonder shares pay nothing, so they show no reward.
    if (item) {
        // The amount is set even when the item is about to be hidden, so a wonder's coins are
        // filled in but not displayed.
        item->Setup(QLXItem(ItemType::Coin, "1", shareCoins));
        item->gameObject()->SetActive(shareShown);
    }
    if (rewardWarning_) rewardWarning_->gameObject()->SetActive(shareShown);
}

void UIViewRoomCompleted::LogPlay() {
    const FillShadowGame* puzzle = puzzle_.Get();
    // 0 stands for no puzzle and is exempt from the check below, so such showings are logged each
    // time. Otherwise, after play 3 is logged, another showing with 3 returns early and one with 4
    // is logged.
    const int play = puzzle ? puzzle->PlayNumber() : 0;
    // Shown twice for one play (a second win event, a view re-shown): the play is reported once.
    if (play > 0 && play == loggedPlay_) return;
    loggedPlay_ = play;
    using Params = QLX::AnalyticsManager::Params;
    const int roomId = played_.RoomId;
    switch (played_.Kind) {
        case Kind::Wonder:
            QLX::AnalyticsManager::LogEvent("complete_wonder", Params{{"id", std::to_string(played_.WonderId)},
                                                                      {"context", std::to_string(played_.TotalTime)}});
            break;
        case Kind::Findout: {
            PlayerDatabase* hub = Hub();
            // Reports level 0 when there is no player database.
            QLX::AnalyticsManager::LogEvent(
                "win_findout", Params{{"findout_level", std::to_string(hub ? hub->Findout().GetCurrentLevel() : 0)}});
            break;
        }
        case Kind::Main:
            // Main rooms report their index in the room config, whereas challenge rooms below
            // report the room id itself.
            QLX::AnalyticsManager::LogEvent(
                "level_end", Params{{"level", ConfigManager::ConfigRoom().GetIndexById(roomId)},
                                    {"level_mode", "main"},
                                    {"success", "true"}});
            // Sent in addition to level_end when the time is a new best.
            if (isBetterTime_)
                QLX::AnalyticsManager::LogEvent("high_score",
                                                Params{{"id", std::to_string(roomId)}, {"value", played_.PlayTime}});
            break;
        case Kind::Challenge:
            QLX::AnalyticsManager::LogEvent(
                "level_end", Params{{"level", roomId}, {"level_mode", "challenge"}, {"success", "true"}});
            break;
        case Kind::None:
            break;
    }
}

void UIViewRoomCompleted::OnShown() {
    UIView::OnShown();
    // OnShowing clears the flag, so one showing starts one reveal even if this event arrives
    // again.
    if (revealed_) return;
    revealed_ = true;
    StartRoutine(Reveal());
}

void UIViewRoomCompleted::OnHiding() { UIView::OnHiding(); }

// Spreads the reveal over totalShowTime: the title and its sound come at the halfway point, the
// buttons and the finish time at the end. A value of 2 seconds would put these at 1 and 2 seconds.
host::Routine UIViewRoomCompleted::Reveal() {
    co_await host::WaitSeconds{totalShowTime * 0.5f};
    if (titleBar_) titleBar_->Show();
    if (tarn::audio::AudioManager::IsInstanceValid())
        tarn::audio::AudioManager::Instance()->PlaySFX(CellConverter::KeyText(QLX::AudioName::Congratulation));
    co_await host::WaitSeconds{totalShowTime * 0.5f};
    if (buttons_) buttons_->Show();
    if (timerPanel_) {
        // OnShowing skips a panel that is inactive, so it has to be switched on before its
        // animation can play.
        timerPanel_->gameObject()->SetActive(true);
        timerPanel_->Show();
    }
    if (highScore_) highScore_->gameObject()->SetActive(isBetterTime_);
    if (isBetterTime_ && effects_) effects_->ShowEffectFireworkFlash();
}

// ---- buttons ----

void UIViewRoomCompleted::OnContinueClick() {
    // Dropped while a share is running or once leaving has begun. The flag is set before the
    // routine starts, so a quick second tap during the routine's short wait has no effect.
    if (leaving_ || sharing_) return;
    leaving_ = true;
    StartRoutine(ContinueRoutine(0));
}

// Acts as a tap on Continue, but only while the buttons are shown or appearing. Before the reveal
// reaches them, or while they are hiding, the key does nothing.
void UIViewRoomCompleted::OnBackKey() {
    const tarn::ui::UIAnimationComponent* buttons = buttons_.Get();
    if (!buttons || !buttons->gameObject()->activeInHierarchy()) return;
    if (buttons->VisibilityState != tarn::ui::VisibilityState::Shown &&
        buttons->VisibilityState != tarn::ui::VisibilityState::Showing)
        return;
    OnContinueClick();
}

// Shared ending of Continue, which passes 0, and of a paid share, which passes the coins granted.
// The flight is started but not awaited, so the next step follows at once.
host::Routine UIViewRoomCompleted::ContinueRoutine(int reward) {
    co_await host::WaitSeconds{0.1f};
    // The coins were granted with the share; the fly-in only shows them arriving.
    if (reward > 0 && UIDoJumpManager::IsInstanceValid()) {
        UIIcon* icon = shareRewardItem_ ? shareRewardItem_->Icon() : nullptr;
        host::RectTransform* from = icon ? icon->gameObject()->GetComponent<host::RectTransform>() : nullptr;
        // Coins fly from the reward's icon to the coin target, with the money bar's own coin as
        // the substitute when no target was set.
        host::RectTransform* to = coinTarget_.Get();
        if (!to && money_) to = money_->RectTranCoin();
        UIDoJumpManager::Instance()->Play(UIDoJumpManager::Type::Single, {QLXItem(ItemType::Coin, "1", reward), from, to, {}},
                                          {}, UIDoJumpManager::RewardFlight());
    }
    GoNextStep();
}

void UIViewRoomCompleted::OnShareClick() {
    // Shares the guard of Continue, so the two buttons cannot both take effect.
    if (leaving_ || sharing_) return;
    if (!NativeShareManager::IsInstanceValid()) {
        host::Debug::LogError("UIViewRoomCompleted: no share manager");
        return;
    }
    // Blocks both buttons until OnShared reports back.
    sharing_ = true;
    // The completion effect stays off during the capture and is switched on again in OnShared.
    if (effects_) effects_->StopEffectCompleteARoom();
    // Sharing may finish after the view is gone, so the callback holds a Ref and looks the view up
    // again.
    const host::Ref<UIViewRoomCompleted> self(this);
    NativeShareManager::Instance()->TakeSSAndShare(std::to_string(QLXTimeUtil::UtcSecondNow()), hiddenInShare_, [self] {
        if (UIViewRoomCompleted* view = self.Get()) view->OnShared();
    });
}

// Ends a share: counts it, grants its coins, tells the player and then moves on. The order
// matters, because the coins must be in the player's properties before the routine can leave the
// scene.
void UIViewRoomCompleted::OnShared() {
    // Cleared first so that Continue works again after a wonder's share, which ends in this
    // method.
    sharing_ = false;
    if (effects_) effects_->ActiveEffectCompleteARoom();
    const int roomId = played_.RoomId;
    // Stays 0 for wonders, for find-out rooms and without a database; for the other two kinds the
    // database's share call returns the amount.
    int reward = 0;
    PlayerDatabase* hub = Hub();
    if (hub && played_.Kind == Kind::Main) {
        reward = hub->Room().ShareARoomResult(roomId);
        QLX::AnalyticsManager::LogShare("Room", std::to_string(roomId));
    } else if (hub && played_.Kind == Kind::Challenge) {
        reward = hub->Challenge().HandleSharedRoom(roomId);
    }
    // Granted with the share that counted it, so leaving before the fly-in ends loses nothing.
    if (reward > 0 && hub) hub->Properties().AddCoin(reward, "ShareRoom", true);
    tarn::ui::UIManager::ShowAlertMessage(LingoLocalizationManager::GetString("Success", LocalizationCategory::NONE),
                                          tarn::ui::AlertType::Normal);
    // A wonder's share leads nowhere: the player goes on with Continue.
    if (played_.Kind == Kind::Wonder || leaving_) return;
    // Same step as in OnContinueClick, except that the reward travels along to be shown flying.
    leaving_ = true;
    StartRoutine(ContinueRoutine(reward));
}

// Chooses the next screen once per showing. A find-out room goes to the room cards, a main or
// challenge room that was completed before returns to the menu, and one completed for the first
// time opens the result popup. Without a room id, a wonder returns to its menu tab.
void UIViewRoomCompleted::GoNextStep() {
    if (steppedOn_) return;
    steppedOn_ = true;
    const int roomId = played_.RoomId;
    // The room id is tested first, so the wonder branch at the end is reached only when no room
    // was played.
    if (roomId > 0) {
        switch (played_.Kind) {
            case Kind::Findout:
                // Stays in the current scene and merely switches the view.
                if (UIRoomViewManager::IsInstanceValid())
                    UIRoomViewManager::Instance()->ShowView(UIRoomViewManager::RoomViewType::RoomCards,
                                                            std::make_shared<UIRoomResultCard::Param>());
                return;
            case Kind::Main:
                // For a replayed main room the menu also receives the room id.
                if (played_.WasCompleted) {
                    ChangeToMenu(UISceneMenu::Param(UISceneMenu::MenuTab::Room, roomId));
                    return;
                }
                break;
            case Kind::Challenge:
                // A replayed challenge opens the same tab, but without a room id.
                if (played_.WasCompleted) {
                    ChangeToMenu(UISceneMenu::Param(UISceneMenu::MenuTab::Room));
                    return;
                }
                break;
            default:
                break;
        }
        // The popup gets the win from the snapshot, not from the database, which may already count
        // this room as completed.
        auto param = std::make_shared<UIRoomResultDlg::Param>();
        param->Mode = UIRoomResultDlg::ShowMode::RoomResult;
        param->RoomId = roomId;
        param->CompletedTime = played_.PlayTime;
        param->HintCount = ShadowHintCount();
        param->Won = played_;
        tarn::ui::UIManager::ShowPopup(UIRoomResultDlg::kPopupName, param);
        return;
    }
    if (played_.WonderId > 0) {
        const ConfigWonderRecord* wonder = ConfigManager::ConfigWonder().GetById(played_.WonderId);
        // When the config has no record of the wonder, the snapshot's id and an empty reward are
        // passed instead.
        ChangeToMenu(UISceneMenu::Param(UISceneMenu::MenuTab::Wonder, 0, true, wonder ? wonder->Id : played_.WonderId,
                                        wonder ? wonder->RewardCompleted : std::string()));
    }
}

int UIViewRoomCompleted::ShadowHintCount() const {
    const FillShadowGame* puzzle = puzzle_.Get();
    // The scene's hint controller is held as a more general type, so the cast yields null for
    // another kind of controller and the count is then 0.
    const auto* hint = puzzle ? dynamic_cast<const FillShadowGameHint*>(puzzle->scene().HintController.Get()) : nullptr;
    return hint ? hint->ShadowHintCount() : 0;
}

}  // namespace velmo

// ---- the view's layout ----

namespace velmo {

namespace {

using L = SceneLook;

// Colour bytes scaled to the range 0 to 1: 0xB8 is 184, and 184 / 255 gives a green of about 0.72.
constexpr host::Color kCoin{0xF5 / 255.0f, 0xB8 / 255.0f, 0x2E / 255.0f, 1};

// A flat panel that takes no taps, so it does not block what lies behind it.
host::Image* PanelAt(std::string_view name, host::Transform* parent, host::Vector2 anchor, host::Vector2 position,
                     host::Vector2 size) {
    host::Image* panel = host::DefaultControls::CreateImage(name, parent);
    L::Place(panel->gameObject(), anchor, position, size);
    panel->SetColor(L::kPanel);
    panel->SetRaycastTarget(false);
    return panel;
}

// Revealed by scaling up from nothing; hidden at once by the view, or shrinking back.
tarn::ui::UIAnimationComponent* Reveals(host::GameObject* go) {
    auto* anim = go->AddComponent<tarn::ui::UIAnimationComponent>();
    L::PopInAndOut(anim->ShowBehavior.Animation, anim->HideBehavior.Animation, 0, 0.25f, 0.15f);
    return anim;
}

host::Button* ActionButton(std::string_view name, host::Transform* parent, host::Color color, host::Vector2 position,
                           const std::string& label) {
    host::Button* button = host::DefaultControls::CreateButton(name, parent);
    L::Place(button->gameObject(), {0.5f, 0.5f}, position, {208, 80});
    if (auto* image = button->GetComponent<host::Image>()) {
        // Without a sprite the button is a plain rectangle in the given colour.
        image->SetSprite(nullptr);
        image->SetColor(color);
    }
    // The argument includes inactive children in the search, so a label that is switched off is
    // found too.
    if (host::Text* text = button->GetComponentInChildren<host::Text>(true)) {
        text->SetText(label);
        text->SetFontSize(28);
        text->SetColor({1, 1, 1, 1});
        text->SetAlignment(host::TextAnchor::MiddleCenter);
        text->SetRaycastTarget(false);
    }
    return button;
}

}  // namespace

// Creates the whole view under the given parent and returns it. Scene, puzzle and effects are not
// set here; they come through SetScene.
UIViewRoomCompleted* UIViewRoomCompleted::Build(host::Transform* views) {
    host::GameObject* root = host::DefaultControls::CreateUIObject(kViewName, views);
    L::Stretch(root);
    root->AddComponent<host::Canvas>();
    root->AddComponent<host::GraphicRaycaster>();
    auto* controller = root->AddComponent<tarn::ui::UIViewController>();
    controller->ViewName = kViewName;
    controller->CanGoBack = false;
    controller->ShowBehavior.Animation.Fade.Enabled = true;
    controller->ShowBehavior.Animation.Fade.Duration = 0.2f;
    controller->HideBehavior.Animation.Fade.Enabled = true;
    controller->HideBehavior.Animation.Fade.Duration = 0.2f;
    host::Transform* box = root->transform();

    // Collects the widgets while the tree is built, to be handed to the view in one call near the
    // end.
    Widgets w;
    // The coins the share pays fly to the coin counter at the top.
    host::GameObject* bar = host::DefaultControls::CreateUIObject("MoneyBar", box);
    L::Place(bar, {0.5f, 1}, {0, -56}, {520, 64});
    w.Money = UIMoney::Create(bar->transform());
    w.Money->Setup(false, true, false, false);
    w.Money->SetPosition(UIMoney::MoneyType::Coin, 180, -10);
    w.CoinTarget = w.Money->RectTranCoin();

    // One card under the money bar: the title and the room's name, then a row with the finish time and the
    // new-best line. Every text sits on the card, so nothing is written over the room itself.
    host::Image* title = PanelAt("TitleBar", box, {0.5f, 1}, {0, -212}, {440, 176});
    w.TitleBar = Reveals(title->gameObject());
    host::Text* congrats = L::Label("Title", title->transform(), 34, L::kTitle);
    L::Place(congrats->gameObject(), {0.5f, 1}, {0, -32}, {420, 48});
    congrats->SetText(LingoLocalizationManager::GetString("Congratulations", LocalizationCategory::NONE));
    w.MapName = L::Label("MapName", title->transform(), 26, L::kTextPrimary);
    L::Place(w.MapName->gameObject(), {0.5f, 1}, {0, -78}, {420, 40});
    // Room and wonder names differ in length by language, so the font shrinks to fit the box.
    w.MapName->SetResizeTextForBestFit(true);

    // A child of the title card with an animation of its own, which lets the finish time appear
    // later than the title.
    host::GameObject* row = host::DefaultControls::CreateUIObject("TimerPanel", title->transform());
    L::Place(row, {0.5f, 0}, {0, 36}, {420, 56});
    w.TimerPanel = Reveals(row);
    host::Image* clock = PanelAt("TimeBox", row->transform(), {0.5f, 0.5f}, {-104, 0}, {180, 52});
    clock->SetColor(L::kPaper);
    w.FinishTime = L::Label("FinishTime", clock->transform(), 32, L::kTextPrimary);
    L::Place(w.FinishTime->gameObject(), {0.5f, 0.5f}, {0, 0}, {164, 44});
    w.HighScore = L::Label("HighScore", row->transform(), 24, {0.80f, 0.45f, 0.05f, 1});
    L::Place(w.HighScore->gameObject(), {0.5f, 0.5f}, {100, 0}, {212, 44});
    w.HighScore->SetResizeTextForBestFit(true);
    w.HighScore->SetText(LingoLocalizationManager::GetString("txtNewBestTime", LocalizationCategory::NONE));

    // Along the bottom: the share reward over Share, and Continue beside it.
    host::GameObject* buttons = host::DefaultControls::CreateUIObject("Buttons", box);
    L::Place(buttons, {0.5f, 0}, {0, 168}, {480, 256});
    w.Buttons = Reveals(buttons);
    host::Image* band = host::DefaultControls::CreateImage("Band", buttons->transform());
    L::Stretch(band->gameObject());
    band->SetColor({L::kPanel.r, L::kPanel.g, L::kPanel.b, 0.92f});
    band->SetRaycastTarget(false);
    // Centres at -120 and 120 with a width of 208 leave a gap of 32 between the buttons and 16 to
    // either side of the 480 wide band.
    w.Share = ActionButton("BtnShare", buttons->transform(), L::kSecondary, {-120, -68},
                           LingoLocalizationManager::GetString("Share", LocalizationCategory::NONE));
    w.Continue = ActionButton("BtnContinue", buttons->transform(), L::kPrimary, {120, -68},
                              LingoLocalizationManager::GetString("Continue", LocalizationCategory::NONE));
    host::GameObject* item = UIItem::BuildTemplate();
    // The template is created without this parent; false keeps its local values instead of
    // preserving its world placement.
    item->transform()->SetParent(buttons->transform(), false);
    L::Place(item, {0.5f, 0.5f}, {-120, 36}, {96, 120});
    // Scales the 96 x 120 item down to about 67 x 84, which leaves room for the caption above it
    // and the Share button below.
    item->transform()->SetLocalScale({0.7f, 0.7f, 1});
    w.ShareRewardItem = item->GetComponent<UIItem>();
    w.RewardWarning = L::Label("ShareRewardCaption", buttons->transform(), 18, L::kTextPrimary);
    L::Place(w.RewardWarning->gameObject(), {0.5f, 0.5f}, {-120, 106}, {216, 28});
    w.RewardWarning->SetResizeTextForBestFit(true);
    w.RewardWarning->SetText(LingoLocalizationManager::GetString("txtShareReward", LocalizationCategory::NONE));
    w.WonderWarningColor = kCoin;
    // Left out of the shared picture. The reward item and its caption are children of the buttons
    // and disappear with them.
    w.HiddenInShare = {buttons, bar};

    auto* view = root->AddComponent<UIViewRoomCompleted>();
    // Has to come before the view is first shown, since OnShowing fills these widgets.
    view->SetWidgets(w);
    // The click handlers test this Ref before they call the view.
    const host::Ref<UIViewRoomCompleted> self(view);
    w.Continue->onClick().Subscribe([self] {
        if (self) self->OnContinueClick();
    });
    w.Share->onClick().Subscribe([self] {
        if (self) self->OnShareClick();
    });
    return view;
}

}  // namespace velmo
