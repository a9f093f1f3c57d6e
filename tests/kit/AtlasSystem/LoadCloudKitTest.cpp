/*
 * Runs the atlas downloader against a local HTTP server and checks what it learns, caches and
 * registers. Publish writes a bundle folder, serves its files and lists their sizes and hashes;
 * SetupCloud then lets the kit read that list, and Load fetches an atlas by its name without the
 * .bundle ending. Downloads need frames to finish, so the helpers step frames until a result is
 * there. The server answers on its own thread, and one mutex guards the maps it shares with the
 * tests.
 */
#include "kit/ResourceManager/AtlasSystem/LoadCloudKit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "host/core/GameObject.h"
#include "host/core/LogType.h"
#include "host/text/Hash.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "tests/host/net/LocalHttpServer.h"
#include "tests/kit/AtlasSystem/AtlasFixture.h"

namespace velmo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A bundle server on 127.0.0.1 under "/cdn", publishing bundle folders written like shipped ones.
class LoadCloudKitTest : public testing::AtlasFixture {
protected:
    LoadCloudKitTest() {
        server.server().Get(R"(/cdn/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            // Counted before the lookup, so a path answered with 404 counts as well.
            ++requests[req.matches[1]];
            const auto found = served.find(req.matches[1]);
            if (found == served.end()) {
                res.status = 404;
                return;
            }
            res.set_content(found->second, "application/octet-stream");
        });
        EXPECT_TRUE(server.Start());
        holder = host::GameObject::Create("Loader")->AddComponent<host::Behaviour>();
    }
    // The engine's client goes first, so the server has no open connection to wait out.
    ~LoadCloudKitTest() override { engine.reset(); }

    // Writes the bundle, serves each of its files and lists it in the manifest.
    void Publish(const std::string& atlas, const std::vector<std::string>& sprites,
                 std::string listedAs = {}) {
        if (listedAs.empty()) listedAs = atlas + ".bundle";
        // The new local name hides the fixture's folder already in its own initialiser, hence
        // this->.
        const fs::path folder = this->folder.path() / "published" / listedAs;
        WriteFolder(folder, atlas, atlas, sprites, {"info"});
        json entry = {{"name", listedAs}, {"files", json::array()}};
        for (const auto& file : fs::recursive_directory_iterator(folder)) {
            if (!file.is_regular_file()) continue;
            std::ifstream in(file.path(), std::ios::binary);
            const std::string bytes(std::istreambuf_iterator<char>(in), {});
            // Forward slashes on each platform, since the path becomes part of a URL and of the
            // list.
            const std::string path = fs::relative(file.path(), folder).generic_string();
            entry["files"].push_back(
                {{"path", path}, {"size", bytes.size()}, {"sha256", host::Hash::Sha256Hex(bytes)}});
            Serve(listedAs + "/" + path, bytes);
        }
        manifest["bundles"].push_back(entry);
        // The whole list is served again after each bundle, so several calls add up.
        Serve("bundles.json", manifest.dump());
    }
    void Serve(const std::string& path, std::string bytes) {
        std::lock_guard lock(mutex);
        served[path] = std::move(bytes);
    }
    int Requests(const std::string& path) {
        std::lock_guard lock(mutex);
        // A path that was not asked for gives 0, because operator[] adds the missing count.
        return requests[path];
    }
    // Steps frames until done holds (true) or ten seconds pass.
    bool FramesUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Checked before the first frame, so a condition that already holds costs no frame. The
        // short sleep below gives the server's thread time to answer between frames.
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // inner is taken by value, so the coroutine's own frame keeps it alive while it is awaited
    // over many frames. done turns true only after inner has run to its end.
    static host::Routine Then(host::Routine inner, bool& done) {
        co_await std::move(inner);
        done = true;
    }
    bool SetupCloud(const std::string& base = "/cdn") {
        bool done = false;
        holder->StartRoutine(Then(kit().SetupCloud(server.Url(base)), done));
        // True means that the routine ended, not that a list was found: it is also true after a
        // 404.
        return FramesUntil([&] { return done; });
    }
    host::Ref<VelmoAtlas> Load(const std::string& name) {
        auto task = kit().LoadAtlasAsync(name);
        EXPECT_TRUE(FramesUntil([&] { return task.IsCompleted(); }));
        // Null stands for a failed load and for one that timed out; the timeout also fails the
        // test through the expectation above.
        return task.IsCompleted() ? task.Result() : nullptr;
    }
    static LoadCloudKit& kit() { return VelmoResourceManager::CloudKit(); }

    host::test::LocalHttpServer server;
    std::mutex mutex;
    std::map<std::string, std::string> served;
    std::map<std::string, int> requests;
    json manifest = {{"bundles", json::array()}};
    host::Behaviour* holder = nullptr;
};

TEST_F(LoadCloudKitTest, SetupRecordsTheNamesTheServerListsExactly) {
    Publish("101000", {"chair"});
    Publish("101001", {"lamp"});
    ASSERT_TRUE(SetupCloud());
    EXPECT_TRUE(kit().IsCloudBundle("101000.bundle"));
    EXPECT_TRUE(kit().IsCloudBundle("101001.bundle"));
    // The recorded name includes the ending and its letter case; the bare 101000 is what Load
    // takes.
    EXPECT_FALSE(kit().IsCloudBundle("101000"));
    EXPECT_FALSE(kit().IsCloudBundle("101000.BUNDLE"));
}

