/*
 * Checks how Resources turns a path into assets from a folder below the streaming-assets root.
 * Tests write a folder by hand, load from it at once or over a frame, and compare the objects and
 * the log. Together they separate three outcomes: a missing path gives nothing quietly, while a
 * damaged folder or a refused path gives nothing plus an error line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/assets/Resources.h"
#include "host/core/LogType.h"
#include "tests/host/assets/AssetFixture.h"

namespace host {
namespace {

using nlohmann::json;

class BuiltInResources : public testing::AssetFixture {
public:
    // A resource folder at <streaming-assets>/Resources/<path>, named like its last part, with a text of
    // that name too.
    void WriteResource(const std::string& path, const std::string& name) {
        json manifest = Manifest(name);
        // Manifest lists just the texts "names" and "rooms", so without this entry Load<TextAsset>
        // would find no text named like the folder.
        manifest["texts"].push_back({{"name", name}, {"file", "texts/" + name + ".txt"}});
        WriteFolder(streamingAssets() / "Resources" / path, manifest);
    }
};

std::vector<std::string> Names(const std::vector<Ref<Sprite>>& sprites) {
    std::vector<std::string> names;
    for (const auto& s : sprites) names.push_back(s ? s->name() : "<none>");
    return names;
}

TEST_F(BuiltInResources, LoadByPathAtOnce) {
    WriteResource("UI/Loading", "Loading");

    Ref<TextAsset> text = Resources::Load<TextAsset>("UI/Loading");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "Loading content");
    EXPECT_EQ(Names(Resources::LoadAll<Sprite>("UI/Loading")), (std::vector<std::string>{"dot", "frame"}));

    Ref<AssetBundle> atlas = Resources::Load<AssetBundle>("UI/Loading");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->atlasName(), "Loading");
    EXPECT_EQ(atlas->templateNames(), (std::vector<std::string>{"PopupShop", "ItemCell"}));
    // Read once: the same objects every time.
    EXPECT_EQ(Resources::Load<TextAsset>("UI/Loading"), text);
    // The manifest lists "dot" before "frame" and LoadAll gives them in that order, so index 1 is
    // "frame". Comparing the references shows that Resources and the bundle share one sprite
    // object.
    EXPECT_EQ(Resources::LoadAll<Sprite>("UI/Loading")[1], atlas->LoadAsset<Sprite>("frame"));
}

TEST_F(BuiltInResources, FindTheAssetNamedLikeTheLastPartOfThePath) {
    // The folder is called "frame" because the manifest has a sprite of that name, which lets the
    // sprite load succeed while the clip load fails.
    WriteResource("Audio/frame", "frame");
    EXPECT_TRUE(Resources::Load<Sprite>("Audio/frame"));
    EXPECT_FALSE(Resources::Load<AudioClip>("Audio/frame"));  // its clip is "click"
    EXPECT_FALSE(Resources::Load<TextAsset>("Audio"));        // no folder of that path
}

TEST_F(BuiltInResources, LoadAsynchronouslyOnALaterFrame) {
    WriteResource("AudioDataManager", "AudioDataManager");
    Task<Ref<TextAsset>> load = Resources::LoadAsync<TextAsset>("AudioDataManager");
    // Even though the folder is already on disk, the task must stay open until a frame has run.
    EXPECT_FALSE(load.IsCompleted());
    Frame();
    ASSERT_TRUE(load.IsCompleted());
    ASSERT_TRUE(load.Result());
    EXPECT_EQ(load.Result()->text(), "AudioDataManager content");
}

TEST_F(BuiltInResources, YieldNoneQuietlyForAMissingPath) {
    EXPECT_FALSE(Resources::Load<TextAsset>("Nowhere/Thing"));
    EXPECT_TRUE(Resources::LoadAll<Sprite>("Nowhere").empty());
    Task<Ref<Sprite>> load = Resources::LoadAsync<Sprite>("Nowhere");
    Frame();
    EXPECT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.Result());
    // A missing path is an ordinary answer and not an error, so neither the direct nor the
    // asynchronous loads may log.
    EXPECT_TRUE(log->Texts().empty());
}

TEST_F(BuiltInResources, YieldNoneAndAnErrorLineForADamagedFolder) {
    json manifest = Manifest("Broken");
    // Manifest writes version 1; another number is enough to make the folder count as damaged.
    manifest["version"] = 3;
    WriteFolder(streamingAssets() / "Resources/UI/Broken", manifest);
    EXPECT_FALSE(Resources::Load<AssetBundle>("UI/Broken"));
    const auto errors = log->Texts(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"UI/Broken\""), std::string::npos) << errors[0];
}

TEST_F(BuiltInResources, RefusePathsThatLeaveTheResourcesFolder) {
    // This bundle really exists where the first path leads, so that load would succeed if ".."
    // were followed.
    WriteFolder(streamingAssets() / "Android/secret.bundle", Manifest("secret"));
    for (const char* path : {"../Android/secret.bundle", "/tmp", "UI//Loading", "UI/./Loading", ""}) {
        EXPECT_FALSE(Resources::Load<AssetBundle>(path)) << path;
    }
    // Five refused paths leave five error lines, unlike a path that is merely missing.
    EXPECT_EQ(log->Texts(LogType::Error).size(), 5u);
}

TEST_F(BuiltInResources, FollowTheRootWhenItIsSet) {
    WriteFolder(streamingAssets() / "elsewhere/Resources/Tips", Manifest("Tips"));
    // The first load has to miss, which proves that the later success comes from the new root. It
    // also shows that an earlier miss does not stick once the root changes.
    EXPECT_FALSE(Resources::Load<AssetBundle>("Tips"));
    Resources::Current().SetRoot(streamingAssets() / "elsewhere");
    EXPECT_TRUE(Resources::Load<AssetBundle>("Tips"));
}

TEST_F(BuiltInResources, UnloadUnusedAssetsCompletesOnALaterFrameAndKeepsLoadedAssets) {
    WriteResource("UI/Loading", "Loading");
    // The test holds this reference across the unload, and it must still be set afterwards.
    Ref<Sprite> frame = Resources::LoadAll<Sprite>("UI/Loading")[1];
    AsyncOperation unload = Resources::UnloadUnusedAssets();
    int completions = 0;
    unload.completed().Subscribe([&completions] { ++completions; });
    EXPECT_FALSE(unload.isDone());
    Frame();
    EXPECT_TRUE(unload.isDone());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(frame);
}

}  // namespace
}  // namespace host
