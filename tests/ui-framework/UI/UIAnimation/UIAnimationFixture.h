#pragma once
// A 1000 x 800 overlay canvas holding animated elements 200 x 100 in size, with helpers that record
// callbacks and step real time while the game's time scale is 0 (UI animations must not notice).

#include <functional>
#include <string>
#include <vector>

#include "host/core/GameObject.h"
#include "host/core/Time.h"
#include "host/math/Vector3.h"
#include "host/tween/Tweens.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/RectTransform.h"
#include "tests/host/ui/UiTest.h"

namespace tarn::ui::testing {

class UIAnimationFixture : public host::testing::UiTest {
public:
    UIAnimationFixture() { root = MakeCanvas("Root"); }

    // A panel under the root canvas; with its own canvas (and raycaster) it can slide off-screen.
    host::RectTransform* MakeElement(bool ownCanvas = true, std::string_view name = "Panel") {
        host::GameObject* go = host::DefaultControls::CreateUIObject(name, root->transform());
        auto* rt = RT(go);
        rt->SetSizeDelta({200, 100});
        if (ownCanvas) {
            go->AddComponent<host::Canvas>();
            go->AddComponent<host::GraphicRaycaster>();
        }
        return rt;
    }

    // A callback that writes its name into `calls`.
    std::function<void()> Record(std::string name) {
        return [this, name] { calls.push_back(name); };
    }

    // Steps frames until `seconds` of real time have passed, at the game's time scale `timeScale`.
    void RealSeconds(double seconds) {
        host::Time::SetTimeScale(timeScale);
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        Frames(frames);
    }

    static float AlphaOf(host::RectTransform* rt) {
        auto* group = rt->GetComponent<host::CanvasGroup>();
        return group ? group->alpha() : -1.0f;
    }

    host::Canvas* root = nullptr;
    std::vector<std::string> calls;
    float timeScale = 0;
};

inline void ExpectNear(host::Vector3 actual, host::Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

}  // namespace tarn::ui::testing
