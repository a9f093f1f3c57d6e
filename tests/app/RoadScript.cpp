/*
 * Plays the game by synthetic touches on an engine that it steps frame by frame. Conditions are
 * waited for in Until, which advances through Step and, when its frames run out, records a report
 * through Fail; the bool methods hand that false upwards, so a caller can chain them with &&.
 * Scene changes arrive in finished_, filled by the constructor's subscription: a method notes its
 * length, taps, and waits for it to grow. The calls follow a player's order, login first, then
 * rooms, claims and the menu. Puzzle rooms are filled by FillOne, find-out rooms by taps at the
 * points FindoutPointFor gives.
 */
#include "tests/app/RoadScript.h"

#include <algorithm>
#include <any>
#include <utility>

#include "app/startup/AppStartup.h"
#include "game/Scripts/GamePlay/Deco/QLXDeco.h"
#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "game/Scripts/GamePlay/SceneController/Login/UISceneLogin.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/WonderModeController.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UISceneTheme.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UIThemeRoomScroll.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UIThemeRoomScrollItem.h"
#include "game/Scripts/UI/MainMenu/UIChallengeGift.h"
#include "game/Scripts/UI/MainMenu/UIChallengeGiftConoller.h"
#include "game/Scripts/UI/MainMenu/UIChallengeTab.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuChallengeItem.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomItem.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomTypeItem.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuThemeItem.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuWonderItem.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuWonderView.h"
#include "game/Scripts/UI/MainMenu/UIRoomTab.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/UI/Room/UIDecoScrollItem.h"
#include "game/Scripts/UI/Room/UIInputBlockingPanel.h"
#include "game/Scripts/UI/Room/UIRoomResultCard.h"
#include "game/Scripts/Utils/DecoInfo.h"
#include "host/assets/AssetBundles.h"
#include "host/assets/Resources.h"
#include "host/core/Backend.h"
#include "host/core/GameObject.h"
#include "host/core/Time.h"
#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "host/render/SpriteRenderer.h"
#include "host/storage/DataFolders.h"
#include "host/storage/SaveStore.h"
#include "host/storage/StorageService.h"
#include "host/ui/Button.h"
#include "host/ui/EventSystem.h"
#include "host/ui/PhysicsRaycasterBridge.h"
#include "host/ui/RectTransform.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/LoopGridView.h"
#include "host/ui/scroll/LoopListView.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"
#include "game/Scripts/Tutorial/FindoutRoom/TutorialFindoutRoomBuilder.h"
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"
#include "ui-framework/UI/Scripts/UITab/UITabButton.h"

namespace velmo::testing {

using host::Vector2;
using host::Vector3;

// Order matters here: the storage folder, the bundle path and the resource root are set before
// Prepare and OpenLogin start the game, so the start-up already works on the given folders. The
// scene listener is subscribed before OpenLogin too, so the first scene's finish can be recorded.
RoadScript::RoadScript(std::filesystem::path dataFolder, std::unique_ptr<host::Backend> backend,
                       std::filesystem::path bundles)
    : clock_(std::make_shared<host::ManualClock>()) {
    // The backend's ownership passes to the engine, while the clock stays shared with the script,
    // so a test can still set the time through clock() between steps.
    engine_ = std::make_unique<host::Engine>(host::Engine::Options{std::move(backend), clock_});
    fingers_ = std::make_unique<host::GestureScript>(*engine_, kFrame);
    // Touch points are in this 540 by 960 space. The fixed ones, such as the tray pan from (390,
    // 75) to (150, 79) in PlayTutorialFirstRoom, are chosen for it, so another size would need
    // them changed.
    host::Screen::SetResolution(540, 960);
    engine_->Service<host::StorageService>().Configure(host::DataFolders::Under(dataFolder));
    host::AssetBundles::Current().SetStreamingAssetsPath(bundles);
    host::Resources::Current().SetRoot(bundles);
    UISceneLogin::ResetForTest();  // each engine is a fresh start of the game
    AppStartup::Prepare(*engine_);
    // Without a scene manager nothing would be appended to finished_, and each wait for a scene
    // change would run to its timeout.
    if (VelmoSceneManager::IsInstanceValid())
        VelmoSceneManager::Instance()->OnChangeSceneEvent.Subscribe([this](const std::string& scene, LoadState state) {
            // Other load states are ignored, so a scene change adds one name. Names are not
            // removed again, which lets the list's length serve as a counter of finished changes.
            if (state == LoadState::Finished) finished_.push_back(scene);
        });
    AppStartup::OpenLogin(*engine_);
}

// Ends one run of the game so that another RoadScript can start on the same data folder.
RoadScript::~RoadScript() {
    // Everything the save store still writes lands before the folder is reused.
    engine_->Service<host::StorageService>().saveStore().WaitUntilIdle();
    // The fingers were built on a reference to the engine, so they go first; the other order would
    // leave them holding a destroyed engine.
    fingers_.reset();
    engine_.reset();
}

// Hands a named point of the road to the observer, if one is set; calling an empty std::function
// would throw. It steps no frames, so the observer meets the screen exactly as the last Step left
// it.
void RoadScript::Moment(const std::string& moment) {
    if (onMoment) onMoment(moment);
}

// One "name=state " entry for each popup found, the visibility state written as its enum number.
// It serves the failure reports, where a popup stuck in mid-show explains a tap that did nothing.
std::string RoadScript::Popups() {
    std::string names;
    for (auto* popup : host::GameObject::FindObjectsOfType<tarn::ui::UIPopup>(true))
        names += popup->gameObject()->name() + "=" + std::to_string(static_cast<int>(popup->VisibilityState())) + " ";
    return names;
}

// Returns false whatever happens, so callers can write "return Fail(...)". The report describes
// the screen at the moment of failure, and a later failure replaces an earlier one. The listed
// buttons are those FindButton would accept, active and interactable, so a name missing from the
// list was hidden, disabled or not there.
bool RoadScript::Fail(const std::string& why) {
    std::string buttons;
    for (host::Button* button : host::GameObject::FindObjectsOfType<host::Button>())
        if (button->gameObject()->activeInHierarchy() && button->IsInteractable())
            buttons += button->gameObject()->name() + "; ";
    failure_ = why + " (scene " + CurrentScene() + "; buttons " + buttons + "popups " + Popups() + ")";
    return false;
}

// Advances the game by whole frames of kFrame each. Pending saves are waited for before each
// frame, so what a frame finds on disk does not depend on how fast the writer ran. A write begun
// in the last frame is waited for by the next Step or by the destructor.
void RoadScript::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine_->Service<host::StorageService>().saveStore().WaitUntilIdle();
        engine_->Step(kFrame);
    }
}

