#pragma once
// A portrait phone screen (1080 x 1920 at 258 dpi) with a main camera, and helpers that build the
// touch hub, pickable triggers and a recording of what the triggers receive.

#include <string>
#include <vector>

#include "host/core/GameObject.h"
#include "host/core/Transform.h"
#include "host/input/GestureScript.h"
#include "host/physics/BoxCollider2D.h"
#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "kit/Fingers/FingerEventObjectTrigger.h"
#include "kit/Fingers/FingerEventSystem.h"
#include "tests/support/EngineTest.h"

namespace velmo::testing {

inline const char* StateName(host::GestureRecognizerState s) {
    using S = host::GestureRecognizerState;
    switch (s) {
        case S::Possible:
            return "Possible";
        case S::Began:
            return "Began";
        case S::Executing:
            return "Executing";
        case S::Ended:
            return "Ended";
        case S::Failed:
            return "Failed";
        case S::Cancelled:
            return "Cancelled";
    }
    return "?";
}

class FingersTest : public host::testing::EngineTest {
public:
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;
    static constexpr float kDpi = 258.0f;
    static constexpr host::Vector2 kCentre{kWidth / 2.0f, kHeight / 2.0f};

    FingersTest() : script(*engine) {
        host::Screen::SetResolution(kWidth, kHeight);
        host::Screen::SetDpi(kDpi);
        camera = MakeCamera("Main Camera", {0, 0, -10}, 4.0f);
        camera->SetMain(true);
    }

    static host::Camera* MakeCamera(const char* name, host::Vector3 position, float size) {
        host::GameObject* go = host::GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* cam = go->AddComponent<host::Camera>();
        cam->SetOrthographicSize(size);
        return cam;
    }

    // A hub with the default flags (tap, pan, scale); change them before the next frame starts it.
    static FingerEventSystem* MakeHub() {
        return host::GameObject::Create("FingerEventSystem")->AddComponent<FingerEventSystem>();
    }

    // A one-unit square trigger centred on a world point.
    static FingerEventObjectTrigger* MakeTrigger(const char* name, host::Vector2 centre, int layer,
                                                 host::Transform* parent = nullptr) {
        host::GameObject* go = host::GameObject::Create(name, parent);
        go->SetLayer(layer);
        go->transform()->SetPosition({centre.x, centre.y, 0});
        go->AddComponent<host::BoxCollider2D>();
        return go->AddComponent<FingerEventObjectTrigger>();
    }

    // A UI panel on a canvas of its own, placed in screen pixels by its lower left corner.
    static host::Image* MakeUiPanel(float x, float y, float width, float height) {
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Canvas");
        host::Image* panel = host::DefaultControls::CreateImage("Panel", canvas->transform());
        auto* rt = static_cast<host::RectTransform*>(panel->transform());
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({width, height});
        rt->SetAnchoredPosition({x, y});
        return panel;
    }

    // One finger: a first move of 20 pixels to the right past the pan threshold (the pan begins), then
    // one move by `delta` (one executing update with that delta), lifted there.
    void Pan(host::Vector2 delta, host::Vector2 from = kCentre) {
        host::Vector2 p = from;
        script.Down(0, p);
        script.Frames(1);
        p += host::Vector2(20, 0);
        script.Move(0, p);
        script.Frames(1);
        p += delta;
        script.Move(0, p);
        script.Frames(1);
        script.Up(0, p);
        script.Frames(1);
    }

    // Two fingers on a horizontal line about the screen centre: down 50 pixels closer than `began`, opened
    // to `began` (the pinch begins), then to each of `distances` (one executing update each, multiplier =
    // new distance / old distance), lifted there.
    void Pinch(float began, const std::vector<float>& distances) {
        const auto place = [this](float d, bool down) {
            const host::Vector2 half(d * 0.5f, 0);
            if (down) {
                script.Down(0, kCentre - half);
                script.Down(1, kCentre + half);
            } else {
                script.Move(0, kCentre - half);
                script.Move(1, kCentre + half);
            }
            script.Frames(1);
        };
        place(began - 50, true);
        place(began, false);
        for (float d : distances) place(d, false);
        const float last = distances.empty() ? began : distances.back();
        script.Up(0, kCentre - host::Vector2(last * 0.5f, 0));
        script.Up(1, kCentre + host::Vector2(last * 0.5f, 0));
        script.Frames(1);
    }

    host::Vector3 CameraAt() const { return camera->transform()->position(); }
    static void ExpectNear(host::Vector3 actual, host::Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }

    // The screen pixel over a world point, through the main camera as it stands.
    host::Vector2 ScreenOf(host::Vector2 world) const {
        return host::Vector2(camera->WorldToScreenPoint({world.x, world.y, 0}));
    }

    // Records "<name>.<event>:<state>" for every event the trigger raises.
    void Listen(FingerEventObjectTrigger* trigger, const std::string& name) {
        const auto record = [this, name](FingerEventObjectTrigger::FingerEventCallback& e,
                                         const char* event) {
            e.Subscribe([this, name, event](host::GestureRecognizer& g) {
                heard.push_back(name + "." + event + ":" + StateName(g.State()));
            });
        };
        record(trigger->onTap, "tap");
        record(trigger->onDoubleTap, "doubleTap");
        record(trigger->onPan, "pan");
        record(trigger->onScale, "scale");
        record(trigger->onLongPress, "longPress");
        record(trigger->onSwipe, "swipe");
        record(trigger->onRotate, "rotate");
    }

    // The recorded events without repeated executing pan updates.
    std::vector<std::string> Course() const {
        std::vector<std::string> out;
        for (const auto& h : heard)
            if (out.empty() || out.back() != h || h.find(":Executing") == std::string::npos) out.push_back(h);
        return out;
    }

    host::GestureScript script;
    host::Camera* camera;
    std::vector<std::string> heard;
};

}  // namespace velmo::testing
