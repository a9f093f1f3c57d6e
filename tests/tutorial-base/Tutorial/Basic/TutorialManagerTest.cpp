/*
 * Checks how a tutorial moves from step to step and how its manager keeps scene linkers and
 * widgets. The fixture subscribes to the manager's and the steps' events and writes them all into
 * one list, so the tests can compare the order across objects and not just the fact that each
 * event fired. Tests that need a step on screen show it, make it current and clear the list before
 * the call they examine. The rest cover settings, steps without a manager, linker lookup by name
 * and type, and which manager becomes the instance.
 */
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

// The base class has built the engine by the time this constructor runs, which creating the
// manager's object needs. The handlers capture this fixture and append to its list.
class TutorialManagerTest : public host::testing::EngineTest {
protected:
    TutorialManagerTest() {
        manager = host::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
        manager->OnFinishStep.Subscribe([this](std::string step) { events.push_back("step " + step); });
        manager->OnFinishBigStep.Subscribe([this](std::string big) { events.push_back("stage " + big); });
    }

    // A step whose five events are written down under its object's name.
    TutorialStep* Add(const std::string& name, const std::string& key, const std::string& big,
                      const std::string& next, bool autoNext = true) {
        TutorialStep* step = manager->AddStep(key, big, next);
        // The object's name is separate from the step's key, so two steps that share a key can
        // still be told apart in the event list.
        step->gameObject()->SetName(name);
        step->AutoNext = autoNext;
        step->OnShowing.Subscribe([this, name] { events.push_back("showing " + name); });
        step->OnShown.Subscribe([this, name] { events.push_back("shown " + name); });
        step->OnHiding.Subscribe([this, name] { events.push_back("hiding " + name); });
        step->OnHidden.Subscribe([this, name] { events.push_back("hidden " + name); });
        return step;
    }

    TutorialManager* manager = nullptr;
    std::vector<std::string> events;
};

