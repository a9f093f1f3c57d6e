/*
 * Turns arbitrary storage keys into file name stems and back. Short keys are escaped reversibly,
 * while keys whose escaped form would be too long get a hashed stem instead. The tests look for
 * collisions, unsafe characters and texts that Unescape() must refuse.
 */
#include "host/storage/KeyFileName.h"

#include <gtest/gtest.h>

#include <set>

namespace host {
namespace {

TEST(KeyFileName, StemsAreSafeDistinctAndReversible) {
    const std::vector<std::string> keys = {
        "PropertiesModel",    "../x", "..", ".", "",    "a/b",  "a%2Fb", "%", "~x", "ключ",
        std::string("\0", 1), "\xff", "A",  "a", "a b", "a-b_c"};
    std::set<std::string> stems;
    for (const std::string& key : keys) {
        const std::string stem = KeyFileName::Stem(key);
        // The checks run on each key: no separators, dots or spaces, no stem shared with an
        // earlier key, and a way back to the exact key. Since "a/b" becomes "a%2Fb", the key that
        // already reads "a%2Fb" must get a different stem.
        EXPECT_FALSE(stem.empty()) << key;
        EXPECT_EQ(stem.find_first_of("/.\\ \n"), std::string::npos) << stem;
        EXPECT_TRUE(stems.insert(stem).second) << "two keys share " << stem;
        EXPECT_EQ(KeyFileName::Unescape(stem), key) << stem;
    }
    EXPECT_EQ(KeyFileName::Stem("PropertiesModel"), "PropertiesModel");
    EXPECT_EQ(KeyFileName::Stem("a/b"), "a%2Fb");
}

TEST(KeyFileName, LongKeysGetAHashedStemOfBoundedLength) {
    const std::string longKey(300, 'k');
    const std::string stem = KeyFileName::Stem(longKey);
    EXPECT_TRUE(KeyFileName::IsHashed(stem));
    EXPECT_EQ(stem.size(), 65u);
    EXPECT_NE(KeyFileName::Stem(longKey + "x"), stem);
    // The longest stem that is still escaped, and the shortest key that is hashed.
    EXPECT_FALSE(KeyFileName::IsHashed(KeyFileName::Stem(std::string(KeyFileName::kMaxStem, 'k'))));
    // Each slash takes three characters once escaped, so this many just exceed the limit: were it
    // 10, 10 / 3 + 1 = 4 slashes would need 12. The length after escaping decides, not that of the
    // key.
    EXPECT_TRUE(KeyFileName::IsHashed(KeyFileName::Stem(std::string(KeyFileName::kMaxStem / 3 + 1, '/'))));
}

// One key has one spelling, so cut or malformed escapes, lower-case hex digits and escapes of
// characters that need none, such as %41 for A, are all refused.
TEST(KeyFileName, OnlyWhatEscapeWritesUnescapes) {
    for (const char* text : {"a%2", "a%zz", "a%2f", "%41", "a.b", "a/b", "~abc", "a%"})
        EXPECT_EQ(KeyFileName::Unescape(text), std::nullopt) << text;
}

}  // namespace
}  // namespace host