// The condition is tested before each frame and once more after the last one: 600 frames mean up
// to 601 tests, and a condition already true costs no frame. It may have effects of its own, as
// several callers assign the object they look for inside it.
bool RoadScript::Until(const std::function<bool()>& done, int frames, const std::string& what) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        Step(1);
    }
    return done() || Fail("timed out waiting for " + what);
}

// Gives an empty name when there is no scene manager, so that Fail can build its report at any
// stage.
std::string RoadScript::CurrentScene() const {
    return VelmoSceneManager::IsInstanceValid() ? VelmoSceneManager::Instance()->CurrentScene() : std::string();
}

// Corners 0 and 2 lie opposite each other, so their midpoint is the centre even of a rotated
// rectangle: (100, 50) and (200, 90) give (150, 70). The result is used directly as a touch point,
// which needs a canvas whose world units are screen pixels.
Vector2 RoadScript::CentreOf(const host::RectTransform* rect) {
    const auto corners = rect->GetWorldCorners();
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    return {centre.x, centre.y};
}

// Press and release fall into separate frames, so the engine sees a finger go down and then come
// up. The second frame lets the release be handled before the caller looks at the result.
void RoadScript::TapAt(Vector2 point) {
    fingers_->Down(0, point);
    Step(1);
    fingers_->Up(0, point);
    Step(1);
}

// The touch goes to a point on the screen, not to the object, so whatever lies on top there
// receives it. An object without a RectTransform is not touched at all, and the caller's next wait
// then times out. The object must not be null.
void RoadScript::Tap(host::GameObject* go) {
    if (auto* rect = dynamic_cast<host::RectTransform*>(go->transform())) TapAt(CentreOf(rect));
}

// The count is taken before the tap, so an earlier visit to the same scene does not satisfy the
// wait. With two finished scenes before the tap, it takes a third, and that one must be the named
// scene. The size test comes first, which also keeps back() off an empty list.
bool RoadScript::TapInto(host::GameObject* go, const std::string& scene, const std::string& what) {
    const std::size_t before = finished_.size();
    Tap(go);
    return Until([&] { return finished_.size() > before && finished_.back() == scene; }, 1800, what);
}

// The finger ends exactly on the target: after the lift of 60, six equal moves cover the rest.
// From (270, 80) to (270, 500) it rises to 140 and then goes 60 further each frame, reaching 500
// at the sixth.
void RoadScript::Drag(Vector2 from, Vector2 to) {
    // Lifted upwards out of the tray first, as a player does, then carried over.
    fingers_->Down(0, from);
    Step(1);
    fingers_->Move(0, from + Vector2{0, 20});
    Step(1);
    fingers_->Move(0, from + Vector2{0, 60});
    Step(3);
    for (int i = 1; i <= 6; ++i) {
        fingers_->Move(0, from + Vector2{0, 60} + (to - from - Vector2{0, 60}) * (i / 6.0f));
        Step(1);
        // The probe runs while the finger is still down and after the frame has been handled, so
        // it can see what the drag is carrying. FillOne sets it for its own drags.
        if (liftProbe_) liftProbe_();
    }
    fingers_->Up(0, to);
    Step(2);
}

// Returns the first usable button of that name, or null. Names are shared between views:
// "BtnClaim" serves the tutorial reward, the challenge gift and the find-out cards, so the caller
// has to know which view is up. Callers that step frames in between often look the button up again
// instead of keeping the pointer.
host::Button* RoadScript::FindButton(const std::string& name) {
    for (host::Button* button : host::GameObject::FindObjectsOfType<host::Button>())
        if (button->gameObject()->name() == name && button->gameObject()->activeInHierarchy() &&
            button->IsInteractable())
            return button;
    return nullptr;
}

// Any scene finishing after Play is accepted, because the saved progress decides which one comes:
// a fresh folder leads into the first room, a finished tutorial to the menu. Callers that care
// check CurrentScene afterwards.
bool RoadScript::LoginAndPlay() {
    UISceneLogin* login = nullptr;
    if (!Until([&] { return (login = host::GameObject::FindObjectOfType<UISceneLogin>()) && login->IsReady(); }, 600,
               "the login scene"))
        return false;
    host::Button* play = FindButton("Play");
    if (!play) return Fail("no Play button");
    Moment("login");
    const std::size_t before = finished_.size();
    Tap(play->gameObject());
    return Until([&] { return finished_.size() > before; }, 1800, "the first scene after Play");
}

