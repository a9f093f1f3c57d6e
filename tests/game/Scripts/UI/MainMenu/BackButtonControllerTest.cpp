// The back key over the kept start-up objects, in stand-in scenes of the names the controller knows: the
// topmost popup first, then the scene's own back, then the quit prompt.
#include "game/Scripts/UI/MainMenu/BackButtonController.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Login/StartupObjects.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UIViewThemeReview.h"
#include "game/Scripts/Hive/UI/UIHiveEditView.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/assets/SceneManager.h"
#include "host/core/GameObject.h"
#include "host/input/Input.h"
#include "host/render/Screen.h"
#include "host/storage/PlayerPrefs.h"
#include "host/storage/SaveStore.h"
#include "host/storage/StorageService.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "tests/support/EngineTest.h"
#include "tests/ui-framework/UI/UIPopup/UIPopupFixture.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIMessageBox.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "ui-framework/UI/Scripts/UIView/UIViewController.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"

namespace velmo {
namespace {

using tarn::ui::UIMessageBox;
using tarn::ui::VisibilityState;

// What each stand-in view was asked to do, across the whole test.
struct Backs {
    int hive = 0;
    int theme = 0;
    bool operator==(const Backs&) const = default;
};
// The scene builders make the views, so these count into one static instead of a fixture member.
// It outlives a test, which is why the fixture's constructor and the case loop both reset it.
Backs& Pressed() {
    static Backs backs;
    return backs;
}

// The test sets readiness directly, and a back click is counted instead of running the real view's
// handling.
class FakeHiveEditView : public UIHiveEditView {
public:
    bool ready = true;
    bool IsReady() const override { return ready; }
    void OnButtonBackClick() override { ++Pressed().hive; }
};

class FakeThemeReview : public UIViewThemeReview {
public:
    void OnBackArrowClick() override { ++Pressed().theme; }
};

// Ends the scene change once the scene is built, as a scene's controller does.
class SceneReady : public host::Behaviour {
protected:
    // Each registered scene carries one of these because Open waits for IsChanging to turn false.
    void Start() override { VelmoSceneManager::Instance()->Finish(); }
};

// Builds a view on its own canvas with a 0.5 s fade in and a 0.25 s fade out. SetHive depends on
// the first length: it samples the view 0.1 s into the fade for the showing states and waits past
// its end for the shown ones.
template <class V>
V* MakeView(const char* name) {
    host::Canvas* canvas = host::DefaultControls::CreateCanvas(name);
    auto* controller = canvas->gameObject()->AddComponent<tarn::ui::UIViewController>();
    controller->ViewName = name;
    controller->ShowBehavior.Animation.Fade.Enabled = true;
    controller->ShowBehavior.Animation.Fade.Duration = 0.5f;
    controller->HideBehavior.Animation.Fade.Enabled = true;
    controller->HideBehavior.Animation.Fade.Duration = 0.25f;
    canvas->gameObject()->AddComponent<host::GraphicRaycaster>();
    return canvas->gameObject()->AddComponent<V>();
}

// The popup on top when the key comes. Refusing is registered with CloseByBackButton off, so it
// stays open.
enum class Top { None, Closable, Refusing };
enum class Hive { Hidden, ShowingReady, ShowingNotReady, ShownReady, ShownNotReady };

// The last two texts are also the popup names handed to ShowPopup and Showing, so they must match
// the names the fixture puts in the popup database.
const char* Name(Top top) {
    switch (top) {
        case Top::None: return "no popup";
        case Top::Closable: return "Closable";
        case Top::Refusing: return "Refusing";
    }
    return "";
}
// These texts only label a failing case in the trace.
const char* Name(Hive hive) {
    switch (hive) {
        case Hive::Hidden: return "edit view hidden";
        case Hive::ShowingReady: return "edit view showing, ready";
        case Hive::ShowingNotReady: return "edit view showing, not ready";
        case Hive::ShownReady: return "edit view shown, ready";
        case Hive::ShownNotReady: return "edit view shown, not ready";
    }
    return "";
}

class BackButtonControllerTest : public host::testing::EngineTest {
protected:
    BackButtonControllerTest() {
        // Counts left by an earlier test in the same process would otherwise leak into this one.
        Pressed() = {};
        host::Screen::SetResolution(540, 960);
        StartupObjects::RegisterTemplates(engine->templates());
        host::SceneManager& scenes = host::SceneManager::Current();
        for (const char* scene : {"scene_login", "scene_hive"})
            scenes.RegisterScene(scene, [] { host::GameObject::Create("Scene")->AddComponent<SceneReady>(); });
        // The room's play view without a room to leave: its back asks nothing, so only a missing prompt shows
        // that the view took the key.
        scenes.RegisterScene("scene_room", [this] {
            // The flag is read when the scene is built, not when it is registered, so a test can
            // clear it between the constructor and Open.
            if (roomWithView) UIViewRoomPlay::Create(host::DefaultControls::CreateCanvas("Room UI")->transform());
            host::GameObject::Create("Scene")->AddComponent<SceneReady>();
        });
        scenes.RegisterScene("scene_theme", [] {
            MakeView<FakeThemeReview>("ThemeReview");
            host::GameObject::Create("Scene")->AddComponent<SceneReady>();
        });
        scenes.RegisterScene("scene_menu", [] {
            MakeView<FakeHiveEditView>("HiveEdit");
            host::GameObject::Create("Scene")->AddComponent<SceneReady>();
        });
        // The templates and scenes are registered by now. Open later drives scene changes through
        // the scene manager returned here.
        kept = StartupObjects::Build();
        Frame();
        for (const auto& [popupName, popupClosable] : {std::pair{"Closable", true}, std::pair{"Refusing", false}}) {
            const char* name = popupName;  // lambdas capture variables, not bindings
            const bool closable = popupClosable;
            const std::string templateName = std::string(name) + "Popup";
            // The template is built later, when a popup is first needed, so the values are
            // captured by copy; references to loop variables would dangle by then.
            engine->templates().Register(templateName, [name, closable, templateName] {
                tarn::ui::testing::PopupSpec spec;
                spec.configure = [closable](tarn::ui::UIPopupController& c) { c.CloseByBackButton = closable; };
                return tarn::ui::testing::UIPopupFixture::Build(spec, templateName);
            });
            // Ties the short popup name to its template: ShowPopup("Closable") leads to the
            // template ClosablePopup.
            tarn::ui::UIManager::Instance()->_popupManager->database.database.push_back({name, templateName});
        }
    }

