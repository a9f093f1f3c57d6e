/*
 * Checks the reader of saved-game answers: it takes one member out of a JSON object and gives an
 * empty optional for anything it cannot use. The second test runs it over the fuzzing seed files.
 */
#include "publisher-sdk/VeySDKManager/GameArchiveAnswer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

TEST(GameArchiveAnswer, ReadsTheGameArchiveMemberOfAnObjectOnly) {
    EXPECT_EQ(GameArchiveAnswer::Read(R"({"gameArchive":"a","code":0})"), "a");
    // A value that is not a string comes back as compact JSON text.
    EXPECT_EQ(GameArchiveAnswer::Read(R"({"gameArchive":[1,{"b":null}]})"), "[1,{\"b\":null}]");
    // An empty archive is still an answer, different from no answer.
    EXPECT_EQ(GameArchiveAnswer::Read(R"({"gameArchive":""})"), "");
    // Covers empty text, valid JSON that is no object, cut-off JSON, a missing member and a byte
    // that is not valid UTF-8.
    for (const char* bad : {"", "null", "[]", "\"gameArchive\"", "{\"gameArchive\":", "{\"x\":1}", "{\"gameArchive\":\"\xff\"}"})
        EXPECT_EQ(GameArchiveAnswer::Read(bad), std::nullopt) << bad;
}

TEST(GameArchiveAnswer, EverySeedAnswerIsReadWithoutFault) {
    const char* root = std::getenv("VELMO_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    const std::filesystem::path seeds = std::filesystem::path(root) / "tests/fuzz/seeds/game_archive_answer";
    ASSERT_TRUE(std::filesystem::is_directory(seeds));
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The result is dropped; the point is that no seed makes the reader throw or crash.
        GameArchiveAnswer::Read(text.str());
        ++read;
    }
    // Guards against passing on an empty folder.
    EXPECT_GT(read, 0);
}

}  // namespace
