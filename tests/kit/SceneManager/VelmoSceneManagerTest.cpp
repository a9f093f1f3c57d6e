/*
 * Runs whole scene changes against a real overlay and checks the order of phases, the percent
 * shown, the parameter handed over and the history behind Back. The fixture registers two scenes
 * whose loader creates a SceneController, which reads the parameter in Start and normally calls
 * Finish, the signal a loaded scene owes the manager. Change starts a change, RunChange steps
 * frames until the overlay is gone, and a subscriber records each event on the way. The controller
 * is created by the scene load, so tests steer and observe it through its static fields.
 */
#include "kit/SceneManager/VelmoSceneManager.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "host/assets/SceneManager.h"
#include "host/core/GameObject.h"
#include "host/core/World.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using host::GameObject;

// Travels inside a std::any, so readers must cast to exactly this type.
struct RoomParam {
    int roomId = 0;
};

// A scene's controller: reads its parameter at start and reports its data ready (or never).
class SceneController : public host::Behaviour {
public:
    // Statics outlive a test, so the fixture constructor resets both. With this flag false the
    // change stays waiting after Loaded until someone else calls Finish.
    static inline bool finishAtStart = true;
    static inline std::vector<int> paramsSeen;

protected:
    void Start() override {
        auto* manager = VelmoSceneManager::Instance();
        // The pointer form of any_cast gives null for an empty or different parameter instead of
        // throwing, so a change without a RoomParam adds nothing to paramsSeen.
        if (const auto* p = std::any_cast<RoomParam>(&manager->Param())) paramsSeen.push_back(p->roomId);
        if (finishAtStart) manager->Finish();
    }
};

// SetLoadingDataProcess(1) would read as 1 %: whole numbers go to SetLoadingDataPercent.
template <class V>
concept TakesProcess = requires(VelmoSceneManager& m, V v) {
    m.SetLoadingDataProcess(v);
};

class VelmoSceneManagerTest : public host::testing::EngineTest {
protected:
    VelmoSceneManagerTest() {
        SceneController::finishAtStart = true;
        SceneController::paramsSeen.clear();
        {
            // The manager is added before it is given its overlay, but both happen inside this
            // scope. The braces close it before anything subscribes or registers scenes.
            host::BuildScope build(engine->world());
            GameObject* root = GameObject::Create("Managers");
            // Manager and overlay hang under this root and must survive each scene load: the
            // change goes on across the load, and the fixture keeps raw pointers to both.
            host::Object::DontDestroyOnLoad(root);
            overlay = GameObject::Create("Overlay", root->transform())->AddComponent<VelmoOverlayLoading>();
            overlay->Show(true);  // as the login screen leaves it
            manager = root->AddComponent<VelmoSceneManager>();
            manager->SetOverlayLoading(overlay);
        }
        manager->OnChangeSceneEvent.Subscribe([this](const std::string& scene, LoadState state) {
            events.push_back(scene + ":" + LoadStateName(state));
            // The current scene is read inside the event because it switches in the middle of a
            // change, between Loading and Loaded.
            currentAtEvent.push_back(manager->CurrentScene());
            // Sampling here as well catches a percent that is replaced before the frame ends,
            // which the sample after each frame would miss.
            if (state == LoadState::Loaded || state == LoadState::Finished) SamplePercent();
        });
        auto& scenes = host::SceneManager::Current();
        // Only these two names can be loaded. AnUnknownSceneEndsTheChangeAtItsLoad relies on its
        // name not being among them.
        for (const char* name : {"scene_menu", "scene_room"})
            scenes.RegisterScene(name,
                                 [] { GameObject::Create("Controller")->AddComponent<SceneController>(); });
    }

    // Compares with the last entry only, so repeats collapse but a later return or drop is kept:
    // 0, 0, 25, 25, 50, 34 is stored as 0, 25, 50, 34.
    void SamplePercent() {
        if (percents.empty() || percents.back() != overlay->percentText())
            percents.push_back(overlay->percentText());
    }
    void Change(const std::string& scene, std::any param = {}, const std::string& tip = "tip") {
        manager->ChangeScene(scene, tip, std::move(param));
        // Sampled before any frame runs, to catch the percent that the start of the change sets.
        SamplePercent();
    }
    // Frames until the overlay is hidden again, or at most `limit`.
    void RunChange(int limit = 60) {
        // Both conditions are needed: IsShowing turns false when the fade-out begins, activeSelf
        // only when it ends. The limit keeps a scene that never finishes from looping forever, and
        // a small one stops on purpose in the middle of a change.
        for (int i = 0; i < limit && (overlay->IsShowing() || overlay->gameObject()->activeSelf()); ++i) {
            Frame();
            SamplePercent();
        }
    }
    // Gives the manager a history, then clears the recordings so that later checks see only the
    // next change.
    void ChangeAndFinish(const std::string& scene, std::any param = {}) {
        Change(scene, std::move(param));
        RunChange();
        events.clear();
        percents.clear();
        currentAtEvent.clear();
    }

