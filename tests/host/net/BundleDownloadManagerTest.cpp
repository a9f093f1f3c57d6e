/*
 * Runs the bundle downloader against a local HTTP server and a temporary cache folder. A test
 * publishes files and a manifest with their sizes and SHA-256 sums, calls Initialize to load that
 * manifest, then asks for a bundle by name. A download succeeds only when its files match the
 * manifest, and a failed one leaves the cache as it was. Served content and the request counter
 * are shared with the server's handler, so a mutex guards them.
 */
#include "host/net/BundleDownloadManager.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "host/assets/BundleReader.h"
#include "host/net/HttpClient.h"
#include "host/text/Hash.h"
#include "tests/host/assets/AssetFixture.h"
#include "tests/host/net/LocalHttpServer.h"
#include "tests/host/net/PollUntil.h"
#include "tests/host/net/UnusedPort.h"

namespace host {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;  // path inside the bundle -> bytes

// Binary mode keeps the bytes exact, so the comparisons hold for sheets as well as text.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

fs::path MakeTempFolder() {
    // mkdtemp overwrites the XXXXXX in place with a unique suffix, so it needs a writable string.
    // On failure the path is empty, which SetUp turns into a test failure.
    std::string folder = (fs::temp_directory_path() / "velmo-bundles-XXXXXX").string();
    return ::mkdtemp(folder.data()) ? fs::path(folder) : fs::path();
}

// Lists files and folders alike, relative to the given folder. Directory iteration has no fixed
// order, so the names are sorted to allow direct comparison.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(entry.path(), folder).generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

// A bundle server under "/cdn" and a fresh cache folder for every test.
class BundleDownloadManagerTest : public ::testing::Test {
protected:
    // The route is registered before the server starts, and the manager learns the address only
    // afterwards, once the server is listening.
    void SetUp() override {
        server_.server().Get(R"(/cdn/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            // The handler runs on a server thread while the test thread may be changing the served
            // files.
            std::lock_guard lock(mutex_);
            // Counted before the lookup, so requests that end in a 404 count too.
            ++requests_;
            const auto found = served_.find(req.matches[1]);
            if (found == served_.end()) {
                res.status = 404;
                return;
            }
            res.set_content(found->second, "application/octet-stream");
        });
        ASSERT_TRUE(server_.Start());
        ASSERT_FALSE(root_.empty());
        manager_.SetBaseAddress(server_.Url("/cdn/"));
    }
    void TearDown() override {
        // The error_code overload keeps a cleanup problem from throwing out of TearDown.
        std::error_code error;
        fs::remove_all(root_, error);
    }

    // Serves the bundle's files and returns its manifest entry (sizes and sums of `files`).
    nlohmann::json Publish(const std::string& name, const Files& files) {
        nlohmann::json entry = {{"name", name}, {"files", nlohmann::json::array()}};
        for (const auto& [path, bytes] : files) {
            // Keys are relative to /cdn/, in the form bundle name, slash, path, which is what the
            // route's capture group yields.
            Serve(name + "/" + path, bytes);
            entry["files"].push_back(
                {{"path", path}, {"size", bytes.size()}, {"sha256", Hash::Sha256Hex(bytes)}});
        }
        return entry;
    }
    // Takes the mutex itself, and std::mutex is not recursive, so callers must not already hold
    // it.
    void Serve(const std::string& path, std::string bytes) {
        std::lock_guard lock(mutex_);
        served_[path] = std::move(bytes);
    }
    // Replaces the served manifest as a whole. The manager does not see the change until
    // Initialize runs again.
    void ServeManifest(const std::vector<nlohmann::json>& bundles) {
        nlohmann::json manifest;
        manifest["bundles"] = bundles;
        Serve("bundles.json", manifest.dump());
    }
    int requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    // Waits for a task to complete and returns its result. The wait is checked with EXPECT because
    // ASSERT macros can only be used in functions that return void.
    template <class T>
    T Await(Task<T> task) {
        EXPECT_TRUE(test::PollUntil(client_, [&] { return task.IsCompleted(); }));
        return task.Result();
    }

    fs::path cache() const { return root_ / "cache"; }
    // A missing folder counts as empty, since a rejected download need not create it.
    bool CacheIsEmpty() const { return !fs::exists(cache()) || fs::is_empty(cache()); }

    // The sheet contains a NUL byte, so its first part is built with an explicit length of 10;
    // without it the string would stop at the NUL. Together with the 5000 filler bytes this checks
    // that binary content survives.
    const Files room_ = {
        {"manifest.json", R"({"atlas": "101000"})"},
        {"sheets/0.png", std::string("\x89PNG\r\n\x1a\n\0\xff", 10) + std::string(5000, 'p')}};

