/*
 * Packs small source folders of images, texts and audio with ContentTool::Pack and checks the
 * bundle folder that comes out. A fixture derived from ContentFixture gives the tests their
 * helpers: one packs into a folder under root(), one looks up a sprite in the manifest, and one
 * reads a whole folder into a map so that two states can be compared byte for byte. The tests
 * first look at a good pack, from manifest and sheet layout to pixels, settings and copied files.
 * They then cover packing again over an existing bundle, and end with inputs that must be refused
 * while what already stands at the target stays as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/tool/ContentError.h"
#include "content/tool/ContentTool.h"
#include "tests/content/ContentFixture.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Helpers shared by the tests below; the source folders and bundles they work on lie under root().
class BundlePacking : public ContentFixture {
protected:
    // Returns the bundle's path so that a call can be nested in ReadManifest or Files. With the
    // default folder a second call in one test packs over the first bundle, which the repacking
    // test relies on.
    fs::path Pack(const fs::path& source, const std::string& folder = "out/fixture.bundle") {
        const fs::path bundle = root() / folder;
        ContentTool::Pack(source, bundle);
        return bundle;
    }

    // The result is a reference into the manifest, so the manifest must be kept in a variable for
    // as long as the sprite is used.
    static const json& SpriteNamed(const json& manifest, const std::string& name) {
        for (const json& sprite : manifest["sprites"]) {
            if (sprite["name"] == name) return sprite;
        }
        // Throwing ends the test with the missing name, where indexing a const json by an absent
        // key would be undefined.
        throw std::runtime_error("no sprite " + name);
    }

    // Every file of a bundle by its path inside the bundle.
    static std::map<std::string, std::string> Files(const fs::path& bundle) {
        // A map keeps its keys sorted, so the order in which the directory iterator yields files
        // cannot affect a comparison.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(bundle)) {
            // Folders themselves are skipped, so an empty one would not show up as a difference.
            // Keys use forward slashes on every platform, as in "texts/rooms.json".
            if (entry.is_regular_file())
                files[fs::relative(entry.path(), bundle).generic_string()] = ReadFile(entry.path());
        }
        return files;
    }
};

TEST_F(BundlePacking, ManifestNamesTheBundleAndListsEveryAsset) {
    const json manifest = ReadManifest(Pack(MakeFixtureSource()));
    EXPECT_EQ(manifest["version"], 1);
    EXPECT_EQ(manifest["name"], "fixture");
    EXPECT_EQ(manifest["atlas"], "fixture");

    std::vector<std::string> sprites;
    for (const json& sprite : manifest["sprites"]) sprites.push_back(sprite["name"]);
    // Vectors and JSON arrays compare in order, so this and the checks below fix the order of the
    // entries as well as their names.
    EXPECT_EQ(sprites, (std::vector<std::string>{"frame", "icon", "shade", "tall"}));
    EXPECT_EQ(manifest["texts"], json::parse(R"([{"name": "names", "file": "texts/names.tsv"},
                                                 {"name": "rooms", "file": "texts/rooms.json"}])"));
    EXPECT_EQ(manifest["audio"],
              json::parse(R"([{"name": "click", "file": "audio/click.wav", "format": "wav"}])"));
    EXPECT_EQ(manifest["templates"], json::parse(R"(["ItemCell", "PopupShop"])"));
}

TEST_F(BundlePacking, SpriteRectanglesStayInsideTheirSheetAndApart) {
    const fs::path source = MakeFixtureSource();
    // A small sheet forces the fixture onto two of them.
    WriteFile(source / "bundle.json", R"({"maxSheetSize": 52, "padding": 2})");
    // The sheet count is asserted first, since with a single sheet the checks below would never
    // meet sprites on different sheets.
    const json manifest = ReadManifest(Pack(source));
    ASSERT_EQ(manifest["sheets"].size(), 2u);

    const json& sprites = manifest["sprites"];
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const json& a = sprites[i];
        // A sprite's "sheet" is an index into the manifest's "sheets" array.
        const json& sheet = manifest["sheets"][a["sheet"].get<std::size_t>()];
        const json& r = a["rect"];
        EXPECT_GE(r["x"].get<int>(), 0);
        EXPECT_GE(r["y"].get<int>(), 0);
        EXPECT_LE(r["x"].get<int>() + r["w"].get<int>(), sheet["width"].get<int>()) << a["name"];
        EXPECT_LE(r["y"].get<int>() + r["h"].get<int>(), sheet["height"].get<int>()) << a["name"];
        EXPECT_LE(sheet["width"].get<int>(), 52);
        EXPECT_LE(sheet["height"].get<int>(), 52);
        // Starting at i + 1 visits each pair once and never compares a sprite with itself.
        for (std::size_t j = i + 1; j < sprites.size(); ++j) {
            const json& b = sprites[j];
            // Sprites on different sheets may have the same coordinates without touching.
            if (a["sheet"] != b["sheet"]) continue;
            const json& q = b["rect"];
            // Two rectangles are apart when a gap of at least the padding, 2 pixels, lies between
            // them on one axis. A sprite at x 0 with width 40 needs its right-hand neighbour at x
            // 42 or more, unless they are that far apart vertically.
            const bool apart = r["x"].get<int>() + r["w"].get<int>() + 2 <= q["x"].get<int>() ||
                               q["x"].get<int>() + q["w"].get<int>() + 2 <= r["x"].get<int>() ||
                               r["y"].get<int>() + r["h"].get<int>() + 2 <= q["y"].get<int>() ||
                               q["y"].get<int>() + q["h"].get<int>() + 2 <= r["y"].get<int>();
            EXPECT_TRUE(apart) << a["name"] << " and " << b["name"];
        }
    }
}

TEST_F(BundlePacking, SheetPixelsUnderEachRectangleAreTheSpritesOwn) {
    const fs::path source = MakeFixtureSource();
    const fs::path bundle = Pack(source);
    const json manifest = ReadManifest(bundle);
    for (const json& sprite : manifest["sprites"]) {
        const std::string name = sprite["name"];
        SCOPED_TRACE(name);
        const PngImage original = PngImage::Load(source / (name + ".png"));
        const json& sheetEntry = manifest["sheets"][sprite["sheet"].get<std::size_t>()];
        const PngImage sheet = PngImage::Load(bundle / sheetEntry["file"].get<std::string>());
        // The sizes are asserted before any pixel is read, which keeps the loops below inside both
        // images and rules out a trimmed or scaled sprite.
        ASSERT_EQ(sheet.width(), sheetEntry["width"]);
        ASSERT_EQ(sheet.height(), sheetEntry["height"]);
        const json& r = sprite["rect"];
        ASSERT_EQ(r["w"], original.width());
        ASSERT_EQ(r["h"], original.height());
        // y is measured up from the sheet's bottom edge, so the sprite's top row sits at this image row.
        const int top = sheet.height() - r["y"].get<int>() - r["h"].get<int>();
        // Image rows count down from the top while the rectangle's y counts up. On a sheet 52
        // high, a sprite 30 high at y 2 has its top row at 52 - 2 - 30 = 20.
        for (int y = 0; y < original.height(); ++y) {
            for (int x = 0; x < original.width(); ++x) {
                ASSERT_EQ(sheet.pixel(r["x"].get<int>() + x, top + y), original.pixel(x, y)) << x << "," << y;
            }
        }
    }
}

// Looks at PngImage::Load alone, with no packing: the grey value appears in all three colour
// channels and alpha keeps its own value.
TEST_F(BundlePacking, GreyAlphaImagesArriveAsTheSameRgba) {
    const fs::path source = MakeFixtureSource();
    const PngImage shade = PngImage::Load(source / "shade.png");
    EXPECT_EQ(shade.pixel(3, 2), (PngImage::Rgba{30, 30, 30, 235}));
}

TEST_F(BundlePacking, SettingsPassThroughAndOthersTakeTheDefaults) {
    const json manifest = ReadManifest(Pack(MakeFixtureSource()));
    const json& frame = SpriteNamed(manifest, "frame");
    EXPECT_EQ(frame["pivot"], json::parse(R"({"x": 0.25, "y": 0})"));
    EXPECT_EQ(frame["pixelsPerUnit"], 32);
    EXPECT_EQ(frame["border"], json::parse(R"({"l": 4, "b": 3, "r": 2, "t": 1})"));

    // A sprite's own settings overlay the bundle defaults member by member.
    const json& icon = SpriteNamed(manifest, "icon");
    EXPECT_EQ(icon["pivot"], json::parse(R"({"x": 0.5, "y": 0.5})"));
    EXPECT_EQ(icon["pixelsPerUnit"], 64);
    // Only the left edge is set here; the other three stay at 0, the same values that "tall" shows
    // below.
    EXPECT_EQ(icon["border"], json::parse(R"({"l": 5, "b": 0, "r": 0, "t": 0})"));

    const json& tall = SpriteNamed(manifest, "tall");
    // The 64 comes from the fixture's own bundle description, as a folder without one gives 100 in
    // the next test.
    EXPECT_EQ(tall["pixelsPerUnit"], 64);
    EXPECT_EQ(tall["border"], json::parse(R"({"l": 0, "b": 0, "r": 0, "t": 0})"));
}

TEST_F(BundlePacking, AFolderWithoutDescriptionTakesEveryDefault) {
    const fs::path source = root() / "plain";
    fs::create_directories(source);
    Pattern(8, 8, 4).Save(source / "dot.png");
    const json manifest = ReadManifest(Pack(source, "out/plain.bundle"));
    const json& dot = SpriteNamed(manifest, "dot");
    EXPECT_EQ(dot["pivot"], json::parse(R"({"x": 0.5, "y": 0.5})"));
    EXPECT_EQ(dot["pixelsPerUnit"], 100);
    // The member must be there as an empty array; a null would not compare equal.
    EXPECT_EQ(manifest["templates"], json::array());
}

TEST_F(BundlePacking, TextsAndAudioAreCopiedByteForByte) {
    const fs::path source = MakeFixtureSource();
    const fs::path bundle = Pack(source);
    EXPECT_EQ(ReadFile(bundle / "texts/rooms.json"), ReadFile(source / "rooms.json"));
    EXPECT_EQ(ReadFile(bundle / "texts/names.tsv"), ReadFile(source / "names.tsv"));
    EXPECT_EQ(ReadFile(bundle / "audio/click.wav"), ReadFile(source / "click.wav"));
}

// The two target folders differ, so a bundle that recorded its own location would fail. The third
// pack replaces the first bundle and must give the same bytes again.
TEST_F(BundlePacking, SameSourcePacksToIdenticalBytes) {
    const fs::path source = MakeFixtureSource();
    const auto first = Files(Pack(source, "one/fixture.bundle"));
    const auto second = Files(Pack(source, "two/fixture.bundle"));
    EXPECT_EQ(first, second);
    EXPECT_EQ(Files(Pack(source, "one/fixture.bundle")), first);
}

TEST_F(BundlePacking, RepackingLeavesNoFileOfTheEarlierPack) {
    const fs::path source = MakeFixtureSource();
    WriteFile(source / "bundle.json", R"({"maxSheetSize": 52})");
    const fs::path bundle = Pack(source);
    // Sheets are numbered from 0, so this is the second one. Its presence here gives meaning to
    // its absence after the repack.
    ASSERT_TRUE(fs::exists(bundle / "sheet-1.png"));

    fs::remove(source / "tall.png");
    fs::remove(source / "rooms.json");
    // Without the 52-pixel limit the remaining sprites fit on one sheet.
    WriteFile(source / "bundle.json", "{}");
    Pack(source);
    EXPECT_FALSE(fs::exists(bundle / "sheet-1.png"));
    EXPECT_FALSE(fs::exists(bundle / "texts/rooms.json"));
    EXPECT_EQ(ReadManifest(bundle)["sheets"].size(), 1u);
}

// One way to spoil a good source folder, with the error it must lead to.
struct BadInput {
    const char* label;
    // Changes the source folder in place; the test loop undoes it afterwards.
    std::function<void(const fs::path& source)> spoil;
    std::string message;  // a part of the one-line message
};

TEST_F(BundlePacking, BadInputFailsWithOneClearMessageAndKeepsTheOldBundle) {
    // Each message names the file or sprite at fault. The first case fails on width alone, as 40
    // exceeds 32 while 30 would fit.
    const std::vector<BadInput> cases = {
        {"sprite larger than the sheet",
         [](const fs::path& s) { WriteFile(s / "bundle.json", R"({"maxSheetSize": 32})"); },
         "fixture: sprite \"frame\" is 40x30 pixels, larger than the 32x32 sheet"},
        {"file that is no PNG", [](const fs::path& s) { WriteFile(s / "broken.png", "not a picture"); },
         "broken.png: not a readable PNG"},
        {"truncated PNG",
         [](const fs::path& s) {
             // Half of the file still starts with the PNG signature, so it is reported as damaged
             // and not as unreadable, unlike the text file above.
             const std::string bytes = ReadFile(s / "frame.png");
             WriteFile(s / "frame.png", bytes.substr(0, bytes.size() / 2));
         },
         "frame.png: damaged PNG"},
        {"description that is not JSON",
         [](const fs::path& s) { WriteFile(s / "bundle.json", "{\"pivot\": "); }, "bundle.json: bad JSON"},
        {"number too large for the JSON reader",
         [](const fs::path& s) { WriteFile(s / "bundle.json", R"({"pixelsPerUnit": 1e999})"); },
         "bundle.json: bad JSON: number overflow"},
        {"description that is not UTF-8",
         [](const fs::path& s) { WriteFile(s / "bundle.json", "{\"templates\": [\"\xff\"]}"); },
         "bundle.json: bad JSON"},
        {"pivot of the wrong kind",
         [](const fs::path& s) {
             WriteFile(s / "bundle.json", R"({"sprites": {"icon": {"pivot": "centre"}}})");
         },
         "bundle.json: \"sprites.icon.pivot\" must be an object"},
        {"misspelt member", [](const fs::path& s) { WriteFile(s / "bundle.json", R"({"pivots": {}})"); },
         "bundle.json: unknown member \"pivots\""},
        {"negative pixels per unit",
         [](const fs::path& s) { WriteFile(s / "bundle.json", R"({"pixelsPerUnit": -1})"); },
         "\"pixelsPerUnit\" must be greater than 0"},
        {"border wider than the sprite",
         [](const fs::path& s) {
             // Neither edge is too wide alone, but 9 + 8 = 17 exceeds the sprite's 16 pixels.
             WriteFile(s / "bundle.json", R"({"sprites": {"icon": {"border": {"l": 9, "r": 8}}}})");
         },
         "icon.png: the border of sprite \"icon\" is wider than its 16x16 pixels"},
        {"settings for a sprite with no image",
         [](const fs::path& s) { WriteFile(s / "bundle.json", R"({"sprites": {"ghost": {}}})"); },
         "has settings for sprite \"ghost\" but there is no ghost.png"},
        {"table text with Windows line ends",
         [](const fs::path& s) { WriteFile(s / "names.tsv", "Id\tName\r\n1\tbed\r\n"); },
         "names.tsv: has CR line ends; a table text ends its lines with LF only"},
        {"two texts of one name", [](const fs::path& s) { WriteFile(s / "rooms.txt", "again"); },
         "gives the text name \"rooms\""},
        {"file of an unknown kind", [](const fs::path& s) { WriteFile(s / "notes.md", "#"); },
         "notes.md: is of no kind a bundle holds"},
        {"subfolder", [](const fs::path& s) { fs::create_directory(s / "more"); },
         "more: subfolders are not part of a bundle"},
        {"template list with a blank name",
         [](const fs::path& s) { WriteFile(s / "bundle.json", R"({"templates": ["A", ""]})"); },
         "\"templates\" must hold only non-empty names"},
    };

    const fs::path source = MakeFixtureSource();
    const fs::path bundle = Pack(source);
    // Both snapshots are taken before any case runs: one to prove the bundle unchanged, the other
    // to rebuild the source.
    const auto packed = Files(bundle);
    const auto pristine = Files(source);
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.label);
        c.spoil(source);
        try {
            ContentTool::Pack(source, bundle);
            // ADD_FAILURE does not leave the test, so the source is still restored and the
            // remaining cases run. An exception of another type is not caught here and ends the
            // test.
            ADD_FAILURE() << "packed";
        } catch (const ContentError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
        // A refused pack must leave the earlier bundle with the same files and bytes.
        EXPECT_EQ(Files(bundle), packed);
        // Put the source back as it was for the next case.
        fs::remove_all(source);
        // remove_all deletes the folder itself too, so it is created again before the files are
        // written back.
        fs::create_directories(source);
        for (const auto& [file, bytes] : pristine) WriteFile(source / file, bytes);
    }
}

TEST_F(BundlePacking, RefusesToReplaceAFolderThatIsNotABundle) {
    // The same path as Pack's default target, so the call below meets this folder.
    const fs::path precious = root() / "out/fixture.bundle";
    fs::create_directories(precious);
    WriteFile(precious / "keep.txt", "mine");
    EXPECT_THROW(Pack(MakeFixtureSource()), ContentError);
    // Throwing is not enough; the file must also have survived the attempt.
    EXPECT_EQ(ReadFile(precious / "keep.txt"), "mine");
}

}  // namespace
}  // namespace content