    VelmoOverlayLoading* overlay;
    VelmoSceneManager* manager;
    std::vector<std::string> events;
    std::vector<std::string> currentAtEvent;
    std::vector<std::string> percents;
};

// The fixture showed the overlay before the manager existed, so finding it hidden before any frame
// is the manager's doing.
TEST_F(VelmoSceneManagerTest, CreatingTheManagerHidesTheOverlayAtOnce) {
    EXPECT_FALSE(overlay->IsShowing());
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_EQ(VelmoSceneManager::Instance(), manager);
}

TEST_F(VelmoSceneManagerTest, AChangeRunsItsPhasesInOrderBehindTheOverlay) {
    ChangeAndFinish("scene_menu");
    log->Clear();
    Change("scene_room", RoomParam{7}, "Drag the lamp");
    // Only Reset is reported inside the ChangeScene call; the other phases need frames.
    EXPECT_EQ(events, std::vector<std::string>{"scene_room:Reset"});
    EXPECT_TRUE(overlay->IsShowing());
    EXPECT_EQ(overlay->tipText(), "Drag the lamp");
    EXPECT_EQ(log->Texts(), (std::vector<std::string>{"ChangeScene scene_room", "Next scene scene_room",
                                                      "Show LoadingFalse"}));

    RunChange();
    EXPECT_EQ(events, (std::vector<std::string>{"scene_room:Reset", "scene_room:Unload", "scene_room:Loading",
                                                "scene_room:Loaded", "scene_room:Finished"}));
    // One entry per event above: the old scene stays current through Reset, Unload and Loading,
    // and the new one is current from Loaded on.
    EXPECT_EQ(currentAtEvent, (std::vector<std::string>{"scene_menu", "scene_menu", "scene_menu",
                                                        "scene_room", "scene_room"}));
    EXPECT_EQ(percents, (std::vector<std::string>{"0%", "25%", "50%", "100%"}));
    EXPECT_EQ(SceneController::paramsSeen.back(), 7);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_EQ(manager->CurrentScene(), "scene_room");
}

TEST_F(VelmoSceneManagerTest, TheOverlayFadesOutOnceTheSceneFinishes) {
    Change("scene_menu");
    // Stops in the frame that brings the fifth event, Finished, because the checks below need the
    // overlay at the very start of its fade-out.
    for (int i = 0; i < 30 && events.size() < 5; ++i) Frame();
    ASSERT_EQ(events.back(), "scene_menu:Finished");
    EXPECT_FALSE(overlay->IsShowing());
    EXPECT_TRUE(overlay->IsFading());
    Frames(13);  // 0.2 s
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
}

TEST_F(VelmoSceneManagerTest, TheScenesOwnProgressShowsBetweenLoadedAndFinished) {
    SceneController::finishAtStart = false;
    Change("scene_menu");
    // Ten frames are enough to reach Loaded, where the change waits because the controller doesn't
    // call Finish.
    RunChange(10);
    manager->SetLoadingDataProcess(0.333f);
    SamplePercent();
    EXPECT_FLOAT_EQ(overlay->sliderValue(), 0.34f);
    manager->SetLoadingDataPercent(80);
    SamplePercent();
    manager->SetLoadingDataProcess(1.0f);
    EXPECT_EQ(overlay->percentText(), "100%");
    manager->Finish();
    RunChange();
    // The scene's own progress replaces the manager's 50 % as it is, so the bar may go back, here
    // to 34 %.
    EXPECT_EQ(percents, (std::vector<std::string>{"0%", "25%", "50%", "34%", "80%", "100%"}));
    static_assert(TakesProcess<float> && TakesProcess<double> && !TakesProcess<int>);
}

TEST_F(VelmoSceneManagerTest, ParamIsTheNewRecordAsSoonAsTheChangeStarts) {
    // The parameter is replaced within the call, while the current scene changes only once the new
    // one has loaded. A controller can thus read its parameter in Start.
    Change("scene_room", RoomParam{3});
    EXPECT_EQ(std::any_cast<RoomParam>(manager->Param()).roomId, 3);
    EXPECT_EQ(manager->CurrentScene(), "");
}

TEST_F(VelmoSceneManagerTest, ThePreviousSceneIsSetFromTheSecondChangeOn) {
    ChangeAndFinish("scene_menu");
    EXPECT_EQ(manager->PrevScene(), "");
    ChangeAndFinish("scene_room");
    EXPECT_EQ(manager->PrevScene(), "scene_menu");
}

