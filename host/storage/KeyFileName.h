#pragma once
// KeyFileName: turns any key text into a safe file-name stem, so a key is never used as a path.
// Bytes other than A-Z, a-z, 0-9, '_' and '-' are escaped as "%XX" (so "/", "." and ".." cannot appear);
// the empty key's stem is "%"; a stem that would be longer than kMaxStem becomes "~" and the key's SHA-256 in
// hex, and the file itself must then record the key (Escape gives the form to record).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace host {

class KeyFileName {
public:
    // Leaves room for the longest suffix within the usual 255-byte file-name limit.
    static constexpr std::size_t kMaxStem = 200;

    // The key with every byte outside the safe set as "%XX"; reversible with Unescape.
    static std::string Escape(std::string_view key);
    // The key again, or none when the text is not something Escape makes.
    static std::optional<std::string> Unescape(std::string_view escaped);
    // The stem for a key: its escaped form, or the hashed form when that is too long.
    static std::string Stem(std::string_view key);
    static bool IsHashed(std::string_view stem);
};

}  // namespace host
