/*
 * Encodes bytes as padded Base64 with OpenSSL.
 */
#include "host/text/Base64.h"

#include <openssl/evp.h>

#include <climits>
#include <stdexcept>

namespace host {

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    // Keeps the encoded length within the int that EVP_EncodeBlock takes and returns.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX / 4 * 3))
        throw std::length_error("Too much to encode");
    // Four characters per started group of three: 4 bytes give 8.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

}  // namespace host
