/*
 * Start-up runs as one coroutine, and the rest hangs off button presses. The coroutine leaves its
 * result in ready_, which a Play press tests together with the process-wide playStarted_ before it
 * hands the player database three callbacks: one moves the loading bar, one picks the first scene
 * from the tutorial progress, one reports a failed load. They hold Refs where they need an object,
 * as they can run after the scene's objects are gone.
 */
#include "game/Scripts/GamePlay/SceneController/Login/UISceneLogin.h"

#include <exception>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/LocalizationCategory.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Facebook/FBManager.h"
#include "game/Scripts/IAP/IAPManager.h"
#include "game/Scripts/LocalNotification/LocalNotification.h"
#include "game/Scripts/VEYSDK/VEYSDKHandler.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Notice/NoticeManager.h"
#include "game/Scripts/UI/MainMenu/BackButtonController.h"
#include "host/core/Debug.h"
#include "kit/ConfigSystem/CellConverter.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

namespace {

std::string SceneNameText(QLXDefine::SceneName scene) { return CellConverter::KeyText(scene); }

void DisableBack() {
    if (BackButtonController::IsInstanceValid()) BackButtonController::Instance()->CanBack = false;
}

}  // namespace

void UISceneLogin::Start() { Open(host::Ref<UISceneLogin>(this)); }

// Static, with the controller passed as a Ref, because the wait for the tables can outlast the
// scene. The order matters: the culture comes first, so that later steps read and print numbers
// under it, and the publisher objects come last, once the tables exist.
host::Task<> UISceneLogin::Open(host::Ref<UISceneLogin> self) {
    try {
        tarn::utils::OxUtils::InitSystemCulture();
        if (LocalNotification::IsInstanceValid()) LocalNotification::Instance()->Init();
        if (FBManager::IsInstanceValid()) FBManager::Instance()->Initialize();
        if (!ConfigManager::IsLoaded()) co_await ConfigManager::Init();
        // The publisher glue reads the shop table: made once the tables are in, before Play.
        if (!VEYSDKHandler::IsInstanceValid()) {
            // One object carries both components and survives scene changes, so the instance test
            // above finds it again when this scene is opened a second time.
            host::GameObject* glue = host::GameObject::Create("VEYSDKHandler");
            host::Object::DontDestroyOnLoad(glue);
            glue->AddComponent<IAPManager>();
            glue->AddComponent<VEYSDKHandler>();
        }
    } catch (const std::exception& error) {
        host::Debug::LogException(error);
        co_return;
    }
    // The controller may have been destroyed during the wait; the tables stay loaded, but there is
    // no button left to enable.
    if (!self) co_return;
    self->ready_ = ConfigManager::IsLoaded();
    if (host::Button* play = self->play_.Get()) play->SetInteractable(self->ready_);
}

void UISceneLogin::OnPlayClick() {
    if (!ready_) {
        // Player data read against empty tables would make a wrong new save.
        host::Debug::LogError("Play before the configuration tables loaded: the player data is not loaded");
        return;
    }
    if (playStarted_) {
        host::Debug::Log("Play pressed again: the game is already starting");
        return;
    }
    PlayerDatabase* hub = PlayerDatabase::Instance();
    if (!hub) return;
    // Set after the hub is known to exist, so a press without one can be repeated, and before
    // Init, so a press during the load stops at the test above.
    playStarted_ = true;

    const host::Ref<VelmoOverlayLoading> overlay = overlayLoading_;
    if (overlay) {
        overlay->Show(true);
        overlay->SetTip(LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip));
    }
    const host::Ref<UISceneLogin> self(this);
    // The success callback captures nothing and so opens the first scene even if this controller
    // is gone; the other two test their Refs and do nothing for a destroyed target.
    hub->Init(
        [overlay](float fraction) {
            if (overlay) overlay->SetProgress(fraction);
        },
        [] { OpenFirstScene(); },
        [self](const std::vector<std::string>& parts) {
            if (self) self->OnLoadFailed(parts);
        });
}

// Joins the part names for the log: parts a and b give "a, b", and an empty list adds nothing
// after the colon. The player sees just the localized message.
void UISceneLogin::OnLoadFailed(const std::vector<std::string>& parts) {
    std::string names;
    for (const std::string& part : parts) names += (names.empty() ? "" : ", ") + part;
    host::Debug::LogError("The player data could not be loaded: " + names);
    if (VelmoOverlayLoading* overlay = overlayLoading_.Get()) overlay->Hide(true);
    // The hub starts only once, so Play is not offered again; the unread save stays as it is.
    tarn::ui::UIManager::ShowMessage(
        "", LingoLocalizationManager::GetString("txtSaveUnreadable", LocalizationCategory::SceneLogin),
        tarn::ui::UIMessageBox::MessageBoxType::OK);
}

// Runs as the hub's success callback, so the tutorial progress it reads is loaded. If the hub or
// the scene manager is missing, it returns and no scene change is asked for.
void UISceneLogin::OpenFirstScene() {
    if (NoticeManager::IsInstanceValid()) NoticeManager::Instance()->Init();
    PlayerDatabase* hub = PlayerDatabase::Instance();
    VelmoSceneManager* scenes = VelmoSceneManager::Instance();
    if (!hub || !scenes) return;
    const auto tip = [] { return LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip); };
    const std::string menu = SceneNameText(QLXDefine::SceneName::scene_menu);
    const UISceneMenu::Param roomTab(UISceneMenu::MenuTab::Room, 0, false, 0, "", false, false, false);

    switch (const TutorialBigStepType step = hub->Tutorial().GetNotCompletedBigStep()) {
        case TutorialBigStepType::FirstRoom:
            DisableBack();
            scenes->ChangeScene(SceneNameText(QLXDefine::SceneName::scene_room), tip(),
                                UISceneRoom::Param(TutorialBigStepType::FirstRoom));
            break;
        case TutorialBigStepType::SecondRoom:
            DisableBack();
            scenes->ChangeScene(menu, tip(), UISceneMenu::Param(TutorialBigStepType::SecondRoom));
            break;
        case TutorialBigStepType::Complete:
            // Complete is itself a step that can be answered as unfinished, so it is marked
            // finished here before the same menu opens as for None.
            hub->Tutorial().FinishBigStep(TutorialBigStepType::Complete);
            scenes->ChangeScene(menu, tip(), roomTab);
            break;
        case TutorialBigStepType::None:
            scenes->ChangeScene(menu, tip(), roomTab);
            break;
        default:
            // No other answer is expected; the Room tab is where a stuck start belongs.
            host::Debug::LogError("Unexpected tutorial step " + std::to_string(static_cast<int>(step)) +
                                  " at start: opening the Room tab");
            scenes->ChangeScene(menu, tip(), roomTab);
            break;
    }
}

void UISceneLogin::OnUserAccountClick() {
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Login));
}

void UISceneLogin::OnAgePolicyClick() {
    if (host::GameObject* panel = objAgePolicy_.Get()) panel->SetActive(true);
}

// Asks for activity in the hierarchy, so a panel switched on under a hidden parent counts as
// closed, as does a panel that was not set.
bool UISceneLogin::IsAgePolicyShown() const {
    const host::GameObject* panel = objAgePolicy_.Get();
    return panel && panel->activeInHierarchy();
}

void UISceneLogin::OnAgePolicyCloseClick() {
    if (host::GameObject* panel = objAgePolicy_.Get()) panel->SetActive(false);
}

}  // namespace velmo
