/*
 * Compiles patterns with PCRE2 and uses them to test or rewrite UTF-8 text. The constructor passes
 * a pattern through QuantifiableAssertions and compiles the result once; copies of a Regex share
 * that compiled code. IsMatch and the evaluator form of Replace each make their own match data and
 * call Search, which turns PCRE2's return codes into a bool or an exception. Replace repeats the
 * search over the same input with a growing start offset and builds the output from the gaps
 * between matches.
 */
#include "host/text/Regex.h"

// Must be defined before pcre2.h is included: it makes the unsuffixed pcre2_ names mean the 8-bit
// library, which UTF-8 needs.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>

#include "host/text/Utf8.h"

namespace host {
namespace {

std::string ErrorMessage(int code) {
    PCRE2_UCHAR buffer[256];
    // A negative result means PCRE2 has no text for the code or the buffer is too small; the
    // number is reported instead.
    if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0)
        return "regular expression error " + std::to_string(code);
    return reinterpret_cast<const char*>(buffer);
}

bool StartsQuantifier(std::string_view pattern, std::size_t at) {
    if (at >= pattern.size()) return false;
    const char c = pattern[at];
    if (c == '?' || c == '*' || c == '+') return true;
    // A brace counts only with a digit after it, so "\b{2}" is a quantifier and "\b{x" is left as
    // it stands.
    return c == '{' && at + 1 < pattern.size() && pattern[at + 1] >= '0' && pattern[at + 1] <= '9';
}

// PCRE2 refuses a quantifier on a simple assertion where C# accepts it; a group around the assertion
// means the same and is accepted.
std::string QuantifiableAssertions(std::string_view pattern) {
    std::string out;
    out.reserve(pattern.size() + 8);
    bool inClass = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // An escape is copied as a pair, so an escaped "[" or "]" cannot open or close a class,
        // and in "\\b?" the second backslash is not taken for the start of "\b". Inside a class
        // "\b" is no assertion and stays as it is. Outside, "\b?" becomes "(?:\b)?".
        if (c == '\\' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            const bool assertion =
                !inClass && std::string_view("bBAzZG").find(next) != std::string_view::npos;
            if (assertion && StartsQuantifier(pattern, i + 2)) {
                out += "(?:\\";
                out += next;
                out += ')';
            } else {
                out += c;
                out += next;
            }
            ++i;
            continue;
        }
        if (inClass) {
            // A POSIX name such as [:alpha:] is copied whole; otherwise the "]" in its ":]" would
            // seem to end the class, and a later "^" or "$" in it could be wrapped in a group.
            if (c == '[' && i + 1 < pattern.size() && pattern[i + 1] == ':') {
                const std::size_t close = pattern.find(":]", i + 2);
                if (close != std::string_view::npos) {
                    out.append(pattern.substr(i, close + 2 - i));
                    i = close + 1;
                    continue;
                }
            }
            if (c == ']') inClass = false;
            out += c;
            continue;
        }
        if (c == '[') {
            inClass = true;
            out += c;
            // A "]" first in the class (after an optional "^") is a member, not the end.
            if (i + 1 < pattern.size() && pattern[i + 1] == '^') out += pattern[++i];
            if (i + 1 < pattern.size() && pattern[i + 1] == ']') out += pattern[++i];
            continue;
        }
        if ((c == '^' || c == '$') && StartsQuantifier(pattern, i + 1)) {
            out += "(?:";
            out += c;
            out += ')';
            continue;
        }
        out += c;
    }
    return out;
}

}  // namespace

// Owns the PCRE2 code and frees it when the last Regex sharing it goes away. Defined here so that
// the header does not need pcre2.h.
struct Regex::Compiled {
    pcre2_code* code = nullptr;
    ~Compiled() { pcre2_code_free(code); }
};

Regex::Regex(std::string_view pattern, RegexOptions options) : pattern_(pattern) {
    // PCRE2_UCP gives \w and \b their Unicode meaning. Without PCRE2_MATCH_INVALID_UTF, broken
    // UTF-8 in an input would make pcre2_match return an error, which Search would throw.
    std::uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    if (HasOption(options, RegexOptions::IgnoreCase)) flags |= PCRE2_CASELESS;
    if (HasOption(options, RegexOptions::Singleline)) flags |= PCRE2_DOTALL;
    const std::string translated = QuantifiableAssertions(pattern);
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(translated.data()), translated.size(),
                                     flags, &error, &offset, nullptr);
    if (!code) {
        // The offset is in the translated pattern; it never lies past the original's end.
        const std::size_t at = std::min<std::size_t>(offset, pattern.size());
        throw RegexError("Bad pattern at " + std::to_string(at) + ": " + ErrorMessage(error), at);
    }
    auto compiled = std::make_shared<Compiled>();
    compiled->code = code;
    compiled_ = std::move(compiled);
}

