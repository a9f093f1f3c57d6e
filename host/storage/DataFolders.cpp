/*
 * Picks the three folders from the arguments and an environment lookup passed in as a function, so
 * the same rules run against the real process or a made-up environment. An explicit data folder
 * also moves the cache beneath it, while the streaming assets are chosen independently. Nothing is
 * created on disk.
 */
#include "host/storage/DataFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace host {

namespace {

constexpr std::string_view kDataFlag = "--data-dir";

// Treats a variable set to an empty string as unset, so callers go on to their next choice.
std::optional<std::string> NonEmpty(const DataFolders::Environment& env, const std::string& name) {
    std::optional<std::string> value = env(name);
    if (value && value->empty()) return std::nullopt;
    return value;
}

// XDG base folders must be absolute; a relative one is ignored.
std::optional<std::filesystem::path> XdgFolder(const DataFolders::Environment& env, const std::string& name) {
    std::optional<std::string> value = NonEmpty(env, name);
    if (!value || !std::filesystem::path(*value).is_absolute()) return std::nullopt;
    return std::filesystem::path(*value);
}

std::filesystem::path Home(const DataFolders::Environment& env) {
    if (std::optional<std::string> home = NonEmpty(env, "HOME")) return *home;
    return std::filesystem::current_path();
}

// If the working folder cannot be determined, the path stays as given and is only normalized.
std::filesystem::path Absolute(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return (error ? path : absolute).lexically_normal();
}

// The last usable flag wins: "--data-dir a --data-dir=b" gives "b". A bare flag at the very end
// has no value and is skipped. The search starts at 1 because args[0] is the program.
std::optional<std::string> DataFlag(const std::vector<std::string>& args) {
    std::optional<std::string> value;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == kDataFlag && i + 1 < args.size())
            value = args[++i];
        else if (arg.size() > kDataFlag.size() && arg.starts_with(kDataFlag) && arg[kDataFlag.size()] == '=')
            value = arg.substr(kDataFlag.size() + 1);
    }
    // Checked after the loop, so a final "--data-dir=" cancels an earlier value and leaves the
    // choice to the environment.
    if (value && value->empty()) return std::nullopt;
    return value;
}

std::filesystem::path ExecutableFolder(const std::vector<std::string>& args) {
    // A slash means the program was started by path, so "./bin/game" run from /opt gives /opt/bin.
    // A bare name was found through PATH and says nothing about the folder, so the link to the
    // running executable is read instead.
    if (!args.empty() && args[0].find('/') != std::string::npos) return Absolute(args[0]).parent_path();
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace

DataFolders::Environment DataFolders::ProcessEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        if (const char* value = std::getenv(name.c_str())) return std::string(value);
        if (name == "HOME") {
            // Without HOME, the user database supplies the home folder; the pointers are checked
            // because the lookup can find no entry.
            if (const passwd* user = getpwuid(getuid()); user && user->pw_dir)
                return std::string(user->pw_dir);
        }
        return std::nullopt;
    };
}

DataFolders DataFolders::Resolve(const std::vector<std::string>& args, const Environment& env) {
    DataFolders folders;
    std::optional<std::string> chosen = DataFlag(args);
    if (!chosen) chosen = NonEmpty(env, "VELMO_DATA_DIR");
    if (chosen) {
        folders.data_ = Absolute(*chosen);
        folders.cache_ = folders.data_ / "cache";
    } else {
        const std::filesystem::path home = Home(env);
        // Each XDG variable falls back on its own, so a relative XDG_DATA_HOME does not affect the
        // cache folder.
        folders.data_ = XdgFolder(env, "XDG_DATA_HOME").value_or(home / ".local" / "share") / kGameFolder;
        folders.cache_ = XdgFolder(env, "XDG_CACHE_HOME").value_or(home / ".cache") / kGameFolder;
    }
    if (std::optional<std::string> assets = NonEmpty(env, "VELMO_STREAMING_ASSETS"))
        folders.streamingAssets_ = Absolute(*assets);
    else
        folders.streamingAssets_ = ExecutableFolder(args) / "streaming-assets";
    return folders;
}

DataFolders DataFolders::Resolve(int argc, const char* const* argv) {
    return Resolve(std::vector<std::string>(argv, argv + argc), ProcessEnvironment());
}

DataFolders DataFolders::Under(const std::filesystem::path& root) {
    DataFolders folders;
    folders.data_ = Absolute(root / "data");
    folders.cache_ = Absolute(root / "cache");
    folders.streamingAssets_ = Absolute(root / "streaming-assets");
    return folders;
}

}  // namespace host
