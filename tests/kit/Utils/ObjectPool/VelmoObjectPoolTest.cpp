/*
 * Checks a pool that builds items from a named template, hands them out active under a container
 * and takes them back when they are deactivated. The pool keeps two collections: every item it has
 * built, and a stack of those free for reuse. Get pops the stack and builds a new item only when
 * nothing is left there. The tests also cover double returns, items destroyed by their holder and
 * a pool that dies before its items.
 */
#include "kit/Utils/ObjectPool/VelmoObjectPool.h"

#include <gtest/gtest.h>

#include "host/core/GameObject.h"
#include "host/core/LogType.h"
#include "kit/Utils/ObjectPool/VelmoObjectPoolItem.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using host::GameObject;
using host::Vector3;

class VelmoObjectPoolTest : public host::testing::EngineTest {
protected:
    VelmoObjectPoolTest() {
        engine->templates().Register("Coin", [] {
            GameObject* go = GameObject::Create("Coin");
            // A position other than zero, so a test can see that Get resets it.
            go->transform()->SetLocalPosition({4, 5, 6});
            go->AddComponent<VelmoObjectPoolItem>();
            return go;
        });
        // Has no VelmoObjectPoolItem, so the pool can't use what this template builds.
        engine->templates().Register("Plain", [] { return GameObject::Create("Plain"); });
        container = GameObject::Create("Container")->transform();
        // Away from the origin, so a local position of zero differs from a world position of zero.
        container->SetPosition({100, 0, 0});
        pool = GameObject::Create("Pool")->AddComponent<VelmoObjectPool>();
        pool->SetObjectTemplate("Coin");
        pool->SetContainer(container);
    }
    // Deactivating is all a holder does to give an item back; the item itself tells its pool.
    static void Return(VelmoObjectPoolItem* item) { item->gameObject()->SetActive(false); }

    host::Transform* container = nullptr;
    VelmoObjectPool* pool = nullptr;
};

TEST_F(VelmoObjectPoolTest, GetBuildsANewActiveItemUnderTheContainer) {
    VelmoObjectPoolItem* item = pool->Get();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_EQ(item->transform()->parent(), container);
    EXPECT_EQ(item->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(item->Pool(), pool);
    EXPECT_EQ(pool->AllObjects().size(), 1u);
}

TEST_F(VelmoObjectPoolTest, ADeactivatedItemIsReusedLastReturnedFirst) {
    VelmoObjectPoolItem* a = pool->Get();
    VelmoObjectPoolItem* b = pool->Get();
    // The return must put the item back under the container wherever the caller left it.
    a->transform()->SetParent(nullptr);  // moved away by the caller
    Return(a);
    Return(b);
    EXPECT_EQ(a->transform()->parent(), container);
    // The stack holds a, then b, so b comes out first and a second. The third Get finds it empty
    // and builds, which makes three items in all.
    EXPECT_EQ(pool->Get(), b);
    EXPECT_EQ(pool->Get(), a);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_NE(pool->Get(), b) << "the stack was empty: a new item";
    EXPECT_EQ(pool->AllObjects().size(), 3u);
}

TEST_F(VelmoObjectPoolTest, RemoveAllReturnsEveryActiveItemAndDestroysNone) {
    for (int i = 0; i < 3; ++i) pool->Get();
    pool->RemoveAll();
    EXPECT_EQ(pool->InactiveObjects().size(), 3u);
    Frame();
    for (const auto& item : pool->AllObjects()) {
        ASSERT_TRUE(item);
        EXPECT_FALSE(item->gameObject()->activeSelf());
    }
    // With nothing active, a second call must not push the same items again, so the count stays at
    // 3.
    pool->RemoveAll();
    EXPECT_EQ(pool->InactiveObjects().size(), 3u);
}

TEST_F(VelmoObjectPoolTest, AnItemReturnedTwiceIsHandedOutOnce) {
    VelmoObjectPoolItem* item = pool->Get();
    // Disable already puts the item on the stack, and the deactivation after it must not add a
    // second entry. Otherwise two callers would get the same item.
    pool->Disable(item);
    Return(item);
    pool->Disable(nullptr);
    EXPECT_EQ(pool->InactiveObjects().size(), 1u);
    EXPECT_EQ(pool->Get(), item);
    EXPECT_NE(pool->Get(), item);
}

TEST_F(VelmoObjectPoolTest, ItemsDestroyedByTheirHolderAreSkipped) {
    VelmoObjectPoolItem* kept = pool->Get();
    Return(kept);
    VelmoObjectPoolItem* gone = pool->Get();
    // The returned item is reused, so the pool has built only one so far and the next one lands at
    // index 1.
    ASSERT_EQ(gone, kept);
    VelmoObjectPoolItem* other = pool->Get();
    host::Object::Destroy(other->gameObject());  // while active: its deactivation comes with it
    Frame();
    VelmoObjectPoolItem* next = pool->Get();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(pool->AllObjects().size(), 3u);
    // A destroyed item keeps its slot as an empty reference, so code that walks AllObjects has to
    // test each entry.
    EXPECT_FALSE(pool->AllObjects()[1]);
    pool->RemoveAll();  // skips the dead one
}

TEST_F(VelmoObjectPoolTest, AnItemWhosePoolIsGoneReturnsNowhere) {
    VelmoObjectPoolItem* item = pool->Get();
    // Destroyed at once rather than at the end of a frame, so the item must see the missing pool
    // right away. The container is a separate object and survives, so the item stays under it.
    host::Object::DestroyImmediate(pool->gameObject());
    EXPECT_EQ(item->Pool(), nullptr);
    Return(item);
    EXPECT_EQ(item->transform()->parent(), container);
}

TEST_F(VelmoObjectPoolTest, WithoutAUsableTemplateGetGivesNone) {
    pool->SetObjectTemplate("");
    EXPECT_EQ(pool->Get(), nullptr);
    pool->SetObjectTemplate("Plain");
    EXPECT_EQ(pool->Get(), nullptr);
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u);
    // An object that fails to become an item must not be recorded either.
    EXPECT_TRUE(pool->AllObjects().empty());
}

}  // namespace
}  // namespace velmo
