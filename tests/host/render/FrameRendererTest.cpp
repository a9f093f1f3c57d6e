/*
 * Builds small scenes and checks the list of draw commands that FrameRenderer makes of them: which
 * sprites are in it, in what order, and where each lands on the screen. The fixture supplies a
 * camera and a sprite with easy numbers, Add() places renderers, and Order() builds a frame and
 * reduces it to names. Several tests build, change the scene and build again, so that work kept
 * from the previous frame cannot hide a change. The others cover camera conversions, several
 * cameras, screen settings and sprite flips.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/assets/Sprite.h"
#include "host/core/GameObject.h"
#include "host/render/Camera.h"
#include "host/render/FrameRenderer.h"
#include "host/render/Screen.h"
#include "host/render/SortingGroup.h"
#include "tests/support/EngineTest.h"

namespace host {
namespace {

// Supplies a scene in which one world unit is 10 screen pixels. The 20 x 20 pixel sprite has 10
// pixels per unit, so it measures 2 x 2 units and is drawn at 20 x 20 screen pixels with a pixel
// scale of 1.
class Rendering : public testing::EngineTest {
public:
    Rendering() {
        Screen::SetResolution(200, 100);
        GameObject* go = GameObject::Create("Main Camera");
        camera = go->AddComponent<Camera>();
        camera->SetOrthographicSize(5);  // 20 x 10 units on a 200 x 100 screen
        sheet = std::make_unique<Texture2D>("sheet", "sheet.png", 64, 64);
        sprite = std::make_unique<Sprite>("dot", Ref<Texture2D>(sheet.get()),
                                          Sprite::Settings{Rect(0, 0, 20, 20), {0.5f, 0.5f}, 10.0f, {}});
    }
    // Members of this class are destroyed before those of its base, so without the reset the
    // texture and sprite would go while the engine's renderers still referred to them.
    ~Rendering() override { engine.reset(); }

    // Objects are created in call order under the same parent, and that order is the last
    // tie-break when sorting. Tests therefore choose the order of their Add() calls on purpose. A
    // null parent makes a root object.
    SpriteRenderer* Add(const char* name, const char* layer, int order, Transform* parent = nullptr) {
        auto* r = GameObject::Create(name, parent)->AddComponent<SpriteRenderer>();
        r->SetSprite(Ref<Sprite>(sprite.get()));
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    }
    // Each call builds a new frame, so calling it twice around a change compares two successive
    // frames. A sprite seen by two cameras would be named twice, as there is one command per
    // camera.
    std::vector<std::string> Order() {
        std::vector<std::string> out;
        for (const auto& c : engine->Service<FrameRenderer>().Build().commands) out.push_back(c.source->name());
        return out;
    }

    Camera* camera = nullptr;
    std::unique_ptr<Texture2D> sheet;
    std::unique_ptr<Sprite> sprite;
};

TEST_F(Rendering, CameraConvertsBetweenWorldScreenAndViewport) {
    // Centred on x = 10, the view covers x 0 to 20 and y -5 to 5. The z of a screen point is the
    // distance from the camera, here 0 - (-10) = 10, and ScreenToWorldPoint needs that same
    // distance to get back to z = 0.
    camera->transform()->SetPosition({10, 0, -10});
    EXPECT_EQ(camera->WorldToScreenPoint({10, 0, 0}), Vector3(100, 50, 10));
    EXPECT_EQ(camera->WorldToScreenPoint({0, -5, 0}), Vector3(0, 0, 10));
    EXPECT_EQ(camera->ScreenToWorldPoint({200, 100, 10}), Vector3(20, 5, 0));
    EXPECT_EQ(camera->WorldToViewportPoint({15, 2.5f, 0}), Vector3(0.75f, 0.75f, 10));
    // The view is now 10 units wide and its pixels start at x = 100, so the camera's own centre
    // moves from pixel 100 to 100 + 50 = 150.
    camera->SetRect(Rect(0.5f, 0, 0.5f, 1));  // right half: 100 x 100 pixels, aspect 1
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    EXPECT_EQ(camera->WorldToScreenPoint({10, 0, 0}), Vector3(150, 50, 10));
    const Ray ray = camera->ScreenPointToRay({150, 50, 0});
    EXPECT_EQ(ray.direction, Vector3(0, 0, 1));
}

// The depths -100 and 50 would reorder the list if z counted. tile-1b is made before tile-1a so
// that a tie settled by name would fail too. The layer outranks the order: "default" with 9 still
// comes before "tile-1b" with 1.
TEST_F(Rendering, SortsByLayerThenOrderThenHierarchyNeverDepth) {
    Add("indoor", "Indoor", 0)->transform()->SetPosition({0, 0, -100});
    Add("tile-2", "Tile", 2);
    Add("tile-1b", "Tile", 1)->transform()->SetPosition({0, 0, 50});
    Add("tile-1a", "Tile", 1);
    Add("default", "Default", 9);
    Add("carpet", "Carpet", -3);
    EXPECT_EQ(Order(), (std::vector<std::string>{"default", "tile-1b", "tile-1a", "tile-2", "carpet", "indoor"}));
}

// The group takes part in the outer sort as one item with order 1, between "below" at 0 and
// "above" at 5. Its members are sorted only among themselves, so the 100 of "in-high" cannot lift
// it over "above", and the Default layer of "in-low" cannot drop it under "below".
TEST_F(Rendering, ASortingGroupDrawsItsSubtreeTogether) {
    Add("above", "Indoor", 5);
    GameObject* group = GameObject::Create("group");
    auto* g = group->AddComponent<SortingGroup>();
    g->SetSortingLayerName("Indoor");
    g->SetSortingOrder(1);
    Add("in-high", "Indoor", 100, group->transform());
    Add("in-low", "Default", 0, group->transform());
    Add("below", "Indoor", 0);
    EXPECT_EQ(Order(), (std::vector<std::string>{"below", "in-low", "in-high", "above"}));
}

// A wall's own group inside its room's group: what hangs on the wall sorts with the wall's group, not
// by its own order among the room's members.
TEST_F(Rendering, AGroupInsideAGroupSortsAsOneAmongItsOuterGroupsMembers) {
    // Makes a group object that draws nothing itself and returns its transform, ready to serve as
    // the parent of members or of further groups.
    auto group = [](const char* name, int order, Transform* parent) {
        GameObject* go = GameObject::Create(name, parent);
        auto* g = go->AddComponent<SortingGroup>();
        g->SetSortingLayerName("Indoor");
        g->SetSortingOrder(order);
        return go->transform();
    };
    Transform* room = group("room", 0, nullptr);
    Add("above-room", "Indoor", 1);
    Add("wallpaper", "Indoor", 38, room);
    Add("chair", "Indoor", 45, room);
    // Among the room's members the wall counts as 40, between the wallpaper at 38 and the chair at
    // 45, and everything below it is drawn at that place.
    Transform* wall = group("wall", 40, room);
    Add("picture", "Indoor", 0, wall);
    Add("frame", "Default", 0, wall);
    // Compared directly, -5 would put the clock before the picture at 0. It is the hook's order of
    // 2 that counts within the wall, so the clock comes after the picture.
    Add("clock", "Indoor", -5, group("hook", 2, wall));
    Add("floor", "Tile", 100, room);
    EXPECT_EQ(Order(), (std::vector<std::string>{"floor", "wallpaper", "frame", "picture", "clock", "chair",
                                                 "above-room"}));
}

TEST_F(Rendering, OrderFollowsChangesBetweenFrames) {
    Add("a", "Default", 0);
    SpriteRenderer* b = Add("b", "Default", 0);
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "b"}));
    // Both have the same layer and order, so moving b to the front of its siblings is enough to
    // swap them.
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(Order(), (std::vector<std::string>{"b", "a"}));
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Order(), (std::vector<std::string>{"a"}));
    b->gameObject()->SetActive(true);
    GameObject* group = GameObject::Create("group");
    auto* g = group->AddComponent<SortingGroup>();
    g->SetSortingOrder(-1);
    b->transform()->SetParent(group->transform());
    // The group stands at -1, so the result is c at -5, then b through its group, then a at 0.
    Add("c", "Default", -5);
    EXPECT_EQ(Order(), (std::vector<std::string>{"c", "b", "a"}));
    // Without its group, b sorts by its own order of 0 and ties with a. The hierarchy decides, and
    // b now hangs under an object created after a.
    g->SetEnabled(false);
    EXPECT_EQ(Order(), (std::vector<std::string>{"c", "a", "b"}));
    Object::DestroyImmediate(b->gameObject());
    EXPECT_EQ(Order(), (std::vector<std::string>{"c", "a"}));
}

// The list of the frame after a change is what the change asks for, though the frame before had worked
// out the same scene already.
TEST_F(Rendering, EveryChangeBetweenFramesReachesTheNextList) {
    // At 10 pixels per unit this one is 4 x 2 units, twice as wide as the fixture's sprite. It is
    // declared outside the loop because a renderer refers to it until its case is torn down.
    Sprite wide("wide", Ref<Texture2D>(sheet.get()),
                Sprite::Settings{Rect(0, 0, 40, 20), {0.5f, 0.5f}, 10.0f, {}});
    struct Scene {
        SpriteRenderer* a;
        SpriteRenderer* b;
        GameObject* holder;
        SortingGroup* group;
    };
    // One change, with the order, the screen rectangle of b and the pixel scale expected in the
    // very next frame.
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        std::vector<std::string> order;
        Rect bOnScreen;
        float pixelScale;
    };
    // The world origin is pixel (100, 50), and half the sprite is 10 pixels, which gives the
    // corner (90, 40).
    const Rect still(90, 40, 20, 20);
    const Case cases[] = {
        {"nothing", [](Scene&) {}, {"a", "b"}, still, 1},
        {"a sprite's order", [](Scene& s) { s.a->SetSortingOrder(1); }, {"b", "a"}, still, 1},
        {"a sprite's layer", [](Scene& s) { s.a->SetSortingLayerName("Indoor"); }, {"b", "a"}, still, 1},
        {"a group's order", [](Scene& s) { s.group->SetSortingOrder(-1); }, {"b", "a"}, still, 1},
        {"the parent's move",
         [](Scene& s) {
             // One unit each way is 10 pixels, and screen y grows upward, so the corner goes from
             // (90, 40) to (100, 50).
             s.holder->transform()->SetPosition({1, 1, 0});
         },
         {"a", "b"},
         Rect(100, 50, 20, 20),
         1},
        {"the parent's scale",
         [](Scene& s) {
             // Doubling the height gives 40 pixels about y = 50, so the bottom is at 30. The pixel
             // scale doubles as well, whereas a doubled width leaves it at 1 in
             // CornersAndBoundsFollowTheTransform: it follows the vertical scale.
             s.holder->transform()->SetLocalScale({1, 2, 1});
         },
         {"a", "b"},
         Rect(90, 30, 20, 40),
         2},
        {"a sliced size",
         [](Scene& s) {
             // In sliced mode the renderer's own size replaces that of the sprite: 4 units are 40
             // pixels, starting at 100 - 20 = 80.
             s.b->SetDrawMode(SpriteDrawMode::Sliced);
             s.b->SetSize({4, 2});
         },
         {"a", "b"},
         Rect(80, 40, 40, 20),
         1},
        {"a new sprite",
         [&](Scene& s) { s.b->SetSprite(Ref<Sprite>(&wide)); },
         {"a", "b"},
         Rect(80, 40, 40, 20),
         1},
        {"the camera's move",
         [this](Scene&) {
             // Moving the camera right by one unit shifts the picture left by 10 pixels, though no
             // sprite has changed.
             camera->transform()->SetPosition({1, 0, 0});
         },
         {"a", "b"},
         Rect(80, 40, 20, 20),
         1},
    };
    for (const Case& c : cases) {
        Scene scene;
        scene.a = Add("a", "Default", 0);
        scene.holder = GameObject::Create("holder");
        scene.group = scene.holder->AddComponent<SortingGroup>();
        scene.b = Add("b", "Default", 0, scene.holder->transform());
        // This first build is part of the test: it gives the renderer a finished frame for the
        // unchanged scene, which the change must then overrule.
        EXPECT_EQ(Order(), (std::vector<std::string>{"a", "b"})) << c.what;
        c.change(scene);
        EXPECT_EQ(Order(), c.order) << c.what;
        // Reads the list that the Order() call above has just built. The command is found by its
        // source, since the place of b in the list differs from case to case.
        for (const DrawCommand& cmd : engine->Service<FrameRenderer>().drawList().commands)
            if (cmd.source == Ref<Object>(scene.b)) {
                const Rect r = cmd.ScreenRect();
                EXPECT_NEAR(r.x, c.bOnScreen.x, 1e-3) << c.what;
                EXPECT_NEAR(r.y, c.bOnScreen.y, 1e-3) << c.what;
                EXPECT_NEAR(r.width, c.bOnScreen.width, 1e-3) << c.what;
                EXPECT_NEAR(r.height, c.bOnScreen.height, 1e-3) << c.what;
                EXPECT_FLOAT_EQ(cmd.pixelScale, c.pixelScale) << c.what;
            }
        // The holder takes b with it, and the camera goes back to the origin, so that each case
        // starts from the same scene and the expected rectangles stay comparable.
        Object::DestroyImmediate(scene.a->gameObject());
        Object::DestroyImmediate(scene.holder);
        camera->transform()->SetPosition({0, 0, 0});
    }
}

// Each renderer but the first has exactly one reason to be left out: inactive object, disabled
// component, a layer the camera's mask lacks, or no sprite.
TEST_F(Rendering, SkipsInactiveDisabledCulledAndSpriteless) {
    Add("shown", "Default", 0);
    Add("off", "Default", 0)->gameObject()->SetActive(false);
    Add("disabled", "Default", 0)->SetEnabled(false);
    Add("culled", "Default", 0)->gameObject()->SetLayer(LayerMask::UI);
    Add("none", "Default", 0)->SetSprite(nullptr);
    camera->SetCullingMask(~(1u << LayerMask::UI));
    EXPECT_EQ(Order(), (std::vector<std::string>{"shown"}));
}

TEST_F(Rendering, CornersAndBoundsFollowTheTransform) {
    SpriteRenderer* r = Add("dot", "Default", 0);  // 2 x 2 units
    r->transform()->SetPosition({1, 1, 0});
    r->transform()->SetLocalScale({2, 1, 1});
    // The half size is 1 x 1, stretched to 2 x 1 about (1, 1), so x runs from -1 to 3 and y from 0
    // to 2. On screen that is 100 - 10 = 90 and 50 + 0 = 50, with a size of 40 x 20.
    const Bounds b = r->bounds();
    EXPECT_EQ(b.min(), Vector3(-1, 0, 0));
    EXPECT_EQ(b.max(), Vector3(3, 2, 0));
    const auto& cmd = engine->Service<FrameRenderer>().Build().commands.at(0);
    EXPECT_EQ(cmd.ScreenRect(), Rect(90, 50, 40, 20));
    EXPECT_FLOAT_EQ(cmd.pixelScale, 1.0f);  // 10 px per unit on the sheet, 10 px per unit on screen
}

// The later camera has the lower depth and so comes first in the list. The single sprite yields
// one command for each camera, and Camera::main() still returns the first camera although it draws
// last.
TEST_F(Rendering, CamerasDrawInDepthOrder) {
    camera->SetDepth(5);
    auto* second = GameObject::Create("second")->AddComponent<Camera>();
    second->SetDepth(-1);
    Add("dot", "Default", 0);
    const auto& list = engine->Service<FrameRenderer>().Build();
    ASSERT_EQ(list.cameras.size(), 2u);
    EXPECT_EQ(list.cameras[0].depth, -1);
    EXPECT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(Camera::main(), camera);
}

TEST_F(Rendering, ACameraThatAddsALayerOnTopLeavesTheBackgroundAlone) {
    auto* overlay = GameObject::Create("overlay")->AddComponent<Camera>();
    overlay->SetDepth(1);
    overlay->SetClearsBackground(false);
    const auto& list = engine->Service<FrameRenderer>().Build();
    ASSERT_EQ(list.cameras.size(), 2u);
    EXPECT_TRUE(list.cameras[0].clears);
    EXPECT_FALSE(list.cameras[1].clears);
}

TEST_F(Rendering, ScreenDpiFallsBackWhenUnknown) {
    Screen::SetDpi(0);
    EXPECT_EQ(Screen::dpi(), Screen::kFallbackDpi);
    int raised = 0;
    Screen::onResolutionChanged().Subscribe([&](int, int) { ++raised; });
    // The fixture has already set this size, so the call changes nothing and must not raise the
    // event; only the step to 300 does.
    Screen::SetResolution(200, 100);
    Screen::SetResolution(300, 100);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 300, 100));
}

TEST_F(Rendering, AFlipMirrorsTheDrawnBoxAboutThePivot) {
    // 20 x 20 px at 10 px per unit: a 2 x 2 unit box, pivot a quarter in from the left, at the bottom.
    Sprite offCentre("off", Ref<Texture2D>(sheet.get()), Sprite::Settings{Rect(0, 0, 20, 20), {0.25f, 0.0f}, 10.0f, {}});
    struct Case {
        bool flipX, flipY;
        Rect local;
    };
    const Case cases[] = {
        {false, false, Rect(-0.5f, 0, 2, 2)},
        {true, false, Rect(-1.5f, 0, 2, 2)},
        {false, true, Rect(-0.5f, -2, 2, 2)},
        {true, true, Rect(-1.5f, -2, 2, 2)},
    };
    // The pivot is 0.5 units from the left edge, so the box runs from -0.5 to 1.5. Mirrored about
    // the pivot it runs from -1.5 to 0.5, and a vertical flip likewise turns 0 to 2 into -2 to 0.
    // The world rectangle is the local one shifted by the position (3, 1).
    auto* r = GameObject::Create("flipped")->AddComponent<SpriteRenderer>();
    r->SetSprite(Ref<Sprite>(&offCentre));
    r->transform()->SetPosition({3, 1, 0});
    for (const Case& c : cases) {
        r->SetFlipX(c.flipX);
        r->SetFlipY(c.flipY);
        EXPECT_EQ(r->localRect(), c.local) << c.flipX << c.flipY;
        const Bounds b = r->bounds();
        EXPECT_FLOAT_EQ(b.min().x, 3 + c.local.xMin());
        EXPECT_FLOAT_EQ(b.max().y, 1 + c.local.yMax());
        const auto commands = engine->Service<FrameRenderer>().Build().commands;
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].worldRect, Rect(3 + c.local.x, 1 + c.local.y, 2, 2));
        EXPECT_EQ(commands[0].flipX, c.flipX);
    }
}

}  // namespace
}  // namespace host
