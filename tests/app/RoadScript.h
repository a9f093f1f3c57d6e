#pragma once
// RoadScript: the whole game as the app starts it (the app's own start-up library over the packed
// bundles), driven only by touches at the on-screen centres of the real widgets, one fixed frame step at
// a time on a manual clock, at 540 x 960. Each stretch of the road is one call that answers whether it
// got where it should, with the reason in failure() when not. The backend is the null one in the test
// suite, or the SDL one on its dummy video driver for the screenshots.
//
//   RoadScript run(dataFolder, std::make_unique<host::NullBackend>());
//   ASSERT_TRUE(run.LoginAndPlay()) << run.failure();
//   ASSERT_TRUE(run.PlayRoomToWin()) << run.failure();

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/core/Engine.h"
#include "host/core/ManualClock.h"
#include "host/input/GestureScript.h"
#include "host/math/Vector2.h"

namespace host {
class Backend;
class Button;
class GameObject;
class RectTransform;
}  // namespace host

namespace velmo {
class FillShadowGame;
class QLXDecoShadow;
class UIChallengeGift;
class UIChallengeTab;
class UIMainMenuChallengeItem;
class UIMainMenuRoomItem;
class UIMainMenuWonderItem;
}  // namespace velmo

namespace velmo::testing {

class RoadScript {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // Boots the game on the data folder: start-up objects, the login scene opening.
    RoadScript(std::filesystem::path dataFolder, std::unique_ptr<host::Backend> backend,
               std::filesystem::path bundles);
    ~RoadScript();
    RoadScript(const RoadScript&) = delete;
    RoadScript& operator=(const RoadScript&) = delete;

    // Called at the moments worth a picture: "login", "room" (halfway through a room), "result" (the result
    // popup shown), "menu" (back in the menu after a claim) and "reward" (the tutorial reward shown); in
    // the tutorial also at each step, by its key; "challenge" (the daily challenge tab shown), "gift" (a
    // milestone gift's claim shown) and "findout" (the find-out tab shown).
    std::function<void(const std::string& moment)> onMoment;

    host::Engine& engine() { return *engine_; }
    host::ManualClock& clock() { return *clock_; }
    const std::string& failure() const { return failure_; }
    // The scenes whose change finished, in order.
    const std::vector<std::string>& finished() const { return finished_; }

    // ---- the stretches ----
    // The login scene ready, Play pressed, the first scene's change finished.
    bool LoginAndPlay();
    // In a room: the pause overlay tapped away, each tray item dragged onto its silhouette, the win.
    bool PlayRoomToWin();
    // The first tutorial room's steps as a new player plays them, from the bed's drag to the reward's
    // claim and the menu's change finished: the taught items dragged, the steps' buttons tapped, the tray
    // scrolled, the free play filled. `toMenu` false stops right after the claim's tap.
    bool PlayTutorialFirstRoom(bool toMenu = true);
    // In the menu at the second tutorial stage: the energy lesson's "Got it", the join card's Play, the
    // room scene's change finished.
    bool JoinTheTutorialRoom();
    // Back in the menu after the second tutorial room: the tutorial reward popup's claim, the stage over.
    bool ClaimTheTutorialReward();
    // After a win: the completion view's continue, the result popup's claim, the menu's change finished.
    bool ClaimAndBackToMenu();
    // A new player's whole tutorial from the login: the first room, the second joined, won and claimed,
    // the tutorial reward claimed, back in the menu.
    bool PlayThroughTheTutorial();
    // In the menu's Room tab: the room's card (its theme's card expanded first) tapped, the fly waited
    // out and the room scene's change finished.
    bool StartRoomFromCard(int roomId);
    // In the menu: the Theme tab's button, the theme's item tapped, and the theme scene's change finished
    // with its map set up.
    bool OpenThemeFromThemeTab(int themeId);
    // In the theme scene: the back arrow tapped and the menu's change finished.
    bool BackFromTheme();
    // In the theme scene: the room's item in the list tapped, the ready-to-play popup's play tapped, and
    // the room scene's change finished.
    bool StartRoomFromTheme(int roomId);
    // In the menu: the bottom menu's Wonder tab tapped, the view in with both cards.
    // Taps the bottom menu's tab of that name.
    bool TapBottomTab(const std::string& name);
    bool OpenWonderTab();
    // On the Wonder tab: today's card tapped, the room scene's change finished with the wonder set up and
    // held by the pause at its start.
    bool StartTodaysWonder();

