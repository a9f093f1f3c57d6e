#pragma once
// A fresh engine on the null backend with a manual clock and a log capture, for every test that needs the
// object world. Its storage lives in a fresh temporary folder.

#include <gtest/gtest.h>

#include <memory>

#include "host/backend/null/NullBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/ManualClock.h"
#include "host/storage/StorageService.h"
#include "tests/support/TempFolder.h"

namespace host::testing {

class EngineTest : public ::testing::Test {
public:
    EngineTest() : clock(std::make_shared<ManualClock>()) {
        engine = std::make_unique<Engine>(Engine::Options{std::make_unique<NullBackend>(), clock});
        engine->Service<StorageService>().Configure(DataFolders::Under(folder.path()));
    }
    ~EngineTest() override { engine.reset(); }

    // Steps n frames of dt seconds (60 fps by default).
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine->Step(dt);
    }
    void Frame(double dt = 1.0 / 60.0) { engine->Step(dt); }

    ScopedLogCapture log;
    TempFolder folder;
    std::shared_ptr<ManualClock> clock;
    std::unique_ptr<Engine> engine;
};

}  // namespace host::testing
