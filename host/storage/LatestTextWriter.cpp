/*
 * Hands texts from callers to one worker thread through a single waiting slot guarded by a mutex.
 * Run empties the slot, writes with the mutex released, then stores the outcome, which replaces an
 * earlier one not yet taken. One condition variable serves both the worker and WaitUntilIdle,
 * hence notify_all.
 */
#include "host/storage/LatestTextWriter.h"

#include <utility>

namespace host {

LatestTextWriter::LatestTextWriter(Write write) : write_(std::move(write)) {}

LatestTextWriter::~LatestTextWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void LatestTextWriter::Hand(std::string text) {
    {
        std::lock_guard lock(mutex_);
        waiting_ = std::move(text);
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    changed_.notify_all();
}

void LatestTextWriter::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !writing_; });
}

std::optional<std::error_code> LatestTextWriter::TakeOutcome() {
    std::lock_guard lock(mutex_);
    return std::exchange(outcome_, std::nullopt);
}

void LatestTextWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) return;  // stopping, and nothing left to write
        std::string text = std::move(*waiting_);
        waiting_.reset();
        // Set before the mutex is released: the slot is already empty, so without this flag
        // WaitUntilIdle would return in the middle of a write.
        writing_ = true;
        lock.unlock();
        const std::error_code error = write_(text);
        lock.lock();
        writing_ = false;
        outcome_ = error;
        changed_.notify_all();
    }
}

}  // namespace host
