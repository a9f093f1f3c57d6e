/*
 * Checks the byte-level helpers: MD5 and SHA-256 digests, Base64, random bytes and GUIDs. Digests
 * and encodings are compared with fixed expected text, while random results can only be checked
 * for size, shape and being different from one another.
 */
#include "host/text/Hash.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "host/text/Base64.h"
#include "host/text/FormatError.h"
#include "host/text/Guid.h"
#include "host/text/SecureRandom.h"

namespace {

using host::Hash;

TEST(Hash, KnownDigests) {
    EXPECT_EQ(Hash::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hash::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Hash::Md5Hex("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(Hash::Md5Hex("Xin ch\xC3\xA0o"), "d507cf86fa25f6787e3fc5e5d61e00a3");  // UTF-8 bytes
    EXPECT_EQ(Hash::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Hash::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Hash::Sha256Hex("The quick brown fox jumps over the lazy dog"),
              "d7a8fbb307d7809469ca9abcb0082e4f8d5651e46d3cdb762d02d0bf37c9e592");
}

TEST(Hash, BinaryDataHashesAsIs) {
    const std::vector<std::uint8_t> bytes{'a', 0, 'b'};
    // The explicit length 3 keeps the zero byte and the b; without it the string would end at the
    // zero. The text and byte overloads must agree.
    EXPECT_EQ(Hash::ToHex(Hash::Md5(bytes)), Hash::Md5Hex(std::string("a\0b", 3)));
    EXPECT_NE(Hash::Md5Hex(std::string("a\0b", 3)), Hash::Md5Hex("a"));
}

TEST(Base64, EncodesWithPadding) {
    const auto encode = [](const std::string& text) {
        // Encode takes unsigned bytes, so the text is viewed as such without copying and must
        // outlive the call.
        return host::Base64::Encode({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    };
    EXPECT_EQ(encode(""), "");
    // Three bytes make four characters; one leftover byte gives two characters and two padding
    // signs, two leftover bytes give three and one.
    EXPECT_EQ(encode("f"), "Zg==");
    EXPECT_EQ(encode("fo"), "Zm8=");
    EXPECT_EQ(encode("foo"), "Zm9v");
    EXPECT_EQ(encode("foobar"), "Zm9vYmFy");
    // The bits of FB FF split into 62, 63 and 60, which covers the plus and slash of the standard
    // alphabet.
    EXPECT_EQ(encode("\xFB\xFF"), "+/8=");
}

TEST(SecureRandom, FillsWithFreshBytes) {
    EXPECT_TRUE(host::SecureRandom::Bytes(0).empty());
    const auto a = host::SecureRandom::Bytes(32);
    const auto b = host::SecureRandom::Bytes(32);
    EXPECT_EQ(a.size(), 32u);
    // Two equal draws of 32 random bytes have a chance of 1 in 2^256, so this does not fail by
    // accident.
    EXPECT_NE(a, b);
}

TEST(Guid, NewGuidsAreRandomVersionFour) {
    // The third group starts with the version digit 4, and the fourth with 8, 9, a or b because
    // its top two bits are 10.
    const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    const host::Guid first = host::Guid::NewGuid();
    const host::Guid second = host::Guid::NewGuid();
    EXPECT_TRUE(std::regex_match(first.ToString(), shape)) << first.ToString();
    EXPECT_NE(first, second);
    EXPECT_FALSE(first.IsEmpty());
    std::string digits = first.ToString("D");
    std::erase(digits, '-');
    EXPECT_EQ(first.ToString("N"), digits);
}

TEST(Guid, PrintsItsBytesInCSharpOrder) {
    std::array<std::uint8_t, 16> bytes{};
    for (int i = 0; i < 16; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    const host::Guid guid(bytes);
    // The first three groups print as little-endian numbers, so bytes 0 to 3 come out as 03020100,
    // then 0504 and 0706; the last eight bytes keep their order.
    EXPECT_EQ(guid.ToString(), "03020100-0504-0706-0809-0a0b0c0d0e0f");
    EXPECT_EQ(guid.ToString("N"), "030201000504070608090a0b0c0d0e0f");
    EXPECT_EQ(guid.ToByteArray(), bytes);
    EXPECT_EQ(host::Guid().ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(host::Guid().IsEmpty());
    // An unsupported format letter throws instead of falling back to the default form.
    EXPECT_THROW(guid.ToString("X"), host::FormatError);
}

}  // namespace
