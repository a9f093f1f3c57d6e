/*
 * Opens bundles by name and keeps each one open for later requests. LoadAsync records a request
 * and posts Open to the engine; Open removes the request, finds or reads the bundle, and completes
 * the task shared by everyone who asked. The opening_ map holds a name only while its load is
 * waiting, and open_ holds the results.
 */
#include "host/assets/AssetBundles.h"

#include <cstdlib>
#include <system_error>
#include <utility>

#include "host/assets/BundleReader.h"
#include "host/core/Debug.h"

namespace host {

namespace {

// Tries the environment variable first, with an empty value counting as unset, then the folder of
// the running executable. If that link cannot be read, the path is relative to the working
// directory.
std::filesystem::path DefaultStreamingAssetsPath() {
    if (const char* env = std::getenv("VELMO_STREAMING_ASSETS"); env && *env) return env;
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "streaming-assets";
    return exe.parent_path() / "streaming-assets";
}

// A bundle name is one folder name: anything that could reach outside Android/ is refused.
bool IsPlainName(std::string_view name) {
    // A zero character is refused because system calls end a path there, so the folder opened
    // would differ from the name checked.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace

AssetBundles::AssetBundles(Engine& engine)
    : engine_(engine), streamingAssetsPath_(DefaultStreamingAssetsPath()) {}

AssetBundles::~AssetBundles() = default;

AssetBundles& AssetBundles::Current() {
    return Engine::Current().Service<AssetBundles>();
}

// Only the folder's existence decides, not its contents; Open deals with a copy that cannot be
// read. A file system error counts as no downloaded copy.
std::filesystem::path AssetBundles::BundlePath(std::string_view name) const {
    const std::string folder = std::string(name) + ".bundle";
    if (!downloadedBundlesPath_.empty()) {
        std::error_code error;
        const auto downloaded = downloadedBundlesPath_ / folder;
        if (std::filesystem::is_directory(downloaded, error)) return downloaded;
    }
    return streamingAssetsPath_ / "Android" / folder;
}

Task<Ref<AssetBundle>> AssetBundles::LoadAsync(const std::string& name) {
    if (auto it = opening_.find(name); it != opening_.end()) return it->second.GetTask();
    TaskCompletionSource<Ref<AssetBundle>> request;
    // Recorded before posting, so a second call for the same name joins this request and posts no
    // second load.
    opening_.emplace(name, request);
    // The name is captured by value because the caller's string may be gone when Open runs.
    engine_.Post([this, name] { Open(name); });
    return request.GetTask();
}

Ref<AssetBundle> AssetBundles::Find(std::string_view name) const {
    return open_.Find(name);
}

void AssetBundles::Open(const std::string& name) {
    auto request = opening_.find(name);
    if (request == opening_.end()) return;
    TaskCompletionSource<Ref<AssetBundle>> done = request->second;
    // Removed before the result is set, so a LoadAsync made in response to the result starts a new
    // request and does not join a finished one.
    opening_.erase(request);

    Ref<AssetBundle> result = Find(name);
    if (!result) {
        // Checked before any path is built from the name.
        if (!IsPlainName(name)) {
            Debug::LogError("AssetBundle \"" + name + "\" cannot be loaded: the name is not a bundle name");
        } else {
            const auto path = BundlePath(name);
            const auto shipped = streamingAssetsPath_ / "Android" / (name + ".bundle");
            try {
                // Read throws before Add is called, so a failed read leaves nothing on the shelf.
                result = open_.Add(name, std::make_unique<AssetBundle>(BundleReader::Read(path)));
            } catch (const BundleReadError& e) {
                Debug::LogError("AssetBundle \"" + name + "\" cannot be loaded from " + path.string() + ": " +
                                e.what());
            }
            // When path already is the shipped folder, a second attempt would only repeat the same
            // failure.
            if (!result && path != shipped) {  // a damaged download: the bundle the game shipped with
                try {
                    result = open_.Add(name, std::make_unique<AssetBundle>(BundleReader::Read(shipped)));
                } catch (const BundleReadError& e) {
                    Debug::LogError("AssetBundle \"" + name + "\" cannot be loaded from " + shipped.string() +
                                    ": " + e.what());
                }
            }
        }
    }
    // Refused names and failed reads come here too, with an empty Ref, so their waiters are also
    // completed.
    done.SetResult(result);
}

}  // namespace host
