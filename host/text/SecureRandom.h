#pragma once
// SecureRandom: unpredictable bytes from OpenSSL's generator, for identifiers and anything a player must
// not be able to guess. Throws std::runtime_error if the generator cannot deliver.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace host {

class SecureRandom {
public:
    static void Fill(std::span<std::uint8_t> bytes);
    static std::vector<std::uint8_t> Bytes(std::size_t count);
};

}  // namespace host
