/*
 * Converts key bytes to file-name stems and back, keeping no state. Stem escapes a key and
 * switches to a digest when the result is too long. Unescape is strict: it refuses spellings
 * Escape would not write, such as "%41" for "A", so a foreign file name is not mistaken for a key.
 */
#include "host/storage/KeyFileName.h"

#include <openssl/sha.h>

namespace host {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";
// Escape never writes a lone "%", so the empty key can have it and its files are not hidden ones.
constexpr std::string_view kEmptyStem = "%";

bool IsSafe(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;  // lower case is never written, so it never reads back
}

}  // namespace

std::string KeyFileName::Escape(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (const char ch : key) {
        // A plain char may be signed, and shifting a negative value would index outside kHex. For
        // "/" (0x2F) the digits are kHex[2] and kHex[15], so "a/b" becomes "a%2Fb".
        const auto c = static_cast<unsigned char>(ch);
        if (IsSafe(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::optional<std::string> KeyFileName::Unescape(std::string_view escaped) {
    if (escaped == kEmptyStem) return std::string();
    std::string out;
    out.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        const char ch = escaped[i];
        if (ch != '%') {
            if (!IsSafe(static_cast<unsigned char>(ch))) return std::nullopt;
            out += ch;
            continue;
        }
        // Both digits must be present: "%4" stops here (0 + 2 >= 2), "%2F" goes on.
        if (i + 2 >= escaped.size()) return std::nullopt;
        const int high = HexValue(escaped[i + 1]);
        const int low = HexValue(escaped[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        const auto c = static_cast<unsigned char>(high * 16 + low);
        if (IsSafe(c)) return std::nullopt;  // Escape never writes a safe byte escaped
        out += static_cast<char>(c);
        i += 2;
    }
    return out;
}

std::string KeyFileName::Stem(std::string_view key) {
    if (key.empty()) return std::string(kEmptyStem);
    std::string escaped = Escape(key);
    // An escaped byte takes three characters: 66 slashes give 198 and stay readable, 67 give 201
    // and are hashed to 1 + 64 = 65 characters.
    if (escaped.size() <= kMaxStem) return escaped;
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest);
    std::string stem = "~";
    for (const unsigned char c : digest) {
        stem += kHex[c >> 4];
        stem += kHex[c & 0x0F];
    }
    return stem;
}

// Escape turns a "~" in a key into "%7E", so a leading "~" cannot come from an escaped key.
bool KeyFileName::IsHashed(std::string_view stem) {
    return !stem.empty() && stem.front() == '~';
}

}  // namespace host
