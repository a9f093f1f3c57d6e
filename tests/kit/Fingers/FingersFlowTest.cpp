// The room scene's touch set-up, headless: a camera over a move area, the hub, the pan-zoom, a raycaster
// and three triggers, two of which overlap on layers 8 and 9. Scripted fingers must reach the right
// triggers and move and zoom the camera to hand-computed places.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/GameObject.h"
#include "kit/Fingers/FingerEventRaycaster2D.h"
#include "kit/Fingers/OxPanZoom.h"
#include "kit/Fingers/ScreenBounding.h"
#include "tests/kit/Fingers/FingersFixture.h"

namespace velmo {
namespace {

using host::Vector2;
using host::Vector3;
using Strings = std::vector<std::string>;

class FingersFlow : public testing::FingersTest, public ::testing::WithParamInterface<bool> {
public:
    FingersFlow() {
        host::GameObject* areaObject = host::GameObject::Create("MoveArea");
        auto* area = areaObject->AddComponent<ScreenBounding>();
        area->roomSize = {20, 20};

        hub = MakeHub();
        hub->doubleTap = true;
        hub->longPress = true;

        sub = MakeCamera("Effects Camera", {0, 0, -10}, 1.0f);
        panZoom = host::GameObject::Create("PanZoom")->AddComponent<OxPanZoom>();
        panZoom->SetFingerSystem(hub);
        panZoom->SetMoveArea(area);
        panZoom->SetSubCameras({sub});

        auto* raycaster = host::GameObject::Create("Raycaster")->AddComponent<FingerEventRaycaster2D>();
        raycaster->SetFingerSystem(hub);

        // Layer 9 overlapping layer 8 around (2.15, 2); the order of creation is the hierarchy order.
        if (GetParam()) {
            Listen(MakeTrigger("Low", {2, 2}, 8), "Low");
            Listen(MakeTrigger("High", {2.3f, 2}, 9), "High");
        } else {
            Listen(MakeTrigger("High", {2.3f, 2}, 9), "High");
            Listen(MakeTrigger("Low", {2, 2}, 8), "Low");
        }
        Listen(MakeTrigger("Alone", {-2, -2}, 8), "Alone");
        Frame();
    }

    // Past the double tap's wait, so a single tap is heard.
    void Settle() { script.Frames(30); }
    Strings Take() {
        Strings out = Course();
        heard.clear();
        return out;
    }
    FingerEventSystem* hub;
    OxPanZoom* panZoom;
    host::Camera* sub;
};

TEST_P(FingersFlow, GesturesReachTheirTriggersAndDriveTheCamera) {
    // A 20 x 20 area on a 9:16 screen: the largest zoom-out shows its whole height.
    EXPECT_FLOAT_EQ(panZoom->ZoomMax(), 10);
    const Vector2 overlap(2.15f, 2);

    script.TapAt(ScreenOf(overlap));
    Settle();
    EXPECT_EQ(Take(), Strings{"High.tap:Ended"});

    script.DoubleTapAt(ScreenOf(overlap));
    Settle();
    EXPECT_EQ(Take(), Strings{"High.doubleTap:Ended"});

    script.LongPressAt(ScreenOf(overlap), 1.0);
    Settle();
    EXPECT_EQ(Take(), (Strings{"High.longPress:Began", "High.longPress:Ended"}));

    // A drag from the lone trigger: 20 pixels to begin, then 100 pixels at 0.015 world units a pixel.
    Pan({100, 0}, ScreenOf({-2, -2}));
    Settle();
    EXPECT_EQ(Take(), (Strings{"Alone.pan:Began", "Alone.pan:Executing", "Alone.pan:Ended"}));
    ExpectNear(CameraAt(), {-1.5f, 0, 0});  // the area's constraint puts it on z 0

    // Spreading from 200 to 250 pixels: step (1.25 - 1) x 3 = 0.75, size 4 - 0.75.
    Pinch(200, {250});
    Settle();
    EXPECT_FLOAT_EQ(panZoom->Zoom(), 3.25f);
    EXPECT_FLOAT_EQ(sub->orthographicSize(), 3.25f);
    ExpectNear(CameraAt(), {-1.5f, 0, 0});
    EXPECT_TRUE(Take().empty());

    // The trigger is found through the moved and zoomed camera.
    script.TapAt(ScreenOf(overlap));
    Settle();
    EXPECT_EQ(Take(), Strings{"High.tap:Ended"});

    // A long drag to the left from empty ground, at pan smoothing 0.015 x 3.25 / 4: 800 pixels would take
    // the camera 9.75 to the right, past the area's edge at 10 - 3.25 x 9 / 16.
    Pan({-800, 0}, {1000, 500});
    Settle();
    EXPECT_TRUE(Take().empty());
    const Vector3 edge(10 - 3.25f * 1080 / 1920, 0, 0);
    ExpectNear(CameraAt(), edge);
    ExpectNear(sub->transform()->position(), edge);
}

INSTANTIATE_TEST_SUITE_P(HierarchyOrder, FingersFlow, ::testing::Bool());

}  // namespace
}  // namespace velmo
