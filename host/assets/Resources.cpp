/*
 * Finds the bundle behind a resource path, reading it from disk when the shelf does not hold it.
 * Folder asks the shelf first, then checks the path, and only then touches the disk. Only a
 * successful read is put on the shelf, so a missing or damaged folder is tried again on the next
 * call, and so is one whose bundle has been unloaded.
 */
#include "host/assets/Resources.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "host/assets/AssetBundles.h"
#include "host/assets/BundleReader.h"
#include "host/core/Debug.h"

namespace host {

namespace detail {

// "UI/Loading" gives "Loading", and a path without a slash is returned whole. The result views the
// caller's characters and must not outlive them.
std::string_view LastPathPart(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace detail

namespace {

// A resource path stays below Resources/: no absolute paths, no empty or dot parts.
bool IsResourcePath(std::string_view path) {
    if (path.empty() || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The <= lets a trailing slash be seen: for "UI/" start reaches 3, the size, and the empty
    // last part is refused. For "UI" start becomes 3, past the size 2, and the loop ends.
    while (start <= path.size()) {
        const auto end = std::min(path.find('/', start), path.size());
        const auto part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

Resources::Resources(Engine& engine) : engine_(engine) {}

Resources::~Resources() = default;

Resources& Resources::Current() {
    return Engine::Current().Service<Resources>();
}

std::filesystem::path Resources::root() const {
    return root_.empty() ? engine_.Service<AssetBundles>().streamingAssetsPath() : root_;
}

Ref<AssetBundle> Resources::Folder(std::string_view path) {
    if (Ref<AssetBundle> known = folders_.Find(path)) return known;
    if (!IsResourcePath(path)) {
        Debug::LogError("Resources: \"" + std::string(path) + "\" is not a resource path");
        return {};
    }
    const auto folder = root() / "Resources" / std::filesystem::path(path);
    std::error_code error;
    // A missing folder is a normal answer here, so it returns before the read that would report an
    // error.
    if (!std::filesystem::exists(folder, error)) return {};
    try {
        return folders_.Add(std::string(path), std::make_unique<AssetBundle>(BundleReader::Read(folder)));
    } catch (const BundleReadError& e) {
        Debug::LogError("Resources: \"" + std::string(path) + "\" cannot be loaded from " + folder.string() +
                        ": " + e.what());
        return {};
    }
}

AsyncOperation Resources::UnloadUnusedAssets() {
    AsyncOperation operation;
    // Completion is posted rather than done at once, so the caller receives an operation that is
    // still pending.
    Engine::Current().Post([operation] { operation.Complete(); });
    return operation;
}

}  // namespace host
