// Room play in its turns and with its effects, in a built room scene on the packed game content, for a
// room of 200 decorations (two 30 x 30 rooms, 100 small floor decorations each, of several kinds so that
// decoys exist): one deal of the limited-tray turns (a turn of 5, a tray of 10 with decoys), and one
// frame with 10 pulsing glows, the blinking clock and two puffs in flight.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/RoomBenchMaps.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Effect/UIGlyphBlinkEffect.h"
#include "game/Scripts/GamePlay/SceneController/Room/Effects/FillShadowGameEffect.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FillShadowGameMode.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/RoomModeController.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/ShadowTurnLimitDecoModeController.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomSceneBuilder.h"
#include "host/assets/AssetBundles.h"
#include "host/assets/Resources.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/core/World.h"
#include "host/render/FrameRenderer.h"
#include "host/tween/Tweens.h"
#include "kit/SceneManager/VelmoSceneManager.h"

namespace {

using velmo::RoomManager;

struct TurnModeBench : velmo::bench::RoomSceneBench {
    TurnModeBench() {
        if (!ready) return;
        const std::string map = Map();
        velmo::bench::PreloadMapThemes(map, [this](const std::string& name) { return Atlas(name); });
        auto setup = scene.roomController->Init(100000, map);
        velmo::bench::StepUntilDone(engine, setup);
        ready = setup.IsCompleted() && setup.Result() && scene.game->ListDecoShadows().size() == 200;
    }

    std::string Map() {
        return velmo::bench::MixedRoomMap200([this](const std::string& name) { return Atlas(name); });
    }
};

TurnModeBench& Bench() {
    static TurnModeBench bench;
    return bench;
}

void BM_LimitedTurnDeal200Decos(benchmark::State& state) {
    TurnModeBench& bench = Bench();
    if (!bench.ready) {
        state.SkipWithError("no packed content (build the content targets first)");
        return;
    }
    auto* limited = dynamic_cast<velmo::ShadowTurnLimitDecoModeController*>(
        bench.scene.gameMode->controllers().ShadowTurnLimitDeco.Get());
    velmo::ConfigRoomRecord record;
    record.Id = 100000;
    record.PlayMode = velmo::FillShadowPlayMode::ShadowTurnLimitDeco;
    record.ShadowEachTurn = 5;
    record.DecoEachTurn = 10;
    const std::vector<velmo::QLXDecoShadow> shadows = bench.scene.game->ListDecoShadows();
    std::size_t tray = 0;
    for (auto _ : state) {
        state.PauseTiming();
        limited->Init(record, shadows);  // every silhouette undealt again, the first turn out
        state.ResumeTiming();
        limited->SetupShadowTurn();
        tray = bench.scene.tray->LstInfos.size();
    }
    state.counters["tray"] = static_cast<double>(tray);
    state.counters["turn"] = static_cast<double>(limited->LstDecoNeedFill().size());
}
BENCHMARK(BM_LimitedTurnDeal200Decos)->Unit(benchmark::kMicrosecond);

void BM_RoomFrame200DecosGlowsClockAndPuffs(benchmark::State& state) {
    TurnModeBench& bench = Bench();
    if (!bench.ready) {
        state.SkipWithError("no packed content (build the content targets first)");
        return;
    }
    const std::vector<velmo::QLXDecoShadow>& shadows = bench.scene.game->ListDecoShadows();
    for (int i = 0; i < 10; ++i) shadows[static_cast<std::size_t>(i) * 20].Deco()->SetGlowEffect(true);
    if (velmo::UIGlyphBlinkEffect* blink = bench.scene.timer->display().effectBlinkTimeLeft.Get()) blink->ShowEffect();
    int frame = 0;
    for (auto _ : state) {
        // Two puffs in the air at every frame: a new pair as the last one is given back.
        if (frame++ % 60 == 0) {
            state.PauseTiming();
            bench.scene.effects->ShowEffectFitShadow(shadows[1]);
            bench.scene.effects->ShowEffectFitShadow(shadows[2]);
            state.ResumeTiming();
        }
        bench.engine.Step(1.0 / 60);
    }
    state.counters["tweens"] = static_cast<double>(host::Tweens::ActiveCount());
    state.counters["sprites"] = static_cast<double>(bench.engine.Service<host::FrameRenderer>().drawList().commands.size());
}
BENCHMARK(BM_RoomFrame200DecosGlowsClockAndPuffs)->Unit(benchmark::kMicrosecond);

}  // namespace
