/*
 * Exercises the object tree and the events that live beside it: sibling order, reparenting,
 * activity, lookups by name or component, survival across a mass destroy, and raising events while
 * handlers change. Most tests build a small tree with GameObject::Create, change it through
 * transforms, then read back child names, positions or counters of the world. The fixture supplies
 * the engine that these objects live in, so they must be created inside a test body. The test of
 * changes during a raise uses a bare Event and needs no engine.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Engine.h"
#include "host/core/Event.h"
#include "host/core/GameObject.h"
#include "host/core/World.h"
#include "tests/support/EngineTest.h"

namespace host {
namespace {

using Hierarchy = testing::EngineTest;

// Gives the names of the direct children in sibling order, so a test can compare a whole order in
// one expectation. Grandchildren are not visited.
std::vector<std::string> ChildNames(const Transform* t) {
    std::vector<std::string> out;
    for (const Transform* c : t->children()) out.push_back(c->gameObject()->name());
    return out;
}

// One row of the sibling table: the index asked for, which may lie out of range, and the child
// order that must result.
struct SiblingCase {
    int index;
    std::vector<std::string> expected;
};

// Adds the parameter interface to a class that is already a test fixture. TestWithParam would
// bring in a second ::testing::Test base.
class SiblingIndex : public Hierarchy, public ::testing::WithParamInterface<SiblingCase> {};

// Starts from a, b, c, d and moves d, so each expected list shows where d lands and that the
// others keep their relative order.
TEST_P(SiblingIndex, MovesTheLastChildTo) {
    GameObject* root = GameObject::Create("root");
    for (const char* n : {"a", "b", "c", "d"}) GameObject::Create(n, root->transform());
    root->transform()->GetChild(3)->SetSiblingIndex(GetParam().index);
    EXPECT_EQ(ChildNames(root->transform()), GetParam().expected);
}

// The index is the child's place after the move: 2 puts d between b and c. Values out of range are
// clamped, so 99 leaves d last and -5 puts it first.
INSTANTIATE_TEST_SUITE_P(Cases, SiblingIndex,
                         ::testing::Values(SiblingCase{0, {"d", "a", "b", "c"}}, SiblingCase{2, {"a", "b", "d", "c"}},
                                           SiblingCase{3, {"a", "b", "c", "d"}}, SiblingCase{99, {"a", "b", "c", "d"}},
                                           SiblingCase{-5, {"d", "a", "b", "c"}}));

// A request that ends at the child's present place must not raise the hierarchy version, even when
// the index has to be clamped first.
TEST_F(Hierarchy, ASiblingIndexThatKeepsTheChildInPlaceLeavesTheHierarchyUnchanged) {
    GameObject* root = GameObject::Create("root");
    for (const char* n : {"a", "b", "c"}) GameObject::Create(n, root->transform());
    World& world = Engine::Current().world();
    const std::uint64_t version = world.hierarchyVersion();
    // With three children, c is already last, 99 clamps to its index 2, and -1 clamps to index 0
    // where a already stands. None of the three calls may count as a change.
    root->transform()->GetChild(2)->SetAsLastSibling();
    root->transform()->GetChild(2)->SetSiblingIndex(99);
    root->transform()->GetChild(0)->SetSiblingIndex(-1);
    EXPECT_EQ(world.hierarchyVersion(), version);
    // A real move as the counter-check: without it, a version that never changed would pass the
    // test too.
    root->transform()->GetChild(0)->SetAsLastSibling();
    EXPECT_NE(world.hierarchyVersion(), version);
    EXPECT_EQ(ChildNames(root->transform()), (std::vector<std::string>{"b", "c", "a"}));
}

// The counter must change for whatever can move the child in the world, including moves of its
// present parent. Just inequality is asserted, so the size of the step is left open.
TEST_F(Hierarchy, PlacementChangesCountEveryChangeThatMayMoveATransform) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    GameObject* other = GameObject::Create("other");
    // The entries run in this order on the same objects and build on each other: the move of
    // "other" reaches the child only because the entry before it has made "other" the parent.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"own position",
         [&] {
             child->transform()->SetLocalPosition({1, 0, 0});
         }},
        {"own rotation",
         [&] {
             child->transform()->SetLocalEulerAngles({0, 0, 30});
         }},
        {"own scale",
         [&] {
             child->transform()->SetLocalScale({2, 2, 1});
         }},
        {"parent's position",
         [&] {
             parent->transform()->SetPosition({0, 3, 0});
         }},
        {"parent's scale",
         [&] {
             parent->transform()->SetLocalScale({1, 3, 1});
         }},
        {"new parent", [&] { child->transform()->SetParent(other->transform(), false); }},
        {"new parent's move",
         [&] {
             other->transform()->Translate({1, 1, 0});
         }},
    };
    for (const auto& [what, change] : changes) {
        // Read anew in each round, so that a change that goes uncounted cannot hide behind an
        // earlier one.
        const std::uint64_t before = child->transform()->placementChanges();
        change();
        EXPECT_NE(child->transform()->placementChanges(), before) << what;
    }
    const std::uint64_t settled = child->transform()->placementChanges();
    parent->transform()->SetPosition({5, 5, 0});  // no longer its parent
    // Reading the world position is part of the check: a read must leave the counter alone, just
    // as a move of the former parent must.
    child->transform()->position();
    EXPECT_EQ(child->transform()->placementChanges(), settled);
}

// Objects without a parent are siblings of one another, in order of creation. Moving b from 1 to 0
// pushes a from 0 to 1.
TEST_F(Hierarchy, SiblingIndexAmongRoots) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 0);
}

// The second argument of SetParent decides which values survive: with true the world position
// stays and the local one is worked out anew, with false it is the other way round.
TEST_F(Hierarchy, ReparentKeepsWorldPlacementOrLocalValues) {
    GameObject* p = GameObject::Create("p");
    p->transform()->SetPosition({10, 0, 0});
    p->transform()->SetLocalScale({2, 2, 2});
    GameObject* kept = GameObject::Create("kept");
    kept->transform()->SetPosition({12, 4, 0});
    // The parent stands at x = 10 with scale 2, so the local position becomes ((12 - 10) / 2, 4 /
    // 2, 0) = (1, 2, 0).
    kept->transform()->SetParent(p->transform(), true);
    EXPECT_EQ(kept->transform()->localPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(kept->transform()->position(), Vector3(12, 4, 0));

    GameObject* local = GameObject::Create("local");
    local->transform()->SetPosition({1, 1, 0});
    // Local (1, 1, 0) is kept, so the world position becomes (10 + 2 * 1, 0 + 2 * 1, 0) = (12, 2,
    // 0). InverseTransformPoint then has to lead back to (1, 1, 0).
    local->transform()->SetParent(p->transform(), false);
    EXPECT_EQ(local->transform()->localPosition(), Vector3(1, 1, 0));
    EXPECT_EQ(local->transform()->position(), Vector3(12, 2, 0));
    EXPECT_EQ(p->transform()->InverseTransformPoint(local->transform()->position()), Vector3(1, 1, 0));
}

// An object's own flag and its state in the tree are separate: the inactive parent turns off the
// second and leaves the first set.
TEST_F(Hierarchy, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* go = GameObject::Create("go");
    go->transform()->SetParent(off->transform());
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FALSE(go->activeInHierarchy());
}

// GameObject::Find takes a bare name at any depth shown here or a path from a root, while
// Transform::Find takes a path relative to its transform. A path whose last part does not match
// gives null.
TEST_F(Hierarchy, FindByNameAndPath) {
    GameObject* panel = GameObject::Create("Panel");
    GameObject* ad = GameObject::Create("AD", panel->transform());
    GameObject* close = GameObject::Create("Close", ad->transform());
    EXPECT_EQ(GameObject::Find("Panel/AD/Close"), close);
    EXPECT_EQ(GameObject::Find("Close"), close);
    EXPECT_EQ(panel->transform()->Find("AD/Close"), close->transform());
    // Close keeps its own active flag. It drops out of the global search because its parent is now
    // inactive.
    ad->SetActive(false);
    EXPECT_EQ(GameObject::Find("Close"), nullptr);                        // only active ones
    EXPECT_EQ(panel->transform()->Find("AD/Close"), close->transform());  // children by path include inactive
    EXPECT_EQ(GameObject::Find("Panel/Nope"), nullptr);
}

TEST_F(Hierarchy, ComponentLookupsFollowHierarchyOrder) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* a1 = GameObject::Create("a1", a->transform());
    GameObject* b = GameObject::Create("b", root->transform());
    // Added in the order b, a1, a, which differs from tree order, so a lookup that returned
    // components in order of creation would fail below.
    for (GameObject* go : {b, a1, a}) go->AddComponent<Behaviour>();
    // Turns off a1 as well, through its parent, which leaves b as the one active behaviour.
    a->SetActive(false);
    auto active = root->GetComponentsInChildren<Behaviour>();
    // Stops the test here on a wrong size, since the next line indexes the list.
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0]->gameObject(), b);
    auto all = root->GetComponentsInChildren<Behaviour>(true);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->gameObject(), a);
    EXPECT_EQ(all[1]->gameObject(), a1);
    EXPECT_EQ(all[2]->gameObject(), b);
    // The search upwards begins at the object itself, so a1 finds its own behaviour before that of
    // a. The true is needed because a1 is inactive in the tree.
    EXPECT_EQ(a1->GetComponentInParent<Behaviour>(true)->gameObject(), a1);
    // Though a comes first in the tree, b is found, as inactive objects are passed over.
    EXPECT_EQ(GameObject::FindObjectOfType<Behaviour>()->gameObject(), b);
}

// Marking a child protects the whole tree it belongs to: after the mass destroy the single root
// left is "keep", and its child is still there to be asked.
TEST_F(Hierarchy, DontDestroyOnLoadKeepsARootThroughDestroyAll) {
    GameObject* keep = GameObject::Create("keep");
    GameObject* kid = GameObject::Create("kid", keep->transform());
    GameObject::Create("drop");
    Object::DontDestroyOnLoad(kid);  // keeps its root
    engine->world().DestroyAll(true);
    EXPECT_EQ(engine->world().roots().size(), 1u);
    EXPECT_TRUE(kid->IsDontDestroyOnLoad());
}

// A raise works on the handlers present when it began. Raising 1 runs first, which changes the
// list and raises 2; that inner raise already sees the new list (first, late). Back in the outer
// raise, second still gets its 1, and late gets none.
TEST(EventReentrancy, ChangesDuringARaiseApplyToLaterRaises) {
    Event<int> e;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference. The id is filled in by
    // the later Subscribe, before the first Invoke reads it.
    SubscriptionId second = 0;
    e.Subscribe([&](int n) {
        calls.push_back("first " + std::to_string(n));
        // Without this condition the inner raise of 2 would raise again without end, and each
        // raise would add another late handler.
        if (n == 1) {
            e.Unsubscribe(second);
            e.Subscribe([&](int m) { calls.push_back("late " + std::to_string(m)); });
            e.Invoke(2);
        }
    });
    second = e.Subscribe([&](int n) { calls.push_back("second " + std::to_string(n)); });
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "late 2", "second 1"}));
    calls.clear();
    e.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 3", "late 3"}));
}

// A subscription made with an owner needs no Unsubscribe: once the owner is destroyed, the handler
// is skipped. DestroyImmediate takes effect at once, so the second Invoke leaves the count at 1.
TEST_F(Hierarchy, EventSkipsHandlersOfDestroyedOwners) {
    Event<> e;
    int calls = 0;
    GameObject* owner = GameObject::Create("owner");
    e.Subscribe(owner, [&] { ++calls; });
    e.Invoke();
    Object::DestroyImmediate(owner);
    e.Invoke();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace host