// Runs a table of cases through ShowStep. Each one gives the steps, the step on screen and the key
// asked for, then the exact event order and the step left on screen.
TEST_F(TutorialManagerTest, ShowStepLeavesTheCurrentStepAndShowsTheOneAskedFor) {
    struct StepSpec {
        std::string name, key, big, next;
        bool autoNext = true;
    };
    struct Case {
        std::string what;
        std::vector<StepSpec> steps;
        std::string current;  // the name of the step on screen before, empty for none
        std::string key;
        std::vector<std::string> events;
        std::string after;  // the name of the step on screen afterwards
    };
    const std::vector<StepSpec> tour = {{"A", "A", "FirstRoom", "B"}, {"B", "B", "FirstRoom", "C"},
                                        {"C", "C", "SecondRoom", "None"}};
    // Going from B to C in the tour shows the full order: B is hidden, its step is reported,
    // FirstRoom is reported because C belongs to SecondRoom, and only then is C shown. From A to B
    // the stage stays the same, so no stage is reported. A step of stage None reports no stage
    // when it is left. With AutoNext false the leaving events still fire, but the next step isn't
    // shown and no step is current.
    const std::vector<Case> cases = {
        {"no current step, a known key", tour, "", "B", {"showing B", "shown B"}, "B"},
        {"no current step, an unknown key", tour, "", "Nowhere", {}, ""},
        {"within a stage", tour, "A", "B",
         {"hiding A", "hidden A", "step A", "showing B", "shown B"}, "B"},
        {"into the next stage", tour, "B", "C",
         {"hiding B", "hidden B", "step B", "stage FirstRoom", "showing C", "shown C"}, "C"},
        {"the last step points at None", tour, "C", "None",
         {"hiding C", "hidden C", "step C", "stage SecondRoom"}, ""},
        {"AutoNext false, same stage",
         {{"A", "A", "FirstRoom", "B", false}, {"B", "B", "FirstRoom", "None"}}, "A", "B",
         {"hiding A", "hidden A", "step A"}, ""},
        {"AutoNext false, another stage",
         {{"A", "A", "FirstRoom", "B", false}, {"B", "B", "SecondRoom", "None"}}, "A", "B",
         {"hiding A", "hidden A", "step A", "stage FirstRoom"}, ""},
        {"a step of stage None, then a step",
         {{"N", "N", "None", "A"}, {"A", "A", "FirstRoom", "None"}}, "N", "A",
         {"hiding N", "hidden N", "step N", "showing A", "shown A"}, "A"},
        {"a step of stage None, then the end", {{"N", "N", "None", "Gone"}}, "N", "Gone",
         {"hiding N", "hidden N", "step N"}, ""},
        {"the current step's own key", tour, "A", "A",
         {"hiding A", "hidden A", "step A", "showing A", "shown A"}, "A"},
        {"two steps with one key: the first",
         {{"D1", "D", "FirstRoom", "None"}, {"D2", "D", "SecondRoom", "None"}}, "", "D",
         {"showing D1", "shown D1"}, "D1"},
        {"the key is exact", tour, "", "a", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one manager, so the steps of the case before are dropped; otherwise a
        // repeated key such as A could find an old step.
        manager->ListSteps.clear();
        manager->SetCurrentStep(nullptr);
        std::vector<TutorialStep*> made;
        for (const StepSpec& s : c.steps) made.push_back(Add(s.name, s.key, s.big, s.next, s.autoNext));
        // The starting step is found by object name. An empty name matches none of them, which
        // leaves the manager without a current step.
        for (TutorialStep* step : made)
            if (step->gameObject()->name() == c.current) {
                step->Show();
                manager->SetCurrentStep(step);
            }
        // Drops the showing and shown entries that setting up the starting step has just written.
        events.clear();

        manager->ShowStep(c.key);

        EXPECT_EQ(events, c.events);
        TutorialStep* current = manager->CurrentStep();
        EXPECT_EQ(current ? current->gameObject()->name() : std::string(), c.after);
        for (TutorialStep* step : made)  // only the current step's object is on
            EXPECT_EQ(step->gameObject()->activeSelf(), step == current) << step->gameObject()->name();
    }
}

// B's shown handler calls Next while A's Next is still running. B must already be current at that
// point for its hiding to be reported, and the outer call must not put B back as current once the
// inner one has moved on to C.
TEST_F(TutorialManagerTest, NextFromAShownHandlerNestsInsideTheOuterCall) {
    TutorialStep* a = Add("A", "A", "FirstRoom", "B");
    Add("B", "B", "FirstRoom", "C");
    Add("C", "C", "SecondRoom", "None");
    TutorialStep* b = manager->GetStep("B");
    // Subscribed after the handler from Add, so "shown B" is written before the nested call adds
    // its own entries.
    b->OnShown.Subscribe([b] { b->Next(); });  // a behaviour that is done at once
    a->Show();
    manager->SetCurrentStep(a);
    events.clear();

    a->Next();

    EXPECT_EQ(events, (std::vector<std::string>{"hiding A", "hidden A", "step A", "showing B", "shown B", "hiding B",
                                                "hidden B", "step B", "stage FirstRoom", "showing C", "shown C"}));
    EXPECT_EQ(manager->CurrentStep(), manager->GetStep("C"));
}

TEST_F(TutorialManagerTest, AStepShowsItsSettingsInOrderBetweenItsEvents) {
    // Writes its calls into the same list as the step's events, which makes their relative order
    // visible.
    struct Recorder : TutorialStepSetting {
        std::vector<std::string>* out = nullptr;
        std::string name;
        void Show() override { out->push_back("show " + name); }
        void Hide() override { out->push_back("hide " + name); }
    };
    TutorialStep* step = Add("A", "A", "FirstRoom", "None");
    for (const char* name : {"first", "second"}) {
        auto* setting = step->AddSetting<Recorder>();
        // The step creates the setting itself, so the list and the name are filled in afterwards,
        // before the first Show.
        setting->out = &events;
        setting->name = name;
    }
    // These two handlers run after the ones from Add and record the object's state at that moment:
    // already on when shown fires, and already off when hidden fires.
    step->OnShown.Subscribe([this, step] { events.push_back(step->gameObject()->activeSelf() ? "on" : "off"); });
    step->OnHidden.Subscribe([this, step] { events.push_back(step->gameObject()->activeSelf() ? "on" : "off"); });

    step->Show();
    step->Hide();

    EXPECT_EQ(events, (std::vector<std::string>{"showing A", "show first", "show second", "shown A", "on", "hiding A",
                                                "hide first", "hide second", "hidden A", "off"}));
}

TEST_F(TutorialManagerTest, AStepWithoutSettingsOrHandlersShowsHidesAndSkipsQuietly) {
    // Made through the manager and not through Add, so no handler is attached. The first Skip thus
    // runs with no subscriber; the later one, with the step hidden, must still reach its handler
    // exactly once.
    TutorialStep* step = manager->AddStep("Plain", "None", "None");
    step->Show();
    EXPECT_TRUE(step->gameObject()->activeSelf());
    step->Skip();
    step->Hide();
    EXPECT_FALSE(step->gameObject()->activeSelf());
    int skips = 0;
    step->OnSkip.Subscribe([&] { ++skips; });
    step->Skip();
    EXPECT_EQ(skips, 1);
    EXPECT_TRUE(log->Texts().empty());
}

TEST_F(TutorialManagerTest, AStepBuiltWithoutAManagerSaysSoOnceWhenItWouldMoveOn) {
    // The component is added by hand, so the step has no manager even though the fixture has one.
    // The whole list of errors is compared, so a second message would fail the test as well.
    TutorialStep* step = host::GameObject::Create("Loose")->AddComponent<TutorialStep>();
    step->Step = "Loose";
    step->NextStep = "B";
    step->Next();
    EXPECT_EQ(log->Texts(host::LogType::Error),
              (std::vector<std::string>{"TutorialStep Loose has no manager: Next goes nowhere"}));
}

// Two empty types that differ only in type, which lets the tests ask for a linker under the right
// name but as the wrong kind.
struct RoomLinker : host::Behaviour {};
struct MenuLinker : host::Behaviour {};

TEST_F(TutorialManagerTest, LinkersAreFoundByNameAndTypeWhileTheirObjectsLive) {
    auto* first = host::GameObject::Create("Room 1")->AddComponent<RoomLinker>();
    auto* second = host::GameObject::Create("Room 2")->AddComponent<RoomLinker>();
    EXPECT_EQ(manager->GetLinker<RoomLinker>("scene_room"), nullptr);

    manager->RegisterLinker("scene_room", first);
    EXPECT_EQ(manager->GetLinker<RoomLinker>("scene_room"), first);
    // Registering under a name already in use replaces the earlier linker.
    manager->RegisterLinker("scene_room", second);
    EXPECT_EQ(manager->GetLinker<RoomLinker>("scene_room"), second);
    EXPECT_EQ(manager->GetLinker<RoomLinker>("Scene_Room"), nullptr);

    // A null linker can be registered, and looking it up gives null without writing to the log.
    manager->RegisterLinker("scene_menu", nullptr);
    EXPECT_EQ(manager->GetLinker<MenuLinker>("scene_menu"), nullptr);

    // Destroying the object makes the lookup return null, yet the entry stays until it is removed.
    // That is why the first UnRegisterLinker below returns true and the second false.
    host::Object::DestroyImmediate(second->gameObject());  // its scene unloaded
    EXPECT_EQ(manager->GetLinker<RoomLinker>("scene_room"), nullptr);
    EXPECT_TRUE(log->Texts().empty());

    EXPECT_TRUE(manager->UnRegisterLinker("scene_room"));
    EXPECT_FALSE(manager->UnRegisterLinker("scene_room"));
    EXPECT_FALSE(manager->UnRegisterLinker("scene_hive"));
}

TEST_F(TutorialManagerTest, ALinkerOfAnotherTypeIsNoneWithAnErrorNamingTheEntry) {
    manager->RegisterLinker("scene_room", host::GameObject::Create("Menu")->AddComponent<MenuLinker>());
    EXPECT_EQ(manager->GetLinker<RoomLinker>("scene_room"), nullptr);
    // Only the quoted entry name and the requested type are searched for, so the rest of the
    // message may be reworded.
    const std::vector<std::string> errors = log->Texts(host::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"scene_room\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("RoomLinker"), std::string::npos) << errors[0];
}

TEST_F(TutorialManagerTest, ItsWidgetsStartHiddenAndASecondManagerStandsDown) {
    host::GameObject* go = host::GameObject::Create("Widgets");
    auto* overlay = host::GameObject::Create("Overlay", go->transform())->AddComponent<TutorialOverlay>();
    auto* hand = host::GameObject::Create("Hand", go->transform())->AddComponent<TutorialHand>();
    auto* skip = host::GameObject::Create("Skip", go->transform())->AddComponent<TutorialSkip>();
    // The object is off while the component is added and its widgets are assigned, so the manager
    // starts up only at SetActive(true), with its fields filled in. Added to an active object, it
    // would start with them still null.
    go->SetActive(false);
    auto* second = go->AddComponent<TutorialManager>();
    second->Overlay = overlay;
    second->Hand = hand;
    second->Skip = skip;
    go->SetActive(true);  // a duplicate: it leaves its widgets alone
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    EXPECT_EQ(TutorialManager::Instance(), manager);

    // The first manager has to be gone before the next one starts, or that one would be a
    // duplicate too. The widgets are still on here, so finding them off below shows that the new
    // manager hid them.
    host::Object::DestroyImmediate(manager->gameObject());
    host::GameObject* fresh = host::GameObject::Create("Fresh");
    fresh->SetActive(false);
    auto* made = fresh->AddComponent<TutorialManager>();
    made->Overlay = overlay;
    made->Hand = hand;
    made->Skip = skip;
    fresh->SetActive(true);
    EXPECT_EQ(TutorialManager::Instance(), made);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    EXPECT_FALSE(skip->gameObject()->activeSelf());
}

}  // namespace
}  // namespace velmo
