#include "game/Scripts/UI/MainMenu/BackButtonController.h"

#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/Login/UISceneLogin.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UIViewThemeReview.h"
#include "game/Scripts/Hive/UI/UIHiveEditView.h"
#include "game/Scripts/UI/Room/UIRoomViewManager.h"
#include "game/Scripts/UI/Room/UIViewRoomCompleted.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "game/Scripts/UI/Room/UITooltipManager.h"
#include "host/core/GameObject.h"
#include "host/device/Application.h"
#include "host/input/Input.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace velmo {

namespace {

// The kept view, or the first one of the loaded scenes once it is gone.
template <class T>
T* Lookup(host::Ref<T>& kept) {
    if (!kept) kept = host::Ref<T>(host::GameObject::FindObjectOfType<T>());
    return kept.Get();
}

}  // namespace

void BackButtonController::Update() {
    if (!CanBack || !host::Input::GetKeyDown(host::KeyCode::Escape)) return;
    // Mid-change the old scene's views are on their way out and the overlay covers everything.
    if (VelmoSceneManager::IsInstanceValid() && VelmoSceneManager::Instance()->IsChanging()) return;
    if (HandleEscToHidePopup()) return;
    if (HandleEscOnScene()) return;
    HandleEscToQuitGame();
}

bool BackButtonController::HandleEscToHidePopup() {
    if (!tarn::ui::UIManager::IsInstanceValid()) return false;
    tarn::ui::UIPopup* popup = tarn::ui::UIManager::GetTopVisiblePopup();
    if (!popup) return false;
    // Whatever the popup answers, the key was its.
    popup->OnBackClick();
    return true;
}

bool BackButtonController::HandleEscOnScene() {
    // The login scene's age policy stands over it as a popup does, so it takes the key first (the game
    // opens on the login scene without a change, so the scene name may still be empty there).
    if (auto* login = host::GameObject::FindObjectOfType<UISceneLogin>(); login && login->IsAgePolicyShown()) {
        login->OnAgePolicyCloseClick();
        return true;
    }
    if (!VelmoSceneManager::IsInstanceValid()) return false;
    const std::string& scene = VelmoSceneManager::Instance()->CurrentScene();
    if (scene == "scene_room") {
        if (UIRoomViewManager::IsInstanceValid() &&
            UIRoomViewManager::Instance()->IsViewVisible(UIRoomViewManager::RoomViewType::RoomCompleted)) {
            if (UIViewRoomCompleted* done = ViewRoomCompleted()) done->OnBackKey();
            return true;
        }
        UIViewRoomPlay* view = ViewRoomPlay();
        if (!view) return false;
        view->OnBackToMenuClick();
        return true;
    }
    if (scene == "scene_theme") {
        UIViewThemeReview* view = ViewThemeReview();
        if (!view) return false;
        view->OnBackArrowClick();
        return true;
    }
    if (scene == "scene_menu") {
        // An open info bubble closes first, as a tap beside it would.
        if (UITooltipManager::IsInstanceValid() && UITooltipManager::Instance()->IsShow()) {
            UITooltipManager::OnCloseClick();
            return true;
        }
        UIHiveEditView* view = HiveEditView();
        if (!view) return false;
        const tarn::ui::VisibilityState state = view->VisibilityState();
        if (state != tarn::ui::VisibilityState::Showing && state != tarn::ui::VisibilityState::Shown) return false;
        // An edit view still opening swallows the key.
        if (view->IsReady()) view->OnButtonBackClick();
        return true;
    }
    return false;
}

void BackButtonController::HandleEscToQuitGame() {
    tarn::ui::UIManager::ShowMessage("", LingoLocalizationManager::GetString("txtAskQuitApp", LocalizationCategory::NONE),
                                     tarn::ui::UIMessageBox::MessageBoxType::OK_Cancel,
                                     [](tarn::ui::UIMessageBox::MessageBoxAction action) {
                                         if (action == tarn::ui::UIMessageBox::MessageBoxAction::Accept)
                                             host::Application::Quit();
                                         return true;
                                     });
}

UIHiveEditView* BackButtonController::HiveEditView() { return Lookup(hiveEditView_); }

UIViewRoomPlay* BackButtonController::ViewRoomPlay() { return Lookup(viewRoomPlay_); }

UIViewRoomCompleted* BackButtonController::ViewRoomCompleted() { return Lookup(viewRoomCompleted_); }

UIViewThemeReview* BackButtonController::ViewThemeReview() { return Lookup(viewThemeReview_); }

}  // namespace velmo
