#pragma once
// Guid: a 128-bit identifier as C#'s Guid. NewGuid makes a random version-4 one from the secure generator.
// The bytes are kept in C#'s ToByteArray order (the first three fields little-endian), so the texts and the
// byte array agree with what C# would give for the same identifier.

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace host {

class Guid {
public:
    // The empty identifier (all zero).
    Guid() = default;
    explicit Guid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    static Guid NewGuid();

    // "D" (the default): 8-4-4-4-12 lower-case hex digits joined by "-"; "N": the 32 digits alone.
    // Throws FormatError for any other format.
    std::string ToString(std::string_view format = "D") const;
    const std::array<std::uint8_t, 16>& ToByteArray() const { return bytes_; }
    bool IsEmpty() const { return *this == Guid(); }

    auto operator<=>(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace host