// Finds the first silhouette of this id and colour that can take an item now, or null. Without
// hintedToo, one whose decoration is not showing its shadow is passed over. The result points into
// the game's own list and is not the caller's to keep across changes of that list.
const QLXDecoShadow* RoadScript::OpenSilhouetteOf(int id, int color, bool hintedToo) const {
    auto* game = host::GameObject::FindObjectOfType<FillShadowGame>();
    if (!game) return nullptr;
    for (const QLXDecoShadow& s : game->ListDecoShadows())
        // A silhouette takes an item only while its picture is drawn (a limited turn hides the others).
        if (s.Id == id && s.Color == color && s.Deco() && s.Deco()->Spr() && s.Deco()->Spr()->enabled() &&
            (hintedToo || s.Deco()->IsShowingShadow()))
            return &s;
    return nullptr;
}

// Places one tray item on its silhouette: a negative index takes the first item that can be
// placed, any other only the item at that position. Success is judged by the game's FillCount, not
// by the drag itself. Items without an open silhouette or a view in the tray are skipped.
bool RoadScript::FillOne(int index) {
    auto* tray = host::GameObject::FindObjectOfType<UIDecoScroll>();
    auto* game = host::GameObject::FindObjectOfType<FillShadowGame>();
    host::Camera* camera = host::Camera::main();
    if (!tray || !game || !camera) return Fail("no tray, puzzle or camera");
    const int count = static_cast<int>(tray->LstInfos.size());
    // With five items, index -1 walks 0 to 4. Index 7 of nine items visits only 7. Index 7 of five
    // items gives an empty range, as min(8, 5) is 5, and the call ends in the failure after the
    // loop.
    for (int i = std::max(index, 0); i < (index >= 0 ? std::min(index + 1, count) : count); ++i) {
        // Copied rather than referenced: placed items leave the tray's list, and the id, colour
        // and facing are needed after the drag.
        const UIDecoScrollItem::Info info = *tray->LstInfos[static_cast<std::size_t>(i)];
        // A step's item has its silhouette hinted.
        const QLXDecoShadow* target = OpenSilhouetteOf(info.Id, info.Color, index >= 0);
        if (!target) continue;
        // The tray draws some items mirrored: the room is turned until the silhouette faces the same way.
        for (int turn = 0; turn < 3 && !target->IsFitWithUIItem(info.Id, info.Color, info.WorldDirect); ++turn) {
            // At most three turns are made, so four views are tried counting the first. Without a
            // rotate button, or when no view fits, the drag is still attempted, and a failure then
            // reports the item as facing another way.
            host::Button* rotate = FindButton("Rotate Right Button");
            if (!rotate) break;
            Tap(rotate->gameObject());
            Step(40);  // the camera's turn
        }
        // Only the free choice scrolls the tray. For a given index the tray stays where the
        // tutorial step or the player's pan has left it.
        if (index < 0) {
            tray->JumpToIndex(i);
            Step(2);
        }
        // The tray may have no view for an item at the moment; such an item is passed over, since
        // there is nothing to put the finger on.
        UIDecoScrollItem* view = tray->GetUIItemByItemIndex(i);
        if (!view) continue;
        const Vector2 from = CentreOf(static_cast<host::RectTransform*>(view->transform()));
        const int before = game->FillCount;
        Vector3 drop;
        int liftedId = 0;
        // Dropped just below the silhouette's foot; a drop that landed on a neighbour goes again onto the
        // middle of the silhouette's picture, once the camera has settled.
        for (int attempt = 0; attempt < 2 && game->FillCount == before; ++attempt) {
            // The first drop may have changed the tray, so the view is fetched again, and the
            // attempts end if the view or the silhouette's decoration is gone. The loop's own
            // condition skips this second attempt once the count has moved.
            if (attempt > 0) {
                Step(60);
                view = tray->GetUIItemByItemIndex(i);
                if (!view || !target->Deco()) break;
            }
            // The world point is converted anew on each attempt, because the camera may have moved
            // since the last one. A decoration without a sprite has no picture to aim at, so its
            // second attempt uses the foot again.
            const Vector3 world = attempt == 0 || !target->Deco()->Spr()
                                      ? target->Deco()->transform()->position() - Vector3{0, 1, 0}
                                      : target->Deco()->Spr()->bounds().center;
            drop = camera->WorldToScreenPoint(world);
            // Reset for each attempt, so the report's "never lifted" speaks of the last drag.
            lifted_ = false;
            liftProbe_ = [game, this, &liftedId] {
                lifted_ = lifted_ || game->CurrentDeco() != nullptr;
                if (const QLXDeco* deco = game->CurrentDeco())
                    if (const auto info = std::dynamic_pointer_cast<DecoInfo>(deco->Info)) liftedId = info->Id;
            };
            Drag(CentreOf(static_cast<host::RectTransform*>(view->transform())), {drop.x, drop.y});
            // The probe refers to the local liftedId, so it must not outlive this call or run in
            // someone else's drag.
            liftProbe_ = nullptr;
        }
        // Exactly one more fill is required. The report separates the possible causes: "never
        // lifted" points at the touch on the tray, a lifted id at the drop, and the remaining
        // parts at a lock, a pause, blocked input or stopped time.
        if (game->FillCount != before + 1)
            return Fail("item " + std::to_string(info.Id) + " dragged from " + std::to_string(from.x) + "," +
                        std::to_string(from.y) + " to " + std::to_string(drop.x) + "," + std::to_string(drop.y) +
                        " did not fill its silhouette" +
                        (target->IsFitWithUIItem(info.Id, info.Color, info.WorldDirect) ? "" : ", facing another way") +
                        " (tray " + std::to_string(info.WorldDirect) + ", room " +
                        std::to_string(target->Deco() ? target->Deco()->WorldDirect() : -1) + ")" +
                        (game->IsLock ? ", the puzzle locked" : "") +
                        (FindButton("Pause Overlay") ? ", the pause overlay up" : "") +
                        (game->IsPlaying() ? "" : ", not playing") + (game->IsLoseGame() ? ", lost" : "") + (lifted_ ? ", lifted " + std::to_string(liftedId) : ", never lifted") + (host::GameObject::FindObjectOfType<UIInputBlockingPanel>() && host::GameObject::FindObjectOfType<UIInputBlockingPanel>()->IsBlocking() ? ", blocked " + std::to_string(host::GameObject::FindObjectOfType<UIInputBlockingPanel>()->Holds()) + " " + Popups() : "") + ", time scale " + std::to_string(host::Time::timeScale()));
        return true;
    }
    return Fail("no tray item has an open silhouette");
}

