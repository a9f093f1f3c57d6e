#pragma once
// BadWordExtension: the filter for texts players type. Init takes the list of unwanted words (the game
// ships none); each word becomes one caseless pattern that finds it at a word start, with any run of
// punctuation between and after its letters ("bad" finds "B.a.d!" and "badge", not "abad").
// IsMatchAcceptChars tells whether a text keeps to the letters a name may use.
//
// The words are copied and compiled once at Init. Each letter is escaped, so a word means itself only.
// A word that still makes no pattern is skipped with one error line. A search that gives up on the
// match limit counts as a find for IsContainBadwords and leaves that word in place for FilterBadwords.

#include <string>
#include <string_view>
#include <vector>

#include "host/text/Regex.h"

namespace tarn::utils {

class BadWordExtension {
public:
    static constexpr std::string_view CensoredText = "*beep*";
    // The letter ({0}) followed by any run of punctuation.
    static constexpr std::string_view PatternTemplate = "{0}[\"!#$%&'()*+,./:;<=>?@^_`~-]*";
    static constexpr std::string_view ACCEPT_CHARS =
        " 0123456789AÁÀẢÃẠÂẤẦẨẪẬĂẮẰẲẴẶBCDĐEÉÈẺẼẸÊẾỀỂỄỆFGHIÍÌỈĨỊJKLMNOÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢPQRSTUÚÙỦŨỤƯỨỪỬỮỰVWXYÝỲỶỸỴZ^_"
        "aáàảãạâầấẩẫậăắằẳẵặbcdđeéèẻẽẹêếềểễệfghiíìỉĩịjklmnoóòỏõọôốồổỗộơớờởỡợpqrstuúùủũụưứừửữựvwxyýỳỷỹỵz~";
    static constexpr host::RegexOptions Options = host::RegexOptions::IgnoreCase;

    // An empty list changes nothing; otherwise the words replace the earlier ones.
    static void Init(const std::vector<std::string>& badWords);
    // The pattern text of one word.
    static std::string AddRegex(std::string_view word);

    static bool initialized();
    // False before any words were given.
    static bool IsContainBadwords(std::string_view input);
    // Each word's matches, in list order, replaced by CensoredText.
    static std::string FilterBadwords(std::string_view input);
    // Every code point of the input is in ACCEPT_CHARS (an empty text is accepted).
    static bool IsMatchAcceptChars(std::string_view input);

    // Forgets the words (for tests).
    static void Reset();
};

}  // namespace tarn::utils
