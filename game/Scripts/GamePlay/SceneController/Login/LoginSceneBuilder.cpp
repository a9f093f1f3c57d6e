/*
 * Builds the login scene in code: a camera, a canvas with the title and buttons, an age policy
 * popup that starts hidden, a second canvas for the input blocker, and the controller. The
 * controller comes last because it is handed the popup, the play button and the kept loading
 * overlay, and because each button's click is then routed to it. The caller gets plain pointers to
 * the main objects, which the scene owns.
 */
#include "game/Scripts/GamePlay/SceneController/Login/LoginSceneBuilder.h"

#include <string_view>

#include "game/Scripts/GamePlay/SceneController/Login/UISceneLogin.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/Room/UIInputBlockingPanel.h"
#include "host/assets/SceneManager.h"
#include "host/core/GameObject.h"
#include "host/render/Camera.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "kit/SceneManager/VelmoSceneManager.h"

namespace velmo {

namespace {

using L = SceneLook;

}  // namespace

// The scene manager runs the lambda when it builds the scene, so Build works inside that scene.
// The returned Objects are dropped on this path; they serve a caller that runs Build itself.
void LoginSceneBuilder::Register(host::Engine& engine) {
    engine.Service<host::SceneManager>().RegisterScene(kSceneName, [] { Build(); });
}

LoginSceneBuilder::Objects LoginSceneBuilder::Build() {
    Objects o;
    auto* camera = host::GameObject::Create("Main Camera")->AddComponent<host::Camera>();
    camera->SetMain(true);
    camera->SetBackgroundColor(L::kPaper);

    host::Canvas* canvas = host::DefaultControls::CreateCanvas("Login Canvas");
    L::ScaleFor540x960(canvas);
    host::Transform* root = canvas->transform();

    host::Text* title = L::Label("Title", root, 48, L::kTitle);
    L::Place(title->gameObject(), {0.5f, 0.5f}, {0, 200}, {500, 90});
    title->SetText("Velmo Rooms");
    host::Text* subtitle = L::Label("Subtitle", root, 22, L::kTextPrimary);
    L::Place(subtitle->gameObject(), {0.5f, 0.5f}, {0, 140}, {500, 40});
    subtitle->SetText("Furnish every room");

    o.play = L::Button("Play", "Play", root, L::kPrimary, 34);
    L::Place(o.play->gameObject(), {0.5f, 0.5f}, {0, -60}, {260, 88});
    o.play->SetInteractable(false);  // until the tables have loaded

    o.account = L::Button("Account", "Account", root, L::kSecondary, 20);
    L::Place(o.account->gameObject(), {1, 1}, {-90, -50}, {150, 52});
    o.agePolicy = L::Button("Age Policy", "Age policy", root, L::kSecondary, 20);
    L::Place(o.agePolicy->gameObject(), {0.5f, 0}, {0, 80}, {200, 52});

    // The age policy opens as every popup does: a centred panel over a backdrop that takes every tap
    // behind it; its button and the back key close it.
    host::Image* backdrop = host::DefaultControls::CreateImage("Age Policy Popup", root);
    // The panel is a child of this full-size image, so showing or hiding the backdrop alone
    // switches the whole popup.
    L::Stretch(backdrop->gameObject());
    backdrop->SetColor(L::kBackdrop);
    host::Image* panel = L::Panel("Age Policy Panel", backdrop->transform());
    L::Place(panel->gameObject(), {0.5f, 0.5f}, {0, 0}, {460, 360});
    host::Text* heading = L::Label("Heading", panel->transform(), 28, L::kTextPrimary);
    L::Place(heading->gameObject(), {0.5f, 1}, {0, -48}, {400, 48});
    heading->SetText("Age policy");
    host::Text* policy = L::Label("Policy", panel->transform(), 22, L::kTextPrimary);
    L::Place(policy->gameObject(), {0.5f, 0.5f}, {0, 10}, {400, 160});
    policy->SetText("Velmo Rooms is made for players of every age. It collects no personal data.");
    o.agePolicyClose = L::Button("Close", "Close", panel->transform(), L::Role::Primary, 24);
    L::Place(o.agePolicyClose->gameObject(), {0.5f, 0}, {0, 56}, {200, 64});
    o.agePolicyPanel = backdrop->gameObject();
    // Hidden only after the popup's contents are made. The controller gets this same object
    // through SetAgePolicy, so it holds the backdrop and not the inner panel.
    o.agePolicyPanel->SetActive(false);

    // The sign-in buttons block input over the login popup, which sits on the kept canvas (order 800).
    host::Canvas* blockerCanvas = host::DefaultControls::CreateCanvas("Login Blocker Canvas");
    // 850 lies above the kept popups at 800 and below the loading overlay at 900, so the overlay
    // still covers the blocker.
    blockerCanvas->SetSortingOrder(850);
    L::ScaleFor540x960(blockerCanvas);
    UIInputBlockingPanel::Create(blockerCanvas->transform());

    o.scene = host::GameObject::Create("Scene Login")->AddComponent<UISceneLogin>();
    // The manager belongs to the kept start-up objects. Without it the scene still builds, and the
    // controller is simply given no overlay.
    if (VelmoSceneManager::IsInstanceValid()) o.scene->SetOverlayLoading(VelmoSceneManager::Instance()->overlayLoading());
    o.scene->SetAgePolicy(o.agePolicyPanel);
    o.scene->SetPlayButton(o.play);
    // The click handlers hold the controller through a Ref and test it on each click, so a click
    // that comes after the controller is gone does nothing. The controller is also named as the
    // owner of each subscription.
    const host::Ref<UISceneLogin> scene(o.scene);
    o.play->onClick().Subscribe(o.scene, [scene] {
        if (scene) scene->OnPlayClick();
    });
    o.account->onClick().Subscribe(o.scene, [scene] {
        if (scene) scene->OnUserAccountClick();
    });
    o.agePolicy->onClick().Subscribe(o.scene, [scene] {
        if (scene) scene->OnAgePolicyClick();
    });
    o.agePolicyClose->onClick().Subscribe(o.scene, [scene] {
        if (scene) scene->OnAgePolicyCloseClick();
    });
    return o;
}

}  // namespace velmo
