#pragma once
// JsonField<T>: one member of a record as JSON writes it: its name and both directions. A record lists its
// members once and gets JSON in and out from that list (records saved, passed as key-value maps, read back):
//
//   struct FriendModel {
//       std::string Name;
//       int Level = 0;
//       static std::vector<velmo::JsonField<FriendModel>> JsonFields() {
//           return {velmo::JsonMember<&FriendModel::Name>("Name"),
//           velmo::JsonMember<&FriendModel::Level>("Level")};
//       }
//   };
//   nlohmann::ordered_json j = velmo::ToJson(model);
//   std::optional<FriendModel> back = velmo::FromJson<FriendModel>(j);
//
// The JSON is nlohmann::ordered_json, the type the save store carries: members are written in the order
// of the list, and an ordered map keeps its order through a save and a load.
// Members are written as nlohmann-json writes their type (numbers, text, bools, lists, maps, enums as
// their numbers, and records with JsonFields of their own). Reading is strict, since the JSON may come from
// outside: a member the JSON lacks keeps its value, an unknown member is ignored, and one of the wrong kind
// makes the whole read fail: a number that is not whole or out of range for an integer, a null where a
// number, flag, list, map or record belongs. A null text reads as empty. A map read into a record merges
// over the entries it already holds (the read ones win).

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "kit/ConfigSystem/ConfigField.h"  // detail::MemberOf

namespace velmo {

template <class T>
class JsonField {
public:
    using Writer = std::function<void(const T& record, nlohmann::ordered_json& out)>;
    using Reader = std::function<void(T& record, const nlohmann::ordered_json& in)>;  // throws on a wrong kind

    JsonField(std::string name, Writer write, Reader read)
        : name_(std::move(name)), write_(std::move(write)), read_(std::move(read)) {}

    const std::string& name() const { return name_; }
    void Write(const T& record, nlohmann::ordered_json& object) const { write_(record, object[name_]); }
    // Write for an object known not to hold the member yet: it goes on the end without a search.
    void Append(const T& record, nlohmann::ordered_json::object_t& members) const {
        write_(record, members.emplace_back(name_, nullptr).second);
    }
    void Read(T& record, const nlohmann::ordered_json& object) const {
        const auto found = object.find(name_);
        if (found != object.end()) read_(record, *found);
    }

private:
    std::string name_;
    Writer write_;
    Reader read_;
};

template <class T>
concept JsonMapped = requires {
    T::JsonFields();
};

template <JsonMapped T>
void to_json(nlohmann::ordered_json& out, const T& record);

namespace detail {

template <class T>
struct IsStringMap : std::false_type {};
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};
template <class V, class C, class A>
struct IsStringMap<nlohmann::ordered_map<std::string, V, C, A>> : std::true_type {};

template <class T>
struct IsList : std::false_type {};
template <class V, class A>
struct IsList<std::vector<V, A>> : std::true_type {};

[[noreturn]] inline void WrongKind(const nlohmann::ordered_json& in, const char* what) {
    throw nlohmann::ordered_json::type_error::create(
        302, std::string("expected ") + what + ", found " + in.type_name(), &in);
}

template <class V>
void ReadStrict(const nlohmann::ordered_json& in, V& out);

template <class I>
I ReadInteger(const nlohmann::ordered_json& in) {
    if (in.is_number_unsigned()) {
        const auto v = in.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return static_cast<I>(v);
    } else if (in.is_number_integer()) {
        const auto v = in.get<std::int64_t>();
        if (std::is_signed_v<I> ? (v >= static_cast<std::int64_t>(std::numeric_limits<I>::min()) &&
                                   v <= static_cast<std::int64_t>(std::numeric_limits<I>::max()))
                                : (v >= 0 && static_cast<std::uint64_t>(v) <= std::numeric_limits<I>::max()))
            return static_cast<I>(v);
    } else if (in.is_number_float()) {
        // A whole number written as 5.0 is still the number 5; the bounds are exact powers of two.
        const double v = in.get<double>();
        const double low = std::is_signed_v<I> ? -std::ldexp(1.0, std::numeric_limits<I>::digits) : 0.0;
        const double high = std::ldexp(1.0, std::numeric_limits<I>::digits);
        if (std::isfinite(v) && v == std::trunc(v) && v >= low && v < high) return static_cast<I>(v);
        throw nlohmann::ordered_json::out_of_range::create(406, "not a whole number in range: " + in.dump(), &in);
    } else {
        WrongKind(in, "an integer");
    }
    throw nlohmann::ordered_json::out_of_range::create(406, "integer out of range: " + in.dump(), &in);
}

template <class V>
void ReadStrict(const nlohmann::ordered_json& in, V& out) {
    if constexpr (std::is_same_v<V, bool>) {
        if (!in.is_boolean()) WrongKind(in, "a flag");
        out = in.get<bool>();
    } else if constexpr (std::is_enum_v<V>) {
        out = static_cast<V>(ReadInteger<std::underlying_type_t<V>>(in));
    } else if constexpr (std::is_integral_v<V>) {
        out = ReadInteger<V>(in);
    } else if constexpr (std::is_floating_point_v<V>) {
        if (!in.is_number()) WrongKind(in, "a number");
        out = in.get<V>();
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (in.is_null())
            out.clear();
        else if (in.is_string())
            out = in.get<std::string>();
        else
            WrongKind(in, "a text");
    } else if constexpr (IsStringMap<V>::value) {
        if (!in.is_object()) WrongKind(in, "a map");
        for (const auto& [key, value] : in.items()) {
            typename V::mapped_type read{};
            ReadStrict(value, read);
            out[key] = std::move(read);
        }
    } else if constexpr (IsList<V>::value) {
        if (!in.is_array()) WrongKind(in, "a list");
        V read;
        read.reserve(in.size());
        for (const auto& item : in) ReadStrict(item, read.emplace_back());
        out = std::move(read);
    } else {
        in.get_to(out);  // records with JsonFields (strict through from_json below) and anything else
    }
}

// Writes maps and lists element by element in place: a record in a long list is never copied.
template <class V>
void WriteValue(const V& value, nlohmann::ordered_json& out) {
    if constexpr (IsStringMap<V>::value) {
        // The map's keys are unique already, so entries go on the end without the object's linear search.
        out = nlohmann::ordered_json::object();
        auto& object = out.get_ref<nlohmann::ordered_json::object_t&>();
        object.reserve(value.size());
        for (const auto& [key, item] : value) WriteValue(item, object.emplace_back(key, nullptr).second);
    } else if constexpr (IsList<V>::value) {
        out = nlohmann::ordered_json::array();
        out.get_ref<nlohmann::ordered_json::array_t&>().reserve(value.size());
        for (const auto& item : value) WriteValue(item, out.emplace_back());
    } else if constexpr (JsonMapped<V>) {
        to_json(out, value);
    } else {
        out = value;
    }
}

}  // namespace detail