// Waits for the silhouettes as well as the game object, since the object can exist before its room
// is filled. A pause overlay is tapped away if there is one, and its absence is no failure. On
// null, the failure has already been recorded.
FillShadowGame* RoadScript::EnterPuzzle(bool findout) {
    FillShadowGame* game = nullptr;
    if (!Until([&] { return (game = host::GameObject::FindObjectOfType<FillShadowGame>()) &&
                            (!findout || game->IsFindoutMode()) && !game->ListDecoShadows().empty(); },
               600, findout ? "the find-out room" : "the room's silhouettes"))
        return nullptr;
    Step(60);  // the in-room view fades in
    if (host::Button* pause = FindButton("Pause Overlay")) Tap(pause->gameObject());
    return game;
}

bool RoadScript::PlayRoomToWin() {
    FillShadowGame* game = EnterPuzzle(false);
    if (!game) return false;
    // Counted once, before anything is placed, as a bound for the loop: total + 1 passes at most,
    // so a room that never reports its win ends in a failure instead of an endless run.
    const std::size_t total = game->ListDecoShadows().size();
    for (std::size_t n = 0; n <= total && !game->IsWinGame(); ++n) {
        // Looked up on each pass. A missing tray makes the wait below time out with a message
        // instead of being dereferenced.
        auto* tray = host::GameObject::FindObjectOfType<UIDecoScroll>();
        if (!Until([&] { return tray && !tray->LstInfos.empty(); }, 120, "items in the tray")) return false;
        if (!FillOne()) return false;
        // With ten silhouettes this fires at n = 5, after the sixth item has been placed.
        if (n == total / 2) Moment("room");
    }
    return game->IsWinGame() || Fail("the room was not won");
}

// Having no current step is a normal state between two steps and simply keeps the wait going. The
// tutorial manager itself must exist.
bool RoadScript::UntilStep(const std::string& key) {
    return Until([&] {
        const TutorialStep* step = TutorialManager::Instance()->CurrentStep();
        return step && step->Step == key;
    }, 900, "the tutorial step " + key);
}

// Waits for the button, not for the step; callers put UntilStep in front when the step matters.
// The moment is announced under the current step's key, and before the tap, because the tap may
// end that step.
bool RoadScript::TapStepButton(const std::string& name) {
    if (!Until([&] { return FindButton(name) != nullptr; }, 900, "the step's button " + name)) return false;
    Step(30);  // its fade
    if (const TutorialStep* step = TutorialManager::Instance()->CurrentStep()) Moment(step->Step);
    Tap(FindButton(name)->gameObject());
    return true;
}

// Expects the first room to be open, as LoginAndPlay leaves it on a fresh folder. The steps come
// in the tutorial's fixed order, and the tray positions rely on it. With toMenu false it returns
// right after the claim is tapped, still in the room, which lets a test quit before the menu
// comes.
bool RoadScript::PlayTutorialFirstRoom(bool toMenu) {
    const std::size_t before = finished_.size();
    auto* game = host::GameObject::FindObjectOfType<FillShadowGame>();
    if (!game) return Fail("no puzzle");
    // The bed, then the bookcase (at 1 once the bed left), then the picture (at 7 once both left).
    const auto drag = [&](const char* key, int index) {
        if (!UntilStep(key)) return false;
        Step(45);  // the step's set-up
        Moment(key);
        // The index is given, so FillOne accepts the hinted silhouette and places exactly this
        // item.
        return FillOne(index);
    };
    if (!drag("FirstRoomMoveBed", 1) || !UntilStep("FirstRoomRotate") || !TapStepButton("Rotate")) return false;
    if (!drag("FirstRoomMoveBookCase", 1) || !UntilStep("FirstRoomScroll")) return false;
    Step(30);
    Moment("FirstRoomScroll");
    // One pan may not carry the tray far enough, so it is repeated until the step changes. If ten
    // are not enough, the wait for the picture's step reports it.
    for (int pans = 0; pans < 10 && TutorialManager::Instance()->CurrentStep()->Step == "FirstRoomScroll"; ++pans) {
        fingers_->PanFromTo({390, 75}, {150, 79}, 8);
        Step(20);
    }
    if (!drag("FirstRoomMovePicture", 7)) return false;
    // Each step is waited for before its button is sought, because a button of that name may
    // already be on screen during an earlier step.
    for (const auto& [key, name] : {std::pair{"FirstRoomPreview", "Preview"}, {"FirstRoomClosePreview", "Close Preview"},
                                    {"FirstRoomHint", "Hint"}})
        if (!UntilStep(key) || !TapStepButton(name)) return false;
    if (!UntilStep("FirstRoomWaitComplete")) return false;
    Step(60);  // the hint's placement
    Moment("FirstRoomWaitComplete");
    // Taken after the hint has placed its item, so it counts what is left for the script to place.
    const std::size_t total = game->ListDecoShadows().size();
    // Unlike PlayRoomToWin, this loop also stops when no silhouettes are left, since the win may
    // be declared some frames later; the wait below covers that gap.
    for (std::size_t n = 0; n <= total && !game->IsWinGame() && !game->ListDecoShadows().empty(); ++n) {
        if (!FillOne()) return false;
        if (n == total / 2) Moment("room");
    }
    if (!Until([&] { return game->IsWinGame(); }, 120, "the win")) return false;
    if (!UntilStep("FirstRoomTapContinue") || !TapStepButton("Continue") || !UntilStep("FirstRoomTapReward"))
        return false;
    if (!Until([] { return FindButton("Claim") != nullptr; }, 900, "the tutorial's claim")) return false;
    Moment("result");
    Tap(FindButton("Claim")->gameObject());
    if (!toMenu) return true;
    if (!Until([&] { return finished_.size() > before && finished_.back() == "scene_menu"; }, 1800,
               "the menu after the claim"))
        return false;
    Step(30);
    Moment("menu");
    return true;
}

