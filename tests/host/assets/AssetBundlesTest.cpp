/*
 * Tests loading asset bundles from folders that hold a manifest, sprite sheets, texts and audio.
 * The fixture writes a good bundle or a deliberately damaged one, LoadAsync is asked for it by
 * name, and a stepped frame completes the task. The tests then read the assets through Ref
 * handles, which turn false once their object is gone. They also cover the choice between
 * downloaded and shipped copies, shared loads, both ways of unloading, and a bundle made by the
 * content tool. A failed load must give an empty Ref and one error line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/tool/ContentTool.h"
#include "host/assets/AssetBundles.h"
#include "host/core/LogType.h"
#include "tests/host/assets/AssetFixture.h"

namespace host {
namespace {

using nlohmann::json;
using Bundles = testing::AssetFixture;

// Steps a single frame, which has to be enough for the load to finish, failed loads included; a
// failure comes back as an empty Ref, so callers test the result themselves.
Ref<AssetBundle> Open(Bundles& test, const std::string& name) {
    Task<Ref<AssetBundle>> load = AssetBundles::Current().LoadAsync(name);
    test.Frame();
    EXPECT_TRUE(load.IsCompleted());
    return load.Result();
}

TEST_F(Bundles, OpenOnALaterFrame) {
    WriteBundle("101000");
    Task<Ref<AssetBundle>> load = AssetBundles::Current().LoadAsync("101000");
    EXPECT_FALSE(load.IsCompleted());
    Frame();
    ASSERT_TRUE(load.IsCompleted());
    Ref<AssetBundle> bundle = load.Result();
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->name(), "101000");
    EXPECT_EQ(bundle->atlasName(), "101000");
    // Find answers at once with the bundle that is already open, and it is the same object the
    // task returned.
    EXPECT_EQ(AssetBundles::Current().Find("101000"), bundle);
    EXPECT_TRUE(log->Texts(LogType::Error).empty());
}

TEST_F(Bundles, ADownloadedBundleIsOpenedInPlaceOfTheShippedOne) {
    WriteBundle("101000");
    WriteBundle("202000");
    const auto downloads = folder.path() / "downloads";
    AssetBundles::Current().SetDownloadedBundlesPath(downloads);
    WriteFolder(downloads / "101000.bundle", Manifest("101000"));
    // A download cut short: the manager writes into a hidden folder of another name.
    WriteFolder(downloads / ".202000.bundle.partial-x1y2z3", Manifest("202000"));
    Ref<AssetBundle> downloaded = Open(*this, "101000");
    Ref<AssetBundle> shipped = Open(*this, "202000");
    ASSERT_TRUE(downloaded && shipped);
    // Both copies have the same manifest content, so the sheet's path is what tells which folder
    // was opened.
    EXPECT_EQ(downloaded->LoadAsset<Sprite>("frame")->texture()->filePath(),
              downloads / "101000.bundle" / "sheet-0.png");
    EXPECT_EQ(shipped->LoadAsset<Sprite>("frame")->texture()->filePath(), BundleFolder("202000") / "sheet-0.png");
    EXPECT_TRUE(log->Texts(LogType::Error).empty());
}

TEST_F(Bundles, ADamagedDownloadIsNeverOpenedAndTheShippedBundleIsUsed) {
    WriteBundle("101000");
    const auto downloads = folder.path() / "downloads";
    AssetBundles::Current().SetDownloadedBundlesPath(downloads);
    // The JSON stops in the middle of a member, so parsing fails although the folder has the right
    // name.
    WriteFile(downloads / "101000.bundle" / "manifest.json", "{\"version\": 1, \"name\": ");
    Ref<AssetBundle> bundle = Open(*this, "101000");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadAsset<Sprite>("frame")->texture()->filePath(), BundleFolder("101000") / "sheet-0.png");
    // The fallback succeeds, but the damaged download must still be reported once.
    EXPECT_EQ(log->Texts(LogType::Error).size(), 1u);
}

TEST_F(Bundles, SpritesTakeTheirGeometryFromTheManifest) {
    WriteBundle("geo");
    Ref<AssetBundle> bundle = Open(*this, "geo");
    ASSERT_TRUE(bundle);

    Ref<Sprite> frame = bundle->LoadAsset<Sprite>("frame");
    ASSERT_TRUE(frame);
    // The sheet is 64 by 50 pixels, so this sprite ends exactly at its top edge: y 20 plus height
    // 30 is 50.
    EXPECT_EQ(frame->rect(), Rect(0, 20, 40, 30));
    EXPECT_EQ(frame->textureRect(), Rect(0, 20, 40, 30));
    EXPECT_EQ(frame->normalizedPivot(), Vector2(0.5f, 0.0f));
    // The pivot in pixels is the normalized one times the sprite's size: 0.5 of 40 is 20, and 0 of
    // 30 is 0.
    EXPECT_EQ(frame->pivot(), Vector2(20.0f, 0.0f));
    EXPECT_FLOAT_EQ(frame->pixelsPerUnit(), 50.0f);
    EXPECT_EQ(frame->border(), Vector4(4, 3, 2, 1));
    // 40x30 pixels at 50 per unit, pivot at the bottom middle: 0.8 x 0.6 units standing on the origin.
    EXPECT_EQ(frame->bounds().center, Vector3(0.0f, 0.3f, 0.0f));
    EXPECT_EQ(frame->bounds().size(), Vector3(0.8f, 0.6f, 0.0f));

    ASSERT_TRUE(frame->texture());
    EXPECT_EQ(frame->texture()->width(), 64);
    EXPECT_EQ(frame->texture()->height(), 50);
    EXPECT_EQ(frame->texture()->filePath(), BundleFolder("geo") / "sheet-0.png");
    // Sprites of one bundle share its sheet.
    EXPECT_EQ(bundle->LoadAsset<Sprite>("dot")->texture(), frame->texture());
    // The sheet is counted once although two sprites use it.
    EXPECT_EQ(bundle->LoadAllAssets<Texture2D>().size(), 1u);

    EXPECT_FALSE(bundle->LoadAsset<Sprite>("Frame"));  // names are case-sensitive
    EXPECT_FALSE(bundle->LoadAsset<Sprite>("rooms"));  // a text is not a sprite
}

TEST_F(Bundles, HoldTextsAudioClipsAndTemplateNames) {
    WriteBundle("data");
    Ref<AssetBundle> bundle = Open(*this, "data");
    ASSERT_TRUE(bundle);

    Ref<TextAsset> rooms = bundle->LoadAsset<TextAsset>("rooms");
    ASSERT_TRUE(rooms);
    EXPECT_EQ(rooms->text(), "rooms content");
    EXPECT_EQ(std::string(rooms->bytes().begin(), rooms->bytes().end()), "rooms content");

    Ref<AudioClip> click = bundle->LoadAsset<AudioClip>("click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->format(), AudioFormat::Wav);
    EXPECT_EQ(click->filePath(), BundleFolder("data") / "audio/click.wav");
    EXPECT_EQ(click->length(), 0.0f);

    EXPECT_EQ(bundle->templateNames(), (std::vector<std::string>{"PopupShop", "ItemCell"}));
    // Sprites come first and the audio clip last. The sheet and the template names are not listed
    // as assets.
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"dot", "frame", "names", "rooms", "click"}));
    std::vector<std::string> spriteNames;
    for (const auto& s : bundle->LoadAllAssets<Sprite>()) spriteNames.push_back(s->name());
    EXPECT_EQ(spriteNames, (std::vector<std::string>{"dot", "frame"}));
}

TEST_F(Bundles, KeepTheLaterOfTwoEntriesWithOneName) {
    json manifest = Manifest("dup");
    json second = manifest["sprites"][1];
    second["rect"] = {{"x", 1}, {"y", 1}, {"w", 2}, {"h", 2}};
    // The copied border would not fit a sprite only 2 pixels wide and the whole bundle would be
    // refused, so it is set to zero.
    second["border"] = {{"l", 0}, {"b", 0}, {"r", 0}, {"t", 0}};
    manifest["sprites"].push_back(second);
    WriteFolder(BundleFolder("dup"), manifest);

    Ref<AssetBundle> bundle = Open(*this, "dup");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadAsset<Sprite>("frame")->rect(), Rect(1, 1, 2, 2));
    // The later entry takes the place of the earlier one under that name, so dot and one frame
    // remain, not three sprites.
    EXPECT_EQ(bundle->LoadAllAssets<Sprite>().size(), 2u);
}

TEST_F(Bundles, ShareOneLoadBetweenConcurrentRequests) {
    WriteBundle("101000");
    Task<Ref<AssetBundle>> first = AssetBundles::Current().LoadAsync("101000");
    Task<Ref<AssetBundle>> second = AssetBundles::Current().LoadAsync("101000");
    // Both requests are made before any frame runs, so the second must join the pending load;
    // equal states show that the two tasks are one.
    EXPECT_EQ(first.state(), second.state());
    Frame();
    ASSERT_TRUE(first.Result());
    EXPECT_EQ(first.Result(), second.Result());
    // Asked again once open: the same bundle, not a second copy.
    EXPECT_EQ(Open(*this, "101000"), first.Result());
}

TEST_F(Bundles, ReportAFailedSharedLoadOnce) {
    // No bundle of this name was written. Both waiting tasks must still complete, each with an
    // empty result, while the error is logged once for the shared load.
    Task<Ref<AssetBundle>> first = AssetBundles::Current().LoadAsync("404");
    Task<Ref<AssetBundle>> second = AssetBundles::Current().LoadAsync("404");
    Frame();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FALSE(first.Result());
    EXPECT_FALSE(second.Result());
    EXPECT_EQ(log->Texts(LogType::Error).size(), 1u);
}

namespace fs = std::filesystem;

// A damage to the good fixture bundle: to its manifest before it is written, or to its files after.
struct Damage {
    // Also the test's name suffix, so it must be unique and made of letters, digits or underscores
    // as GoogleTest requires.
    const char* name;
    // Left empty when only files are damaged; the test checks it first, because calling an empty
    // std::function throws.
    std::function<void(json&)> manifest;
    // Runs after the bundle is on disk, and is left empty when the manifest edit is the whole
    // damage.
    std::function<void(const fs::path& folder)> files;
};

// The fixture is already a GoogleTest test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DamagedBundle : public Bundles, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedBundle, YieldsNoneAndOneErrorLineNamingIt) {
    json manifest = Manifest("broken");
    // The manifest is edited before it is written and the files are harmed afterwards, so a case
    // can use both steps, as PathLeavingTheFolder does.
    if (GetParam().manifest) GetParam().manifest(manifest);
    WriteFolder(BundleFolder("broken"), manifest);
    if (GetParam().files) GetParam().files(BundleFolder("broken"));

    EXPECT_FALSE(Open(*this, "broken"));
    const auto errors = log->Texts(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"broken\""), std::string::npos) << errors[0];
    // A failed load must not stay registered as an open bundle.
    EXPECT_FALSE(AssetBundles::Current().Find("broken"));
}

std::function<void(const fs::path&)> Removed(const char* file) {
    // The lambda keeps the pointer and not a copy of the text, so the argument has to live as long
    // as the test parameters; string literals do.
    return [file](const fs::path& folder) { fs::remove_all(folder / file); };
}
// Replaces the good manifest already on disk, for text that a json value could not express or that
// is not an object.
std::function<void(const fs::path&)> Manifested(const char* text) {
    return
        [text](const fs::path& folder) { testing::AssetFixture::WriteFile(folder / "manifest.json", text); };
}

// Each case spoils one thing in an otherwise good bundle, often by the smallest step past a limit.
// The second sprite starts at y 20, so height 31 reaches 51 on a sheet 50 high; its left border of
// 4 with a right one of 37 makes 41 on a width of 40; x 64 starts just past a sheet 64 wide. The
// outside text file is really created, so its case cannot fail merely because the file is absent.
// The closing lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedBundle,
    ::testing::Values(
        Damage{"MissingFolder", {}, [](const fs::path& folder) { fs::remove_all(folder); }},
        Damage{"MissingManifest", {}, Removed("manifest.json")},
        Damage{"BadJson", {}, Manifested("{\"version\": 1,")},
        Damage{"NotAnObject", {}, Manifested("[1, 2]")},
        Damage{"WrongVersion", [](json& m) { m["version"] = 2; }, {}},
        Damage{"VersionNotAnInteger", [](json& m) { m["version"] = "1"; }, {}},
        Damage{"MissingMember", [](json& m) { m.erase("templates"); }, {}},
        Damage{"MemberOfTheWrongType", [](json& m) { m["sprites"] = json::object(); }, {}},
        Damage{"SpriteOutsideItsSheet", [](json& m) { m["sprites"][0]["rect"]["x"] = 64; }, {}},
        Damage{"SpriteTallerThanItsSheet", [](json& m) { m["sprites"][1]["rect"]["h"] = 31; }, {}},
        Damage{"NegativeRect", [](json& m) { m["sprites"][1]["rect"]["y"] = -1; }, {}},
        Damage{"SheetIndexOutOfRange", [](json& m) { m["sprites"][0]["sheet"] = 1; }, {}},
        Damage{"BorderWiderThanTheSprite", [](json& m) { m["sprites"][1]["border"]["r"] = 37; }, {}},
        Damage{"ZeroPixelsPerUnit", [](json& m) { m["sprites"][0]["pixelsPerUnit"] = 0; }, {}},
        Damage{"MissingSheetFile", {}, Removed("sheet-0.png")},
        Damage{"MissingTextFile", {}, Removed("texts/rooms.json")},
        Damage{"MissingAudioFile", {}, Removed("audio/click.wav")},
        Damage{"UnknownAudioFormat", [](json& m) { m["audio"][0]["format"] = "mp3"; }, {}},
        Damage{
            "PathLeavingTheFolder", [](json& m) { m["texts"][0]["file"] = "../outside.txt"; },
            [](const fs::path& folder) { testing::AssetFixture::WriteFile(folder / "../outside.txt", "x"); }},
        Damage{"AbsolutePath", [](json& m) { m["texts"][0]["file"] = "/proc/self/exe"; }, {}},
        Damage{"TemplateNotAString", [](json& m) { m["templates"][1] = 7; }, {}}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(Bundles, RefuseANameThatLeavesTheBundlesFolder) {
    // A good bundle is put where the name would lead, so the load can fail only because the name
    // itself is refused.
    WriteFolder(streamingAssets() / "secret.bundle", Manifest("secret"));
    EXPECT_FALSE(Open(*this, "../secret"));
    EXPECT_EQ(log->Texts(LogType::Error).size(), 1u);
}

TEST_F(Bundles, UnloadWithObjectsMakesTheirRefsNone) {
    WriteBundle("101000");
    Ref<AssetBundle> bundle = Open(*this, "101000");
    ASSERT_TRUE(bundle);
    Ref<Sprite> frame = bundle->LoadAsset<Sprite>("frame");
    Ref<Texture2D> sheet = frame->texture();
    Ref<TextAsset> rooms = bundle->LoadAsset<TextAsset>("rooms");
    Ref<AudioClip> click = bundle->LoadAsset<AudioClip>("click");

    bundle->Unload(true);
    EXPECT_FALSE(bundle);
    EXPECT_FALSE(frame);
    // The sheet was reached only through the sprite, yet it belongs to the bundle and goes with
    // it.
    EXPECT_FALSE(sheet);
    EXPECT_FALSE(rooms);
    EXPECT_FALSE(click);
    EXPECT_FALSE(AssetBundles::Current().Find("101000"));

    // Opening it again makes new objects.
    Ref<AssetBundle> again = Open(*this, "101000");
    ASSERT_TRUE(again);
    // The old Ref does not come back to life when the same bundle is opened again.
    EXPECT_NE(again->LoadAsset<Sprite>("frame"), frame);
}

TEST_F(Bundles, UnloadWithoutObjectsKeepsTheLoadedAssets) {
    WriteBundle("101000");
    Ref<AssetBundle> bundle = Open(*this, "101000");
    ASSERT_TRUE(bundle);
    Ref<Sprite> frame = bundle->LoadAsset<Sprite>("frame");
    Ref<TextAsset> rooms = bundle->LoadAsset<TextAsset>("rooms");

    // With false only the bundle object goes. Assets already handed out stay usable, including the
    // sheet the sprite draws from.
    bundle->Unload(false);
    EXPECT_FALSE(bundle);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->texture());
    ASSERT_TRUE(rooms);
    EXPECT_EQ(rooms->text(), "rooms content");
}

TEST_F(Bundles, OpenWhatTheContentToolPacks) {
    const char* source = std::getenv("VELMO_SOURCE_DIR");
    // The test needs this variable in its environment. Stopping here matters, since building a
    // path from a null pointer is undefined.
    ASSERT_NE(source, nullptr);
    // Packs straight into the folder the loader reads, so the tool's output and the loader's
    // format checks are tested against each other.
    content::ContentTool::Pack(fs::path(source) / "content/bundles/boot", BundleFolder("boot"));

    Ref<AssetBundle> bundle = Open(*this, "boot");
    ASSERT_TRUE(bundle);
    Ref<Sprite> panel = bundle->LoadAsset<Sprite>("panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->rect(), Rect(0, 0, 32, 32));
    EXPECT_EQ(panel->border(), Vector4(8, 8, 8, 8));
    EXPECT_TRUE(bundle->LoadAsset<TextAsset>("title"));
}

}  // namespace
}  // namespace host
