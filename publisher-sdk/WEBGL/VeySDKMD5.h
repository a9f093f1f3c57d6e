#pragma once
// VeySDKMD5: the MD5 digests the publisher's servers sign with, in the three spellings they use. Texts are
// hashed as their UTF-8 bytes (also this platform's default encoding).

#include <string>
#include <string_view>

namespace VeySDK {

class VeySDKMD5 {
public:
    // The digest as 32 upper-case hex digits.
    static std::string EncryptMD5_32(std::string_view text);
    // Bytes 4 to 11 of the digest as 16 upper-case hex digits.
    static std::string EncryptMD5_16(std::string_view text);
    // The digest in Base64 (24 characters).
    static std::string EncryptMD5_64(std::string_view text);
};

}  // namespace VeySDK