// Back reuses the parameter of the scene it returns to, and the scene it leaves becomes the
// previous one. From menu with 1 and room with 2, the first Back gives menu with 1 and the second
// gives room with 2.
TEST_F(VelmoSceneManagerTest, BackAlternatesBetweenTwoScenes) {
    ChangeAndFinish("scene_menu", RoomParam{1});
    ChangeAndFinish("scene_room", RoomParam{2});
    manager->Back();
    EXPECT_EQ(overlay->tipText(), "");
    RunChange();
    EXPECT_EQ(manager->CurrentScene(), "scene_menu");
    EXPECT_EQ(SceneController::paramsSeen.back(), 1);
    manager->Back();
    RunChange();
    EXPECT_EQ(manager->CurrentScene(), "scene_room");
    EXPECT_EQ(SceneController::paramsSeen.back(), 2);
}

// Covers both ways to have no previous scene: before the first change and after a single one.
// Neither may start a change or raise the overlay.
TEST_F(VelmoSceneManagerTest, BackWithoutAPreviousSceneDoesNothing) {
    manager->Back();
    ChangeAndFinish("scene_menu");
    manager->Back();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(overlay->IsShowing());
}

TEST_F(VelmoSceneManagerTest, FinishLoadingSceneTimeCountsFromTheEndOfTheLastChange) {
    EXPECT_FLOAT_EQ(manager->FinishLoadingSceneTime(), 0.0f);
    ChangeAndFinish("scene_menu");
    Frames(60);
    // The clock starts at Finished, not when the overlay is gone. RunChange also waits out the
    // fade of about 13 frames, so after 60 more the value is near 1.217 s.
    EXPECT_NEAR(manager->FinishLoadingSceneTime(), 1.0f + 13.0f / 60.0f, 0.1f);
    Change("scene_room");
    Frame();
    // A running change sets the value back to 0 until it finishes itself.
    EXPECT_FLOAT_EQ(manager->FinishLoadingSceneTime(), 0.0f);
}

TEST_F(VelmoSceneManagerTest, ASceneThatNeverFinishesLeavesTheOverlayUp) {
    SceneController::finishAtStart = false;
    manager->Finish();  // before the change: forgotten
    Change("scene_menu");
    // Five seconds at 60 frames per second: no timeout ends the wait within that span.
    Frames(300);
    EXPECT_EQ(events.back(), "scene_menu:Loaded");
    EXPECT_TRUE(overlay->IsShowing());
    EXPECT_FLOAT_EQ(overlay->alpha(), 1.0f);
}

TEST_F(VelmoSceneManagerTest, AnUnknownSceneEndsTheChangeAtItsLoad) {
    ChangeAndFinish("scene_menu");
    Change("scene_nowhere");
    // Steps a fixed number of frames, since the overlay never hides and RunChange would only run
    // to its limit.
    Frames(30);
    // The failed load ends the change in place: no Loaded follows, the old scene stays current and
    // the overlay stays up. Whoever asked for the change has to start another one to get out.
    EXPECT_EQ(events.back(), "scene_nowhere:Loading");
    EXPECT_EQ(manager->CurrentScene(), "scene_menu");
    EXPECT_TRUE(overlay->IsShowing());
    EXPECT_FALSE(log->Texts(host::LogType::Error).empty());
}

// Error paths of a room return to the menu while the room's change still waits for its Finish.
TEST_F(VelmoSceneManagerTest, AChangeDuringTheWaitForFinishEndsOnTheSecondScene) {
    ChangeAndFinish("scene_menu");
    SceneController::finishAtStart = false;
    Change("scene_room");
    RunChange(10);
    ASSERT_EQ(events.back(), "scene_room:Loaded");

    // Set before the second change so that the menu's controller finishes by itself.
    SceneController::finishAtStart = true;
    Change("scene_menu");
    RunChange();
    EXPECT_EQ(manager->CurrentScene(), "scene_menu");
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.back(), "scene_menu:Finished");
    // The room had already loaded, so its change isn't dropped: its Finished is still reported,
    // but before the menu's. Subscribers can thus get a Finished for a scene that is being left.
    EXPECT_NE(std::find(events.begin(), events.end(), "scene_room:Finished"), events.end());
    EXPECT_GT(manager->FinishLoadingSceneTime(), 0.0f);
}

TEST_F(VelmoSceneManagerTest, AChangeReplacedBeforeItsSceneLoadedStops) {
    ChangeAndFinish("scene_menu");
    Change("scene_room");
    // No frame runs between the two calls, so the first change is replaced before its load and
    // must never report Loaded. The target is also the scene already current, which is accepted
    // and loaded again.
    Change("scene_menu");
    RunChange();
    EXPECT_EQ(manager->CurrentScene(), "scene_menu");
    EXPECT_EQ(std::count(events.begin(), events.end(), "scene_room:Loaded"), 0);
    EXPECT_EQ(events.back(), "scene_menu:Finished");
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
}

}  // namespace
}  // namespace velmo
