/*
 * Pins down when behaviour hooks run, and when references to destroyed objects turn empty.
 * Recorders write each hook into a journal owned by the fixture; a scenario then builds a
 * two-level tree, toggles or destroys it, steps frames, and the whole journal is compared, so a
 * hook too many fails as surely as a missing one. Further tests cover enabling, deferred and
 * immediate destruction, quitting, templates and cloning. Since hooks still write during teardown,
 * the engine has to go before the journal does.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace host {
namespace {

using Journal = std::vector<std::string>;

// Writes "<object>.<hook>" for every hook it gets.
class Recorder : public Behaviour {
public:
    // The journal is borrowed, and must live longer than the recorder, as OnDestroy writes to it.
    explicit Recorder(Journal* journal) : journal_(journal) {}
    // A copy points to the same journal, so the hooks of a cloned recorder land in the same list
    // as those of its source.
    Recorder(const Recorder&) = default;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // The name is read at the moment of the hook, so renaming an object changes its later entries
    // and not the earlier ones.
    void Note(const char* hook) { journal_->push_back(name() + "." + hook); }
    Journal* journal_;
};

// The members are public because the scenario functions are plain lambdas that work on the fixture
// from outside.
class Lifecycle : public testing::EngineTest {
public:
    // Members of a derived class are destroyed before those of its base. Left to the base, the
    // engine would end after the journal, and the last hooks would write into a dead vector.
    ~Lifecycle() override { engine.reset(); }  // the journal must outlive the objects

    // parent "P" with child "C", each with a recorder, built in one step like a template.
    void BuildTree(bool parentActive) {
        engine->templates().Register("tree", [this, parentActive] {
            GameObject* p = GameObject::Create("P");
            // Set before the recorder is added, so that with false no hook runs during the build.
            p->SetActive(parentActive);
            p->AddComponent<Recorder>(&journal);
            GameObject* c = GameObject::Create("C", p->transform());
            c->AddComponent<Recorder>(&journal);
            return p;
        });
        parent = Object::Instantiate("tree");
        // C is the only child, hence index 0. Both pointers are plain ones and must not be used
        // once a scenario has destroyed the tree.
        child = parent->transform()->GetChild(0)->gameObject();
        // Instantiate restores the template's own name; keep the short names for the journal.
        parent->SetName("P");
    }
    Journal journal;
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
};

struct Scenario {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    std::function<void(Lifecycle&)> run;
    Journal expected;
};

class LifecycleOrder : public Lifecycle, public ::testing::WithParamInterface<Scenario> {};

// Passes the fixture itself to the scenario, which fills the journal by way of the recorders.
TEST_P(LifecycleOrder, HooksRunInOrder) {
    GetParam().run(*this);
    EXPECT_EQ(journal, GetParam().expected);
}

// The lists show the rules: parent before child going up, Awake and OnEnable together per object,
// the Starts of the tree before its Updates, and child before parent on destruction.
const Scenario kScenarios[] = {
    {"BuiltActive",
     [](Lifecycle& t) {
         t.BuildTree(true);
         t.Frame();
     },
     {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable", "P.Start", "C.Start", "P.Update", "C.Update"}},
    {"BuiltInactiveRunsNothing",
     [](Lifecycle& t) {
         // C has its own flag on, yet stays silent too, because its parent is inactive.
         t.BuildTree(false);
         t.Frame();
     },
     {}},
    {"BuiltInactiveThenActivated",
     [](Lifecycle& t) {
         t.BuildTree(false);
         t.Frame();
         // Activating late yields the same list as building active; the frame before it adds
         // nothing.
         t.parent->SetActive(true);
         t.Frame();
     },
     {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable", "P.Start", "C.Start", "P.Update", "C.Update"}},
    {"DeactivatedAndReactivated",
     [](Lifecycle& t) {
         t.BuildTree(true);
         t.Frame();
         // Drops the hooks of the build and first frame. What follows has no Awake or Start, as
         // these ran once already, and no Update from the frame spent inactive.
         t.journal.clear();
         t.parent->SetActive(false);
         t.Frame();
         t.parent->SetActive(true);
         t.Frame();
     },
     {"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable", "P.Update", "C.Update"}},
    {"DestroyedAtEndOfFrameChildrenFirst",
     [](Lifecycle& t) {
         t.BuildTree(true);
         t.Frame();
         t.journal.clear();
         Object::Destroy(t.parent);
         // Marks the moment Destroy returns. Nothing precedes the mark, and both objects still get
         // their Update in the coming frame before the teardown begins.
         t.journal.push_back("-");
         t.Frame();
     },
     {"-", "P.Update", "C.Update", "C.OnDisable", "C.OnDestroy", "P.OnDisable", "P.OnDestroy"}},
    {"DestroyedBeforeActivationGetsNoDestroyHook",
     [](Lifecycle& t) {
         t.BuildTree(false);
         // The objects never awoke, so they get neither OnDisable nor OnDestroy.
         Object::DestroyImmediate(t.parent);
     },
     {}},
    {"ChildDeactivatedUnderActiveParent",
     [](Lifecycle& t) {
         t.BuildTree(true);
         // C was enabled in the build, hence its OnDisable; it is off before the first frame, so
         // neither Start nor Update follows.
         t.child->SetActive(false);
         t.Frame();
     },
     {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable", "C.OnDisable", "P.Start", "P.Update"}},
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it, a
// failing scenario would be shown as raw bytes.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

INSTANTIATE_TEST_SUITE_P(Tree, LifecycleOrder, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

// Awake and OnEnable run inside AddComponent, while Start waits for the next frame, just ahead of
// the first Update.
TEST_F(Lifecycle, AddComponentOutsideABuildAwakesAtOnce) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>(&journal);
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable"}));
    Frame();
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update"}));
}

// Start is put off, not lost: the frame spent disabled brings none, and the first frame after
// enabling runs it before Update.
TEST_F(Lifecycle, DisabledBehaviourAwakesButStartsOnlyWhenEnabled) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>(&journal);
    r->SetEnabled(false);
    Frame();
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    journal.clear();
    r->SetEnabled(true);
    Frame();
    EXPECT_EQ(journal, (Journal{"A.OnEnable", "A.Start", "A.Update"}));
}

TEST_F(Lifecycle, DestroyingAComponentKeepsItsObject) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>(&journal);
    Ref<Recorder> ref(r);
    Ref<GameObject> object(go);
    Object::Destroy(r);
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(object);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
}

// Destroy leaves references valid until the frame ends, then the child and its transform go with
// the parent. DestroyImmediate empties them before it returns.
TEST_F(Lifecycle, RefsReadAsNoneOnlyOnceDestructionTakesEffect) {
    GameObject* go = GameObject::Create("A");
    GameObject* kid = GameObject::Create("B", go->transform());
    Ref<GameObject> a(go), b(kid);
    Ref<Transform> t(kid->transform());
    Object::Destroy(go);
    EXPECT_TRUE(a);
    EXPECT_TRUE(b);
    Frame();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(t);

    GameObject* c = GameObject::Create("C");
    Ref<GameObject> cref(c);
    Object::DestroyImmediate(c);
    EXPECT_FALSE(cref);
    EXPECT_EQ(cref.Get(), nullptr);
}

// A reference must tell its object from a later one that takes over the same slot: the old one
// stays empty and compares unequal to the new.
TEST_F(Lifecycle, ARefToAReusedSlotStaysNone) {
    Ref<GameObject> old(GameObject::Create("old"));
    Object::DestroyImmediate(old.Get());
    Ref<GameObject> fresh(GameObject::Create("fresh"));
    EXPECT_FALSE(old);
    EXPECT_TRUE(fresh);
    EXPECT_FALSE(old == fresh);
}

TEST_F(Lifecycle, ABehaviourDestroyingItselfInUpdateIsSafe) {
    struct SelfDestroyer : Behaviour {
        int* updates;
        explicit SelfDestroyer(int* u) : updates(u) {}
        void Update() override {
            // Comes after the increment because this call ends the behaviour it runs in; members
            // must not be touched afterwards.
            ++*updates;
            Object::DestroyImmediate(gameObject());
        }
    };
    int updates = 0;
    for (int i = 0; i < 3; ++i) GameObject::Create("x")->AddComponent<SelfDestroyer>(&updates);
    Frames(2);
    // Three objects over two frames give 3: each ran once, and removing one in the middle of the
    // update pass made it skip none of the others.
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(engine->world().ObjectCount(), 0u);
}

TEST_F(Lifecycle, QuitSendsApplicationQuitThenDestroys) {
    struct Quitter : Behaviour {
        Journal* j;
        explicit Quitter(Journal* jj) : j(jj) {}
        void OnApplicationQuit() override { j->push_back("quit"); }
        void OnDestroy() override { j->push_back(std::string("destroy quitting=") + (Engine::Current().IsQuitting() ? "1" : "0")); }
    };
    GameObject::Create("q")->AddComponent<Quitter>(&journal);
    // Ending the engine is what quits. The quitting flag is already set, and Engine::Current still
    // usable, when OnDestroy runs.
    engine.reset();
    EXPECT_EQ(journal, (Journal{"quit", "destroy quitting=1"}));
}

TEST_F(Lifecycle, InstantiateByUnknownNameLogsAndReturnsNone) {
    EXPECT_EQ(Object::Instantiate("nothing"), nullptr);
    EXPECT_TRUE(log->Contains("No template named nothing"));
}

// The clone takes the source's name plus "(Clone)", its own recorder, and a copy of the child with
// its local position.
TEST_F(Lifecycle, CloneCopiesComponentsAndChildren) {
    GameObject* go = GameObject::Create("Item");
    go->AddComponent<Recorder>(&journal);
    GameObject::Create("Icon", go->transform())->transform()->SetLocalPosition({1, 2, 0});
    GameObject* copy = Object::Instantiate(go);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Item(Clone)");
    EXPECT_NE(copy->GetComponent<Recorder>(), nullptr);
    ASSERT_EQ(copy->transform()->childCount(), 1);
    EXPECT_EQ(copy->transform()->GetChild(0)->localPosition(), Vector3(1, 2, 0));
}

}  // namespace
}  // namespace host
