/*
 * Turns table bytes into UTF-8 text and cuts text into lines and cells. ReadFile loads the raw
 * bytes and hands them to DecodeBytes, which picks the encoding from the byte-order mark and
 * leaves UTF-16 and UTF-32 to DecodeUnits. SplitCells and ReadLine give back views into the
 * caller's text, which must outlive them, while the other public functions return new strings.
 */
#include "kit/ConfigSystem/ConfigTableText.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "host/text/Utf8.h"

namespace velmo {

namespace {

constexpr std::string_view kSeparatorLine = "sep=\t\n";

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, from)) {
        out.append(text, from, at - from);
        out.append(with);
        from = at + what.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

bool StartsWith(std::string_view bytes, std::initializer_list<unsigned char> mark) {
    if (bytes.size() < mark.size()) return false;
    std::size_t i = 0;
    for (unsigned char b : mark)
        if (static_cast<unsigned char>(bytes[i++]) != b) return false;
    return true;
}

// Code units of `width` bytes, little- or big-endian, to UTF-8; unpaired surrogates become U+FFFD.
std::string DecodeUnits(std::string_view bytes, int width, bool littleEndian) {
    auto unitAt = [&](std::size_t i) {
        std::uint32_t unit = 0;
        for (int b = 0; b < width; ++b) {
            // The most significant byte goes in first: little-endian 3D D8 is read as D8, then 3D,
            // giving 0xD83D.
            const auto byte = static_cast<unsigned char>(bytes[i + (littleEndian ? width - 1 - b : b)]);
            unit = (unit << 8) | byte;
        }
        return unit;
    };
    std::string out;
    out.reserve(bytes.size());
    // The division drops an incomplete unit at the end, so unitAt stays within the bytes.
    const std::size_t count = bytes.size() / width;
    for (std::size_t u = 0; u < count; ++u) {
        std::uint32_t c = unitAt(u * width);
        if (width == 2 && c >= 0xD800 && c <= 0xDBFF && u + 1 < count) {
            const std::uint32_t low = unitAt((u + 1) * width);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                // The extra step then skips the low half.
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                ++u;
            }
        }
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
        out += host::Utf8::Encode(static_cast<char32_t>(c));
    }
    return out;
}

}  // namespace

std::string ConfigTableText::Normalize(std::string_view data) {
    std::string text(data);
    if (text.find('\r') != std::string::npos) text = ReplaceAll(std::move(text), "\r\n", "\n");
    if (text.find(kSeparatorLine) != std::string::npos)
        text = ReplaceAll(std::move(text), kSeparatorLine, "");
    return text;
}

void ConfigTableText::SplitCells(std::string_view row, std::vector<std::string_view>& cells) {
    cells.clear();
    std::size_t from = 0;
    while (true) {
        const std::size_t tab = row.find('\t', from);
        if (tab == std::string_view::npos) {
            // What follows the last tab is a cell even when empty, so an empty row gives one empty
            // cell.
            cells.push_back(row.substr(from));
            return;
        }
        cells.push_back(row.substr(from, tab - from));
        from = tab + 1;
    }
}

bool ConfigTableText::ReadLine(std::string_view text, std::size_t& offset, std::string_view& line) {
    // Text that ends in a line break yields no extra empty line after it.
    if (offset >= text.size()) return false;
    const std::size_t end = text.find_first_of("\r\n", offset);
    if (end == std::string_view::npos) {
        line = text.substr(offset);
        offset = text.size();
        return true;
    }
    line = text.substr(offset, end - offset);
    offset = end + 1;
    // CR LF must count as one break; otherwise the LF would come back as an empty line, which ends
    // the table's rows in ReadLines.
    if (text[end] == '\r' && offset < text.size() && text[offset] == '\n') ++offset;
    return true;
}

std::string ConfigTableText::ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    std::ifstream in;
    // Binary mode keeps line-end translation from altering UTF-16 or UTF-32 bytes. A path that is
    // not a regular file leaves the stream closed and reaches the same throw.
    if (std::filesystem::is_regular_file(path, error)) in.open(path, std::ios::binary);
    if (!in.is_open()) throw std::runtime_error("Cannot read the table file " + path.string());
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("Cannot read the table file " + path.string());
    return DecodeBytes(bytes);
}

std::string ConfigTableText::DecodeBytes(std::string_view bytes) {
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF})) return std::string(bytes.substr(3));
    // Tested before the UTF-16 mark FF FE, which is also how this one begins.
    if (StartsWith(bytes, {0xFF, 0xFE, 0x00, 0x00})) return DecodeUnits(bytes.substr(4), 4, true);
    if (StartsWith(bytes, {0x00, 0x00, 0xFE, 0xFF})) return DecodeUnits(bytes.substr(4), 4, false);
    if (StartsWith(bytes, {0xFF, 0xFE})) return DecodeUnits(bytes.substr(2), 2, true);
    if (StartsWith(bytes, {0xFE, 0xFF})) return DecodeUnits(bytes.substr(2), 2, false);
    return std::string(bytes);
}

}  // namespace velmo
