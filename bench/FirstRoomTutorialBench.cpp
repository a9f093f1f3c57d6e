// A frame of the first tutorial room while its first step teaches the bed's drag: the hand's tween on its
// loop, the copy over the tray item and the hinted silhouette (the step dims nothing), over the whole
// game as the app starts it on the null backend (target under 2 ms of logic). Beside it, the same room's
// frame once the tutorial has let go of it. Each run starts a whole engine of its own: the file stays
// ahead of the benchmarks that keep one for the whole process.
#include <benchmark/benchmark.h>

#include <memory>

#include "host/backend/null/NullBackend.h"
#include "tests/app/RoadScript.h"
#include "tests/support/TempFolder.h"
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"

namespace {

using velmo::TutorialManager;

// A new player's game, up to the bed's step with its set-up done and the hand on its path.
struct FirstRoomOnItsDragStep {
    host::testing::TempFolder data;
    velmo::testing::RoadScript run{data.path(), std::make_unique<host::NullBackend>(), VELMO_STREAMING_ASSETS_DIR};
    bool ready = false;

    FirstRoomOnItsDragStep() {
        if (!run.LoginAndPlay()) return;
        ready = run.Until(
            [] {
                const velmo::TutorialStep* step = TutorialManager::Instance()->CurrentStep();
                return step && step->Step == "FirstRoomMoveBed";
            },
            600, "the bed's step");
        run.Step(60);  // the half-second set-up, the hand's first loop begun
    }
    static bool HandShown() { return TutorialManager::Instance()->Hand->gameObject()->activeSelf(); }
};

void BM_FirstRoomFrameDuringTheBedsDragStep(benchmark::State& state) {
    FirstRoomOnItsDragStep room;
    if (!room.ready || !FirstRoomOnItsDragStep::HandShown()) {
        state.SkipWithError(("no drag step: " + room.run.failure()).c_str());
        return;
    }
    for (auto _ : state) room.run.Step(1);
    if (!FirstRoomOnItsDragStep::HandShown()) state.SkipWithError("the hand went away");
}
BENCHMARK(BM_FirstRoomFrameDuringTheBedsDragStep)->Unit(benchmark::kMicrosecond);

// The same room after the step has been left: no hand, copy or overlay.
void BM_FirstRoomFrameWithoutTheTutorial(benchmark::State& state) {
    FirstRoomOnItsDragStep room;
    if (!room.ready) {
        state.SkipWithError(("no first room: " + room.run.failure()).c_str());
        return;
    }
    TutorialManager::Instance()->ShowStep("Unwritten");
    room.run.Step(60);
    for (auto _ : state) room.run.Step(1);
    if (FirstRoomOnItsDragStep::HandShown()) state.SkipWithError("the hand stayed");
}
BENCHMARK(BM_FirstRoomFrameWithoutTheTutorial)->Unit(benchmark::kMicrosecond);

}  // namespace
