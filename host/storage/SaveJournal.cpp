/*
 * Turns a batch of keyed contents into one self-checking text and back. Encoding appends the
 * entries in order and hashes what it has written so far; decoding verifies that hash over the
 * same bytes before it parses anything, then cuts one piece after another from the front of a
 * shrinking view. A mismatch at any step gives none, so a caller gets the whole batch or nothing.
 */
#include "host/storage/SaveJournal.h"

#include <charconv>
#include <cstdint>
#include <set>

#include "host/storage/KeyFileName.h"

namespace host {

namespace {

constexpr std::string_view kHeader = "velmo save journal 1\n";
constexpr std::string_view kEnd = "end ";
constexpr std::size_t kDigestHex = 16;

// FNV-1a over 64 bits: a torn or altered journal must not pass for a whole one by accident; the file
// lives in the player's own data folder, so nothing here has to hold against a forger.
std::string Digest(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : text) {
        // Without the cast, bytes above 0x7F would be sign-extended where char is signed and give
        // a different hash there.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    constexpr char kHex[] = "0123456789abcdef";
    std::string hex(kDigestHex, '0');
    // Fills from the last digit backwards, so leading zeros stay and the width is fixed; Decode
    // relies on that to find the trailer by length alone.
    for (std::size_t i = kDigestHex; i-- > 0; hash >>= 4) hex[i] = kHex[hash & 0x0F];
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
    // The end check refuses a number with anything after it, such as "12x".
    if (error != std::errc() || end != line->data() + line->size()) return std::nullopt;
    return value;
}

}  // namespace

std::string SaveJournal::Encode(const std::vector<Entry>& entries) {
    // Only a reservation: a low estimate costs a reallocation, not a wrong text.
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
    // The trailer is 4 + 16 + 1 = 21 bytes; this check keeps the subtraction below from wrapping.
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
        // The comparison leaves room for the closing newline: contents of 5 bytes need at least 6
        // left. The contents may hold newlines themselves, since the length decides where they
        // end.
        if (!length || *length >= rest.size() || rest[*length] != '\n') return std::nullopt;
        entries.push_back({std::move(*key), std::string(rest.substr(0, *length))});
        rest.remove_prefix(*length + 1);
    }
    // Bytes left over mean that the count and the entries disagree.
    if (!rest.empty()) return std::nullopt;
    return entries;
}

}  // namespace host
