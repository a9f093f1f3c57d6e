/*
 * Turns cell text into typed values and values back into log text. Numbers go through the host's
 * parsers, whose optional result Store unpacks; dates are checked and read by hand. Output is
 * written only after the whole cell has passed, so a caller's default survives a failed
 * conversion.
 */
#include "kit/ConfigSystem/CellConverter.h"

#include "host/text/FormatArg.h"
#include "host/text/NumberParse.h"
#include "host/text/Utf8.h"

namespace velmo {

namespace {

template <class T>
bool Store(const std::optional<T>& parsed, T& value) {
    // Leaving early here is what keeps the old value on a failed parse.
    if (!parsed) return false;
    value = *parsed;
    return true;
}

std::string Printed(const host::FormatArg& value) {
    return value.ToString().value_or(std::string());
}

}  // namespace

bool CellConverter::Convert(std::string_view cell, bool& value) {
    // The digits must match exactly; other text, such as " 1" with its space, is left to the
    // parser.
    if (cell == "0" || cell == "1") {
        value = cell == "1";
        return true;
    }
    return Store(host::NumberParse::Bool(cell), value);
}

bool CellConverter::Convert(std::string_view cell, std::int32_t& value) {
    return Store(host::NumberParse::Int(cell), value);
}

bool CellConverter::Convert(std::string_view cell, std::int64_t& value) {
    return Store(host::NumberParse::Long(cell), value);
}

bool CellConverter::Convert(std::string_view cell, float& value) {
    return Store(host::NumberParse::Float(cell), value);
}

bool CellConverter::Convert(std::string_view cell, double& value) {
    return Store(host::NumberParse::Double(cell), value);
}

bool CellConverter::Convert(std::string_view cell, std::string& value) {
    value.assign(cell);
    return true;
}

// Exactly "yyyy-MM-dd HH:mm:ss,fff": the one layout tables write dates in, read without a general
// pattern parser since large tables hold a date in every row.
bool CellConverter::Convert(std::string_view cell, host::DateTime& value) {
    // Doubles as a mask: a '0' stands for any digit, every other character must match itself.
    constexpr std::string_view layout = "0000-00-00 00:00:00,000";
    if (cell.size() != layout.size()) return false;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const bool digit = cell[i] >= '0' && cell[i] <= '9';
        if (layout[i] == '0' ? !digit : cell[i] != layout[i]) return false;
    }
    // Needs no checks of its own, as the mask has proved these positions to be digits. In
    // "2024-02-29 08:05:09,040", number(20, 3) gives 40.
    auto number = [cell](std::size_t at, std::size_t digits) {
        int n = 0;
        for (std::size_t i = at; i < at + digits; ++i) n = n * 10 + (cell[i] - '0');
        return n;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // The month is tested before DaysInMonth is asked about it. "2023-02-29" stops here, as that
    // February has 28 days.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > host::DateTime::DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
        return false;
    value = host::DateTime(year, month, day, hour, minute, second, number(20, 3));
    return true;
}

std::string CellConverter::KeyText(bool value) {
    return value ? "True" : "False";
}
std::string CellConverter::KeyText(std::int32_t value) {
    return std::to_string(value);
}
std::string CellConverter::KeyText(std::int64_t value) {
    // Also prints enumeration values that have no name, through the KeyText template.
    return std::to_string(value);
}
std::string CellConverter::KeyText(float value) {
    return Printed(value);
}
std::string CellConverter::KeyText(double value) {
    return Printed(value);
}
std::string CellConverter::KeyText(const host::DateTime& value) {
    return value.ToString();
}

std::string_view CellConverter::Trim(std::string_view text) {
    return host::Utf8::Trim(text);
}

bool CellConverter::EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds only ASCII letters, independent of locale; other bytes, UTF-8 sequences included,
        // must be identical.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace velmo