// Starts in the menu after the first room's claim, while the tutorial is still running, and ends
// in its second room, ready for PlayRoomToWin.
bool RoadScript::JoinTheTutorialRoom() {
    const std::size_t before = finished_.size();
    if (!UntilStep("SecondRoomEnergy") || !TapStepButton("Got It") || !UntilStep("SecondRoomJoin") ||
        !TapStepButton("Join"))
        return false;
    return Until([&] { return finished_.size() > before && finished_.back() == "scene_room"; }, 1800,
                 "the tutorial's second room after the join");
}

// The tutorial's end is not enough to go on: while the blocking panel holds the input, a following
// tap would be lost. A panel that does not exist counts as not blocking.
bool RoadScript::ClaimTheTutorialReward() {
    if (!Until([] { return FindButton("BtnClaim") != nullptr; }, 900, "the tutorial reward's claim")) return false;
    Step(30);  // the popup's show
    Moment("reward");
    Tap(FindButton("BtnClaim")->gameObject());
    if (!Until([] { return TutorialManager::Instance()->CurrentStep() == nullptr; }, 300, "the tutorial's end"))
        return false;
    // The reward's icons fly to their counters with the menu's input held meanwhile.
    return Until([] {
        auto* blocker = host::GameObject::FindObjectOfType<UIInputBlockingPanel>();
        return !(blocker && blocker->IsBlocking());
    }, 600, "the reward's fly-in");
}

bool RoadScript::ClaimAndBackToMenu() {
    const std::size_t before = finished_.size();
    if (!Until([] { return FindButton("BtnContinue") != nullptr; }, 900, "the completion view's continue"))
        return false;
    // The view's buttons come in with their animation; a tap before it ends may be missed.
    for (int tries = 0; tries < 10 && !FindButton("BtnNorReward"); ++tries) {
        Step(45);
        if (host::Button* next = FindButton("BtnContinue")) Tap(next->gameObject());
        Step(45);
    }
    if (!Until([] { return FindButton("BtnNorReward") != nullptr; }, 900, "the result popup's claim")) return false;
    Step(30);  // the popup's show
    Moment("result");
    Tap(FindButton("BtnNorReward")->gameObject());
    if (!Until([&] { return finished_.size() > before && finished_.back() == "scene_menu"; }, 1800,
               "the menu after the claim"))
        return false;
    Step(30);  // the views and bars settle
    Moment("menu");
    return true;
}

// Looks among the cards on show first, and otherwise scrolls the Room tab to the room's row and
// unfolds its group, so the call can change what the menu shows. Null records no failure; callers
// word their own.
UIMainMenuRoomItem* RoadScript::RoomCard(int roomId) {
    auto find = [roomId]() -> UIMainMenuRoomItem* {
        for (auto* card : host::GameObject::FindObjectsOfType<UIMainMenuRoomItem>())
            if (card->gameObject()->activeInHierarchy() && card->RoomRecord() && card->RoomRecord()->Id == roomId)
                return card;
        return nullptr;
    };
    if (UIMainMenuRoomItem* card = find()) return card;
    auto* tab = host::GameObject::FindObjectOfType<UIRoomTab>();
    if (!tab) return nullptr;
    const int index = tab->GetIndex(roomId);
    if (index < 0) return nullptr;
    tab->Scroll()->MovePanelToItemIndex(index, 0);
    Step(3);
    // The row's data is compared by identity, so only the group holding this room is unfolded. A
    // group that is already expanded is left alone.
    for (auto* theme : host::GameObject::FindObjectsOfType<UIMainMenuRoomTypeItem>()) {
        if (!theme->gameObject()->activeInHierarchy() || !theme->RoomTypeData() ||
            theme->RoomTypeData() != tab->GetRoomTypeData(index) || theme->RoomTypeData()->IsExpand)
            continue;
        for (auto* button : theme->gameObject()->GetComponentsInChildren<host::Button>())
            if (button->gameObject()->name() == "Expand") Tap(button->gameObject());
        Step(3);
    }
    return find();
}

// The card leads straight into the room, without the ready-to-play popup that StartRoomFromTheme
// has to pass.
bool RoadScript::StartRoomFromCard(int roomId) {
    UIMainMenuRoomItem* card = RoomCard(roomId);
    if (!card) return Fail("no card for room " + std::to_string(roomId));
    return TapInto(card->gameObject(), "scene_room", "the room scene from its card");
}

