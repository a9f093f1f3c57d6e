#pragma once
// Temporary seam for the storage code's log lines until the engine's Debug log is merged in.

#include <functional>
#include <string_view>

namespace host {

class StorageLog {
public:
    using Sink = std::function<void(bool isError, std::string_view text)>;
    static void Error(std::string_view text);
    static void Warning(std::string_view text);
    static void SetSink(Sink sink);
};

}  // namespace host
