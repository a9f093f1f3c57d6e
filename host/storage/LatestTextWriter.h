#pragma once
// LatestTextWriter: writes texts on a worker thread of its own, one at a time, in the order they were
// handed over. A text handed over while an earlier one still waits replaces it: only the latest content
// of the file matters, and it is never overtaken by an older one.
//
//   LatestTextWriter writer([&](const std::string& text) { return file.Write(text); });
//   writer.Hand(Serialize());               // returns at once
//   if (auto outcome = writer.TakeOutcome(); outcome && *outcome) Report(*outcome);
//
// The worker starts with the first text; the destructor lets the waiting text be written, then stops it.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

namespace host {

class LatestTextWriter {
public:
    using Write = std::function<std::error_code(const std::string&)>;

    explicit LatestTextWriter(Write write);
    ~LatestTextWriter();
    LatestTextWriter(const LatestTextWriter&) = delete;
    LatestTextWriter& operator=(const LatestTextWriter&) = delete;

    void Hand(std::string text);
    // Blocks until no text waits or is being written.
    void WaitUntilIdle();
    // The outcome of the last write finished since the previous call (an empty error code: written), or
    // none when no write has finished since.
    std::optional<std::error_code> TakeOutcome();

private:
    void Run();

    Write write_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::string> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    std::optional<std::error_code> outcome_;
    std::thread thread_;
};

}  // namespace host
