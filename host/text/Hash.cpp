/*
 * Computes MD5 and SHA-256 digests through OpenSSL and writes bytes as hex. Both digests run
 * through the Digest template, and the text forms add a byte view in front and ToHex behind.
 */
#include "host/text/Hash.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace host {
namespace {

// N must be the digest size of the given type, since EVP_DigestFinal_ex writes that many bytes
// into the array before the length is compared.
template <std::size_t N>
std::array<std::uint8_t, N> Digest(const EVP_MD* type, const void* data, std::size_t size) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::array<std::uint8_t, N> digest{};
    unsigned int length = 0;
    // The chain stops at the first failure, so a null context is never used. The unique_ptr frees
    // the context on the throw as well.
    if (!context || EVP_DigestInit_ex(context.get(), type, nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), data, size) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1 || length != N)
        throw std::runtime_error("OpenSSL digest failed");
    return digest;
}

// A view, not a copy: it is valid only while the text's bytes live.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::array<std::uint8_t, 16> Hash::Md5(std::span<const std::uint8_t> data) {
    return Digest<16>(EVP_md5(), data.data(), data.size());
}

std::array<std::uint8_t, 32> Hash::Sha256(std::span<const std::uint8_t> data) {
    return Digest<32>(EVP_sha256(), data.data(), data.size());
}

std::string Hash::Md5Hex(std::string_view text) {
    return ToHex(Md5(Bytes(text)));
}

std::string Hash::Sha256Hex(std::string_view text) {
    return ToHex(Sha256(Bytes(text)));
}

std::string Hash::ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const std::uint8_t b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0F];
    }
    return out;
}

}  // namespace host
