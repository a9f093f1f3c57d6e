#include "host/net/BundleDownloadManager.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>

#include <cerrno>

#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "host/net/HttpClient.h"
#include "host/text/Hash.h"

namespace host {

namespace {

namespace fs = std::filesystem;

BundleDownloadResult Failure(std::string error) {
    return BundleDownloadResult{false, {}, std::move(error)};
}

std::string FileUrl(const std::string& base, const std::string& bundle, const std::string& path) {
    std::string url = base + "/" + HttpClient::Escape(bundle);
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        url += '/';
        url += HttpClient::Escape(std::string_view(path).substr(start, slash - start));
        start = slash + 1;
    }
    return url;
}

// Why the reply does not match the manifest's entry; empty when it does.
std::string CheckReply(const BundleFileEntry& file, const HttpResponse& reply) {
    if (reply.transportFailed())
        return file.path + ": " + std::string(HttpTransportErrorName(reply.transportError()));
    if (!reply.succeeded()) return file.path + ": HTTP status " + std::to_string(reply.status());
    if (reply.body().size() != file.size) return file.path + ": size does not match the manifest";
    if (Hash::Sha256Hex(reply.body()) != file.sha256)
        return file.path + ": SHA-256 does not match the manifest";
    return {};
}

// A new hidden folder beside the bundle's place, without the ".bundle" ending, so that a folder left by a
// crash never passes for a bundle.
std::optional<fs::path> MakeStagingFolder(const fs::path& cache, const std::string& name) {
    std::string pattern = (cache / ("." + name + ".partial-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) return std::nullopt;
    return fs::path(pattern);
}

// Puts the staged folder in the target's place in one step, so a reader or a crash sees the earlier copy or
// the new one, never neither: a plain rename when there is no earlier copy, else an exchange of the two
// (the earlier copy is then at `staging`).
bool SwapIntoPlace(const fs::path& staging, const fs::path& target) {
    if (::renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EEXIST && errno != ENOTEMPTY) return false;
    return ::renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0;
}

bool WriteFile(const fs::path& file, const std::string& bytes) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

BundleDownloadResult Install(const fs::path& cache, const BundleEntry& bundle,
                             const std::vector<HttpResponse>& replies) {
    for (std::size_t i = 0; i < bundle.files.size(); ++i)
        if (auto mismatch = CheckReply(bundle.files[i], replies[i]); !mismatch.empty())
            return Failure(bundle.name + ": " + mismatch);

    std::error_code error;
    fs::create_directories(cache, error);
    const auto staging = MakeStagingFolder(cache, bundle.name);
    if (!staging) return Failure(bundle.name + ": cannot create a folder in the cache");
    for (std::size_t i = 0; i < bundle.files.size(); ++i) {
        if (!WriteFile(*staging / bundle.files[i].path, replies[i].body())) {
            fs::remove_all(*staging, error);
            return Failure(bundle.name + ": cannot write " + bundle.files[i].path);
        }
    }
    const fs::path target = cache / bundle.name;
    if (!SwapIntoPlace(*staging, target)) {
        fs::remove_all(*staging, error);
        return Failure(bundle.name + ": cannot move the bundle into place");
    }
    fs::remove_all(*staging, error);  // the earlier copy, if there was one
    return BundleDownloadResult{true, target, {}};
}

// Free of the manager, so that a download goes on when the manager that started it is gone.
Task<BundleDownloadResult> Fetch(HttpClient& client, std::string base, fs::path cache, BundleEntry bundle) {
    std::vector<Task<HttpResponse>> replies;
    replies.reserve(bundle.files.size());
    for (const auto& file : bundle.files) {
        // The manifest's size is the cap: a longer reply is cut off as soon as it passes it.
        auto request = HttpRequest::Get(FileUrl(base, bundle.name, file.path));
        request.SetMaxReplyBytes(static_cast<std::size_t>(file.size));
        replies.push_back(client.SendAsync(request));
    }
    const std::vector<HttpResponse> arrived = co_await WhenAll(std::move(replies));
    co_return Install(cache, bundle, arrived);
}

}  // namespace

BundleDownloadManager::BundleDownloadManager(HttpClient& client, fs::path cacheFolder)
    : client_(client), cacheFolder_(std::move(cacheFolder)), state_(std::make_shared<State>()) {}

void BundleDownloadManager::SetBaseAddress(std::string address) {
    while (!address.empty() && address.back() == '/') address.pop_back();
    baseAddress_ = std::move(address);
}

const BundleManifest& BundleDownloadManager::manifest() const {
    static const BundleManifest kEmpty;
    return state_->manifest ? *state_->manifest : kEmpty;
}

Task<bool> BundleDownloadManager::Initialize() {
    TaskCompletionSource<bool> done;
    auto request = HttpRequest::Get(baseAddress_ + "/" + BundleManifest::kFileName);
    request.SetMaxReplyBytes(kMaxManifestBytes);
    std::weak_ptr<State> weak = state_;
    client_.Send(request, [weak, done](const HttpResponse& reply) mutable {
        auto manifest = reply.succeeded() ? BundleManifest::Parse(reply.body()) : std::nullopt;
        if (auto state = weak.lock()) state->manifest = manifest;
        done.SetResult(manifest.has_value());
    });
    return done.GetTask();
}

Task<BundleDownloadResult> BundleDownloadManager::DownloadBundle(const std::string& name) {
    if (!BundleManifest::IsSafeBundleName(name)) return FromResult(Failure("unsafe bundle name"));
    if (!hasManifest()) return FromResult(Failure(name + ": no manifest"));
    const BundleEntry* bundle = state_->manifest->Find(name);
    if (!bundle) return FromResult(Failure(name + ": not in the manifest"));
    return Fetch(client_, baseAddress_, cacheFolder_, *bundle);
}

}  // namespace host