TEST_F(LoadCloudKitTest, AFailedManifestRecordsNothingAndLogsNothing) {
    ASSERT_TRUE(SetupCloud());  // no bundles.json: 404
    EXPECT_FALSE(kit().IsCloudBundle("101000.bundle"));
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(LoadCloudKitTest, ANewSetupReplacesTheManagerTheLoadsUse) {
    Publish("101000", {"chair"});
    // The server has no route for this prefix, so the first setup learns nothing, and the load at
    // the end can work only through the second.
    ASSERT_TRUE(SetupCloud("/elsewhere"));
    EXPECT_FALSE(kit().IsCloudBundle("101000.bundle"));
    ASSERT_TRUE(SetupCloud());
    EXPECT_TRUE(kit().IsCloudBundle("101000.bundle"));
    EXPECT_TRUE(Load("101000"));
}

TEST_F(LoadCloudKitTest, LoadsAndRegistersTheDownloadedAtlasFromTheCacheFolder) {
    Publish("101000", {"chair", "table"});
    ASSERT_TRUE(SetupCloud());
    const host::Ref<VelmoAtlas> atlas = Load("101000");
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->GetSprite("table"));
    EXPECT_EQ(atlas->GetText("info"), "info of 101000");
    EXPECT_EQ(VelmoResourceManager::GetAtlas("101000"), atlas);
    EXPECT_TRUE(fs::exists(LoadCloudKit::CacheFolder() / "101000.bundle" / "manifest.json"));
    EXPECT_EQ(LoadCloudKit::CacheFolder().parent_path(),
              engine->Service<host::StorageService>().folders().temporaryCachePath());
    // Registered: the next load answers at once, without a request.
    const int before = Requests("101000.bundle/manifest.json");
    auto again = kit().LoadAtlasAsync("101000");
    // No frame runs between the call and this check, so the result is there without waiting for
    // the server.
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.Result(), atlas);
    EXPECT_EQ(Requests("101000.bundle/manifest.json"), before);
    Frames(2);
    EXPECT_TRUE(atlas->GetSprite("chair")) << "the bundle closed, its assets kept";
}

TEST_F(LoadCloudKitTest, OverlappingLoadsShareOneDownload) {
    Publish("101000", {"chair"});
    ASSERT_TRUE(SetupCloud());
    auto first = kit().LoadAtlasAsync("101000");
    // Asked for before any frame runs, so the first load is still open when the second one joins
    // it.
    auto second = kit().LoadAtlasAsync("101000");
    ASSERT_TRUE(FramesUntil([&] { return first.IsCompleted() && second.IsCompleted(); }));
    ASSERT_TRUE(first.Result());
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(Requests("101000.bundle/manifest.json"), 1);
}

TEST_F(LoadCloudKitTest, TheRoutineFormHandsOverTheAtlasAtItsEnd) {
    Publish("101000", {"chair"});
    ASSERT_TRUE(SetupCloud());
    host::Ref<VelmoAtlas> got;
    bool called = false;
    holder->StartRoutine(kit().LoadAtlasConroutine("101000", [&](host::Ref<VelmoAtlas> a) {
        got = a;
        called = true;
    }));
    ASSERT_TRUE(FramesUntil([&] { return called; }));
    EXPECT_TRUE(got);
    EXPECT_EQ(VelmoResourceManager::GetAtlas("101000"), got);
}

TEST_F(LoadCloudKitTest, AFailedDownloadRegistersNone) {
    Publish("101000", {"chair"});
    // Replaces the served bytes but not bundles.json, which still lists the size and hash of the
    // file as published.
    Serve("101000.bundle/manifest.json", "{\"tampered\": true}");  // no longer matches its sum
    ASSERT_TRUE(SetupCloud());
    EXPECT_FALSE(Load("101000"));
    EXPECT_FALSE(Load("999999")) << "not on the server";
    AtlasMap& atlases = AtlasRegistry::Current().allAtlas();
    // A failed load still leaves its name as a key in the map.
    EXPECT_TRUE(atlases.contains("101000"));
    EXPECT_TRUE(atlases.contains("999999"));
    // The rejected download leaves no folder under the bundle's name in the cache.
    EXPECT_FALSE(fs::exists(LoadCloudKit::CacheFolder() / "101000.bundle"));
}

TEST_F(LoadCloudKitTest, AHostileNameRegistersNoneAndWritesNothingOutsideTheCache) {
    Publish("evil", {"x"}, "../../evil.bundle");
    ASSERT_TRUE(SetupCloud());
    // The server does list this name and serves its files, so it is the kit that refuses a name
    // leading out of the cache folder.
    EXPECT_FALSE(kit().IsCloudBundle("../../evil.bundle"));
    EXPECT_FALSE(Load("../../evil"));
    EXPECT_FALSE(fs::exists(LoadCloudKit::CacheFolder() / ".." / ".." / "evil.bundle"));
    EXPECT_FALSE(fs::exists(folder.path() / "evil.bundle"));
}

TEST_F(LoadCloudKitTest, LoadingBeforeSetupGivesNoneWithOneLine) {
    // The task still completes without a cloud, so the caller gets a plain null and a single error
    // instead of an endless wait.
    EXPECT_FALSE(Load("101000"));
    EXPECT_EQ(log->Texts(host::LogType::Error),
              std::vector<std::string>{"LoadCloudKit: no cloud set up to load 101000 from"});
}

}  // namespace
}  // namespace velmo
