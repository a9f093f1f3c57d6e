/*
 * Drives IsoGroupSorting with objects that record the sorting orders they receive. A test adds
 * members, calls Sort and then checks two results: the member list, with larger x or y moved to
 * the front, and the orders handed out, which start at 0 and grow by each member's SortStep plus
 * one. The comparison is also tested alone through IsHigher. It answers true in both directions
 * for some pairs, so the order of insertion matters and repeated sorts need not settle.
 */
#include "kit/Isometric/IsoTools/IsoGroupSorting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using host::GameObject;
using host::Vector3;

// Keeps the last order it was handed, and every one.
class OrderedIso : public IsoObject {
public:
    int SortingLayerOrder() const override { return order; }
    void SetSortingLayerOrder(int value) override {
        order = value;
        received.push_back(value);
        // Passes the value on to the base setter, which stores nothing itself but raises the
        // change event.
        IsoObject::SetSortingLayerOrder(value);
    }
    // Starts at -1 because 0 is a real result, the order given to the first member of a sorted
    // group.
    int order = -1;
    std::vector<int> received;
};

class IsoGroupSortingTest : public host::testing::EngineTest {
protected:
    OrderedIso* Make(const char* name, Vector3 position, Vector3 size = {1, 1, 1}) {
        OrderedIso* iso = GameObject::Create(name)->AddComponent<OrderedIso>();
        // Alignment goes off before the position is written, since an aligned write would round
        // the coordinates.
        iso->SetAlignment(false);
        iso->SetPosition(position);
        iso->SetSize(size);
        return iso;
    }
    std::vector<IsoObject*> Members() const {
        std::vector<IsoObject*> out;
        for (const auto& m : group.ListIsoObjects()) out.push_back(m.Get());
        return out;
    }
    IsoGroupSorting group{"Carpet"};
};

TEST_F(IsoGroupSortingTest, AddsDuplicatesAndRemovesTheFirstOccurrence) {
    OrderedIso* a = Make("A", {0, 0, 0});
    OrderedIso* b = Make("B", {1, 0, 0});
    group.AddObject(a);
    group.AddObject(b);
    // A second add of the same object makes a second entry, while the null add below leaves no
    // entry at all.
    group.AddObject(a);
    group.AddObject(nullptr);
    EXPECT_EQ(group.Name(), "Carpet");
    EXPECT_EQ(Members(), (std::vector<IsoObject*>{a, b, a}));
    EXPECT_TRUE(group.RemoveObject(a));
    EXPECT_EQ(Members(), (std::vector<IsoObject*>{b, a}));
    OrderedIso* stranger = Make("C", {0, 0, 0});
    EXPECT_FALSE(group.RemoveObject(stranger));
    EXPECT_FALSE(group.RemoveObject(nullptr));
    EXPECT_EQ(Members(), (std::vector<IsoObject*>{b, a}));
    group.ClearAll();
    EXPECT_TRUE(group.ListIsoObjects().empty());
    group.Sort();  // empty: nothing happens
}

TEST_F(IsoGroupSortingTest, PutsTheFartherObjectFirstAndHandsOutRunningOrders) {
    OrderedIso* front = Make("Front", {0, 0, 0});
    OrderedIso* back = Make("Back", {1, 0, 0});
    group.AddObject(front);
    group.AddObject(back);
    group.Sort();
    EXPECT_EQ(Members(), (std::vector<IsoObject*>{back, front}));
    EXPECT_EQ(back->order, 0);
    // No step is set here, so the default of 1 applies: back takes 0 and front takes 0 + 1 + 1 =
    // 2.
    EXPECT_EQ(front->order, 2);
}

TEST_F(IsoGroupSortingTest, OrdersAreRunningSumsOfSortStepPlusOne) {
    OrderedIso* a = Make("A", {2, 0, 0});
    OrderedIso* b = Make("B", {1, 0, 0});
    OrderedIso* c = Make("C", {0, 0, 0});
    a->SetSortStep(1);
    b->SetSortStep(0);
    c->SetSortStep(4);
    for (IsoObject* m : {a, b, c}) group.AddObject(m);
    group.Sort();
    EXPECT_EQ(Members(), (std::vector<IsoObject*>{a, b, c}));
    // A step widens the gap after its own member: a gets 0, b gets 0 + 1 + 1 = 2 and c gets 2 + 0
    // + 1 = 3. The step of 4 on c would show only in a member after it.
    EXPECT_EQ(a->order, 0);
    EXPECT_EQ(b->order, 2);
    EXPECT_EQ(c->order, 3);
}