bool RoadScript::OpenThemeFromThemeTab(int themeId) {
    Step(30);  // the menu's views have come in
    host::Button* tab = FindButton("BtnTheme");
    if (!tab) return Fail("no Theme tab button");
    Tap(tab->gameObject());
    UIMainMenuThemeItem* item = nullptr;
    if (!Until(
            [&] {
                for (auto* shown : host::GameObject::FindObjectsOfType<UIMainMenuThemeItem>())
                    if (shown->gameObject()->activeInHierarchy() && shown->RoomThemeId == themeId) item = shown;
                return item != nullptr;
            },
            120, "the item of theme " + std::to_string(themeId)))
        return false;
    Step(20);  // the tab's fade is over
    const std::size_t before = finished_.size();
    Tap(item->gameObject());
    return Until(
        [&] {
            // The finished scene alone is too early: its map may still be loading and the loading
            // overlay may still cover it, so both are waited for before the caller touches
            // anything.
            const VelmoOverlayLoading* overlay = VelmoSceneManager::Instance()->overlayLoading();
            return finished_.size() > before && finished_.back() == "scene_theme" && UISceneTheme::IsInstanceValid() &&
                   UISceneTheme::Instance()->IsMapReady() && !(overlay && overlay->gameObject()->activeSelf());
        },
        1800, "the theme scene of theme " + std::to_string(themeId));
}

bool RoadScript::BackFromTheme() {
    Step(20);  // the review view has faded in
    host::Button* back = FindButton("Back Arrow");
    if (!back) return Fail("no back arrow in the theme scene");
    const std::size_t before = finished_.size();
    Tap(back->gameObject());
    return Until([&] { return finished_.size() > before && finished_.back() == "scene_menu"; }, 1800,
                 "the menu from the theme scene");
}

bool RoadScript::StartRoomFromTheme(int roomId) {
    Step(20);
    UIThemeRoomScrollItem* item = nullptr;
    if (!Until(
            [&] {
                for (auto* shown : host::GameObject::FindObjectsOfType<UIThemeRoomScrollItem>())
                    if (shown->gameObject()->activeInHierarchy() && shown->RoomRecord() &&
                        shown->RoomRecord()->Id == roomId)
                        item = shown;
                return item != nullptr;
            },
            120, "the list item of room " + std::to_string(roomId)))
        return false;
    Tap(item->gameObject());
    host::Button* play = nullptr;
    // The button's name depends on whether the room costs anything. The priced one is sought
    // first, and the || leaves play at whichever was found.
    if (!Until([&] { return (play = FindButton("BtnPlayCost")) || (play = FindButton("BtnPlayFree")); }, 120,
               "the ready-to-play popup's play button"))
        return false;
    Step(20);  // the popup has popped in
    const std::size_t before = finished_.size();
    Tap(play->gameObject());
    return Until([&] { return finished_.size() > before && finished_.back() == "scene_room"; }, 1800,
                 "the room scene from the theme's list");
}

// Null when the view, its list or the row's card is not on show. No failure is recorded, so this
// can be polled inside Until.
UIMainMenuWonderItem* RoadScript::WonderCard(int index) {
    auto* view = host::GameObject::FindObjectOfType<UIMainMenuWonderView>();
    host::LoopListView* list = view ? view->Scroll() : nullptr;
    host::LoopListItem* item = list ? list->GetShownItemByItemIndex(index) : nullptr;
    auto* card = item ? item->GetComponent<UIMainMenuWonderItem>() : nullptr;
    return card && card->gameObject()->activeInHierarchy() ? card : nullptr;
}

// Searches the tab buttons alone, by object name, without asking whether they are interactable. It
// only taps: true does not mean that the tab's view is up, and callers wait for that themselves.
bool RoadScript::TapBottomTab(const std::string& name) {
    Step(30);  // the menu's views have come in
    host::GameObject* tab = nullptr;
    for (auto* button : host::GameObject::FindObjectsOfType<tarn::ui::UITabButton>())
        if (button->gameObject()->name() == name) tab = button->gameObject();
    if (!tab) return Fail("no " + name + " tab in the bottom menu");
    Tap(tab);
    return true;
}

bool RoadScript::OpenWonderTab() {
    if (!TapBottomTab("Wonder")) return false;
    if (!Until([] { return WonderCard(0) && WonderCard(1); }, 120, "both wonder cards")) return false;
    Step(20);  // the view's fade is over
    return true;
}

bool RoadScript::StartTodaysWonder() {
    UIMainMenuWonderItem* today = WonderCard(0);
    if (!today) return Fail("no card for today's wonder");
    const std::size_t before = finished_.size();
    Tap(today->Bound().btnLogSelectContent->gameObject());  // the card's face
    // The active pause overlay is part of the condition because EnterPuzzle taps it away next;
    // returning before it shows would leave it covering the room.
    return Until(
        [&] {
            auto* wonder = host::GameObject::FindObjectOfType<WonderModeController>();
            auto* room = host::GameObject::FindObjectOfType<UISceneRoom>();
            return finished_.size() > before && finished_.back() == "scene_room" && wonder && room &&
                   room->PauseOverlay() && room->PauseOverlay()->activeSelf();
        },
        1800, "today's wonder room from its card");
}

// The && order is the order of play, and the first part to fail stops the rest, leaving its own
// report in failure(). On success the menu is up and the tutorial is over.
bool RoadScript::PlayThroughTheTutorial() {
    return LoginAndPlay() && PlayTutorialFirstRoom() && JoinTheTutorialRoom() && PlayRoomToWin() &&
           ClaimAndBackToMenu() && ClaimTheTutorialReward();
}