    BackButtonController& controller() { return *BackButtonController::Instance(); }

    // Advances in steps of 0.05 s rather than one jump, so animations and state changes pass
    // through ordinary frames. A call with 0.6 runs about twelve frames.
    void RealSeconds(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) Frame(0.05);
    }
    void Open(const std::string& scene) {
        kept.sceneManager->ChangeScene(scene, "");
        // At most 200 frames, or 10 s of test time: a change that never ends fails the assertion
        // below instead of hanging. A failed assertion leaves only this helper; the calling test
        // goes on.
        for (int i = 0; i < 200 && kept.sceneManager->IsChanging(); ++i) Frame(0.05);
        ASSERT_FALSE(kept.sceneManager->IsChanging());
        ASSERT_EQ(kept.sceneManager->CurrentScene(), scene);
    }
    // Press and release get a frame each, so a following call counts as a new press. One call
    // therefore moves time on by 0.1 s.
    void Escape() {
        host::Input::InjectKey(host::KeyCode::Escape, true);
        Frame(0.05);
        host::Input::InjectKey(host::KeyCode::Escape, false);
        Frame(0.05);
    }
    tarn::ui::UIPopup* Popup(const std::string& name) { return tarn::ui::UIManager::Instance()->GetPopup(name); }
    // A popup still animating in counts as showing, one animating out does not, and a name without
    // an instance gives false.
    bool Showing(const std::string& name) {
        tarn::ui::UIPopup* popup = Popup(name);
        return popup && (popup->VisibilityState() == VisibilityState::Shown ||
                         popup->VisibilityState() == VisibilityState::Showing);
    }
    bool PromptShowing() { return Showing("MessageBox"); }
    UIMessageBox* Prompt() { return dynamic_cast<UIMessageBox*>(Popup("MessageBox")); }
    // Popup instances survive from case to case, so a refusing popup or an open prompt would
    // otherwise take the next case's key. Names not opened yet have no instance and are skipped.
    void CloseEveryPopup() {
        for (const char* name : {"Closable", "Refusing", "MessageBox"})
            if (tarn::ui::UIPopup* popup = Popup(name)) popup->Hide(true);
        Frame(0.05);
    }
    // Brings the menu's edit view into the wanted state. It always hides the view first, so the
    // result does not depend on the previous case; the scene must be scene_menu, as no other scene
    // here builds this view.
    void SetHive(Hive state) {
        auto* view = host::GameObject::FindObjectOfType<FakeHiveEditView>();
        ASSERT_TRUE(view);
        view->Hide(true, false);
        view->ready = state == Hive::ShowingReady || state == Hive::ShownReady;
        if (state == Hive::Hidden) return;
        view->Show({}, false);
        // Two frames put the view 0.1 s into its 0.5 s fade, so it is still Showing. The shown
        // states wait 0.6 s more, which passes the end.
        Frame(0.05);
        Frame(0.05);
        if (state == Hive::ShownReady || state == Hive::ShownNotReady) RealSeconds(0.6);
        // Guards the timing above: if the fade lengths in MakeView change, this fails here rather
        // than as a puzzling key result later.
        ASSERT_EQ(view->VisibilityState(),
                  state == Hive::ShowingReady || state == Hive::ShowingNotReady ? VisibilityState::Showing
                                                                                : VisibilityState::Shown);
    }

