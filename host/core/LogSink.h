#pragma once
// Where log lines go. Sinks receive every line that passes the filter, on the thread that logged it.

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/LogType.h"

namespace host {

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogType type, std::string_view text) = 0;
};

// Writes "Warning: text" / "Error: text" / plain text lines to standard error.
class StderrLogSink final : public LogSink {
public:
    void Write(LogType type, std::string_view text) override;
};

// Appends lines to a file (created with its folder when missing).
class FileLogSink final : public LogSink {
public:
    explicit FileLogSink(const std::filesystem::path& path);
    void Write(LogType type, std::string_view text) override;
    bool IsOpen() const { return out_.is_open(); }

private:
    std::mutex mutex_;
    std::ofstream out_;
};

// Keeps every line, for tests that assert exact log lines.
class CaptureLogSink final : public LogSink {
public:
    struct Line {
        LogType type;
        std::string text;
        bool operator==(const Line&) const = default;
    };
    void Write(LogType type, std::string_view text) override;
    std::vector<Line> lines() const;
    // Only the texts, optionally of one type.
    std::vector<std::string> Texts() const;
    std::vector<std::string> Texts(LogType type) const;
    bool Contains(std::string_view text) const;
    std::size_t Count(std::string_view text) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

}  // namespace host
