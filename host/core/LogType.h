#pragma once

namespace host {

// Severity of a log line, in the order the level filter uses: a filter lets through every type at or
// above its own severity (Error lets through Error and Exception only).
enum class LogType { Log = 0, Warning = 1, Error = 2, Exception = 3 };

const char* LogTypeName(LogType type);

}  // namespace host
