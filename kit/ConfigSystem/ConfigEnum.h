#pragma once
// How a table reads an enumeration column: C++ enums carry no names, so each enumeration used in a record
// lists its value names once, next to its declaration, in a function found by argument lookup:
//
//   enum class RoomKind { Normal = 1, Daily = 2 };
//   constexpr auto ConfigEnumNames(RoomKind) {
//       return std::array{velmo::EnumValueName{"Normal", RoomKind::Normal}, velmo::EnumValueName{"Daily",
//       RoomKind::Daily}};
//   }

#include <concepts>
#include <string_view>
#include <type_traits>

namespace velmo {

template <class E>
struct EnumValueName {
    std::string_view name;
    E value;
};
// Spelled out for compilers without deduction for aggregates (clang before 17), so the form above builds.
template <class E>
EnumValueName(std::string_view, E) -> EnumValueName<E>;

template <class E>
concept ConfigEnum = std::is_enum_v<E> && requires(E e) {
    { ConfigEnumNames(e).begin()->name } -> std::convertible_to<std::string_view>;
};

}  // namespace velmo
