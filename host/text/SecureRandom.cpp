/*
 * Fills buffers with random bytes from OpenSSL; Bytes allocates a vector and has Fill write it.
 */
#include "host/text/SecureRandom.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace host {

void SecureRandom::Fill(std::span<std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // RAND_bytes takes its count as an int, so a longer span is filled in several calls. An
        // empty span makes none.
        const std::size_t chunk = std::min<std::size_t>(bytes.size() - done, INT_MAX);
        if (RAND_bytes(bytes.data() + done, static_cast<int>(chunk)) != 1)
            throw std::runtime_error("OpenSSL could not produce random bytes");
        done += chunk;
    }
}

std::vector<std::uint8_t> SecureRandom::Bytes(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    Fill(bytes);
    return bytes;
}

}  // namespace host
