#pragma once
// Collects the storage code's error and warning lines for the length of a test.

#include <mutex>
#include <string>
#include <vector>

#include "host/storage/StorageLog.h"

namespace host::test {

class CapturedStorageLog {
public:
    CapturedStorageLog() {
        StorageLog::SetSink([this](bool isError, std::string_view text) {
            std::lock_guard lock(mutex_);
            (isError ? errors_ : warnings_).emplace_back(text);
        });
    }
    ~CapturedStorageLog() { StorageLog::SetSink({}); }
    std::vector<std::string> errors() const {
        std::lock_guard lock(mutex_);
        return errors_;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        errors_.clear();
        warnings_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
};

}  // namespace host::test