    test::LocalHttpServer server_;
    std::mutex mutex_;
    std::map<std::string, std::string> served_;
    int requests_ = 0;
    // Members initialize in declaration order, and manager_ below uses both root_ and client_, so
    // they have to stay ahead of it.
    fs::path root_ = MakeTempFolder();
    HttpClient client_;
    BundleDownloadManager manager_{client_, root_ / "cache"};
};

TEST_F(BundleDownloadManagerTest, ManifestFetchSucceedsWithTheBundleNames) {
    // The third bundle's name climbs out of its folder, and the manifest must drop it while
    // keeping the other two.
    ServeManifest({Publish("101000.bundle", room_), Publish("202000.bundle", {{"manifest.json", "{}"}}),
                   Publish("../escape.bundle", room_)});

    EXPECT_TRUE(Await(manager_.Initialize()));
    EXPECT_TRUE(manager_.hasManifest());
    EXPECT_EQ(manager_.manifest().bundleNames(),
              (std::vector<std::string>{"101000.bundle", "202000.bundle"}));
}

// A good manifest is loaded first, so the first failed refresh must also discard what was already
// there.
TEST_F(BundleDownloadManagerTest, ManifestFetchFailuresReportFalseAndLeaveNoManifest) {
    ServeManifest({Publish("101000.bundle", room_)});
    ASSERT_TRUE(Await(manager_.Initialize()));

    const test::UnusedPort unused;
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // The order matters: the last case points the manager at a port with no server, so a case
    // placed after it would no longer reach the test's own server.
    const std::vector<Case> cases = {
        {"missing",
         [&] {
             std::lock_guard lock(mutex_);
             served_.erase("bundles.json");
         }},
        {"not JSON", [&] { Serve("bundles.json", "<html>maintenance</html>"); }},
        {"no bundle list", [&] { Serve("bundles.json", R"({"files": []})"); }},
        {"no server", [&] { manager_.SetBaseAddress("http://127.0.0.1:" + std::to_string(unused.port())); }},
    };
    for (const auto& c : cases) {
        c.arrange();
        EXPECT_FALSE(Await(manager_.Initialize())) << c.what;
        EXPECT_FALSE(manager_.hasManifest()) << c.what;
        EXPECT_TRUE(manager_.manifest().bundleNames().empty()) << c.what;
    }
}

TEST_F(BundleDownloadManagerTest, DownloadedBundleIsVerifiedAndPutInTheCacheFolder) {
    ServeManifest({Publish("101000.bundle", room_)});
    ASSERT_TRUE(Await(manager_.Initialize()));

    const BundleDownloadResult result = Await(manager_.DownloadBundle("101000.bundle"));

    ASSERT_TRUE(result.succeeded) << result.error;
    EXPECT_EQ(result.folder, cache() / "101000.bundle");
    // Four entries, folders included, so a leftover temporary file or folder would make this fail.
    EXPECT_EQ(Listing(cache()),
              (std::vector<std::string>{"101000.bundle", "101000.bundle/manifest.json",
                                        "101000.bundle/sheets", "101000.bundle/sheets/0.png"}));
    for (const auto& [path, bytes] : room_) EXPECT_EQ(ReadFile(result.folder / path), bytes) << path;
}

// Writes a bundle to disk, publishes the same bytes, and reads both copies with the same reader.
// The local copy sits outside the cache folder, so the two cannot mix.
TEST_F(BundleDownloadManagerTest, DownloadedBundleReadsLikeALocalOne) {
    const fs::path local = root_ / "local" / "101000.bundle";
    testing::AssetFixture::WriteFolder(local, testing::AssetFixture::Manifest("101000"));
    Files files;
    // Only regular files are published, with forward slashes in their paths; the folders have to
    // be recreated from those paths on download.
    for (const auto& entry : fs::recursive_directory_iterator(local))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), local).generic_string()] = ReadFile(entry.path());
    ServeManifest({Publish("101000.bundle", files)});
    ASSERT_TRUE(Await(manager_.Initialize()));

    const BundleDownloadResult result = Await(manager_.DownloadBundle("101000.bundle"));

    ASSERT_TRUE(result.succeeded) << result.error;
    const BundleContents downloaded = BundleReader::Read(result.folder);
    const BundleContents original = BundleReader::Read(local);
    EXPECT_EQ(downloaded.atlas, "101000");
    EXPECT_EQ(downloaded.sprites.size(), original.sprites.size());
    ASSERT_EQ(downloaded.texts.size(), original.texts.size());
    for (std::size_t i = 0; i < original.texts.size(); ++i)
        EXPECT_EQ(downloaded.texts[i].content, original.texts[i].content);
    EXPECT_EQ(downloaded.templates, original.templates);
}