TEST_F(IsoGroupSortingTest, ComparatorTestsRunInOrder) {
    struct Case {
        const char* what;
        Vector3 ap, as, bp, bs;
        bool higher;
    };
    // The first test that applies decides, so a height of 5 cannot outweigh a footprint that lies
    // beyond on x or y. Footprint area settles only crossed centres: in the "a larger" row the
    // centres are (1.5, 1) and (1.7, 0.8), b leads on x but not on y, and area 3 against 2 gives
    // true. Equal areas give false.
    const Case cases[] = {
        {"b beyond a on x", {0, 0, 5}, {1, 1, 1}, {1, 0, 0}, {1, 1, 1}, false},
        {"b beyond a on y", {0, 0, 5}, {1, 1, 1}, {0, 1, 0}, {1, 1, 1}, false},
        {"a lower on an overlap", {0, 0, 0}, {1, 1, 1}, {0, 0, 1}, {1, 1, 1}, true},
        {"a higher on the same footprint", {0, 0, 1}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}, true},
        {"a beyond b on x", {1, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}, true},
        {"a beyond b on y", {0, 1, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}, true},
        {"b's centre not beyond a's", {0.5f, 0.5f, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}, true},
        {"identical", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}, true},
        {"centres crossed, a larger", {0, 0.5f, 0}, {3, 1, 1}, {1.2f, -0.2f, 0}, {1, 2, 1}, true},
        {"centres crossed, a smaller", {1.2f, -0.2f, 0}, {1, 2, 1}, {0, 0.5f, 0}, {3, 1, 1}, false},
        {"centres crossed, equal areas", {0, 0.5f, 0}, {2, 1, 1}, {0.7f, -0.2f, 0}, {1, 2, 1}, false},
    };
    for (const Case& c : cases) {
        // The object pointer may be null here because the comparison works from the position and
        // size held in the member.
        const IsoGroupSorting::Member a{nullptr, c.ap, c.as}, b{nullptr, c.bp, c.bs};
        EXPECT_EQ(IsoGroupSorting::IsHigher(a, b), c.higher) << c.what;
    }
}

// For stacked or identical boxes IsHigher is true whichever one comes first, so every sort
// exchanges the pair again. Code that relies on a stable result from repeated sorts cannot use
// such members.
TEST_F(IsoGroupSortingTest, StackedAndIdenticalMembersSwapAtEverySort) {
    OrderedIso* low = Make("Low", {0, 0, 0});
    OrderedIso* high = Make("High", {0, 0, 1});
    group.AddObject(low);
    group.AddObject(high);
    group.Sort();
    EXPECT_EQ(Members(), (std::vector<IsoObject*>{high, low}));
    group.Sort();
    EXPECT_EQ(Members(), (std::vector<IsoObject*>{low, high}));

    IsoGroupSorting same("same");
    OrderedIso* p = Make("P", {0, 0, 0});
    OrderedIso* q = Make("Q", {0, 0, 0});
    OrderedIso* r = Make("R", {0, 0, 0});
    same.AddObject(p);
    same.AddObject(q);
    same.Sort();
    EXPECT_EQ(same.ListIsoObjects()[0].Get(), q);
    same.AddObject(r);
    // The list is [Q, P, R] at this point. The two removals leave [R], and adding all three makes
    // [R, P, Q, R], from which the next removal takes the leading R.
    same.RemoveObject(p);
    same.RemoveObject(q);
    for (IsoObject* m : {p, q, r}) same.AddObject(m);
    same.RemoveObject(r);  // first occurrence: [P, Q, R]
    // Every comparison of identical boxes asks for an exchange. In the pair order that the
    // BubbleSort tests record, the list goes [P, Q, R], [R, Q, P], [R, P, Q] and ends as [P, R,
    // Q].
    same.Sort();
    ASSERT_EQ(same.ListIsoObjects().size(), 3u);
    EXPECT_EQ(same.ListIsoObjects()[0].Get(), p);
    EXPECT_EQ(same.ListIsoObjects()[1].Get(), r);
    EXPECT_EQ(same.ListIsoObjects()[2].Get(), q);
}

TEST_F(IsoGroupSortingTest, NonOverlappingOnDifferentAxesKeepTheirOrder) {
    OrderedIso* a = Make("A", {1, 0, 0});
    OrderedIso* b = Make("B", {0, 1, 0});
    group.AddObject(a);
    group.AddObject(b);
    group.Sort();
    // Each box lies beyond the other on one axis. The test for the second box being beyond the
    // first comes early and answers false, so no exchange is made.
    EXPECT_EQ(Members(), (std::vector<IsoObject*>{a, b}));
}

TEST_F(IsoGroupSortingTest, AMemberAddedTwiceKeepsTheLaterOrder) {
    OrderedIso* a = Make("A", {0, 0, 0});
    OrderedIso* b = Make("B", {5, 0, 0});
    group.AddObject(a);
    group.AddObject(b);
    group.AddObject(a);
    group.Sort();
    // Both entries of a are numbered in turn: b takes 0, then a receives 2 and 4, and the last
    // write stays.
    ASSERT_EQ(a->received.size(), 2u);
    EXPECT_EQ(a->order, a->received.back());
    EXPECT_EQ(b->order, 0);
}

TEST_F(IsoGroupSortingTest, DestroyedMembersAreDroppedAtSort) {
    OrderedIso* a = Make("A", {0, 0, 0});
    OrderedIso* gone = Make("Gone", {3, 0, 0});
    OrderedIso* c = Make("C", {1, 0, 0});
    for (IsoObject* m : {a, gone, c}) group.AddObject(m);
    // The group still has an entry for this object when Sort runs. At x = 3 it would have come
    // first, so c getting 0 shows that a dropped member uses up no order.
    host::Object::DestroyImmediate(gone->gameObject());
    group.Sort();
    EXPECT_EQ(Members(), (std::vector<IsoObject*>{c, a}));
    EXPECT_EQ(c->order, 0);
    EXPECT_EQ(a->order, 2);
}

}  // namespace
}  // namespace velmo