// The member of `Record` that `Member` points to; `Record` may be a class derived from the member's own.
template <auto Member, class Record = typename detail::MemberOf<decltype(Member)>::Record>
JsonField<Record> JsonMember(std::string name) {
    return JsonField<Record>(
        std::move(name),
        [](const Record& record, nlohmann::ordered_json& out) { detail::WriteValue(record.*Member, out); },
        [](Record& record, const nlohmann::ordered_json& in) { detail::ReadStrict(in, record.*Member); });
}

namespace detail {
// A record's field list, made once: records in long lists are written and read many times.
template <JsonMapped T>
struct FieldList {
    std::vector<JsonField<T>> fields = T::JsonFields();
    // A name listed twice is written once, where it first appears, with the later field's value.
    bool namesDiffer = [this] {
        for (std::size_t i = 0; i < fields.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (fields[i].name() == fields[j].name()) return false;
        return true;
    }();
};

// Never destroyed: the save store's I/O thread may still be writing a record while the process exits and
// runs the static destructors.
template <JsonMapped T>
const FieldList<T>& FieldsOf() {
    static const FieldList<T>* const list = new FieldList<T>();
    return *list;
}
}  // namespace detail

// nlohmann-json finds these by argument lookup, so records nest and sit in lists.
template <JsonMapped T>
void to_json(nlohmann::ordered_json& out, const T& record) {
    const detail::FieldList<T>& list = detail::FieldsOf<T>();
    out = nlohmann::ordered_json::object();
    if (!list.namesDiffer) {
        for (const auto& field : list.fields) field.Write(record, out);
        return;
    }
    // One allocation for the members, each appended: a save writes every field of every record in it.
    auto& members = out.get_ref<nlohmann::ordered_json::object_t&>();
    members.reserve(list.fields.size());
    for (const auto& field : list.fields) field.Append(record, members);
}

template <JsonMapped T>
void from_json(const nlohmann::ordered_json& in, T& record) {
    if (!in.is_object())
        throw nlohmann::ordered_json::type_error::create(302, "a record is read from an object", &in);
    for (const auto& field : detail::FieldsOf<T>().fields) field.Read(record, in);
}

template <JsonMapped T>
nlohmann::ordered_json ToJson(const T& record) {
    nlohmann::ordered_json out;
    to_json(out, record);
    return out;
}

// None when the JSON is not an object or a member is of the wrong kind.
template <JsonMapped T>
std::optional<T> FromJson(const nlohmann::ordered_json& in) {
    try {
        T record{};
        from_json(in, record);
        return record;
    } catch (const nlohmann::ordered_json::exception&) {
        return std::nullopt;
    }
}

}  // namespace velmo