UIChallengeTab* RoadScript::ShownChallengeTab() {
    for (auto* tab : host::GameObject::FindObjectsOfType<UIChallengeTab>())
        if (tab->gameObject()->activeInHierarchy()) return tab;
    return nullptr;
}

// The grid is moved first, because a card off screen may not have been built. A room missing from
// the tab's list moves nothing, and the search then usually ends in null. No failure is recorded
// here.
UIMainMenuChallengeItem* RoadScript::ChallengeCard(int roomId) {
    UIChallengeTab* tab = ShownChallengeTab();
    if (!tab) return nullptr;
    const auto& today = tab->Data();
    for (std::size_t i = 0; i < today.size(); ++i)
        if (today[i].ID == roomId) {
            tab->Grid()->MovePanelToItemIndex(static_cast<int>(i), 0);
            Step(3);
        }
    for (auto* card : host::GameObject::FindObjectsOfType<UIMainMenuChallengeItem>())
        if (card->gameObject()->activeInHierarchy() && card->RoomId() == roomId) return card;
    return nullptr;
}

bool RoadScript::OpenChallengeTab() {
    if (!TapBottomTab("Challenge")) return false;
    if (!Until([] {
            UIChallengeTab* daily = ShownChallengeTab();
            return daily && daily->Grid()->builtItemCount() > 0;
        }, 120, "the daily challenge tab with its cards"))
        return false;
    Step(30);  // the view's fade and the cards' pictures
    Moment("challenge");
    return true;
}

bool RoadScript::StartChallengeRoom(int roomId) {
    Step(20);
    UIMainMenuChallengeItem* card = ChallengeCard(roomId);
    if (!card) return Fail("no challenge card for room " + std::to_string(roomId));
    return TapInto(card->gameObject(), "scene_room", "the challenge room from its card");
}

// A room played before opens a popup with a free play button, where StartChallengeRoom goes from
// the card directly into the scene.
bool RoadScript::ReplayChallengeRoom(int roomId) {
    Step(20);
    UIMainMenuChallengeItem* card = ChallengeCard(roomId);
    if (!card) return Fail("no challenge card for room " + std::to_string(roomId));
    Tap(card->gameObject());
    host::Button* play = nullptr;
    if (!Until([&] { return (play = FindButton("BtnPlayFree")) != nullptr; }, 120, "the replay's free play"))
        return false;
    Step(20);  // the popup has popped in
    return TapInto(play->gameObject(), "scene_room", "the replayed challenge room");
}

bool RoadScript::ClaimChallengeGift(int index) {
    UIChallengeTab* tab = ShownChallengeTab();
    if (!tab) return Fail("no daily challenge tab");
    const auto& gifts = tab->GiftController()->Gifts();
    // The range is tested before the casts, as a negative index would turn into a huge unsigned
    // one. An entry in the list may also be null.
    if (index < 0 || index >= static_cast<int>(gifts.size()) || !gifts[static_cast<std::size_t>(index)])
        return Fail("no gift " + std::to_string(index));
    Tap(gifts[static_cast<std::size_t>(index)]->Icon()->gameObject());
    if (!Until([] { return FindButton("BtnClaim") != nullptr; }, 300, "the gift's claim")) return false;
    Step(30);  // the popup's show
    Moment("gift");
    Tap(FindButton("BtnClaim")->gameObject());
    // Both have to hold: the popup's button can vanish while the input is still blocked, and a tap
    // made then would be lost.
    return Until([] {
        auto* blocker = host::GameObject::FindObjectOfType<UIInputBlockingPanel>();
        return FindButton("BtnClaim") == nullptr && !(blocker && blocker->IsBlocking());
    }, 600, "the gift's popup gone");
}

bool RoadScript::StartFindoutFromTab() {
    // The button may still be fading in with the menu's views: a missed tap is tapped again.
    for (int tries = 0; tries < 5 && !FindButton("BtnPlay"); ++tries) {
        Step(30);
        host::Button* tab = FindButton("BtnFindout");
        if (!tab) return Fail("no Find-out button");
        Tap(tab->gameObject());
        Step(10);
    }
    if (!Until([] { return FindButton("BtnPlay") != nullptr; }, 120, "the find-out card's play")) return false;
    Step(20);
    Moment("findout");
    return TapInto(FindButton("BtnPlay")->gameObject(), "scene_room", "the find-out room from its card");
}

// Gives a screen point where a tap reaches a decoration of this id and colour, or nothing. Several
// decorations can match, so one that is covered or already tapped leads on to the next.
std::optional<Vector2> RoadScript::FindoutPointFor(int id, int color) {
    auto* game = host::GameObject::FindObjectOfType<FillShadowGame>();
    host::Camera* camera = host::Camera::main();
    if (!game || !camera) return std::nullopt;
    // Compares the objects, not their ids, so a second decoration of the same kind stays available
    // after the first was tapped.
    const auto tapped = [game](const QLXDeco* deco) {
        for (const auto& ref : game->TappedDecos())
            if (ref.Get() == deco) return true;
        return false;
    };
    for (const QLXDecoShadow& s : game->ListDecoShadows()) {
        QLXDeco* deco = s.Deco();
        const auto info = deco ? std::dynamic_pointer_cast<DecoInfo>(deco->Info) : nullptr;
        if (!info || info->Id != id || info->Color != color || tapped(deco) || !deco->Spr()) continue;
        const Vector3 at = camera->WorldToScreenPoint(deco->Spr()->bounds().center);
        const Vector2 point{at.x, at.y};
        // The room takes the tap only where no UI lies over it (a tutorial step's own layer lets taps
        // through); the first decoration hit counts.
        for (const host::RaycastResult& hit : host::EventSystem::current().RaycastAll(point)) {
            if (!hit.gameObject) continue;
            if (TutorialManager::IsInstanceValid() &&
                hit.gameObject->transform()->IsChildOf(TutorialManager::Instance()->transform()))
                continue;
            // A hit that does not come from the physics raycaster is UI lying over the room. It
            // would take the tap, so this decoration is given up.
            if (!dynamic_cast<const host::PhysicsRaycasterBridge*>(hit.module)) break;
            if (hit.gameObject->GetComponentInParent<QLXDeco>() == deco) return point;
        }
    }
    return std::nullopt;
}

