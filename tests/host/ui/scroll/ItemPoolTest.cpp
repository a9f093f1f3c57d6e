/*
 * Checks how list item views are reused: Take() hands out a view for a template name, Give() parks
 * it, and Settle() switches off the views still parked. The count of created views shows whether a
 * Take() reused one or built a new one.
 */
#include "host/ui/scroll/ItemPool.h"

#include <gtest/gtest.h>

#include "host/ui/scroll/LoopListItem.h"
#include "tests/host/ui/scroll/ScrollTest.h"

namespace host {
namespace {

class ItemPoolReuse : public testing::ScrollTest {
public:
    ItemPoolReuse() {
        RegisterRow("A", {100, 50});
        RegisterRow("B", {100, 80});
        parent = DefaultControls::CreateUIObject("Content", canvas->transform())->transform();
    }
    ItemPool pool;
    Transform* parent;
};

TEST_F(ItemPoolReuse, AParkedViewIsHandedOutAgainOnlyForItsOwnTemplate) {
    LoopListItem* a1 = pool.Take("A", parent);
    // The first view is still in use, so a second one has to be built.
    LoopListItem* a2 = pool.Take("A", parent);
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(a1->templateName(), "A");
    EXPECT_EQ(a1->transform()->parent(), parent);
    pool.Give(a1);
    EXPECT_EQ(pool.parked("A"), 1);
    LoopListItem* b = pool.Take("B", parent);
    EXPECT_NE(b, a1);
    EXPECT_EQ(pool.Take("A", parent), a1);
    // Three views for four takes: two of A and one of B; the last take got a1 back.
    EXPECT_EQ(pool.created(), 3);
    EXPECT_NE(a2, a1);
}

TEST_F(ItemPoolReuse, ParkedViewsSwitchOffAtSettleAndComeBackOn) {
    LoopListItem* view = pool.Take("A", parent);
    pool.Give(view);
    EXPECT_TRUE(view->gameObject()->activeSelf());  // no blink when taken again at once
    // Views stay active after Give() until this call, so a later Take() must switch them on again.
    pool.Settle();
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_EQ(pool.Take("A", parent), view);
    EXPECT_TRUE(view->gameObject()->activeSelf());
}

TEST_F(ItemPoolReuse, AParkedViewDestroyedMeanwhileIsNotHandedOut) {
    LoopListItem* view = pool.Take("A", parent);
    pool.Give(view);
    Object::Destroy(view->gameObject());
    // The frame lets the destruction take effect while the pool still has the view parked.
    Frame();
    LoopListItem* fresh = pool.Take("A", parent);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(pool.created(), 2);
    EXPECT_EQ(pool.Take("Nope", parent), nullptr);
}

}  // namespace
}  // namespace host
