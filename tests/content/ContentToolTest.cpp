/*
 * Drives the command-line tool in process, handing it argument lists and checking the exit code,
 * the error text and the bundles left on disk. Tests build their sources under the fixture's
 * root(), call Run, then look at err_ and the output folders. The codes told apart are 0 for
 * success, 1 for a failed pack and 2 for a command line the tool cannot use.
 */
#include "content/tool/ContentTool.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/content/ContentFixture.h"

namespace content {
namespace {

namespace fs = std::filesystem;

class ContentToolCommand : public ContentFixture {
protected:
    // Empties both streams first, so a test that runs the tool several times sees just the last
    // call's output.
    int Run(const std::vector<std::string>& arguments) {
        out_.str("");
        err_.str("");
        return ContentTool::Run(arguments, out_, err_);
    }

    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(ContentToolCommand, BadCommandLinesPrintTheUsage) {
    // The argument list starts at the command, with no program name before it. pack takes exactly
    // two paths, so one and three both fail, while pack-all needs at least two.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {}, {"pack"}, {"pack", "a"}, {"unpack", "a", "b"}, {"pack", "a", "b", "c"}, {"pack-all", "a"}}) {
        EXPECT_EQ(Run(arguments), 2);
        EXPECT_NE(err_.str().find("usage: velmo_content pack <source-dir> <out-bundle-dir>"),
                  std::string::npos);
    }
}

TEST_F(ContentToolCommand, PackNamesTheBundleAfterItsFolder) {
    // The trailing slash leaves the path's filename() empty, so the name has to come from the
    // folder before it, with .bundle cut off.
    const fs::path bundle = root() / "streaming/Android/101000.bundle/";
    EXPECT_EQ(Run({"pack", MakeFixtureSource().string(), bundle.string()}), 0) << err_.str();
    EXPECT_EQ(ReadManifest(bundle)["name"], "101000");
    EXPECT_EQ(ReadManifest(bundle)["atlas"], "101000");
    EXPECT_EQ(err_.str(), "");
}

TEST_F(ContentToolCommand, FailureExitsNonZeroWithOneLine) {
    const fs::path source = MakeFixtureSource();
    // Overwrites the good description with an array cut short, leaving the fixture's other files
    // valid.
    WriteFile(source / "bundle.json", "[1,");
    EXPECT_EQ(Run({"pack", source.string(), (root() / "out.bundle").string()}), 1);
    const std::string message = err_.str();
    // rfind with start 0 can match only at the beginning, so this is a prefix check.
    EXPECT_EQ(message.rfind("velmo_content: ", 0), 0u) << message;
    EXPECT_NE(message.find("bundle.json: bad JSON"), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_FALSE(fs::exists(root() / "out.bundle"));
    EXPECT_EQ(Run({"pack", (root() / "missing").string(), (root() / "out.bundle").string()}), 1);
}

TEST_F(ContentToolCommand, PackAllMakesOneBundlePerFolderAndDropsStaleOnes) {
    const fs::path bundles = root() / "bundles";
    fs::create_directories(bundles);
    // Moving the fixture gives it the folder name configs, from which the bundle name follows.
    fs::rename(MakeFixtureSource(), bundles / "configs");
    fs::create_directories(bundles / "99900");
    Pattern(4, 4, 5).Save(bundles / "99900" / "silhouette.png");
    // A plain file beside the folders must be neither packed nor treated as an error.
    WriteFile(bundles / "README.md", "authored bundles");

    const fs::path android = root() / "streaming" / "Android";
    // A bundle left by an earlier build whose source is gone, and a folder that is no bundle at all.
    fs::create_directories(android / "old.bundle");
    WriteFile(android / "old.bundle" / "manifest.json", "{}");
    fs::create_directories(android / "notes");

    ASSERT_EQ(Run({"pack-all", bundles.string(), (root() / "streaming").string()}), 0) << err_.str();
    EXPECT_EQ(ReadManifest(android / "configs.bundle")["texts"].size(), 2u);
    EXPECT_EQ(ReadManifest(android / "99900.bundle")["sprites"][0]["name"], "silhouette");
    EXPECT_FALSE(fs::exists(android / "old.bundle"));
    EXPECT_TRUE(fs::exists(android / "notes"));
}

TEST_F(ContentToolCommand, PackAllTakesEveryRootInOneCallSoNeitherDeletesTheOther) {
    const fs::path authored = root() / "authored", generated = root() / "generated";
    fs::create_directories(authored / "boot");
    fs::create_directories(generated / "99900");
    Pattern(4, 4, 1).Save(authored / "boot" / "panel.png");
    Pattern(4, 4, 2).Save(generated / "99900" / "2_1.png");
    const fs::path streaming = root() / "streaming", android = streaming / "Android";

    // Packing the roots one after the other would make the second call drop the first one's bundles.
    for (int run = 0; run < 2; ++run) {
        // The second pass packs over bundles that already exist, and must keep those of both
        // roots.
        ASSERT_EQ(Run({"pack-all", authored.string(), generated.string(), streaming.string()}), 0) << err_.str();
        EXPECT_TRUE(fs::exists(android / "boot.bundle" / "manifest.json"));
        EXPECT_TRUE(fs::exists(android / "99900.bundle" / "manifest.json"));
    }
    // A bundle gone from either root goes from the streaming assets too.
    fs::remove_all(generated / "99900");
    ASSERT_EQ(Run({"pack-all", authored.string(), generated.string(), streaming.string()}), 0) << err_.str();
    EXPECT_FALSE(fs::exists(android / "99900.bundle"));
    EXPECT_TRUE(fs::exists(android / "boot.bundle"));
}

TEST_F(ContentToolCommand, PackAllRefusesTwoRootsMakingOneBundle) {
    for (const char* name : {"a", "b"}) {
        // Both roots get a folder called shop, so both would write shop.bundle, and neither
        // version may be left in the output.
        fs::create_directories(root() / name / "shop");
        Pattern(4, 4, 3).Save(root() / name / "shop" / "icon.png");
    }
    EXPECT_EQ(Run({"pack-all", (root() / "a").string(), (root() / "b").string(), (root() / "streaming").string()}), 1);
    EXPECT_NE(err_.str().find("makes the bundle shop.bundle"), std::string::npos) << err_.str();
    EXPECT_FALSE(fs::exists(root() / "streaming" / "Android" / "shop.bundle"));
}

TEST_F(ContentToolCommand, PackAllStopsAtTheFirstBadBundleAndSaysWhich) {
    const fs::path bundles = root() / "bundles";
    fs::create_directories(bundles / "broken");
    // Two letters under a .png name make the read fail, so the message can be checked for folder
    // and file.
    WriteFile(bundles / "broken" / "face.png", "no");
    EXPECT_EQ(Run({"pack-all", bundles.string(), (root() / "streaming").string()}), 1);
    EXPECT_NE(err_.str().find("broken/face.png: not a readable PNG"), std::string::npos) << err_.str();
}

}  // namespace
}  // namespace content
