/*
 * Asks Physics2D which colliders lie under a point and asks Physics2DRaycaster which lie under a
 * screen pixel, comparing the names and their order. The fixture builds the same scene for each
 * test, with its groups set far enough apart that a point meets one group at a time. A table of
 * points checks the geometry and the layer masks of the untouched scene. The remaining tests
 * change the scene between queries, so an answer kept from an earlier query would show up as a
 * failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/GameObject.h"
#include "host/physics/BoxCollider2D.h"
#include "host/physics/CircleCollider2D.h"
#include "host/physics/Physics2D.h"
#include "host/physics/Physics2DRaycaster.h"
#include "host/physics/PolygonCollider2D.h"
#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "tests/support/EngineTest.h"

namespace host {
namespace {

// Shapes under rotated, scaled and parented transforms, on several layers.
class Physics2DScene : public testing::EngineTest {
public:
    Physics2DScene() {
        // Turned by 90 degrees, the 4 x 1 box covers x 9.5 to 10.5 and y -2 to 2. Without the turn
        // it would reach x = 12, which is why the table expects nothing at (11.5, 0).
        auto* box = Make<BoxCollider2D>("Box", {10, 0});
        box->transform()->SetLocalEulerAngles({0, 0, 90});
        box->SetSize({4, 1});

        auto* circle = Make<CircleCollider2D>("Circle", {-10, 0});
        circle->transform()->SetLocalScale({2, 0.5f, 1});
        circle->SetOffset({0.5f, 0});  // centre at (-9, 0), radius 1 after the larger scale

        // Scaled by 2 and moved up 10, the outline spans x 0 to 6 and y 10 to 16, with a notch
        // between x 2 and 4 above y 12. The point (3, 15) is (1.5, 2.5) in local terms and so
        // falls in the notch, where a test against the convex hull would wrongly hit.
        auto* u = Make<PolygonCollider2D>("U", {0, 10});
        u->transform()->SetLocalScale({2, 2, 1});
        u->SetPoints({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});

        GameObject* parent = GameObject::Create("Parent");
        parent->transform()->SetLocalPosition({0, -10, 0});
        parent->transform()->SetLocalEulerAngles({0, 0, 90});
        parent->transform()->SetLocalScale({2, 2, 1});
        // The local offset (1, 0) doubles to (2, 0), turns to (0, 2) and lands at (0, -8) after
        // the parent's move. The box then covers x -1 to 1 and y -9 to -7.
        auto* child = Make<BoxCollider2D>("Child", {1, 0}, parent);  // a 2 x 2 world box about (0, -8)
        (void)child;

        // Both boxes share a centre, but the first is 2 wide and the second keeps its default
        // size, so (20.8, 0) lies in the first alone. Creation order makes Layer8 the earlier
        // sibling, which fixes the expected order of a double hit.
        Make<BoxCollider2D>("Layer8", {20, 0})->SetSize({2, 2});
        Make<BoxCollider2D>("Layer9", {20, 0})->gameObject()->SetLayer(9);
        GameObject::Find("Layer8")->SetLayer(8);

        // Two different ways to be out of play at one place: the component switched off, and its
        // whole object switched off.
        Make<BoxCollider2D>("Disabled", {30, 0})->SetEnabled(false);
        Make<BoxCollider2D>("Inactive", {30, 0})->gameObject()->SetActive(false);
    }

    template <class C>
    C* Make(const char* name, Vector3 position, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        go->transform()->SetLocalPosition(position);
        return go->AddComponent<C>();
    }
};

// Both overloads keep the order of the hits, so comparing the result checks the order as well as
// the set.
std::vector<std::string> Names(const std::vector<Physics2DHit>& hits) {
    std::vector<std::string> out;
    for (const Physics2DHit& h : hits) out.push_back(h.gameObject->name());
    return out;
}

std::vector<std::string> Names(const std::vector<Collider2D*>& hits) {
    std::vector<std::string> out;
    for (const Collider2D* c : hits) out.push_back(c->gameObject()->name());
    return out;
}

struct PointCase {
    const char* name;
    Vector2 point;
    std::uint32_t mask;
    std::vector<std::string> expected;
};

// The scene fixture is already a test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class OverlapPointAll : public Physics2DScene, public ::testing::WithParamInterface<PointCase> {};

TEST_P(OverlapPointAll, ReturnsThePinnedColliders) {
    EXPECT_EQ(Names(Physics2D::OverlapPointAll(GetParam().point, GetParam().mask)), GetParam().expected);
}

constexpr std::uint32_t kAll = LayerMask::Everything;
// Points on an outline count as hits: (10.5, -2) is a corner of the turned box and (6, 13) lies on
// the right side of the U. The circle's y scale of 0.5 does not shrink it, as (-9, 0.9) is still
// within radius 1. A mask holds one bit per layer.
INSTANTIATE_TEST_SUITE_P(
    Shapes, OverlapPointAll,
    ::testing::Values(PointCase{"RotatedBoxAlongY", {10, 1.9f}, kAll, {"Box"}},
                      PointCase{"RotatedBoxNotAlongX", {11.5f, 0}, kAll, {}},
                      PointCase{"RotatedBoxEdge", {10.5f, -2}, kAll, {"Box"}},
                      PointCase{"CircleGrowsWithTheLargerScale", {-9, 0.9f}, kAll, {"Circle"}},
                      PointCase{"CircleOutsideItsRadius", {-10.2f, 0}, kAll, {}},
                      PointCase{"ConcaveArm", {1, 15}, kAll, {"U"}},
                      PointCase{"ConcaveNotch", {3, 15}, kAll, {}},
                      PointCase{"ConcaveBase", {3, 11}, kAll, {"U"}},
                      PointCase{"ConcaveEdge", {6, 13}, kAll, {"U"}},
                      PointCase{"ParentedBox", {0.9f, -8.9f}, kAll, {"Child"}},
                      PointCase{"ParentedBoxOutside", {1.1f, -8}, kAll, {}},
                      PointCase{"OverlapInHierarchyOrder", {20, 0}, kAll, {"Layer8", "Layer9"}},
                      PointCase{"MaskKeepsLayer9", {20, 0}, 1u << 9, {"Layer9"}},
                      PointCase{"MaskDropsLayer8", {20, 0}, ~(1u << 8), {"Layer9"}},
                      PointCase{"OnlyTheLargerBox", {20.8f, 0}, kAll, {"Layer8"}},
                      PointCase{"DisabledAndInactiveAreNotSeen", {30, 0}, kAll, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Physics2DScene, CollidersFollowTheirTransformWhenItMoves) {
    Transform* box = GameObject::Find("Box")->transform();
    // Unturned, the box spans x 8 to 12, so (11.5, 0) now hits where the table expects a miss.
    box->SetLocalEulerAngles({0, 0, 0});
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({11.5f, 0})), std::vector<std::string>{"Box"});
    box->SetLocalPosition({40, 0, 0});
    EXPECT_TRUE(Physics2D::OverlapPointAll({11.5f, 0}).empty());
    EXPECT_EQ(Physics2D::OverlapPoint({40, 0})->gameObject()->name(), "Box");
}

TEST_F(Physics2DScene, AnswersFollowCollidersMadeFreedReorderedAndSwitched) {
    using Names_ = std::vector<std::string>;
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({20, 0})), (Names_{"Layer8", "Layer9"}));
    Make<BoxCollider2D>("Late", {20, 0});
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({20, 0})), (Names_{"Layer8", "Layer9", "Late"}));
    GameObject::Find("Late")->transform()->SetAsFirstSibling();
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({20, 0})), (Names_{"Late", "Layer8", "Layer9"}));
    GameObject::Find("Layer8")->SetActive(false);
    GameObject::Find("Layer9")->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({20, 0})), (Names_{"Late"}));
    // Only the component is destroyed; the object stays, so the query must notice the loss of a
    // collider by itself.
    Object::DestroyImmediate(GameObject::Find("Late")->GetComponent<BoxCollider2D>());
    EXPECT_TRUE(Physics2D::OverlapPointAll({20, 0}).empty());
    GameObject* hidden = Make<BoxCollider2D>("Hidden", {40, 5})->gameObject();
    // Switched off before any query has run on it, so its first appearance in an answer comes from
    // the activation below.
    hidden->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({40, 5}), nullptr);
    hidden->SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPoint({40, 5})->gameObject()->name(), "Hidden");
}

TEST_F(Physics2DScene, PolygonInnerPathCutsAHole) {
    // The outer square reaches 2 from the centre and the inner one 1, so 51.5 falls in the band
    // between them. Both paths run the same way round, so the hole does not depend on opposite
    // winding.
    auto* ring = Make<PolygonCollider2D>("Ring", {50, 0});
    ring->SetPath(0, {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
    ring->SetPath(1, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    EXPECT_TRUE(ring->OverlapPoint({51.5f, 0}));
    EXPECT_FALSE(ring->OverlapPoint({50, 0}));
}

TEST_F(Physics2DScene, RaycasterSeesThroughItsCameraWithBothMasks) {
    Screen::SetResolution(1000, 1000);
    GameObject* cameraObject = GameObject::Create("Camera");
    auto* raycaster = cameraObject->AddComponent<Physics2DRaycaster>();
    EXPECT_TRUE(raycaster->Raycast({500, 500}).empty());  // no camera yet

    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(5);  // 100 pixels a unit
    // Pixel (500, 500) is the middle of the screen and so looks at world (20, 0), where the two
    // layered boxes overlap.
    cameraObject->transform()->SetLocalPosition({20, 0, -10});
    EXPECT_EQ(Names(raycaster->Raycast({500, 500})), (std::vector<std::string>{"Layer8", "Layer9"}));

    raycaster->SetEventMask(1u << 9);
    // Twenty pixels right of the middle is 0.2 units, giving x = 20.2, still inside the smaller
    // box, which ends at 20.5.
    const auto hits = raycaster->Raycast({520, 500});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name(), "Layer9");
    EXPECT_NEAR(hits[0].worldPosition.x, 20.2f, 1e-4f);
    EXPECT_EQ(hits[0].screenPosition, Vector2(520, 500));

    // A collider needs its layer in both masks. The event mask holds only layer 9 and the culling
    // mask only layer 8, so nothing passes.
    camera->SetCullingMask(1u << 8);
    EXPECT_TRUE(raycaster->Raycast({500, 500}).empty());
    camera->SetCullingMask(LayerMask::Everything);
    EXPECT_TRUE(raycaster->Raycast({1500, 500}).empty());  // off the camera's rectangle
    // With the culling mask restored, layer 9 passes both masks again at this pixel, so the empty
    // answer comes from the switched-off raycaster.
    raycaster->SetEnabled(false);
    EXPECT_TRUE(raycaster->Raycast({500, 500}).empty());
}

}  // namespace
}  // namespace host
