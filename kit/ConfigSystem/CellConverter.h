#pragma once
// CellConverter: one table cell's text to the value of a record field, by the field's type. Every Convert
// answers false when the cell does not convert, leaving the value as it was. KeyText is a value as the
// table's log lines print it.
//
//   bool         "True"/"False" in any case with white space around, or exactly "0" or "1"
//   int, long    en-US integer: white space around, optional sign, digits only ("1,200" fails)
//   float,       en-US number: sign, point, exponent and "," group separators ("1,200.5")
//   double
//   DateTime     exactly "yyyy-MM-dd HH:mm:ss,fff"
//   text         the cell as written
//   enumeration  a value name in any case with white space around (no numbers); the empty cell gives the
//                lowest value

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/text/DateTime.h"
#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

class CellConverter {
public:
    static bool Convert(std::string_view cell, bool& value);
    static bool Convert(std::string_view cell, std::int32_t& value);
    static bool Convert(std::string_view cell, std::int64_t& value);
    static bool Convert(std::string_view cell, float& value);
    static bool Convert(std::string_view cell, double& value);
    static bool Convert(std::string_view cell, std::string& value);
    static bool Convert(std::string_view cell, host::DateTime& value);
    template <ConfigEnum E>
    static bool Convert(std::string_view cell, E& value);

    static std::string KeyText(bool value);
    static std::string KeyText(std::int32_t value);
    static std::string KeyText(std::int64_t value);
    static std::string KeyText(float value);
    static std::string KeyText(double value);
    static std::string KeyText(const std::string& value) { return value; }
    static std::string KeyText(const host::DateTime& value);
    template <ConfigEnum E>
    static std::string KeyText(E value);

private:
    static std::string_view Trim(std::string_view text);
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b);
};

template <ConfigEnum E>
bool CellConverter::Convert(std::string_view cell, E& value) {
    const auto names = ConfigEnumNames(E{});
    if (cell.empty()) {
        // The lowest value read as an unsigned number, as the enumeration's default.
        using U = std::make_unsigned_t<std::underlying_type_t<E>>;
        auto lowest = std::min_element(names.begin(), names.end(), [](const auto& a, const auto& b) {
            return static_cast<U>(a.value) < static_cast<U>(b.value);
        });
        if (lowest == names.end()) return false;
        value = lowest->value;
        return true;
    }
    const std::string_view trimmed = Trim(cell);
    for (const auto& entry : names) {
        if (EqualsIgnoringCase(entry.name, trimmed)) {
            value = entry.value;
            return true;
        }
    }
    return false;
}

template <ConfigEnum E>
std::string CellConverter::KeyText(E value) {
    for (const auto& entry : ConfigEnumNames(E{}))
        if (entry.value == value) return std::string(entry.name);
    return KeyText(static_cast<std::int64_t>(value));
}

}  // namespace velmo
