/*
 * Turns a word list into caseless patterns and runs texts through them. Init builds one matcher
 * per usable word with AddRegex and stores it in one process-wide state, which IsContainBadwords
 * and FilterBadwords then read. IsMatchAcceptChars uses a fixed character set instead, so it works
 * without Init. The state has no lock: Init and Reset must not overlap a search on another thread.
 */
#include "ui-framework/Utils/BadWordExtension/BadWordExtension.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "host/core/Debug.h"
#include "host/text/Utf8.h"

namespace tarn::utils {
namespace {

struct FilterState {
    std::vector<host::Regex> badWordMatchers;
    bool initialized = false;
};

FilterState& State() {
    static FilterState state;
    return state;
}

// Characters with a meaning in a pattern; everything else (letters of any script included) stands for
// itself.
bool IsPatternSyntax(char32_t c) {
    // The range test must come first, as the cast keeps only the low byte: U+0124 would turn into
    // 0x24, '$'.
    return c < 128 && std::string_view("\\^$.|?*+()[]{}#- \t\n\r\f\v").find(static_cast<char>(c)) !=
                          std::string_view::npos;
}

std::string EscapedCodePoint(char32_t c) {
    if (IsPatternSyntax(c) || c < 32 || c == 127) {
        // \x{..} is exact for every code point, blanks and controls included.
        static constexpr char kHex[] = "0123456789abcdef";
        std::string digits;
        // Lowest digit first, each put in front of the last: '.' (0x2E) gives "e", then "2e". The
        // empty test lets code point 0 still yield one digit.
        for (char32_t v = c; v != 0 || digits.empty(); v >>= 4) digits.insert(digits.begin(), kHex[v & 0xF]);
        return "\\x{" + digits + "}";
    }
    return host::Utf8::Encode(c);
}

const std::unordered_set<char32_t>& AcceptedCodePoints() {
    static const std::unordered_set<char32_t> accepted = [] {
        std::unordered_set<char32_t> set;
        for (char32_t c : host::Utf8::Decode(BadWordExtension::ACCEPT_CHARS)) set.insert(c);
        return set;
    }();
    return accepted;
}

}  // namespace

void BadWordExtension::Init(const std::vector<std::string>& badWords) {
    if (badWords.empty()) return;
    FilterState& state = State();
    state.badWordMatchers.clear();
    state.badWordMatchers.reserve(badWords.size());
    for (const std::string& word : badWords) {
        // An empty word would match at every word boundary.
        if (word.empty()) {
            host::Debug::LogError("Bad word makes no pattern: an empty word");
            continue;
        }
        std::string error;
        std::optional<host::Regex> matcher = host::Regex::TryCreate(AddRegex(word), Options, &error);
        if (!matcher) {
            host::Debug::LogError("Bad word makes no pattern: " + word + " (" + error + ")");
            continue;
        }
        state.badWordMatchers.push_back(std::move(*matcher));
    }
    // Set even when every word was skipped; the searches then have no matcher and find nothing.
    state.initialized = true;
}

std::string BadWordExtension::AddRegex(std::string_view word) {
    const std::string_view punctuation = PatternTemplate.substr(3);  // after "{0}"
    std::string pattern = "\\b(";
    for (char32_t c : host::Utf8::Decode(word)) {
        pattern += EscapedCodePoint(c);
        pattern += punctuation;
    }
    // The closing boundary is optional, so it never rejects a match. That is why "bad" also hits
    // the start of "badge", which FilterBadwords turns into "*beep*ge".
    pattern += ")\\b?";
    return pattern;
}

bool BadWordExtension::initialized() {
    return State().initialized;
}

bool BadWordExtension::IsContainBadwords(std::string_view input) {
    for (const host::Regex& matcher : State().badWordMatchers) {
        try {
            if (matcher.IsMatch(input)) return true;
        } catch (const host::RegexMatchLimitError&) {
            host::Debug::LogError("Bad word check gave up on " + matcher.pattern() + ", counted as found");
            return true;
        }
    }
    return false;
}

std::string BadWordExtension::FilterBadwords(std::string_view input) {
    const FilterState& state = State();
    std::string text(input);
    if (text.empty() || !state.initialized || state.badWordMatchers.empty()) return text;
    // Each pass works on the result of the one before, so list order counts: with "bad" ahead of
    // "badge", the text "badge" is already "*beep*ge" when the longer word is tried.
    for (const host::Regex& matcher : state.badWordMatchers) {
        try {
            text = matcher.Replace(text, CensoredText);
        } catch (const host::RegexMatchLimitError&) {
            host::Debug::LogError("Bad word filter gave up on " + matcher.pattern() + ", word left in place");
        }
    }
    return text;
}

bool BadWordExtension::IsMatchAcceptChars(std::string_view input) {
    const auto& accepted = AcceptedCodePoints();
    const std::u32string codePoints = host::Utf8::Decode(input);
    return std::all_of(codePoints.begin(), codePoints.end(),
                       [&](char32_t c) { return accepted.count(c) != 0; });
}

void BadWordExtension::Reset() {
    // Replaces matchers and flag together, so the two cannot disagree.
    State() = FilterState{};
}

}  // namespace tarn::utils
