/*
 * Turns dates into text and text into dates by walking one pattern language. Both directions first
 * expand a one-letter standard format into its custom pattern. Formatting splits the date into
 * fields and appends each specifier's text to a string. Parsing moves a cursor over the text while
 * it walks the pattern, collects the fields it meets, and builds a date from them after the whole
 * text has been matched. Bad formats and text that does not fit come back as nullopt, not as
 * exceptions.
 */
#include "host/text/DateFormat.h"

#include <array>
#include <cstdint>

#include "host/text/FormatPattern.h"

namespace host {
namespace {

// Indexed by month - 1.
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 12> kMonthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Starts at Sunday because the index is the numeric value of DayOfWeek, where Sunday is 0.
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> kDayAbbreviations = {"Sun", "Mon", "Tue", "Wed",
                                                               "Thu", "Fri", "Sat"};
constexpr std::string_view kEra = "A.D.";
constexpr std::string_view kEraAbbreviation = "AD";
// One tick is the seventh decimal of a second, so more digits could not be stored.
constexpr int kMaxFractionDigits = 7;

// The custom pattern behind a one-letter standard format, or an empty view for an unknown letter.
std::string_view StandardPattern(char letter) {
    switch (letter) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "MM/dd/yyyy HH:mm:ss";
        case 'f':
            return "MM/dd/yyyy HH:mm:ss h:mm tt";
        case 'F':
            return "MM/dd/yyyy HH:mm:ss h:mm:ss tt";
        case 'g':
            return "MM/dd/yyyy h:mm tt";
        case 'G':
            return "MM/dd/yyyy h:mm:ss tt";
        // The quotes make the separators and the T plain literals, copied and matched as they
        // stand.
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "h:mm tt";
        case 'T':
            return "h:mm:ss tt";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        default:
            return {};
    }
}

// The pattern a format stands for; an empty view for a bad one-letter format.
std::string_view Expand(std::string_view format) {
    // Reached from Format alone: ParseExact refuses an empty format before it calls Expand.
    if (format.empty()) return StandardPattern('G');
    // A single letter is looked up as a standard format, so "d" means the whole short date; the
    // day number alone has to be written "%d", which passes through unchanged.
    if (format.size() == 1) return StandardPattern(format[0]);
    return format;
}

// The date split up once, so that the nested call for a "%x" specifier does not repeat the
// calendar arithmetic.
struct Fields {
    int year, month, day, hour, minute, second;
    std::int64_t fraction;  // ticks within the second
    DayOfWeek dayOfWeek;
};

// Appends the date in a custom pattern and returns false for a bad one. By then out may hold part
// of the result, which Format throws away. Each pass handles one literal or one run of the same
// letter and moves i past it.
bool AppendCustom(std::string& out, const Fields& f, std::string_view format) {
    std::size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        std::size_t literalLength = 0;
        // The callback formats a single specifier through AppendCustom, not Expand, so its letter
        // keeps the custom meaning and is not taken for a standard format.
        const auto literal = FormatPattern::AppendLiteral(
            out, format, i, literalLength, [&](std::string_view one) { return AppendCustom(out, f, one); });
        if (literal == FormatPattern::Literal::Malformed) return false;
        if (literal == FormatPattern::Literal::Appended) {
            i += literalLength;
            continue;
        }
        std::size_t length = FormatPattern::RepeatCount(format, i);
        switch (ch) {
            case 'g':
                out += kEra;
                break;
            case 'h': {
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                const int hour12 = f.hour % 12 == 0 ? 12 : f.hour % 12;
                // A longer run is still written with two digits at most, but i moves past all of
                // it, so "hhhh" gives the same as "hh".
                FormatPattern::AppendPadded(out, hour12, std::min<std::size_t>(length, 2));
                break;
            }
            case 'H':
                FormatPattern::AppendPadded(out, f.hour, std::min<std::size_t>(length, 2));
                break;
            case 'm':
                FormatPattern::AppendPadded(out, f.minute, std::min<std::size_t>(length, 2));
                break;
            case 's':
                FormatPattern::AppendPadded(out, f.second, std::min<std::size_t>(length, 2));
                break;
            case 'f':
            case 'F':
                if (length > kMaxFractionDigits) return false;
                // No fraction to show: a point written just before it goes as well.
                if (!FormatPattern::AppendFraction(out, f.fraction, length, ch == 'F') && !out.empty() &&
                    out.back() == '.')
                    out.pop_back();
                break;
            case 't':
                // Noon counts as PM and midnight as AM: hour 12 gives "PM", hour 0 gives "AM".
                out += length == 1 ? (f.hour < 12 ? "A" : "P") : (f.hour < 12 ? "AM" : "PM");
                break;
            case 'd':
                // One or two letters give the number, three the short name, four or more the full
                // name.
                if (length <= 2)
                    FormatPattern::AppendPadded(out, f.day, length);
                else
                    out += (length == 3 ? kDayAbbreviations : kDayNames)[static_cast<int>(f.dayOfWeek)];
                break;
            case 'M':
                if (length <= 2)
                    FormatPattern::AppendPadded(out, f.month, length);
                else
                    out += (length == 3 ? kMonthAbbreviations : kMonthNames)[f.month - 1];
                break;
            case 'y':
                // Up to two letters show the year within its century: 2005 is "5" with "y" and
                // "05" with "yy". Longer runs pad the whole year, so "yyyyy" gives "02005".
                FormatPattern::AppendPadded(out, length <= 2 ? f.year % 100 : f.year, length);
                break;
            // Fields carries no time zone, so there is nothing to write for these.
            case 'z':
            case 'K':
                return false;
            case ':':
            case '/':
                out += ch;
                length = 1;
                break;
            default:
                out += ch;
                // Steps by one character, not by the run: with the run length kept, "--" would
                // come out as a single "-".
                length = 1;
                break;
        }
        i += length;
    }
    return true;
}

