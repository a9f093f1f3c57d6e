/*
 * Makes random identifiers and writes identifiers as hex text, reordering the stored bytes into
 * text order.
 */
#include "host/text/Guid.h"

#include "host/text/FormatError.h"
#include "host/text/SecureRandom.h"

namespace host {

Guid Guid::NewGuid() {
    std::array<std::uint8_t, 16> bytes{};
    SecureRandom::Fill(bytes);
    // Field 3 is stored little-endian, so its high byte is byte 7, and the third group of the text
    // starts with 4.
    bytes[7] = static_cast<std::uint8_t>((bytes[7] & 0x0F) | 0x40);  // version 4: the high nibble of field 3
    // Keeps six random bits and sets the top two to 10, so the fourth group starts with 8, 9, a or
    // b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // the RFC 4122 variant
    return Guid(bytes);
}

std::string Guid::ToString(std::string_view format) const {
    bool hyphens = true;
    if (format == "N" || format == "n")
        hyphens = false;
    else if (!(format.empty() || format == "D" || format == "d"))
        throw FormatError("Bad Guid format: " + std::string(format));
    // Text order: field 1 (bytes 3..0), field 2 (5, 4), field 3 (7, 6), then bytes 8..15 as they stand.
    static constexpr int kOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        // The index counts bytes in text order, so hyphens before 4, 6, 8 and 10 give the groups
        // of 8-4-4-4-12 digits.
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) out += '-';
        const std::uint8_t b = bytes_[static_cast<std::size_t>(kOrder[i])];
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0F];
    }
    return out;
}

}  // namespace host
