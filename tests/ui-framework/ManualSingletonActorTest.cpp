/*
 * Exercises the one-slot-per-type lookup of ManualSingletonActor on a running engine, and the
 * create-on-first-use Singleton without one. Adding a component fills the slot of its type, a
 * second one is gone after the next frame, and destroying the registered one frees the slot. A
 * lookup that misses creates nothing and logs an error, except during shutdown, when it stays
 * silent. Log output is part of the contract, so several tests clear the log just before the step
 * they check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/GameObject.h"
#include "tests/support/EngineTest.h"
#include "ui-framework/Utils/ManualSingletonActor.h"
#include "ui-framework/Utils/Singleton.h"

namespace singleton_test {

class Hub : public tarn::ManualSingletonActor<Hub> {};
class Other : public tarn::ManualSingletonActor<Other> {};

// What the lookups answered while the engine shut down.
struct SeenAtQuit {
    // All three flags start false and are expected true, so a quit callback that never ran fails
    // the test.
    bool instanceWasNone = false;
    bool wasValid = false;
    bool called = false;
};

class QuitWatcher : public tarn::ManualSingletonActor<QuitWatcher> {
public:
    // Static because the watcher is destroyed together with the engine, and the test reads the
    // answers afterwards.
    static inline SeenAtQuit seen;

protected:
    void OnApplicationQuit() override {
        seen.called = true;
        seen.instanceWasNone = Instance() == nullptr;
        seen.wasValid = IsInstanceValid();
    }
};

struct Counted : tarn::utils::Singleton<Counted> {
    Counted() { ++constructed; }
    // Counts over the whole process. Constructing a Counted directly anywhere would break the
    // expected total of 1.
    static inline int constructed = 0;
};

using host::GameObject;
using host::LogType;
using ManualSingletonActor = host::testing::EngineTest;

TEST_F(ManualSingletonActor, InstanceBeforeAnyObjectLogsTheTypeAndCreatesNothing) {
    const auto objectsBefore = engine->world().ObjectCount();
    EXPECT_EQ(Hub::Instance(), nullptr);
    // Comparing the complete list also proves that the lookup logged exactly one line.
    EXPECT_EQ(log->lines(), (std::vector<host::CaptureLogSink::Line>{
                                {LogType::Error, "Cannot find Object with type singleton_test.Hub"}}));
    EXPECT_EQ(engine->world().ObjectCount(), objectsBefore);
    EXPECT_FALSE(Hub::IsInstanceValid());

    log->Clear();
    Hub* hub = GameObject::Create("hub")->AddComponent<Hub>();
    EXPECT_EQ(Hub::Instance(), hub);
    EXPECT_TRUE(Hub::IsInstanceValid());
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(ManualSingletonActor, ASecondComponentWarnsAndDestroysOnlyItself) {
    Hub* first = GameObject::Create("first")->AddComponent<Hub>();
    GameObject* secondObject = GameObject::Create("second");
    // Held as a Ref because the component is destroyed during Frame(); a raw pointer could not be
    // asked whether its target is gone.
    host::Ref<Hub> second = secondObject->AddComponent<Hub>();
    EXPECT_EQ(log->Texts(LogType::Warning),
              std::vector<std::string>{"Already has intsance of singleton_test.Hub"});

    Frame();
    EXPECT_TRUE(second.IsNone());
    host::Ref<GameObject> keptObject = secondObject;
    EXPECT_FALSE(keptObject.IsNone());
    EXPECT_EQ(Hub::Instance(), first);
}

TEST_F(ManualSingletonActor, OnlyDestroyingTheRegisteredComponentClearsTheSlot) {
    GameObject* firstObject = GameObject::Create("first");
    Hub* first = firstObject->AddComponent<Hub>();
    GameObject::Create("second")->AddComponent<Hub>();
    Frame();  // the duplicate goes
    EXPECT_EQ(Hub::Instance(), first);

    // Destroying the whole object takes its component along, and the slot is checked after the
    // frame that carries this out.
    host::Object::Destroy(firstObject);
    Frame();
    log->Clear();
    EXPECT_EQ(Hub::Instance(), nullptr);
    EXPECT_EQ(log->Texts(LogType::Error),
              std::vector<std::string>{"Cannot find Object with type singleton_test.Hub"});
}

TEST_F(ManualSingletonActor, ALaterObjectRegistersAgainAfterTheFirstIsGone) {
    GameObject* scene = GameObject::Create("scene");
    scene->AddComponent<Hub>();
    host::Object::Destroy(scene);
    Frame();
    Hub* again = GameObject::Create("scene again")->AddComponent<Hub>();
    EXPECT_EQ(Hub::Instance(), again);
    EXPECT_TRUE(log->Texts(LogType::Warning).empty());
}

TEST_F(ManualSingletonActor, EachTypeHasItsOwnSlot) {
    Hub* hub = GameObject::Create("hub")->AddComponent<Hub>();
    EXPECT_FALSE(Other::IsInstanceValid());
    Other* other = GameObject::Create("other")->AddComponent<Other>();
    EXPECT_EQ(Hub::Instance(), hub);
    EXPECT_EQ(Other::Instance(), other);
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(ManualSingletonActor, WhileQuittingInstanceIsNoneSilentlyButStillValid) {
    // The static keeps its values between runs in one process, so it is cleared first.
    QuitWatcher::seen = {};
    GameObject::Create("watcher")->AddComponent<QuitWatcher>();
    log->Clear();
    // Shuts the engine down, which triggers OnApplicationQuit. The log outlives the engine and can
    // still be read below.
    engine.reset();
    EXPECT_TRUE(QuitWatcher::seen.called);
    EXPECT_TRUE(QuitWatcher::seen.instanceWasNone);
    EXPECT_TRUE(QuitWatcher::seen.wasValid);
    EXPECT_TRUE(log->lines().empty());
}

TEST(Singleton, IsMadeOnceOnFirstUse) {
    Counted& a = Counted::Instance();
    Counted& b = Counted::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(Counted::constructed, 1);
}

}  // namespace singleton_test