// Reading a date: a cursor over the text and the fields found so far (-1 while unset).
class DateReader {
public:
    // The text is viewed, not copied, so it must outlive the reader.
    explicit DateReader(std::string_view text) : text_(text) {}

    // Walks the pattern and consumes the text along with it. A case either returns false or leaves
    // pos_ after the matched text and length at the number of pattern characters used. After a
    // failure the fields are half filled, so the reader must be dropped.
    bool Read(std::string_view format) {
        std::size_t i = 0;
        while (i < format.size()) {
            const char ch = format[i];
            std::size_t length = FormatPattern::RepeatCount(format, i);
            int value = 0;
            switch (ch) {
                case 'y': {
                    // "y" is one or two digits, any other count exactly that many; short years are 1930-2029.
                    if (!Digits(length == 1 ? 1 : length, length == 1 ? 2 : length, value)) return false;
                    // 24 becomes 2024 and 85 becomes 1985. Three or more digits are taken as they
                    // are: "985" read with "yyy" is the year 985.
                    if (length <= 2) value += value <= 29 ? 2000 : 1900;
                    if (!Set(year_, value)) return false;
                    break;
                }
                case 'M':
                    if (length <= 2) {
                        // A lone "M" takes a second digit whenever there is one, so "112" read
                        // with "Md" is month 11, day 2. Whether the month exists is checked in
                        // Result.
                        if (!Digits(length, 2, value) || !Set(month_, value)) return false;
                    } else {
                        // Name counts from 0 and month_ from 1: "Mar" is found at index 2 and
                        // stored as 3.
                        if (!Name(length == 3 ? kMonthAbbreviations.data() : kMonthNames.data(), 12, value) ||
                            !Set(month_, value + 1))
                            return false;
                    }
                    break;
                case 'd':
                    if (length <= 2) {
                        if (!Digits(length, 2, value) || !Set(day_, value)) return false;
                    } else {
                        // The weekday does not help to find the date; Result compares it with the
                        // finished date.
                        if (!Name(length == 3 ? kDayAbbreviations.data() : kDayNames.data(), 7, value) ||
                            !Set(dayOfWeek_, value))
                            return false;
                    }
                    break;
                case 'h':
                    // Tells Result to read the hour on the 12-hour clock.
                    hour12_ = true;
                    [[fallthrough]];
                case 'H':
                    if (!Digits(length == 1 ? 1 : 2, 2, value) || !Set(hour_, value)) return false;
                    break;
                case 'm':
                    if (!Digits(length == 1 ? 1 : 2, 2, value) || !Set(minute_, value)) return false;
                    break;
                case 's':
                    if (!Digits(length == 1 ? 1 : 2, 2, value) || !Set(second_, value)) return false;
                    break;
                case 'f':
                case 'F': {
                    if (length > kMaxFractionDigits) return false;
                    int digits = 0;
                    std::int64_t fraction = 0;
                    while (digits < static_cast<int>(length) && At() >= '0' && At() <= '9') {
                        fraction = fraction * 10 + (text_[pos_++] - '0');
                        ++digits;
                    }
                    // "f" needs exactly as many digits as letters; "F" accepts fewer, or none.
                    if (ch == 'f' && digits != static_cast<int>(length)) return false;
                    // Scales the digits to ticks: "25" is read as 25 and becomes 2,500,000, a
                    // quarter of a second.
                    for (int k = digits; k < kMaxFractionDigits; ++k) fraction *= 10;
                    // Without digits the field stays unset, which Result takes as 0.
                    if (digits > 0 && !Set(fraction_, fraction)) return false;
                    break;
                }
                case 't': {
                    const std::string_view am = length == 1 ? "A" : "AM";
                    const std::string_view pm = length == 1 ? "P" : "PM";
                    int mark = 0;
                    if (MatchIgnoreCase(am))
                        mark = 1;
                    else if (MatchIgnoreCase(pm))
                        mark = 2;
                    else
                        return false;
                    // Kept apart from the hour, because the designator may stand before or after
                    // it in the pattern.
                    if (!Set(timeMark_, mark)) return false;
                    break;
                }
                case 'g':
                    // Either spelling is accepted and nothing is stored, as the era does not
                    // change the date.
                    if (!MatchIgnoreCase(kEra) && !MatchIgnoreCase(kEraAbbreviation)) return false;
                    break;
                case 'z':
                case 'K':
                    return false;
                case '\'':
                case '"': {
                    std::string literal;
                    // ReadQuoted is given length as well, so that i moves past the whole quoted
                    // part and not just the run of quotes.
                    if (!FormatPattern::ReadQuoted(format, i, literal, length) || !Match(literal))
                        return false;
                    break;
                }
                case '%':
                    // The sign consumes no text, but it needs a specifier after it: a "%" at the
                    // end or a "%%" is a bad format.
                    if (i + 1 >= format.size() || format[i + 1] == '%') return false;
                    length = 1;  // the next specifier stands alone
                    break;
                case '\\':
                    if (i + 1 >= format.size() || !Match(format.substr(i + 1, 1))) return false;
                    length = 2;
                    break;
                case '.':
                    length = 1;
                    if (!Match(".")) {
                        // ".FFF" is an optional fraction: without its point it is skipped whole.
                        if (i + 1 < format.size() && format[i + 1] == 'F') {
                            // Skips the point and its run together: 1 + 3 for ".FFF". When the
                            // point is there, the next pass reads the digits, and "F" lets them be
                            // missing, so "05." fits "ss.FFF".
                            length += FormatPattern::RepeatCount(format, i + 1);
                            break;
                        }
                        return false;
                    }
                    break;
                default:
                    length = 1;
                    // Separators and other plain characters must match exactly, including their
                    // case.
                    if (!Match(format.substr(i, 1))) return false;
                    break;
            }
            i += length;
        }
        // Text left over after the pattern has ended is a mismatch.
        return pos_ == text_.size();
    }

