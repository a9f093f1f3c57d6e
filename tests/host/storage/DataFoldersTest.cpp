/*
 * Checks how DataFolders picks the data, cache and streaming asset folders from the command line
 * and the environment. A table gives arguments and variables with the three paths expected, in
 * order of precedence: the flag, then the program's own variable, then the XDG folders, then those
 * under HOME. Two further tests cover relative paths and a layout below a single root.
 */
#include "host/storage/DataFolders.h"

#include <gtest/gtest.h>

#include <map>

namespace host {
namespace {

// The arguments and variables of one start of the program, followed by the three folders they must
// lead to. The first argument is the path of the executable, as in argv.
struct FolderCase {
    const char* name;
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
    std::string data;
    std::string cache;
    std::string streamingAssets;
};

class DataFoldersResolve : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFoldersResolve, FollowsFlagThenEnvironmentThenTheUsualFolders) {
    const FolderCase& c = GetParam();
    // Variables are looked up in the case's own map, so the environment of the machine running the
    // tests has no influence. A name that is not in the map reads as unset.
    const auto env = [&](const std::string& name) -> std::optional<std::string> {
        const auto it = c.env.find(name);
        return it == c.env.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    const DataFolders folders = DataFolders::Resolve(c.args, env);
    EXPECT_EQ(folders.dataPath(), c.data);
    EXPECT_EQ(folders.temporaryCachePath(), c.cache);
    EXPECT_EQ(folders.streamingAssetsPath(), c.streamingAssets);
}

const std::string kExe = "/opt/velmo/bin/velmo";
// The default asset folder lies beside the executable, so it is derived from the first argument
// and not from the working directory.
const std::string kAssets = "/opt/velmo/bin/streaming-assets";

// Choosing the data folder by flag or by VELMO_DATA_DIR moves the cache too, into "cache" below
// it: /srv/velmo gives /srv/velmo/cache even with XDG_DATA_HOME set. The default places keep data
// and cache apart. An XDG path that is not absolute is passed over in favour of HOME, unrelated
// flags are skipped, and a trailing slash stays in the data path without doubling in the cache
// path.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFoldersResolve,
    ::testing::Values(
        FolderCase{"HomeDefaults",
                   {kExe},
                   {{"HOME", "/home/ann"}},
                   "/home/ann/.local/share/velmo-rooms",
                   "/home/ann/.cache/velmo-rooms",
                   kAssets},
        FolderCase{"XdgFolders",
                   {kExe},
                   {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/xdg/data"}, {"XDG_CACHE_HOME", "/xdg/cache"}},
                   "/xdg/data/velmo-rooms",
                   "/xdg/cache/velmo-rooms",
                   kAssets},
        FolderCase{"RelativeOrEmptyXdgIsIgnored",
                   {kExe},
                   {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "rel/data"}, {"XDG_CACHE_HOME", ""}},
                   "/home/ann/.local/share/velmo-rooms",
                   "/home/ann/.cache/velmo-rooms",
                   kAssets},
        FolderCase{"EnvironmentOverride",
                   {kExe},
                   {{"HOME", "/home/ann"}, {"VELMO_DATA_DIR", "/srv/velmo"}, {"XDG_DATA_HOME", "/xdg/data"}},
                   "/srv/velmo",
                   "/srv/velmo/cache",
                   kAssets},
        FolderCase{"FlagBeatsEnvironment",
                   {kExe, "--frames", "3", "--data-dir", "/tmp/run1"},
                   {{"HOME", "/home/ann"}, {"VELMO_DATA_DIR", "/srv/velmo"}},
                   "/tmp/run1",
                   "/tmp/run1/cache",
                   kAssets},
        FolderCase{
            "FlagWithEquals", {kExe, "--data-dir=/tmp/run2/"}, {}, "/tmp/run2/", "/tmp/run2/cache", kAssets},
        FolderCase{"StreamingAssetsOverride",
                   {kExe},
                   {{"HOME", "/h"}, {"VELMO_STREAMING_ASSETS", "/content/out"}},
                   "/h/.local/share/velmo-rooms",
                   "/h/.cache/velmo-rooms",
                   "/content/out"},
        FolderCase{"FlagWithoutValueIsIgnored",
                   {kExe, "--data-dir"},
                   {{"HOME", "/h"}},
                   "/h/.local/share/velmo-rooms",
                   "/h/.cache/velmo-rooms",
                   kAssets}),
    [](const auto& info) { return info.param.name; });

TEST(DataFolders, RelativePathsAreMadeAbsolute) {
    const auto env = [](const std::string& name) -> std::optional<std::string> {
        if (name == "VELMO_STREAMING_ASSETS") return "assets";
        return std::nullopt;
    };
    // Both ways in are relative here, the flag and the variable, and each is resolved against the
    // working directory. The program's own relative path plays no part in the result because the
    // asset folder is overridden.
    const DataFolders folders = DataFolders::Resolve({"./velmo", "--data-dir", "run/data"}, env);
    const std::filesystem::path cwd = std::filesystem::current_path();
    EXPECT_EQ(folders.dataPath(), cwd / "run" / "data");
    EXPECT_EQ(folders.streamingAssetsPath(), cwd / "assets");
}

// Here the data gets a subfolder of its own, unlike with the flag, where the given folder is
// itself the data folder.
TEST(DataFolders, UnderPutsEveryFolderBelowOneRoot) {
    const DataFolders folders = DataFolders::Under("/tmp/t1");
    EXPECT_EQ(folders.dataPath(), "/tmp/t1/data");
    EXPECT_EQ(folders.temporaryCachePath(), "/tmp/t1/cache");
    EXPECT_EQ(folders.streamingAssetsPath(), "/tmp/t1/streaming-assets");
}

}  // namespace
}  // namespace host
