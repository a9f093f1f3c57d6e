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