    // Builds the date after a successful Read. Everything is checked here first, since the
    // DateTime constructor throws on a part out of range while a mismatch must give nullopt.
    std::optional<DateTime> Result() const {
        int year = year_, month = month_, day = day_;
        // Just the negative start value counts as unset: a year read as "0000" stays 0 and is
        // refused below.
        if (year < 0) year = 1;
        if (month < 0) month = 1;
        if (day < 0) day = 1;
        int hour = hour_ < 0 ? 0 : hour_;
        if (hour12_) {
            if (hour > 12) return std::nullopt;
            // 1 PM becomes 13 and 12 PM stays 12; 12 AM becomes 0.
            if (timeMark_ == 2)
                hour = hour == 12 ? 12 : hour + 12;
            else if (hour == 12)
                hour = 0;  // no designator reads as AM
        } else if ((timeMark_ == 1 && hour >= 12) || (timeMark_ == 2 && hour < 12)) {
            // On the 24-hour clock the designator adds nothing but must agree: "15 AM" and "09 PM"
            // are refused.
            return std::nullopt;
        }
        const int minute = minute_ < 0 ? 0 : minute_;
        const int second = second_ < 0 ? 0 : second_;
        // The month is tested before the call to DaysInMonth, which throws for a month outside 1
        // to 12.
        if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
            day > DateTime::DaysInMonth(year, month))
            return std::nullopt;
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
        // The fraction is at most 9,999,999 ticks, less than a second, so adding it cannot leave
        // the calendar.
        const DateTime date =
            DateTime(year, month, day, hour, minute, second).AddTicks(fraction_ < 0 ? 0 : fraction_);
        // "Mon" together with 2024-01-02, a Tuesday, is refused.
        if (dayOfWeek_ >= 0 && static_cast<int>(date.dayOfWeek()) != dayOfWeek_) return std::nullopt;
        return date;
    }

