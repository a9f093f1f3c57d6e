// The base finger ray cast, run at every tap and pan start: one point over a room of 200 decoration
// colliders (each decoration an object with a sprite-sized box, a trigger and a few plain children).

#include <benchmark/benchmark.h>

#include <memory>

#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/core/Transform.h"
#include "host/physics/BoxCollider2D.h"
#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "host/render/SpriteRenderer.h"
#include "kit/Fingers/FingerEventObjectTrigger.h"
#include "kit/Fingers/FingerEventRaycaster2D.h"

namespace {

void BM_FingerRaycastOverRoomOf200Decorations(benchmark::State& state) {
    using namespace host;
    Engine engine({std::make_unique<NullBackend>(), std::make_shared<ManualClock>()});
    Screen::SetResolution(1080, 1920);
    GameObject* camObject = GameObject::Create("Main Camera");
    auto* camera = camObject->AddComponent<Camera>();
    camera->SetMain(true);
    camera->SetOrthographicSize(4);

    GameObject* room = GameObject::Create("Room");
    for (int i = 0; i < 200; ++i) {
        GameObject* deco = GameObject::Create("Deco", room->transform());
        deco->SetLayer(8 + i % 3);
        // A 20 x 10 grid of overlapping decorations filling the view.
        deco->transform()->SetPosition(
            {-2.0f + 0.2f * static_cast<float>(i % 20), -4.0f + 0.8f * static_cast<float>(i / 20), 0});
        deco->AddComponent<SpriteRenderer>();
        deco->AddComponent<BoxCollider2D>()->SetSize({0.6f, 0.9f});
        deco->AddComponent<velmo::FingerEventObjectTrigger>();
        GameObject::Create("Shadow", deco->transform())->AddComponent<SpriteRenderer>();
        GameObject::Create("Effect", deco->transform());
    }
    auto* raycaster = GameObject::Create("Raycaster")->AddComponent<velmo::FingerEventRaycaster2D>();
    engine.Step(1.0 / 60);

    int found = 0;
    for (auto _ : state) {
        if (raycaster->Raycast(540, 960)) ++found;
    }
    benchmark::DoNotOptimize(found);
    if (found == 0) state.SkipWithError("nothing under the finger");
}
BENCHMARK(BM_FingerRaycastOverRoomOf200Decorations)->Unit(benchmark::kMicrosecond);

}  // namespace
