#pragma once
// ConfigField<T>: one column of a table of records T: the field's name, the member it fills and the
// conversion of its type. A record lists its columns once, in column order, and the table takes column
// order, cell conversion and index-by-name from that list:
//
//   struct ConfigRoomRecord {
//       int Id = 0;
//       std::string Name;
//       RoomKind Kind = RoomKind::Normal;
//       static std::vector<velmo::ConfigField<ConfigRoomRecord>> ConfigFields() {
//           return {velmo::Field<&ConfigRoomRecord::Id>("Id"), velmo::Field<&ConfigRoomRecord::Name>("Name"),
//                   velmo::Field<&ConfigRoomRecord::Kind>("Kind")};
//       }
//   };
//
// Members that are not listed (caches a record computes on demand) are not columns.

#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "kit/ConfigSystem/CellConverter.h"

namespace velmo {

template <class T>
class ConfigField {
public:
    using Converter = bool (*)(T& record, std::string_view cell);
    using Reader = const void* (*)(const T& record);
    using Printer = std::string (*)(const T& record);

    ConfigField(std::string name, const std::type_info& type, Converter convert, Reader read, Printer print)
        : name_(std::move(name)), type_(&type), convert_(convert), read_(read), print_(print) {}

    const std::string& name() const { return name_; }
    const std::type_info& type() const { return *type_; }

    // Converts the cell into the record's member; false when the cell does not convert.
    bool Convert(T& record, std::string_view cell) const { return convert_(record, cell); }
    // The member's value, or nullptr when the member is not of type V.
    template <class V>
    const V* ValueOf(const T& record) const {
        return *type_ == typeid(V) ? static_cast<const V*>(read_(record)) : nullptr;
    }
    // The member's value as log lines print a key.
    std::string KeyText(const T& record) const { return print_(record); }

private:
    std::string name_;
    const std::type_info* type_;
    Converter convert_;
    Reader read_;
    Printer print_;
};

namespace detail {
template <class M>
struct MemberOf;
template <class C, class V>
struct MemberOf<V C::*> {
    using Record = C;
    using Value = V;
};
}  // namespace detail

// The column that fills `Member`, a pointer to a data member of the record.
template <auto Member>
ConfigField<typename detail::MemberOf<decltype(Member)>::Record> Field(std::string name) {
    using Record = typename detail::MemberOf<decltype(Member)>::Record;
    using Value = typename detail::MemberOf<decltype(Member)>::Value;
    static_assert(
        requires(Value & v) { CellConverter::Convert(std::string_view(), v); },
        "a table column is a bool, int, long, float, double, text, DateTime or a named enumeration");
    return ConfigField<Record>(
        std::move(name), typeid(Value),
        [](Record& record, std::string_view cell) { return CellConverter::Convert(cell, record.*Member); },
        [](const Record& record) -> const void* { return &(record.*Member); },
        [](const Record& record) { return CellConverter::KeyText(record.*Member); });
}

}  // namespace velmo
