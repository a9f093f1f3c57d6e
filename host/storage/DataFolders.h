#pragma once
// DataFolders: where the game keeps its files.
//
// - data: "--data-dir <path>" (or "--data-dir=<path>") on the command line, else $VELMO_DATA_DIR, else
//   $XDG_DATA_HOME/velmo-rooms, else ~/.local/share/velmo-rooms. Preferences, saves and logs live here.
// - temporary cache: "<data>/cache" when the data folder was given by flag or environment (so a test's
//   folder holds everything), else $XDG_CACHE_HOME/velmo-rooms, else ~/.cache/velmo-rooms.
// - streaming assets: $VELMO_STREAMING_ASSETS, else "<folder of the executable>/streaming-assets".
// Relative paths are made absolute against the working folder; the folders are not created here.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host {

class DataFolders {
public:
    static constexpr const char* kGameFolder = "velmo-rooms";

    // Looks up an environment variable; none when it is unset.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;
    static Environment ProcessEnvironment();

    // args[0] is the program as it was started.
    static DataFolders Resolve(const std::vector<std::string>& args, const Environment& env);
    static DataFolders Resolve(int argc, const char* const* argv);
    // Every folder under one root ("data", "cache", "streaming-assets"): for tests.
    static DataFolders Under(const std::filesystem::path& root);

    const std::filesystem::path& dataPath() const { return data_; }
    const std::filesystem::path& temporaryCachePath() const { return cache_; }
    const std::filesystem::path& streamingAssetsPath() const { return streamingAssets_; }

private:
    std::filesystem::path data_;
    std::filesystem::path cache_;
    std::filesystem::path streamingAssets_;
};

}  // namespace host
