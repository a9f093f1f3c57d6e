#pragma once
// Debug: the host's log. Lines below the level filter are dropped; the rest reach every sink.
// With no sink installed, lines go to standard error.

#include <exception>
#include <memory>
#include <string_view>

#include "host/core/LogSink.h"
#include "host/core/LogType.h"

namespace host {

class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void LogException(std::string_view text);
    static void LogException(const std::exception& e);
    static void Write(LogType type, std::string_view text);

    // The lowest type that is written; exceptions are always written.
    static void SetFilter(LogType lowest);
    static LogType filter();
    static bool IsAllowed(LogType type);

    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    // Back to the start-up state: standard error only, filter Log.
    static void ResetSinks();
};

// Installs a capture sink (and removes the standard error sink) for the lifetime of the object.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
    CaptureLogSink& sink() { return *sink_; }
    CaptureLogSink* operator->() { return sink_.get(); }

private:
    std::shared_ptr<CaptureLogSink> sink_;
};

}  // namespace host
