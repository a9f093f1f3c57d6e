/*
 * Hands storage errors and warnings to one process-wide sink, or to standard error while none is
 * set.
 */
#include "host/storage/StorageLog.h"

#include <iostream>
#include <mutex>

namespace host {

namespace {
std::mutex mutex;
StorageLog::Sink sink;

// The sink runs under the mutex, so it must not call StorageLog itself.
void Write(bool isError, std::string_view text) {
    std::lock_guard lock(mutex);
    if (sink)
        sink(isError, text);
    else
        std::cerr << (isError ? "Error: " : "Warning: ") << text << '\n';
}
}  // namespace

void StorageLog::Error(std::string_view text) { Write(true, text); }
void StorageLog::Warning(std::string_view text) { Write(false, text); }
void StorageLog::SetSink(Sink s) {
    std::lock_guard lock(mutex);
    sink = std::move(s);
}

}  // namespace host
