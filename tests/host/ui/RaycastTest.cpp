/*
 * Asks the event system what lies under a screen point and compares the names of the hits, topmost
 * first. The fixture stacks two canvases, and the tests change sorting, switches, masks, nesting
 * or the raycasters present and ask again. UI hits have to come before collider hits, whether
 * those come from a fake or from a camera's physics raycaster. The last test goes through pointer
 * input and a frame instead of asking directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/physics/BoxCollider2D.h"
#include "host/physics/Physics2DRaycaster.h"
#include "host/render/Camera.h"
#include "host/render/SpriteRenderer.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/EventSystem.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/IRaycaster.h"
#include "host/ui/Mask.h"
#include "host/ui/PointerInput.h"
#include "host/ui/RectMask2D.h"
#include "tests/host/ui/UiTest.h"

namespace host {
namespace {

// Keeps the order of the hits, since order is what the tests compare. A hit without an object
// shows as "?".
std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.gameObject ? h.gameObject->name() : "?");
    return out;
}

// Stands in for a physics raycaster: reports fixed objects as world hits.
class FakeColliderRaycaster : public IRaycaster {
public:
    explicit FakeColliderRaycaster(std::vector<GameObject*> hits) : hits_(std::move(hits)) {}
    // Ignores the position when choosing hits, so its objects are reported for any point on the
    // screen.
    void Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) override {
        for (GameObject* go : hits_) {
            RaycastResult r;
            r.gameObject = go;
            r.module = this;
            r.distance = 0;
            // The index grows with the list, so the objects stay in the order in which they were
            // given.
            r.index = static_cast<float>(results.size());
            r.screenPosition = e.position;
            results.push_back(r);
        }
    }
    bool IsRaycasterActive() const override { return true; }

private:
    std::vector<GameObject*> hits_;
};

// The back canvas has a panel over (0, 0) to (500, 500). The front one has a panel over (100, 100)
// to (300, 300) with an icon over (100, 100) to (150, 150). The point (120, 120) used in most
// checks is inside all three.
class RaycastAll : public testing::UiTest {
public:
    RaycastAll() {
        back = MakeCanvas("back", 0);
        front = MakeCanvas("front", 5);
        MakeImage(back, "backPanel", 0, 0, 500, 500);
        Image* frontPanel = MakeImage(front, "frontPanel", 100, 100, 200, 200);
        MakeImage(frontPanel, "frontIcon", 0, 0, 50, 50);
        Frame();
    }
    // Asks directly, without a pointer or a frame, so a changed switch shows in the very next
    // query.
    std::vector<std::string> At(Vector2 p) { return Names(EventSystem::current().RaycastAll(p)); }

    Canvas* back;
    Canvas* front;
};

// Within one canvas a child is drawn over its parent and so comes first. The sorting order weighs
// more than that: at 9 against 5 the back panel passes everything on the front canvas.
TEST_F(RaycastAll, ListsCanvasesBySortingOrderThenHierarchy) {
    EXPECT_EQ(At({120, 120}), (std::vector<std::string>{"frontIcon", "frontPanel", "backPanel"}));
    EXPECT_EQ(At({250, 250}), (std::vector<std::string>{"frontPanel", "backPanel"}));
    EXPECT_EQ(At({450, 450}), (std::vector<std::string>{"backPanel"}));
    EXPECT_TRUE(At({600, 600}).empty());
    back->SetSortingOrder(9);
    EXPECT_EQ(At({120, 120}), (std::vector<std::string>{"backPanel", "frontIcon", "frontPanel"}));
}

// On a tie the canvas that came later wins. Switching a canvas off and on puts it at the end of
// that order, so the back one takes the lead.
TEST_F(RaycastAll, EqualSortingOrdersGoByTheOrderCanvasesCameIn) {
    front->SetSortingOrder(0);
    EXPECT_EQ(At({120, 120}).front(), "frontIcon");
    back->SetEnabled(false);
    back->SetEnabled(true);  // enabled again: now the later one
    EXPECT_EQ(At({120, 120}).front(), "backPanel");
}

// Each switch is set back before the next one is tried, so a missing hit has a single cause.
TEST_F(RaycastAll, SkipsWhatCannotTakeHits) {
    GameObject* icon = GameObject::Find("front/frontPanel/frontIcon");
    ASSERT_NE(icon, nullptr);
    icon->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(At({120, 120}), (std::vector<std::string>{"frontPanel", "backPanel"}));
    icon->GetComponent<Image>()->SetRaycastTarget(true);

    icon->SetActive(false);
    EXPECT_EQ(At({120, 120}), (std::vector<std::string>{"frontPanel", "backPanel"}));
    icon->SetActive(true);

    auto* group = GameObject::Find("front/frontPanel")->AddComponent<CanvasGroup>();
    // The group sits on the panel but also covers the icon below it, so both drop out.
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(At({120, 120}), (std::vector<std::string>{"backPanel"}));
    group->SetBlocksRaycasts(true);

    front->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(At({120, 120}), (std::vector<std::string>{"backPanel"}));
    front->GetComponent<GraphicRaycaster>()->SetEnabled(true);

    front->SetEnabled(false);
    EXPECT_EQ(At({120, 120}), (std::vector<std::string>{"backPanel"}));
}

// The overhang sits at 150 within a panel at 100, so its parts beyond 300 stick out. Both kinds of
// mask must cut those off for hits too.
TEST_F(RaycastAll, MasksCutOffTheParts) {
    GameObject* panel = GameObject::Find("front/frontPanel");
    Image* overhang = MakeImage(panel->GetComponent<Image>(), "overhang", 150, 150, 200, 200);
    (void)overhang;
    // Screen (250..450) overhangs the panel (100..300).
    EXPECT_EQ(At({350, 350}), (std::vector<std::string>{"overhang", "backPanel"}));
    auto* mask = panel->AddComponent<Mask>();
    EXPECT_EQ(At({350, 350}), (std::vector<std::string>{"backPanel"}));
    EXPECT_EQ(At({280, 280}), (std::vector<std::string>{"overhang", "frontPanel", "backPanel"}));
    // Off before the other mask is added, so the next results come from the rect mask alone.
    mask->SetEnabled(false);
    auto* rectMask = panel->AddComponent<RectMask2D>();
    EXPECT_EQ(At({350, 350}), (std::vector<std::string>{"backPanel"}));
    rectMask->SetPadding({0, 0, 20, 20});  // clip at 280
    // The panel itself reaches to 300, yet it is missing here as well: the padded rect limits hits
    // on the mask's own object, not just on its children.
    EXPECT_EQ(At({285, 285}), (std::vector<std::string>{"backPanel"}));
    EXPECT_EQ(At({270, 270}).front(), "overhang");

    const auto clip = overhang->ClipRect();
    ASSERT_TRUE(clip.has_value());
    // From 100 to 300 - 20 = 280 in both directions, so 180 wide and high.
    EXPECT_EQ(*clip, Rect(100, 100, 180, 180));
}

// The popup object has no graphic of its own, so only its panel can be hit. With its own order of
// 10 it passes the front canvas, which has 5.
TEST_F(RaycastAll, NestedCanvasesWithOverrideSortingJumpAhead) {
    GameObject* popup = DefaultControls::CreateUIObject("popup", back->transform());
    Place(RT(popup), 0, 0, 1000, 800);
    auto* nested = popup->AddComponent<Canvas>();
    popup->AddComponent<GraphicRaycaster>();
    MakeImage(nested, "popupPanel", 0, 0, 400, 400);
    Frame();
    // Without override it sorts with its root: drawn after backPanel, so in front of it.
    EXPECT_EQ(At({120, 120}),
              (std::vector<std::string>{"frontIcon", "frontPanel", "popupPanel", "backPanel"}));
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(10);
    EXPECT_EQ(At({120, 120}).front(), "popupPanel");
    // Switched off like a hidden popup: its canvas and raycaster go, so do its hits.
    nested->SetEnabled(false);
    EXPECT_EQ(At({120, 120}), (std::vector<std::string>{"frontIcon", "frontPanel", "backPanel"}));
}

// The fake reports its objects everywhere, so they follow the UI hits at (120, 120) and stand
// alone at (600, 600), where there is no UI.
TEST_F(RaycastAll, ColliderHitsComeAfterEveryUiHit) {
    GameObject* deco = GameObject::Create("deco");
    GameObject* floor = GameObject::Create("floor");
    FakeColliderRaycaster physics({deco, floor});
    EventSystem::current().RegisterRaycaster(physics);
    EXPECT_EQ(At({120, 120}),
              (std::vector<std::string>{"frontIcon", "frontPanel", "backPanel", "deco", "floor"}));
    EXPECT_EQ(At({600, 600}), (std::vector<std::string>{"deco", "floor"}));
    // The raycaster lives on this test's stack and was registered by reference, so it has to be
    // taken out before the test returns.
    EventSystem::current().UnregisterRaycaster(physics);
}

TEST_F(RaycastAll, CollidersUnderTheCamerasPhysicsRaycasterFollowTheUi) {
    GameObject* cameraObject = GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    // The size is half the height in world units: 800 px for 8 units. World (0, 0) is at the
    // screen's centre (500, 400), so (-4, -3) is at (500 - 400, 400 - 300) = (100, 100).
    camera->SetOrthographicSize(4);  // 100 pixels a unit on the 1000 x 800 screen
    cameraObject->transform()->SetLocalPosition({0, 0, -10});
    cameraObject->AddComponent<Physics2DRaycaster>();
    // Two overlapping boxes around world (-4, -3), screen (100, 100); the one drawn higher comes first.
    for (const char* name : {"floor", "deco"}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetLocalPosition({-4, -3, 0});
        // Two units are 200 px, so the boxes cover screen (0, 0) to (200, 200): (120, 120) is
        // inside and (600, 600) is not.
        go->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        go->AddComponent<SpriteRenderer>()->SetSortingOrder(std::string(name) == "deco" ? 5 : 0);
    }
    EXPECT_EQ(At({120, 120}),
              (std::vector<std::string>{"frontIcon", "frontPanel", "backPanel", "deco", "floor"}));
    EXPECT_EQ(At({600, 600}), (std::vector<std::string>{}));
    cameraObject->GetComponent<Physics2DRaycaster>()->SetEnabled(false);
    EXPECT_EQ(At({120, 120}).size(), 3u);
}

// The question can be asked for one pointer id or without one. The form without an id is also true
// for a finger and not just for a hovering mouse. At (700, 700) the finger is still down but over
// nothing, so both forms turn false.
TEST_F(RaycastAll, PointerOverTheUiIsReportedPerPointer) {
    PointerInput::Instance().Press(2, {120, 120});
    Frame();
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject(2));
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject(1));
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());
    PointerInput::Instance().Move(2, {700, 700});
    Frame();
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject(2));
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());
}

}  // namespace
}  // namespace host