    StartupObjects::Objects kept;
    // Cleared before Open to get a room scene that lacks its play view.
    bool roomWithView = true;
};

// What one back key did.
struct Outcome {
    bool topClosed = false;  // the test popup went away
    bool prompt = false;
    Backs backs;
    bool operator==(const Outcome&) const = default;
};

// The test library finds this by argument-dependent lookup and uses it to print a mismatch in
// words instead of raw bytes, so it must stay in the type's namespace.
void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "{topClosed " << o.topClosed << ", prompt " << o.prompt << ", hive " << o.backs.hive << ", theme "
        << o.backs.theme << "}";
}

// The expected priority as a plain function. With the switch off nothing happens; then a popup
// takes the key; then the scene decides. For scene_menu without a popup, a hidden edit view gives
// the prompt, a ready one gives hive = 1, and one that is not ready gives an outcome with nothing
// set.
Outcome Expected(const std::string& scene, Top top, Hive hive, bool canBack) {
    Outcome o;
    if (!canBack) return o;
    if (top == Top::Closable) o.topClosed = true;
    // A refusing popup also ends the search: it stays open, yet neither the scene nor the prompt
    // gets the key.
    if (top != Top::None) return o;
    if (scene == "scene_room") {
        // taken by the play view
    } else if (scene == "scene_theme") {
        o.backs.theme = 1;
    } else if (scene == "scene_menu" && hive != Hive::Hidden) {
        // A view that is showing or shown but not ready still swallows the key, so there is no
        // count and no prompt either.
        if (hive == Hive::ShowingReady || hive == Hive::ShownReady) o.backs.hive = 1;
    } else {
        o.prompt = true;
    }
    return o;
}

