/*
 * Checks that an exception thrown by game code ends just the call that threw it, while the engine
 * logs it and carries on. Each test puts something that throws beside something harmless, runs
 * frames, and then looks at both the log and the harmless part. The sources covered are behaviour
 * hooks, posted actions, timers, delayed calls, events, messages and pointer handlers. A log line
 * names the object concerned when there is one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/GameObject.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/ExecuteEvents.h"
#include "tests/support/EngineTest.h"

namespace host {
namespace {

// Throws from the one hook it is told to, and counts every call of that hook.
class Faulty : public Behaviour, public IPointerClickHandler {
public:
    explicit Faulty(std::string hook) : hook_(std::move(hook)) {}
    Faulty(const Faulty&) = default;
    int calls = 0;

    void OnPointerClick(PointerEventData&) override { Hit("OnPointerClick"); }

protected:
    void Awake() override { Hit("Awake"); }
    void OnEnable() override { Hit("OnEnable"); }
    void Start() override { Hit("Start"); }
    void Update() override { Hit("Update"); }
    void LateUpdate() override { Hit("LateUpdate"); }
    void OnDisable() override { Hit("OnDisable"); }
    void OnDestroy() override { Hit("OnDestroy"); }

private:
    void Hit(const char* hook) {
        // Hooks other than the chosen one return quietly, so one class can stand for a failure in
        // any of them.
        if (hook_ != hook) return;
        // Counted before the throw, so failed calls are included.
        ++calls;
        throw std::runtime_error(std::string(hook) + " failed");
    }
    std::string hook_;
};

// Counts its Updates, to show the rest of the frame went on.
class Counter : public Behaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

class ContainedExceptions : public testing::EngineTest {
public:
    Counter* Bystander() { return GameObject::Create("bystander")->AddComponent<Counter>(); }
    std::vector<std::string> Exceptions() { return log->Texts(LogType::Exception); }
};

// The fixture brings the engine and the interface adds the parameter, which here is the name of
// the hook that throws.
class HookThrows : public ContainedExceptions, public ::testing::WithParamInterface<const char*> {};

TEST_P(HookThrows, IsLoggedWithTheObjectNameAndTheFrameGoesOn) {
    const std::string hook = GetParam();
    Counter* other = Bystander();
    GameObject* go = GameObject::Create("lamp");
    go->AddComponent<Faulty>(hook);
    Frame();
    // These two hooks need a trigger, while Awake, OnEnable and Start come by themselves once the
    // object exists and a frame runs.
    if (hook == "OnDisable") go->SetActive(false);
    if (hook == "OnDestroy") Object::Destroy(go);
    Frame();
    // Exactly one line after two frames also means that a hook that failed is not tried again.
    EXPECT_EQ(Exceptions(), (std::vector<std::string>{hook + " failed (in lamp)"}));
    EXPECT_EQ(other->updates, 2);
}

INSTANTIATE_TEST_SUITE_P(EveryHook, HookThrows,
                         ::testing::Values("Awake", "OnEnable", "Start", "OnDisable", "OnDestroy"));

TEST_F(ContainedExceptions, AnUpdateThatThrowsIsCalledAgainNextFrame) {
    // Both rounds share one engine, so the first Faulty goes on throwing in the second. Naming
    // each object after its hook keeps the counted log lines apart, and a new bystander starts
    // from zero.
    for (const std::string hook : {"Update", "LateUpdate"}) {
        Faulty* faulty = GameObject::Create(hook)->AddComponent<Faulty>(hook);
        Counter* other = Bystander();
        Frames(3);
        EXPECT_EQ(faulty->calls, 3) << hook;
        EXPECT_EQ(other->updates, 3) << hook;
        EXPECT_EQ(log->Count(hook + " failed (in " + hook + ")"), 3u);
    }
}

TEST_F(ContainedExceptions, AStartThatThrowsStillLetsTheBehaviourUpdate) {
    GameObject::Create("starter")->AddComponent<Faulty>("Start");
    // The counter is a second behaviour on the same object, so its two updates show that a failed
    // Start does not stop the object's other components.
    auto* counter = GameObject::Find("starter")->AddComponent<Counter>();
    Frames(2);
    EXPECT_EQ(counter->updates, 2);
}

TEST_F(ContainedExceptions, PostedActionsTimersAndDelayedCallsEndAloneAndTheRestRun) {
    std::vector<std::string> ran;
    // Counter serves here just as a behaviour that can own delayed calls.
    Behaviour* owner = GameObject::Create("clock")->AddComponent<Counter>();
    engine->Post([] { throw std::runtime_error("posted"); });
    engine->Post([&] { ran.push_back("posted after"); });
    // In each pair the throwing call is added first, so the harmless one runs only if the
    // exception was contained.
    engine->AddRealTimer(0, [] { throw std::runtime_error("timer"); });
    engine->AddRealTimer(0, [&] { ran.push_back("timer after"); });
    owner->InvokeRepeating([] { throw std::runtime_error("invoke"); }, 0, 1);
    owner->Invoke([&] { ran.push_back("invoke after"); }, 0);
    Frame();
    // The order follows the stages of a frame and not the order of adding: the delayed call runs
    // before the real-time timers, although those were added earlier.
    EXPECT_EQ(ran, (std::vector<std::string>{"posted after", "invoke after", "timer after"}));
    // Posted actions and timers have no owner, so their lines lack the "(in ...)" part that the
    // delayed call gets from its object.
    EXPECT_EQ(Exceptions(), (std::vector<std::string>{"posted", "invoke (in clock)", "timer"}));
    Frames(70);
    EXPECT_TRUE(owner->IsInvoking()) << "a repeating call that throws keeps repeating";
    // One line comes from the first frame and one from a repeat during the 70 that follow, so the
    // failed call kept its schedule.
    EXPECT_EQ(log->Count("invoke (in clock)"), 2u);
}

TEST_F(ContainedExceptions, AnEventHandlerThatThrowsDoesNotStopTheOthers) {
    Event<int> changed;
    GameObject* owner = GameObject::Create("panel");
    std::vector<int> seen;
    // The owner passed here supplies the "(in panel)" of the log line. This handler is subscribed
    // first, so the second one proves that the event went on.
    changed.Subscribe(owner, [](int) { throw std::runtime_error("handler"); });
    changed.Subscribe([&](int v) { seen.push_back(v); });
    changed.Invoke(7);
    EXPECT_EQ(seen, std::vector<int>{7});
    EXPECT_EQ(Exceptions(), (std::vector<std::string>{"handler (in panel)"}));
}

TEST_F(ContainedExceptions, MessageAndUiHandlersThatThrowEndAlone) {
    GameObject* go = GameObject::Create("shop");
    auto* faulty = go->AddComponent<Faulty>("OnPointerClick");
    auto* listener = go->AddComponent<Counter>();
    std::vector<std::string> got;
    faulty->RegisterMessage("OnPrice", [](const std::string&) { throw std::runtime_error("bad price"); });
    // Both components listen for the same message on one object, and the one that throws
    // registered first.
    listener->RegisterMessage("OnPrice", [&](const std::string& text) { got.push_back(text); });
    engine->SendMessage("shop", "OnPrice", "12");
    Frame();
    EXPECT_EQ(got, std::vector<std::string>{"12"});

    PointerEventData data;
    // Execute still returns true, so a handler that throws counts as having handled the click.
    EXPECT_TRUE(ExecuteEvents::Execute<IPointerClickHandler>(go, data, &IPointerClickHandler::OnPointerClick));
    EXPECT_EQ(faulty->calls, 1);
    EXPECT_EQ(Exceptions(), (std::vector<std::string>{"bad price (in shop)", "OnPointerClick failed (in shop)"}));
}

}  // namespace
}  // namespace host