    // In the menu: the bottom menu's Challenge tab tapped, and the Challenge view's daily tab showing
    // today's cards.
    bool OpenChallengeTab();
    // In the Challenge view: today's room's card tapped, the fly waited out and the room scene's change
    // finished.
    bool StartChallengeRoom(int roomId);
    // In the Challenge view: a room done today tapped, the ready-to-play popup's free play tapped and the
    // room scene's change finished.
    bool ReplayChallengeRoom(int roomId);
    // In the Challenge view: the milestone gift tapped, its reward popup's claim tapped, the popup gone.
    bool ClaimChallengeGift(int index);
    // In the Challenge view: the Find-out button, the find-out card's play, and the room scene's change
    // finished.
    bool StartFindoutFromTab();

    // In a find-out room: the pause overlay tapped away, each wanted item tapped where it stands in the
    // room until the win.
    // A find-out room to its win; the find-out tutorial's guided finds, hint and clock lesson first when
    // its stage runs.
    bool PlayFindoutToWin();
    // After a find-out win: the reward cards shown, one card turned for free, the claim tapped and the
    // menu's change finished.
    bool PickACardAndBackToMenu();

    // ---- what the player sees ----
    // The daily challenge tab on screen; none when neither view shows it.
    static UIChallengeTab* ShownChallengeTab();
    // Today's room's card in the shown daily tab, its grid moved to it; none when it is not there.
    UIMainMenuChallengeItem* ChallengeCard(int roomId);
    std::string CurrentScene() const;
    // The room card of the Room tab showing the room, after expanding its theme's card; none when the
    // card cannot be brought into view.
    UIMainMenuRoomItem* RoomCard(int roomId);
    // The Wonder tab's card of that index (0 today, 1 tomorrow) when it is shown.
    static UIMainMenuWonderItem* WonderCard(int index);

    // ---- fingers and time ----
    void Step(int frames = 1);
    bool Until(const std::function<bool()>& done, int frames, const std::string& what);
    void Tap(host::GameObject* go);
    void TapAt(host::Vector2 point);
    // The object tapped, then frames until the change to that scene finished.
    bool TapInto(host::GameObject* go, const std::string& scene, const std::string& what);
    void Drag(host::Vector2 from, host::Vector2 to);
    // The active, interactable button of that name; none when there is none.
    static host::Button* FindButton(const std::string& name);
    // The centre of a rect on screen.
    static host::Vector2 CentreOf(const host::RectTransform* rect);

private:
    bool Fail(const std::string& why);
    void Moment(const std::string& moment);
    static std::string Popups();
    // The room's puzzle (a find-out one when asked) ready, its view faded in and the pause overlay tapped
    // away; none (with the failure) when it does not come.
    FillShadowGame* EnterPuzzle(bool findout);
    // A screen point over a room decoration of the wanted entry's item not found yet, reaching it first
    // among the decorations under it; none when no point does.
    static std::optional<host::Vector2> FindoutPointFor(int id, int color);
    bool PlayFindoutTutorialSteps(FillShadowGame& game);
    // The first tray entry with an open silhouette dragged onto it, the tray jumped to it first; or only
    // the entry at `index`, where it stands.
    bool FillOne(int index = -1);
    // Frames until the tutorial shows the step of that key.
    bool UntilStep(const std::string& key);
    // The step's button of that name tapped once it is on and settled.
    bool TapStepButton(const std::string& name);
    const QLXDecoShadow* OpenSilhouetteOf(int id, int color, bool hintedToo = false) const;

    std::shared_ptr<host::ManualClock> clock_;
    std::unique_ptr<host::Engine> engine_;
    std::unique_ptr<host::GestureScript> fingers_;
    std::vector<std::string> finished_;
    std::string failure_;
    bool lifted_ = false;
    std::function<void()> liftProbe_;
};

}  // namespace velmo::testing
