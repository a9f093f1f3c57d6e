/*
 * Exercises manifest handling at three levels: checks on single names and paths, filtering of
 * entries inside a readable manifest, and refusal of text that is no manifest. A bad entry costs
 * only itself and is counted, while a wrong top-level shape makes the whole parse yield nothing.
 */
#include "host/net/BundleManifest.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace host {
namespace {

TEST(BundleManifest, SafeNamesAndPathsStayInsideTheirFolder) {
    struct Case {
        std::string text;
        bool safeName;
        bool safePath;
    };
    // In this table the two checks disagree only on "sheets/0.png": a slash is fine inside a file
    // path but not in a bundle name. The last row gives its length, since a plain literal would
    // end at the embedded null and test just "a".
    const std::vector<Case> cases = {
        {"101000.bundle", true, true},
        {"sheets/0.png", false, true},
        {"a b.json", true, true},
        {"", false, false},
        {".", false, false},
        {"..", false, false},
        {"../evil", false, false},
        {"x..y", false, false},
        {"a\\b", false, false},
        {"/etc/passwd", false, false},
        {"a//b", false, false},
        {"a/", false, false},
        {"./a", false, false},
        {"a/./b", false, false},
        {std::string("a\0b", 3), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BundleManifest::IsSafeBundleName(c.text), c.safeName) << c.text;
        EXPECT_EQ(BundleManifest::IsSafeFilePath(c.text), c.safePath) << c.text;
    }
}

TEST(BundleManifest, ParseKeepsWellFormedSafeEntriesAndLeavesOutTheRest) {
    using nlohmann::json;
    const std::string sha(64, 'a');
    const json file = {{"path", "manifest.json"}, {"size", 3}, {"sha256", sha}};
    // The name is a json value rather than a string so that a wrong type, the number 7, can be
    // passed too.
    const auto bundle = [](json name, std::vector<json> files) {
        return json{{"name", name}, {"files", files}};
    };
    json manifest;
    manifest["bundles"] = std::vector<json>{
        bundle("101000.bundle",
               {file, {{"path", "sheets/0.png"}, {"size", 0}, {"sha256", std::string(64, 'B')}}}),
        bundle("../escape", {file}),
        bundle("a/b", {file}),
        bundle("", {file}),
        bundle(7, {file}),
        bundle("101000.bundle", {file}),  // listed twice
        bundle("badpath", {{{"path", "../x"}, {"size", 3}, {"sha256", sha}}}),
        bundle("badsize", {{{"path", "x"}, {"size", -3}, {"sha256", sha}}}),
        bundle("badsha", {{{"path", "x"}, {"size", 3}, {"sha256", "abc"}}}),
        bundle("202000.bundle", {}),
    };

    const auto parsed = BundleManifest::Parse(manifest.dump());

    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->bundleNames(), (std::vector<std::string>{"101000.bundle", "202000.bundle"}));
    // Ten entries go in and two stay: four bad names, one repeat and three bad files make eight.
    // An empty file list is no fault.
    EXPECT_EQ(parsed->rejectedCount(), 8u);
    const BundleEntry* entry = parsed->Find("101000.bundle");
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->files.size(), 2u);
    EXPECT_EQ(entry->files[0].path, "manifest.json");
    EXPECT_EQ(entry->files[0].size, 3u);
    EXPECT_EQ(entry->files[1].sha256, std::string(64, 'b'));  // sums compare in lower case
    // Lookup takes the whole name, so leaving off the extension finds nothing.
    EXPECT_EQ(parsed->Find("101000"), nullptr);
}

TEST(BundleManifest, TextThatIsNoManifestDoesNotParse) {
    for (const std::string text : {"", "not json", "[]", R"({"bundles": {}})", R"({"names": []})"})
        EXPECT_FALSE(BundleManifest::Parse(text)) << text;
    // An empty list is still a manifest, unlike the object under the same key above.
    EXPECT_TRUE(BundleManifest::Parse(R"({"bundles": []})"));
}

}  // namespace
}  // namespace host
