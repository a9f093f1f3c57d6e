/*
 * Saving encodes the whole text in memory and then replaces the target in one step; loading reads
 * all bytes and leaves the choice of encoding to ConfigTableText. The overloads that take only a
 * path build a PosixFileSystem for the call and pass it on, so both routes share the same error
 * handling.
 */
#include "kit/ResourceManager/OxSimpleSave/FileSaving.h"

#include <system_error>

#include "host/storage/AtomicFile.h"
#include "host/storage/PosixFileSystem.h"
#include "host/text/Utf8.h"
#include "kit/ConfigSystem/ConfigTableText.h"

namespace velmo {

namespace {

void PutUnit(std::string& out, char16_t unit) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>(unit >> 8));
}

// UTF-8 text as the bytes Save writes: FF FE, then UTF-16LE units (invalid bytes become U+FFFD).
std::string EncodeUtf16Le(std::string_view txt) {
    std::string bytes = "\xFF\xFE";
    // Enough for any text: a UTF-8 byte yields at most one 16-bit unit, and a four-byte character
    // yields two.
    bytes.reserve(2 + txt.size() * 2);
    for (const char32_t c : host::Utf8::Decode(txt)) {
        // Characters above U+FFFF need a surrogate pair. U+1F600 leaves v = 0xF600, giving D83D
        // and DE00, written as 3D D8 00 DE.
        if (c >= 0x10000) {
            const char32_t v = c - 0x10000;
            PutUnit(bytes, static_cast<char16_t>(0xD800 + (v >> 10)));
            PutUnit(bytes, static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            PutUnit(bytes, static_cast<char16_t>(c));
        }
    }
    return bytes;
}

}  // namespace

void FileSaving::Save(host::FileSystem& fs, const std::filesystem::path& path, std::string_view txt) {
    if (std::error_code error = host::AtomicFile::Replace(fs, path, EncodeUtf16Le(txt)))
        throw std::system_error(error, "Cannot save " + path.string());
}

std::optional<std::string> FileSaving::Load(host::FileSystem& fs, const std::filesystem::path& path) {
    std::string bytes;
    if (std::error_code error = fs.ReadFile(path, bytes)) {
        // Only a missing file counts as no text; other errors throw, so an unreadable file is not
        // mistaken for an absent one.
        if (error == std::errc::no_such_file_or_directory) return std::nullopt;
        throw std::system_error(error, "Cannot load " + path.string());
    }
    return ConfigTableText::DecodeBytes(bytes);
}

void FileSaving::Save(const std::filesystem::path& path, std::string_view txt) {
    host::PosixFileSystem fs;
    Save(fs, path, txt);
}

std::optional<std::string> FileSaving::Load(const std::filesystem::path& path) {
    host::PosixFileSystem fs;
    return Load(fs, path);
}

}  // namespace velmo
