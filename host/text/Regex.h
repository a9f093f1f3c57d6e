#pragma once
// Regex: regular expressions over UTF-8 text through PCRE2, for filtering what players type. Patterns are
// Unicode-aware (\w, \b and case folding know every script) and read as C#'s Regex reads them where the two
// differ in a way the game meets: a quantifier may follow an assertion ("\b?" matches with or without a word
// boundary). Invalid UTF-8 in an input never matches.
//
// A pattern that does not compile is reported: the constructor throws RegexError (with the offset of the
// fault), TryCreate answers std::nullopt. A match that needs more than kMatchLimit backtracking steps
// throws RegexMatchLimitError, so a pattern that backtracks badly on a long input costs a bounded time.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class RegexOptions : unsigned {
    None = 0,
    IgnoreCase = 1u << 0,
    Singleline = 1u << 1,  // "." also matches a line break
};
constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) {
    return static_cast<RegexOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasOption(RegexOptions set, RegexOptions option) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(option)) != 0;
}

class RegexError : public std::runtime_error {
public:
    RegexError(const std::string& what, std::size_t offset) : std::runtime_error(what), offset_(offset) {}
    // Where in the pattern compiling failed (0 for a failure while matching).
    std::size_t offset() const { return offset_; }

private:
    std::size_t offset_;
};

// A match gave up after kMatchLimit steps: whether the pattern matches is unknown.
class RegexMatchLimitError : public RegexError {
public:
    explicit RegexMatchLimitError(const std::string& what) : RegexError(what, 0) {}
};

class Regex {
public:
    // Backtracking steps one match may take (a few milliseconds at most).
    static constexpr std::uint32_t kMatchLimit = 100000;

    // One match: the whole matched text, where it starts, and each group (groups[0] is the whole match; a
    // group that took no part is empty).
    struct Match {
        std::string_view value;
        std::size_t index = 0;
        std::vector<std::string_view> groups;
    };
    using MatchEvaluator = std::function<std::string(const Match&)>;

    explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);
    static std::optional<Regex> TryCreate(std::string_view pattern, RegexOptions options = RegexOptions::None,
                                          std::string* error = nullptr);

    bool IsMatch(std::string_view input) const;
    // Every match, left to right, replaced by the text as it stands (no "$" substitutions).
    std::string Replace(std::string_view input, std::string_view replacement) const;
    // Every match replaced by what the evaluator makes of it. After an empty match the search moves on one
    // character, as in C#.
    std::string Replace(std::string_view input, const MatchEvaluator& evaluator) const;

    const std::string& pattern() const { return pattern_; }

private:
    struct Compiled;
    std::string pattern_;
    std::shared_ptr<const Compiled> compiled_;
};

}  // namespace host