// Runs 54 cases: four scenes with three popup states and two switch positions make 24, and the
// menu adds five edit view states times the same six, 30.
TEST_F(BackButtonControllerTest, EachSceneTopPopupEditStateAndSwitchGivesTheKeyToTheFirstThatTakesIt) {
    for (const char* scene : {"scene_login", "scene_hive", "scene_room", "scene_theme", "scene_menu"}) {
        Open(scene);
        const bool menu = std::string(scene) == "scene_menu";
        for (Hive hive : {Hive::Hidden, Hive::ShowingReady, Hive::ShowingNotReady, Hive::ShownReady,
                          Hive::ShownNotReady}) {
            if (!menu && hive != Hive::Hidden) continue;  // the edit view lives in the menu
            for (Top top : {Top::None, Top::Closable, Top::Refusing}) {
                for (bool canBack : {true, false}) {
                    SCOPED_TRACE(std::string(scene) + ", " + Name(top) + ", " + (menu ? Name(hive) : "") +
                                 (canBack ? ", key on" : ", key off"));
                    // The order matters: clear old popups, set the view, then open the popup on
                    // top of it, and press the key last.
                    CloseEveryPopup();
                    if (menu) SetHive(hive);
                    if (top != Top::None) {
                        tarn::ui::UIManager::ShowPopup(Name(top));
                        // Lets the popup finish showing, so the key meets a settled popup.
                        RealSeconds(0.6);
                        ASSERT_TRUE(Showing(Name(top)));
                    }
                    controller().CanBack = canBack;
                    // Reset after the setup, so the counts belong to this one key.
                    Pressed() = {};
                    Escape();
                    // Leaves time for a popup to close or the prompt to appear before the outcome
                    // is read.
                    RealSeconds(0.4);
                    Outcome got;
                    // Without a popup there is nothing to close, and the field stays false as in
                    // Expected.
                    got.topClosed = top != Top::None && !Showing(Name(top));
                    got.prompt = PromptShowing();
                    got.backs = Pressed();
                    EXPECT_EQ(got, Expected(scene, top, hive, canBack));
                }
            }
        }
    }
}

TEST_F(BackButtonControllerTest, ARoomSceneWithoutItsPlayViewGoesToThePrompt) {
    // Must come before Open, since the scene builder reads the flag.
    roomWithView = false;
    Open("scene_room");
    Escape();
    RealSeconds(0.6);
    EXPECT_TRUE(PromptShowing());
}

TEST_F(BackButtonControllerTest, ThePromptAsksToQuitAndOnlyOkQuits) {
    Open("scene_login");
    Escape();
    RealSeconds(0.6);
    ASSERT_TRUE(PromptShowing());
    const auto param = Prompt()->MessageBoxParameter();
    ASSERT_TRUE(param);
    EXPECT_EQ(param->MessageTitle, "");
    EXPECT_EQ(param->MessageBody, "txtAskQuitApp");
    EXPECT_EQ(param->MessageBoxType, UIMessageBox::MessageBoxType::OK_Cancel);

    Prompt()->OnCancelClick();
    RealSeconds(0.6);
    EXPECT_FALSE(PromptShowing()) << "the answer is always true, so the box closes";
    EXPECT_FALSE(engine->quitRequested());

    // Asks a second time after the cancel, which also shows that a refused quit does not stop the
    // prompt from coming back.
    Escape();
    RealSeconds(0.6);
    Prompt()->OnOKClick();
    EXPECT_TRUE(engine->quitRequested());
}

TEST_F(BackButtonControllerTest, ASecondBackClosesThePromptInsteadOfAskingAgain) {
    Open("scene_menu");
    Escape();
    RealSeconds(0.6);
    ASSERT_TRUE(PromptShowing());
    int shows = 0;
    // Subscribed after the first prompt is up, so that showing is not counted. A count of zero
    // tells a plain close apart from a prompt closed and shown again.
    tarn::ui::UIManager::OnManagerShowPopup()->Subscribe([&shows](const std::string&) { ++shows; });
    Escape();
    RealSeconds(0.6);
    EXPECT_FALSE(PromptShowing());
    EXPECT_EQ(shows, 0);
    EXPECT_FALSE(engine->quitRequested());
}