bool RoadScript::PlayFindoutTutorialSteps(FillShadowGame& game) {
    const auto current = [] {
        const TutorialStep* step =
            TutorialManager::IsInstanceValid() ? TutorialManager::Instance()->CurrentStep() : nullptr;
        return step ? step->Step : std::string();
    };
    // The two guided finds: the find is locked to the item the hand shows.
    for (const std::string key : {"FindoutRoomBedTap", TutorialFindoutRoomBuilder::kHintedFindStep}) {
        if (!UntilStep(key)) return false;
        // The step can begin before the game has locked its item, and the id and colour read below
        // exist only once it has.
        if (!Until([&] { return game.LockedQLX().has_value(); }, 120, "the guided find's item")) return false;
        Step(30);  // the hand comes in
        Moment(key);
        const std::optional<Vector2> point = FindoutPointFor(game.LockedQLX()->Id, game.LockedQLX()->Color);
        if (!point) return Fail("no point over the guided find of step " + key);
        TapAt(*point);
        Step(65);
        // The first find is followed by the hint, and using it leads to the second guided find;
        // that one needs no button after it.
        if (key == "FindoutRoomBedTap" && !TapStepButton("Hint")) return false;
    }
    if (!UntilStep("FindoutRoomTime") || !TapStepButton("Start")) return false;
    return Until([&] { return current() == "FindoutRoomWaitComplete"; }, 300, "the find-out room played alone");
}

bool RoadScript::PlayFindoutToWin() {
    FillShadowGame* game = EnterPuzzle(true);
    if (!game) return false;
    // The pointer form of any_cast gives null for a parameter of another type instead of throwing,
    // so a room opened in another way is simply played without the guided steps.
    const auto* param = std::any_cast<UISceneRoom::Param>(&VelmoSceneManager::Instance()->Param());
    if (param && param->TutBigStepType == TutorialBigStepType::FindoutRoom && !PlayFindoutTutorialSteps(*game))
        return false;
    // Counted after the guided finds, and used only to bound the loop.
    const std::size_t total = game->ListDecoShadows().size();
    for (std::size_t n = 0; n <= total && !game->IsWinGame(); ++n) {
        auto* tray = host::GameObject::FindObjectOfType<UIDecoScroll>();
        UIDecoScrollItem::InfoPtr entry;
        // Found items stay in the tray marked as found, so the wait is for one still wanted; of
        // several, the last in the list is kept. A win ends the wait too, as no wanted item may be
        // left by then.
        if (!Until([&] {
                for (const auto& info : tray ? tray->LstInfos : decltype(tray->LstInfos){})
                    if (!info->isFound) entry = info;
                return entry != nullptr || game->IsWinGame();
            }, 120, "a wanted item in the tray"))
            return false;
        if (game->IsWinGame()) break;
        const std::optional<Vector2> point = FindoutPointFor(entry->Id, entry->Color);
        if (!point) return Fail("no point over a decoration of item " + std::to_string(entry->Id));
        const int before = game->FillCount;
        TapAt(*point);
        Step(65);  // the double tap ruled out, the flight to the tray landed
        // The winning find is excused from the count, since the game may already be moving on from
        // the room.
        if (game->FillCount != before + 1 && !game->IsWinGame())
            return Fail("the tap on item " + std::to_string(entry->Id) + " found nothing");
        if (n == 1) Moment("findout_room");
    }
    return game->IsWinGame() || Fail("the find-out room was not won");
}

bool RoadScript::PickACardAndBackToMenu() {
    UIRoomResultCard* cards = nullptr;
    const auto shown = [&] {
        // Existing is not enough: the cards must have finished their show, or the tap on one could
        // be missed.
        return (cards = host::GameObject::FindObjectOfType<UIRoomResultCard>()) &&
               cards->VisibilityState() == tarn::ui::VisibilityState::Shown;
    };
    // The completion view's continue leads on to the cards (the cards' own continue draws one more).
    for (int tries = 0; tries < 10 && !shown(); ++tries) {
        Step(45);
        // FindButton is not used here because it could return the cards' own continue, which bears
        // the same name; a button inside the result cards is left out.
        for (host::Button* button : host::GameObject::FindObjectsOfType<host::Button>())
            if (button->gameObject()->name() == "BtnContinue" && button->gameObject()->activeInHierarchy() &&
                button->IsInteractable() && !button->GetComponentInParent<UIRoomResultCard>()) {
                Tap(button->gameObject());
                break;
            }
        Step(45);
    }
    if (!Until(shown, 900, "the find-out reward cards")) return false;
    Step(30);
    // "Tap" is the name of a card's button. The first one found is turned, whichever card that is.
    host::Button* card = FindButton("Tap");
    if (!card) return Fail("no card to turn");
    Tap(card->gameObject());
    if (!Until([] { return FindButton("BtnClaim") != nullptr; }, 600, "the cards' claim")) return false;
    Step(30);  // the card has turned
    Moment("cards");
    return TapInto(FindButton("BtnClaim")->gameObject(), "scene_menu", "the menu after the cards");
}

}  // namespace velmo::testing
