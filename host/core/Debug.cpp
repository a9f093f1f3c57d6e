/*
 * Carries log lines from the static Debug calls to the installed sinks. Each call ends in
 * Debug::Write, which checks the filter, copies the sink list under a lock and then writes to
 * every sink in the copy. List and filter sit in one shared state, while the file and capture
 * sinks guard their own data with their own mutex.
 */
#include "host/core/Debug.h"

#include <algorithm>
#include <atomic>
#include <iostream>
#include <mutex>
#include <vector>

namespace host {

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Log: return "Log";
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

namespace {

// The mutex guards the sink list only; the filter is atomic so that IsAllowed can read it without
// locking.
struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks{std::make_shared<StderrLogSink>()};
    std::atomic<LogType> filter{LogType::Log};
};

LogState& State() {
    // Built on first use, so logging also works from static initialisers in other files.
    static LogState state;
    return state;
}

}  // namespace

void StderrLogSink::Write(LogType type, std::string_view text) {
    switch (type) {
        case LogType::Log: std::cerr << text << '\n'; break;
        default: std::cerr << LogTypeName(type) << ": " << text << '\n'; break;
    }
}

FileLogSink::FileLogSink(const std::filesystem::path& path) {
    // With an error code, a directory that cannot be made does not throw; if the file then fails
    // to open, Write drops its lines silently.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    out_.open(path, std::ios::app);
}

void FileLogSink::Write(LogType type, std::string_view text) {
    std::lock_guard lock(mutex_);
    if (!out_) return;
    out_ << LogTypeName(type) << ": " << text << '\n';
    // Flushed line by line, so the last lines before a crash still reach the file.
    out_.flush();
}

void CaptureLogSink::Write(LogType type, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back(Line{type, std::string(text)});
}

std::vector<CaptureLogSink::Line> CaptureLogSink::lines() const {
    // Returns a copy, so the caller can walk it while other threads go on logging.
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> CaptureLogSink::Texts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& l : lines_) out.push_back(l.text);
    return out;
}

std::vector<std::string> CaptureLogSink::Texts(LogType type) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& l : lines_)
        if (l.type == type) out.push_back(l.text);
    return out;
}

bool CaptureLogSink::Contains(std::string_view text) const { return Count(text) > 0; }

std::size_t CaptureLogSink::Count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    // Compares whole lines: "not found" does not match "sheet not found". Contains follows the
    // same rule.
    return static_cast<std::size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; }));
}

void CaptureLogSink::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

void Debug::Log(std::string_view text) { Write(LogType::Log, text); }
void Debug::LogWarning(std::string_view text) { Write(LogType::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogType::Error, text); }
void Debug::LogException(std::string_view text) { Write(LogType::Exception, text); }
void Debug::LogException(const std::exception& e) { Write(LogType::Exception, e.what()); }

bool Debug::IsAllowed(LogType type) {
    // Relies on the numeric order of LogType, so reordering its values would change which lines
    // are dropped.
    return type == LogType::Exception || static_cast<int>(type) >= static_cast<int>(State().filter.load());
}

void Debug::Write(LogType type, std::string_view text) {
    if (!IsAllowed(type)) return;
    auto& state = State();
    std::vector<std::shared_ptr<LogSink>> sinks;
    {
        std::lock_guard lock(state.mutex);
        // Writing from a copy outside the lock lets a sink log or change the sink list without a
        // deadlock. The shared pointers keep a sink alive if it is removed meanwhile, though it
        // may still get this line.
        sinks = state.sinks;
    }
    for (const auto& sink : sinks) sink->Write(type, text);
}

void Debug::SetFilter(LogType lowest) { State().filter = lowest; }
LogType Debug::filter() { return State().filter; }

void Debug::AddSink(std::shared_ptr<LogSink> sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Duplicates are not checked: a sink added twice gets each line twice, and RemoveSink takes
    // out both entries.
    state.sinks.push_back(std::move(sink));
}

void Debug::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.sinks, sink);
}

void Debug::ResetSinks() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks = {std::make_shared<StderrLogSink>()};
    state.filter = LogType::Log;
}

ScopedLogCapture::ScopedLogCapture() : sink_(std::make_shared<CaptureLogSink>()) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks = {sink_};
    state.filter = LogType::Log;
}

// Returns to the start-up state, not to the state before the capture, so sinks added earlier must
// be added again.
ScopedLogCapture::~ScopedLogCapture() { Debug::ResetSinks(); }

}  // namespace host
