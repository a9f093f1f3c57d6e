/*
 * Checks a base class that gives a component type one shared instance. Instance looks for an
 * active component in the scene and otherwise creates an object named after the type, with an
 * error line. CheckInstance, called from the creation hook, accepts the first component and
 * removes a later one. The instance belongs to its scene, so destroying it or loading another
 * scene leads to a new one at the next use.
 */
#include "publisher-sdk/GameSetting/SingletonActorBehaviour.h"

#include <gtest/gtest.h>

#include "host/assets/SceneManager.h"
#include "host/core/GameObject.h"
#include "tests/support/EngineTest.h"

// In the global namespace, so that its name is "Beacon".
class Beacon : public SingletonActorBehaviour<Beacon> {
public:
    // Counts the creation hooks that got past CheckInstance, so a refused duplicate stays at 0.
    int awakened = 0;

protected:
    void Awake() override {
        // A false answer means this component is a duplicate on its way out, so the hook must
        // return before doing its own set-up.
        if (!CheckInstance()) return;
        ++awakened;
    }
};

namespace {

using SingletonActorBehaviourTest = host::testing::EngineTest;

// The hidden object is made first and also carries a Beacon, but it is inactive and must be passed
// over. No "nothing" line means that none was created.
TEST_F(SingletonActorBehaviourTest, FindsTheFirstActiveComponentInTheScene) {
    host::GameObject* hidden = host::GameObject::Create("hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Beacon>();
    Beacon* first = host::GameObject::Create("first")->AddComponent<Beacon>();
    EXPECT_EQ(Beacon::Instance(), first);
    EXPECT_EQ(log->Count("Beaconis nothing"), 0u);
}

TEST_F(SingletonActorBehaviourTest, WithoutOneCreatesAnObjectNamedAfterTheTypeWithOneErrorLine) {
    Beacon* made = Beacon::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "Beacon");
    EXPECT_EQ(made->awakened, 1);  // its creation hook re-entered Instance and kept it
    EXPECT_EQ(Beacon::Instance(), made);
    Frame();
    EXPECT_EQ(Beacon::Instance(), made);
    EXPECT_EQ(host::GameObject::FindObjectsOfType<Beacon>().size(), 1u);
    EXPECT_EQ(log->Texts(host::LogType::Error), (std::vector<std::string>{"Beaconis nothing"}));
}

// The duplicate is held through a Ref, because a Ref can be tested after its target is destroyed
// while a plain pointer could not. Its object must survive; just the component goes.
TEST_F(SingletonActorBehaviourTest, ASecondComponentDestroysOnlyItselfAndIsNotTouchedAgain) {
    Beacon* first = host::GameObject::Create("first")->AddComponent<Beacon>();
    host::GameObject* other = host::GameObject::Create("other");
    host::Ref<Beacon> second(other->AddComponent<Beacon>());
    EXPECT_EQ(second->awakened, 0);
    Frame();
    EXPECT_FALSE(second);
    ASSERT_TRUE(host::IsAlive(other));
    EXPECT_EQ(other->transform()->gameObject(), other);
    EXPECT_EQ(Beacon::Instance(), first);
    EXPECT_EQ(first->awakened, 1);
}

// After the frame the old pointer no longer counts as an instance, so the next use creates a new
// object and logs one line.
TEST_F(SingletonActorBehaviourTest, ADestroyedInstanceCountsAsNone) {
    host::Ref<Beacon> first(host::GameObject::Create("first")->AddComponent<Beacon>());
    EXPECT_EQ(Beacon::Instance(), first.Get());
    host::Object::Destroy(first->gameObject());
    Frame();
    EXPECT_FALSE(first);
    Beacon* again = Beacon::Instance();
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject()->name(), "Beacon");
    EXPECT_EQ(log->Count("Beaconis nothing"), 1u);
}

// The two lines come from the two creations: one before the load and one after it, since the first
// Beacon went with its scene.
TEST_F(SingletonActorBehaviourTest, KeepsNothingAcrossASceneLoad) {
    auto& scenes = engine->Service<host::SceneManager>();
    scenes.RegisterScene("empty", [] {});
    Beacon* made = Beacon::Instance();
    host::Ref<Beacon> kept(made);
    scenes.LoadSceneAsync("empty");
    Frames(3);
    EXPECT_FALSE(kept);
    EXPECT_NE(Beacon::Instance(), nullptr);
    EXPECT_EQ(log->Count("Beaconis nothing"), 2u);
}

}  // namespace
