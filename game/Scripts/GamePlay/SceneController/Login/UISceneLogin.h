#pragma once
// UISceneLogin: the first scene's controller. Opening it fixes the number formats, starts local
// notifications and the sign-in facade and loads every configuration table; Play then loads the player's
// data behind the loading overlay, starts the notice hub and opens the first scene the tutorial progress
// asks for (a tutorial room or the menu). The account button opens the popup "Login".
//
// Play is held back until the tables have loaded (a save made on empty tables would be wrong) and starts
// the load at most once per process. A save that cannot be read hides the overlay and tells the player;
// nothing is written over it.

#include <string>
#include <vector>

#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/ui/Button.h"
#include "kit/OverlayLoading/VelmoOverlayLoading.h"

namespace velmo {

class UISceneLogin : public host::Behaviour {
public:
    void OnPlayClick();
    // Opens the popup "Login".
    void OnUserAccountClick();
    void OnAgePolicyClick();
    void OnAgePolicyCloseClick();
    // The age policy is open (the back key closes it before anything else on this scene).
    bool IsAgePolicyShown() const;

    // The tables have loaded: Play may start the game.
    bool IsReady() const { return ready_; }
    // Whether a Play press has started the player-data load in this process.
    static bool PlayStarted() { return playStarted_; }
    // Tests start a fresh process.
    static void ResetForTest() { playStarted_ = false; }

    // Scene data.
    void SetOverlayLoading(VelmoOverlayLoading* overlay) { overlayLoading_ = overlay; }
    void SetAgePolicy(host::GameObject* panel) { objAgePolicy_ = panel; }
    // Made interactable once the tables have loaded.
    void SetPlayButton(host::Button* play) { play_ = play; }

protected:
    void Start() override;

private:
    static host::Task<> Open(host::Ref<UISceneLogin> self);
    // The player data is loaded: the notice hub, then the first scene.
    static void OpenFirstScene();
    void OnLoadFailed(const std::vector<std::string>& parts);

    host::Ref<VelmoOverlayLoading> overlayLoading_;
    host::Ref<host::GameObject> objAgePolicy_;
    host::Ref<host::Button> play_;
    bool ready_ = false;
    static inline bool playStarted_ = false;
};

}  // namespace velmo
