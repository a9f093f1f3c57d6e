#include "host/storage/SaveJournal.h"

#include <openssl/sha.h>

#include <charconv>
#include <set>

#include "host/storage/KeyFileName.h"

namespace host {

namespace {

constexpr std::string_view kHeader = "velmo save journal 1\n";
constexpr std::string_view kEnd = "end ";
constexpr std::size_t kDigestHex = 2 * SHA256_DIGEST_LENGTH;

std::string Digest(std::string_view text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(kDigestHex);
    for (const unsigned char byte : digest) {
        hex += kHex[byte >> 4];
        hex += kHex[byte & 0x0F];
    }
    return hex;
}

// Reads one line (without its newline) from the front of text.
std::optional<std::string_view> TakeLine(std::string_view& text) {
    const auto end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return line;
}

std::optional<std::size_t> TakeCount(std::string_view& text) {
    const std::optional<std::string_view> line = TakeLine(text);
    if (!line || line->empty() || line->size() > 12) return std::nullopt;
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(line->data(), line->data() + line->size(), value);
    if (error != std::errc() || end != line->data() + line->size()) return std::nullopt;
    return value;
}

}  // namespace

std::string SaveJournal::Encode(const std::vector<Entry>& entries) {
    std::size_t size = kHeader.size() + 16 + kEnd.size() + kDigestHex + 1;
    for (const Entry& entry : entries) size += entry.key.size() * 3 + entry.contents.size() + 32;
    std::string text;
    text.reserve(size);
    text += kHeader;
    text += std::to_string(entries.size()) + "\n";
    for (const Entry& entry : entries) {
        text += KeyFileName::Escape(entry.key);
        text += '\n';
        text += std::to_string(entry.contents.size());
        text += '\n';
        text += entry.contents;
        text += '\n';
    }
    const std::string digest = Digest(text);
    text += kEnd;
    text += digest;
    text += '\n';
    return text;
}

std::optional<std::vector<SaveJournal::Entry>> SaveJournal::Decode(std::string_view text) {
    const std::size_t trailer = kEnd.size() + kDigestHex + 1;
    if (text.size() < kHeader.size() + trailer) return std::nullopt;
    const std::string_view body = text.substr(0, text.size() - trailer);
    const std::string_view end = text.substr(body.size());
    if (!end.starts_with(kEnd) || end.back() != '\n' ||
        end.substr(kEnd.size(), kDigestHex) != Digest(body))
        return std::nullopt;

    std::string_view rest = body;
    if (!rest.starts_with(kHeader)) return std::nullopt;
    rest.remove_prefix(kHeader.size());
    const std::optional<std::size_t> count = TakeCount(rest);
    // Every entry takes at least four bytes, which bounds what a forged count can reserve.
    if (!count || *count > rest.size() / 4) return std::nullopt;
    std::vector<Entry> entries;
    entries.reserve(*count);
    std::set<std::string> keys;
    for (std::size_t i = 0; i < *count; ++i) {
        const std::optional<std::string_view> escaped = TakeLine(rest);
        if (!escaped) return std::nullopt;
        std::optional<std::string> key = KeyFileName::Unescape(*escaped);
        if (!key || !keys.insert(*key).second) return std::nullopt;
        const std::optional<std::size_t> length = TakeCount(rest);
        if (!length || *length >= rest.size() || rest[*length] != '\n') return std::nullopt;
        entries.push_back({std::move(*key), std::string(rest.substr(0, *length))});
        rest.remove_prefix(*length + 1);
    }
    if (!rest.empty()) return std::nullopt;
    return entries;
}

}  // namespace host