TEST_F(BundleDownloadManagerTest, FilesThatDoNotMatchTheManifestAreRejectedAndLeaveNothing) {
    const std::string& sheet = room_.at("sheets/0.png");
    std::string flipped = sheet;
    // Changes one bit and keeps the length, so only the checksum can catch it.
    flipped[20] ^= 0x01;
    const std::vector<std::pair<const char*, std::optional<std::string>>> cases = {
        {"shorter", sheet.substr(0, sheet.size() - 1)},
        {"longer", sheet + "x"},
        {"same size, other bytes", flipped},
        {"missing", std::nullopt},
    };
    for (const auto& [what, served] : cases) {
        // Publishing again restores the sheet that the previous case changed. It must come before
        // the swap below, so that the manifest describes the good bytes and the server sends the
        // bad ones.
        ServeManifest({Publish("101000.bundle", room_)});
        ASSERT_TRUE(Await(manager_.Initialize()));
        {
            std::lock_guard lock(mutex_);
            if (served)
                served_["101000.bundle/sheets/0.png"] = *served;
            else
                served_.erase("101000.bundle/sheets/0.png");
        }

        const BundleDownloadResult result = Await(manager_.DownloadBundle("101000.bundle"));

        EXPECT_FALSE(result.succeeded) << what;
        // The error has to name the file at fault, not just report a failure.
        EXPECT_NE(result.error.find("sheets/0.png"), std::string::npos) << what << ": " << result.error;
        EXPECT_TRUE(CacheIsEmpty()) << what;
    }
}

TEST_F(BundleDownloadManagerTest, AFailedDownloadKeepsTheEarlierCopy) {
    ServeManifest({Publish("101000.bundle", room_)});
    ASSERT_TRUE(Await(manager_.Initialize()));
    ASSERT_TRUE(Await(manager_.DownloadBundle("101000.bundle")).succeeded);
    // The manifest is not republished, so its size and sum still describe the old bytes and the
    // next download must fail.
    Serve("101000.bundle/manifest.json", "tampered");

    EXPECT_FALSE(Await(manager_.DownloadBundle("101000.bundle")).succeeded);
    EXPECT_EQ(ReadFile(cache() / "101000.bundle/manifest.json"), room_.at("manifest.json"));
    EXPECT_EQ(Listing(cache()).size(), 4u);  // no half-made folder beside it
}

TEST_F(BundleDownloadManagerTest, ANewerDownloadReplacesTheEarlierCopyAndLeavesNothingBeside) {
    ServeManifest({Publish("101000.bundle", room_)});
    ASSERT_TRUE(Await(manager_.Initialize()));
    ASSERT_TRUE(Await(manager_.DownloadBundle("101000.bundle")).succeeded);
    Files newer = room_;
    newer["manifest.json"] = "{\"newer\": true}";
    // Drops the sheet from the new version, to tell replacing the folder apart from copying new
    // files over the old ones, which would leave the sheet behind.
    newer.erase("sheets/0.png");
    ServeManifest({Publish("101000.bundle", newer)});
    // Without this second fetch the manager would still check against the old manifest.
    ASSERT_TRUE(Await(manager_.Initialize()));

    ASSERT_TRUE(Await(manager_.DownloadBundle("101000.bundle")).succeeded);
    EXPECT_EQ(ReadFile(cache() / "101000.bundle/manifest.json"), newer.at("manifest.json"));
    EXPECT_EQ(Listing(cache()), (std::vector<std::string>{"101000.bundle", "101000.bundle/manifest.json"}));
}

// Covers path tricks, an empty name and names the manifest does not list. The last one lacks the
// .bundle suffix, so names must match in full.
TEST_F(BundleDownloadManagerTest, HostileOrUnknownNamesAreRejectedWithoutARequest) {
    ServeManifest({Publish("101000.bundle", room_)});
    ASSERT_TRUE(Await(manager_.Initialize()));
    // Initialize has already made a request, so the count is compared with this value instead of
    // 0.
    const int before = requests();

    for (const std::string name : {"../101000.bundle", "x/../../101000.bundle", "a/b", "a\\b", "", ".", "..",
                                   "/tmp", "unknown.bundle", "101000"}) {
        Task<BundleDownloadResult> download = manager_.DownloadBundle(name);
        // Checked without polling: the name is refused before any network work, so the task must
        // already be complete on return.
        ASSERT_TRUE(download.IsCompleted()) << name;
        EXPECT_FALSE(download.Result().succeeded) << name;
        EXPECT_FALSE(download.Result().error.empty()) << name;
    }
    EXPECT_EQ(requests(), before);
    EXPECT_TRUE(CacheIsEmpty());
    // The whole temporary root is empty, so nothing was written beside the cache folder and not
    // even the folder itself was created.
    EXPECT_EQ(Listing(root_), std::vector<std::string>{});
}

TEST_F(BundleDownloadManagerTest, DownloadBeforeAnyManifestFails) {
    // The files are on the server but no manifest was fetched. With no sums to check against, the
    // download must fail without sending a request.
    Publish("101000.bundle", room_);
    const BundleDownloadResult result = Await(manager_.DownloadBundle("101000.bundle"));
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(requests(), 0);
}

}  // namespace
}  // namespace host
