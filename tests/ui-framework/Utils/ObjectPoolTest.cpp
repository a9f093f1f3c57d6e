/*
 * Checks a pool of component instances and the component that sends itself back to the pool after
 * a life time. Get takes the last ready instance or builds one from a named template, Remove
 * returns one, and RemoveAll returns those still out. Activation links the two classes: the pool
 * switches objects on and off, and each switching on starts the life time anew.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/core/GameObject.h"
#include "tests/support/EngineTest.h"
#include "ui-framework/Utils/ObjectPool/AutoDeleteObject.h"
#include "ui-framework/Utils/ObjectPool/OxObjectPool.h"

namespace {

using host::GameObject;
using host::Ref;
using host::Vector3;
using tarn::utils::AutoDeleteObject;
using tarn::utils::OxObjectPool;

// The container stands away from the origin and the template has a local offset, so a position
// that was not reset, or a mix-up of local and world space, shows in the results.
class ObjectPoolTest : public host::testing::EngineTest {
protected:
    ObjectPoolTest() {
        container = GameObject::Create("Pool")->transform();
        container->SetPosition({100, 0, 0});
        // Counts the instances built, which lets a test tell a reused object from a new one.
        engine->templates().Register("Smoke", [this] {
            ++built;
            GameObject* go = GameObject::Create("Smoke");
            go->transform()->SetLocalPosition({5, 5, 5});
            go->AddComponent<AutoDeleteObject>();
            return go;
        });
        engine->templates().Register("Empty", [] { return GameObject::Create("Empty"); });
    }
    // An object made outside the pool's template, so built does not count it.
    Ref<AutoDeleteObject> Loose(const char* name) {
        return GameObject::Create(name)->AddComponent<AutoDeleteObject>();
    }
    host::Transform* container = nullptr;
    int built = 0;
};

TEST_F(ObjectPoolTest, AFreshPoolBuildsUnderTheContainerAndReusesWhatCameBack) {
    OxObjectPool<AutoDeleteObject> pool("Smoke", container);
    Ref<AutoDeleteObject> first = pool.Get();
    ASSERT_TRUE(first);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(first->transform()->parent(), container);
    // The template places its object at (5, 5, 5), so zero here proves that Get resets the
    // position.
    EXPECT_EQ(first->transform()->localPosition(), Vector3::zero());
    EXPECT_TRUE(first->gameObject()->activeSelf());
    pool.Remove(first);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(first->gameObject()->activeSelf());
}

TEST_F(ObjectPoolTest, PreloadsAreHandedOutLastPushedFirst) {
    Ref<AutoDeleteObject> a = Loose("A"), b = Loose("B");
    OxObjectPool<AutoDeleteObject> pool("Smoke", container, {a, b});
    EXPECT_FALSE(a->gameObject()->activeSelf());
    // Preloads are pushed in list order onto a stack, so b, pushed last, comes out first.
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(built, 0);
}

TEST_F(ObjectPoolTest, RemoveKeepsTheWorldPlacementAndRemoveAllMovesNothing) {
    OxObjectPool<AutoDeleteObject> pool("Smoke", container);
    Ref<AutoDeleteObject> obj = pool.Get();
    host::Transform* elsewhere = GameObject::Create("Elsewhere")->transform();
    obj->transform()->SetParent(elsewhere);
    obj->transform()->SetPosition({7, 8, 0});
    pool.Remove(obj);
    EXPECT_EQ(obj->transform()->parent(), container);
    // Back under the container at x = 100, the object keeps its world position, so its local x is
    // 7 - 100 = -93.
    EXPECT_EQ(obj->transform()->position(), Vector3(7, 8, 0));

    obj = pool.Get();
    obj->transform()->SetParent(elsewhere);
    pool.RemoveAll();
    // RemoveAll just deactivates the object and leaves it under its current parent, unlike Remove.
    EXPECT_EQ(obj->transform()->parent(), elsewhere);
    EXPECT_FALSE(obj->gameObject()->activeSelf());
}

TEST_F(ObjectPoolTest, RemoveAllReadiesEveryHandedOutInstance) {
    OxObjectPool<AutoDeleteObject> pool("Smoke", container);
    std::vector<Ref<AutoDeleteObject>> out{pool.Get(), pool.Get(), pool.Get()};
    pool.Remove(out[0]);
    pool.RemoveAll();
    EXPECT_EQ(pool.readyCount(), 3u);  // the one already back is not pushed again
    for (const auto& obj : out) EXPECT_FALSE(obj->gameObject()->activeSelf());
    // out[0] was pushed first by Remove, then RemoveAll pushed out[1] and out[2], so out[2] is on
    // top.
    EXPECT_EQ(pool.Get(), out[2]);
    EXPECT_EQ(built, 3);
}

TEST_F(ObjectPoolTest, WithoutATemplateGetGivesNone) {
    OxObjectPool<AutoDeleteObject> unnamed("", container);
    EXPECT_FALSE(unnamed.Get());
    // A template without the component is destroyed with a line.
    OxObjectPool<AutoDeleteObject> wrong("Empty", container);
    EXPECT_FALSE(wrong.Get());
    // The one line comes from the template without the component; an empty template name gives
    // none silently.
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u);
    EXPECT_TRUE(unnamed.allObjs().empty());
}

TEST_F(ObjectPoolTest, InstancesDestroyedElsewhereAreNeverHandedOutOrTakenBack) {
    OxObjectPool<AutoDeleteObject> pool("Smoke", container);
    Ref<AutoDeleteObject> kept = pool.Get();
    Ref<AutoDeleteObject> dead = pool.Get();
    pool.Remove(kept);
    pool.Remove(dead);
    // The destroyed object lies on top of the ready stack, so the next Get has to pass over it to
    // reach kept.
    host::Object::DestroyImmediate(dead->gameObject());
    EXPECT_EQ(pool.Get(), kept);
    Ref<AutoDeleteObject> fresh = pool.Get();
    EXPECT_TRUE(fresh);
    EXPECT_NE(fresh, dead);
    pool.Remove(dead);
    pool.RemoveAll();
    // Just kept and fresh are ready: handing in the dead reference was ignored.
    EXPECT_EQ(pool.readyCount(), 2u);
}

class AutoDeleteTest : public ObjectPoolTest {
protected:
    // An instance of the pool with a life time, switched on again so that its delete is scheduled.
    Ref<AutoDeleteObject> Started(float life) {
        Ref<AutoDeleteObject> obj = pool.Get();
        // With a pool set, the end of the life time returns the object instead of destroying it.
        obj->ObjectPool = &pool;
        obj->_timeLife = life;
        // Get has already activated the object, before its life time was set. It takes another
        // switch off and on for the new value to count.
        obj->gameObject()->SetActive(false);
        obj->gameObject()->SetActive(true);  // each enabling schedules a delete
        return obj;
    }
    // The base constructor has already created the container when this member is initialized from
    // it.
    OxObjectPool<AutoDeleteObject> pool{"Smoke", container};
};

TEST_F(AutoDeleteTest, APooledObjectGoesBackWhenItsTimeIsUp) {
    Ref<AutoDeleteObject> obj = Started(1.0f);
    // The life of one second ends between frame 50 and frame 65, which leaves a margin on both
    // sides.
    Frames(50);
    EXPECT_TRUE(obj->gameObject()->activeSelf());
    Frames(15);
    EXPECT_FALSE(obj->gameObject()->activeSelf());
    EXPECT_EQ(pool.readyCount(), 1u);
}

TEST_F(AutoDeleteTest, ATakenAgainObjectGetsItsFullTimeAndIsPushedOnce) {
    Ref<AutoDeleteObject> obj = Started(1.0f);
    Frames(30);
    pool.RemoveAll();  // back early, then out again
    EXPECT_EQ(pool.Get(), obj);
    // 30 + 45 frames is past the end of the first life but short of the second, which began at the
    // second Get.
    Frames(45);  // the first life would have ended here
    EXPECT_TRUE(obj->gameObject()->activeSelf());
    Frames(20);
    EXPECT_FALSE(obj->gameObject()->activeSelf());
    // A count of 1 shows that the first schedule was dropped; had it fired too, the object could
    // have been pushed twice.
    EXPECT_EQ(pool.readyCount(), 1u);
}

TEST_F(AutoDeleteTest, WithoutALifeTimeOnlyForceDeleteRemovesIt) {
    Ref<AutoDeleteObject> obj = Loose("Loose");
    Frames(600);
    ASSERT_TRUE(obj);
    obj->ForceDelete();
    // The reference is checked after a frame, which gives the destruction time to take effect.
    Frame();
    EXPECT_FALSE(obj);
}

TEST_F(AutoDeleteTest, ForceDeleteCancelsThePendingDelete) {
    Ref<AutoDeleteObject> obj = Started(0.5f);
    obj->ForceDelete();
    EXPECT_FALSE(obj->IsInvoking());
    EXPECT_EQ(pool.readyCount(), 1u);
    // Runs past the original half second, where a delete still pending would have returned the
    // object a second time.
    Frames(60);
    EXPECT_EQ(pool.readyCount(), 1u);
}

}  // namespace
