#pragma once
// Utf8: the few Unicode facts the text code needs about UTF-8 strings: code points, their length as C#
// counts characters (UTF-16 units, for padding and cropping), and C#'s white space (Char.IsWhiteSpace,
// used by String.Trim). Invalid bytes read as U+FFFD, one per byte.

#include <cstddef>
#include <string>
#include <string_view>

namespace host {

class Utf8 {
public:
    // The bytes of the sequence that starts with `lead` (1 for a stray continuation or invalid byte).
    static std::size_t SequenceLength(unsigned char lead);
    // The code point at `offset`, advancing `offset` past it.
    static char32_t DecodeAt(std::string_view text, std::size_t& offset);
    static std::u32string Decode(std::string_view text);
    static std::string Encode(char32_t codePoint);
    // How many UTF-16 units C# would count for the text (code points above U+FFFF count two).
    static std::size_t Utf16Length(std::string_view text);

    static bool IsWhiteSpace(char32_t c);
    // The text without the white space around it, as C#'s String.Trim().
    static std::string_view Trim(std::string_view text);
};

}  // namespace host
