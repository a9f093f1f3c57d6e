/*
 * Hashes a text with MD5 through one shared helper and writes the 16 bytes out as hex or Base64.
 */
#include "publisher-sdk/WEBGL/VeySDKMD5.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <span>

#include "host/text/Base64.h"
#include "host/text/Hash.h"

namespace VeySDK {
namespace {

std::array<std::uint8_t, 16> Digest(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return host::Hash::Md5(std::span<const std::uint8_t>(bytes, text.size()));
}

std::string Upper(std::string hex) {
    // The cast to unsigned char keeps the argument within the range toupper accepts.
    for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return hex;
}

}  // namespace

std::string VeySDKMD5::EncryptMD5_32(std::string_view text) {
    const auto digest = Digest(text);
    return Upper(host::Hash::ToHex(digest));
}

std::string VeySDKMD5::EncryptMD5_16(std::string_view text) {
    const auto digest = Digest(text);
    // Each byte gives two digits, so this equals characters 8 to 23, counted from 0, of
    // EncryptMD5_32.
    return Upper(host::Hash::ToHex(std::span<const std::uint8_t>(digest).subspan(4, 8)));
}

std::string VeySDKMD5::EncryptMD5_64(std::string_view text) {
    const auto digest = Digest(text);
    return host::Base64::Encode(digest);
}

}  // namespace VeySDK
