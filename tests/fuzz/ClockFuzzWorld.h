// What the fuzz targets over a stored offer time share: a headless engine on a manual clock over a data
// folder of its own (removed at exit), and the input read as a clock (its first eight bytes, in UTC
// milliseconds) and the stored text (the rest).
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "host/backend/null/NullBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/ManualClock.h"
#include "host/storage/StorageService.h"

namespace velmo::fuzzing {

struct ClockFuzzWorld {
    explicit ClockFuzzWorld(const std::string& name)
        : folder(std::filesystem::temp_directory_path() / ("velmo_" + name + "_" + std::to_string(getpid()))),
          clock(std::make_shared<host::ManualClock>()),
          engine(host::Engine::Options{std::make_unique<host::NullBackend>(), clock}) {
        host::Debug::SetFilter(host::LogType::Exception);
        engine.Service<host::StorageService>().Configure(host::DataFolders::Under(folder));
    }
    ~ClockFuzzWorld() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    ClockFuzzWorld(const ClockFuzzWorld&) = delete;
    ClockFuzzWorld& operator=(const ClockFuzzWorld&) = delete;

    std::filesystem::path folder;
    std::shared_ptr<host::ManualClock> clock;
    host::Engine engine;
};

struct ClockAndText {
    std::int64_t nowMs = 0;
    std::string text;
};

inline ClockAndText SplitClockAndText(const std::uint8_t* data, std::size_t size) {
    ClockAndText input;
    const std::size_t head = size < sizeof(input.nowMs) ? size : sizeof(input.nowMs);
    std::memcpy(&input.nowMs, data, head);
    input.text.assign(reinterpret_cast<const char*>(data) + head, size - head);
    return input;
}

}  // namespace velmo::fuzzing