private:
    // The NUL past the end is no digit, so digit loops stop there without a bounds check of their
    // own.
    char At() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    // Between min and max ASCII digits, as many as there are.
    bool Digits(std::size_t min, std::size_t max, int& value) {
        std::size_t count = 0;
        value = 0;
        while (count < max && At() >= '0' && At() <= '9') {
            value = value * 10 + (text_[pos_++] - '0');
            ++count;
        }
        return count >= min;
    }

    bool Match(std::string_view literal) {
        // substr shortens itself at the end of the text, so a text that is too short simply
        // compares unequal. The cursor moves on success alone, which lets a caller try something
        // else after a failure.
        if (text_.substr(pos_, literal.size()) != literal) return false;
        pos_ += literal.size();
        return true;
    }

    bool MatchIgnoreCase(std::string_view word) {
        // pos_ does not pass the end of the text, so the subtraction cannot wrap around.
        if (text_.size() - pos_ < word.size()) return false;
        for (std::size_t k = 0; k < word.size(); ++k)
            if (Lower(text_[pos_ + k]) != Lower(word[k])) return false;
        pos_ += word.size();
        return true;
    }

    // The longest of the names that the text continues with, compared without regard to case.
    bool Name(const std::string_view* names, int count, int& index) {
        std::size_t best = 0;
        for (int k = 0; k < count; ++k) {
            const std::string_view name = names[k];
            if (name.size() <= best || text_.size() - pos_ < name.size()) continue;
            bool same = true;
            for (std::size_t c = 0; c < name.size() && same; ++c)
                same = Lower(text_[pos_ + c]) == Lower(name[c]);
            if (same) {
                best = name.size();
                index = k;
            }
        }
        // With no match best is 0: the cursor stays where it is and index is left untouched.
        pos_ += best;
        return best > 0;
    }

    // Folds ASCII letters alone, whatever the locale.
    static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

    // A field read twice must agree with itself.
    template <class T>
    static bool Set(T& field, T value) {
        // Zero is a real value, for instance for minutes, so unset is tested by sign. A pattern
        // with "dd" twice accepts "05" and "05" but not "05" and "06".
        if (field >= 0 && field != value) return false;
        field = value;
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int year_ = -1, month_ = -1, day_ = -1, hour_ = -1, minute_ = -1, second_ = -1;
    int dayOfWeek_ = -1;
    int timeMark_ = -1;  // 1 AM, 2 PM
    bool hour12_ = false;
    // Ticks within the second, already scaled to seven digits.
    std::int64_t fraction_ = -1;
};

}  // namespace

std::optional<std::string> DateFormat::Format(const DateTime& date, std::string_view format) {
    const std::string_view pattern = Expand(format);
    // An empty format has become "G" by now, so an empty pattern means an unknown letter.
    if (pattern.empty()) return std::nullopt;
    const Fields fields{date.year(),
                        date.month(),
                        date.day(),
                        date.hour(),
                        date.minute(),
                        date.second(),
                        date.ticks() % TimeSpan::TicksPerSecond,
                        date.dayOfWeek()};
    std::string out;
    if (!AppendCustom(out, fields, pattern)) return std::nullopt;
    return out;
}

std::optional<DateTime> DateFormat::ParseExact(std::string_view text, std::string_view format) {
    if (format.empty()) return std::nullopt;
    const std::string_view pattern = Expand(format);
    if (pattern.empty()) return std::nullopt;
    DateReader reader(text);
    if (!reader.Read(pattern)) return std::nullopt;
    return reader.Result();
}

}  // namespace host
