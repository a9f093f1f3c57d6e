// Room play's hot path: a drag runs the fit test every frame, one dragged deco against every silhouette of
// the room. 200 silhouettes, five of them of the dragged item in other directions and far away, so each pass
// turns and re-applies the deco five times and fits none (target under 50 µs per pass).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/ManualClock.h"
#include "tests/game/Scripts/GamePlay/Deco/RoomPlayDecos.h"

namespace {

using velmo::QLXDeco;
using velmo::QLXDecoShadow;

void BM_IsFitOneDragAgainst200Silhouettes(benchmark::State& state) {
    host::Engine engine{
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}};
    velmo::testing::RoomPlayDecos decos;
    std::vector<QLXDecoShadow> shadows;
    shadows.reserve(200);
    for (int i = 0; i < 200; ++i) {
        const bool same = i % 40 == 39;
        const int id = same ? velmo::testing::kTable : 3000 + i;
        const host::Vector3 at{static_cast<float>(2 + (i % 20)), static_cast<float>(2 + (i / 20) * 2), 0};
        QLXDeco* deco = decos.Create("table", id, at, same ? 1 + (i / 40) % 3 : 0);
        shadows.emplace_back(deco, id, 0, deco->Spr()->sprite(), 0);
    }
    QLXDeco* dragged = decos.Create("table", velmo::testing::kTable, {0, 0, 0}, 0);
    int fits = 0;
    for (auto _ : state) {
        for (const QLXDecoShadow& shadow : shadows) fits += shadow.IsFit(dragged) ? 1 : 0;
        benchmark::DoNotOptimize(fits);
    }
    state.counters["fits"] = fits;
}
BENCHMARK(BM_IsFitOneDragAgainst200Silhouettes)->Unit(benchmark::kMicrosecond);

}  // namespace