TEST_F(BackButtonControllerTest, TheSwitchStaysAcrossScenesAndTheKeyWaitsForAChangeToEnd) {
    EXPECT_TRUE(controller().CanBack) << "on at creation";
    controller().CanBack = false;
    Open("scene_theme");
    EXPECT_FALSE(controller().CanBack);
    controller().CanBack = true;

    kept.sceneManager->ChangeScene("scene_login", "");
    // Keeps pressing through the whole change. Escape runs the frames that carry the change
    // forward, so the loop needs no Frame call of its own, and it is bounded like the one in Open.
    for (int i = 0; i < 200 && kept.sceneManager->IsChanging(); ++i) {
        Escape();
        EXPECT_FALSE(PromptShowing()) << "frame " << i;
    }
    EXPECT_EQ(Pressed(), Backs{}) << "the old scene's view never heard the key";
    // The same key works once the change is over, so the silence before came from the change and
    // not from the switch.
    Escape();
    RealSeconds(0.6);
    EXPECT_TRUE(PromptShowing()) << "the login scene, once there";
}

TEST_F(BackButtonControllerTest, AViewKeptFromAnEarlierSceneIsFoundAgainInTheNewOne) {
    Open("scene_theme");
    Escape();
    EXPECT_EQ(Pressed().theme, 1);
    // Leaving and returning makes a second view object. The count is static and survives the scene
    // change, so 2 means the new view was found and called, not a pointer held from the first
    // visit.
    Open("scene_login");
    Open("scene_theme");
    Escape();
    EXPECT_EQ(Pressed().theme, 2) << "the new scene's view";
    EXPECT_FALSE(PromptShowing());
}

TEST_F(BackButtonControllerTest, AQuitFromThePromptWritesThePreferencesAndLetsPendingSavesLand) {
    Open("scene_login");
    host::PlayerPrefs::SetString("quit_probe", "kept");
    host::SaveStore& store = engine->Service<host::StorageService>().saveStore();
    // The save is started and not waited for, so the shutdown below has to finish it.
    store.Save("QuitProbe", nlohmann::ordered_json{{"value", 7}}, CofferSetting::GamePreset());
    Escape();
    RealSeconds(0.6);
    ASSERT_TRUE(PromptShowing());
    Prompt()->OnOKClick();
    ASSERT_TRUE(engine->quitRequested());
    // The store reference and the pointers in kept belong to the old engine and must not be used
    // after this.
    engine.reset();  // the app's loop ends and the engine shuts down

    // Stands for the next launch: a fresh engine with the same clock, pointed at the same folder
    // before anything is read, so the values below can only come from disk.
    engine = std::make_unique<host::Engine>(host::Engine::Options{std::make_unique<host::NullBackend>(), clock});
    engine->Service<host::StorageService>().Configure(host::DataFolders::Under(folder.path()));
    EXPECT_EQ(host::PlayerPrefs::GetString("quit_probe"), "kept");
    host::Task<std::optional<nlohmann::ordered_json>> load =
        engine->Service<host::StorageService>().saveStore().Load("QuitProbe", CofferSetting::GamePreset());
    // Each round waits for the store's work and then runs a frame so the task can complete. The
    // limit of 100 turns a load that never ends into a failed assertion.
    for (int i = 0; i < 100 && !load.IsCompleted(); ++i) {
        engine->Service<host::StorageService>().saveStore().WaitUntilIdle();
        Frame();
    }
    ASSERT_TRUE(load.IsCompleted());
    ASSERT_TRUE(load.Result().has_value());
    EXPECT_EQ(load.Result()->at("value"), 7);
}

}  // namespace
}  // namespace velmo