// Turns only RegexError into nullopt; running out of memory still throws. The error text is
// written only on failure.
std::optional<Regex> Regex::TryCreate(std::string_view pattern, RegexOptions options, std::string* error) {
    try {
        return Regex(pattern, options);
    } catch (const RegexError& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

namespace {

// Frees the match data on each way out, including when Search or an evaluator throws. Sized from
// the pattern, it has room for every group.
struct MatchData {
    explicit MatchData(const pcre2_code* code) : data(pcre2_match_data_create_from_pattern(code, nullptr)) {
        if (!data) throw std::bad_alloc();
    }
    ~MatchData() { pcre2_match_data_free(data); }
    MatchData(const MatchData&) = delete;
    MatchData& operator=(const MatchData&) = delete;
    pcre2_match_data* data;
};

// True on a match at or after `start`; false when there is none.
// One match context for every search of the process: it only carries the limits.
pcre2_match_context* LimitedContext() {
    // Built on the first search, then shared and never changed or freed. If creation throws, the
    // next search tries again.
    static pcre2_match_context* context = [] {
        pcre2_match_context* c = pcre2_match_context_create(nullptr);
        if (!c) throw std::bad_alloc();
        pcre2_set_match_limit(c, Regex::kMatchLimit);
        return c;
    }();
    return context;
}

// On true, the match positions are left in the match data for the caller to read. The whole input
// is passed with an offset, not a substring, so that lookbehind and "\b" at the start still see
// the text before it.
bool Search(const pcre2_code* code, std::string_view input, std::size_t start, MatchData& match) {
    const int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(input.data()), input.size(), start, 0,
                               match.data, LimitedContext());
    if (rc == PCRE2_ERROR_NOMATCH) return false;
    if (rc == PCRE2_ERROR_MATCHLIMIT)
        throw RegexMatchLimitError("Matching gave up after " + std::to_string(Regex::kMatchLimit) + " steps");
    if (rc < 0) throw RegexError("Matching failed: " + ErrorMessage(rc), 0);
    return true;
}

}  // namespace

bool Regex::IsMatch(std::string_view input) const {
    MatchData match(compiled_->code);
    return Search(compiled_->code, input, 0, match);
}

std::string Regex::Replace(std::string_view input, std::string_view replacement) const {
    // The lambda ignores the match, so "$1" in the replacement comes out as those two characters.
    return Replace(input, [replacement](const Match&) { return std::string(replacement); });
}

std::string Regex::Replace(std::string_view input, const MatchEvaluator& evaluator) const {
    MatchData match(compiled_->code);
    const std::uint32_t groupCount = pcre2_get_ovector_count(match.data);
    std::string out;
    std::size_t copied = 0;
    std::size_t start = 0;
    // Here copied is the end of the input already dealt with and start is where the next search
    // begins; they differ after an empty match. Replacing "x*" by "-" in "ab" matches empty at 0,
    // 1 and 2 and gives "-a-b-": each character stepped over is copied by the next append.
    while (start <= input.size() && Search(compiled_->code, input, start, match)) {
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(match.data);
        Match found;
        found.index = ovector[0];
        // The value and the groups are views into the input, so an evaluator that keeps them must
        // not outlive that text.
        found.value = input.substr(ovector[0], ovector[1] - ovector[0]);
        found.groups.reserve(groupCount);
        for (std::uint32_t g = 0; g < groupCount; ++g) {
            const PCRE2_SIZE begin = ovector[2 * g];
            const PCRE2_SIZE end = ovector[2 * g + 1];
            // A group that took no part has PCRE2_UNSET for its offsets; passing that to substr
            // would throw std::out_of_range.
            found.groups.push_back(begin == PCRE2_UNSET ? std::string_view()
                                                        : input.substr(begin, end - begin));
        }
        out.append(input.substr(copied, ovector[0] - copied));
        out += evaluator(found);
        copied = ovector[1];
        if (ovector[0] == ovector[1]) {
            // An empty match at the end is the last one. Going on would read a byte past the input
            // to find the length of the next character.
            if (ovector[1] >= input.size()) break;
            start = ovector[1] + Utf8::SequenceLength(static_cast<unsigned char>(input[ovector[1]]));
        } else {
            start = ovector[1];
        }
    }
    out.append(input.substr(std::min(copied, input.size())));
    return out;
}

}  // namespace host
