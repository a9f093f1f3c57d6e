#pragma once
// JsonField<T>: one member of a record as JSON writes it: its name and both directions. A record lists its
// members once and gets JSON in and out from that list (records saved, passed as key-value maps, read back):
//
//   struct FriendModel {
//       std::string Name;
//       int Level = 0;
//       static std::vector<velmo::JsonField<FriendModel>> JsonFields() {
//           return {velmo::JsonMember<&FriendModel::Name>("Name"), velmo::JsonMember<&FriendModel::Level>("Level")};
//       }
//   };
//   nlohmann::json j = velmo::ToJson(model);
//   std::optional<FriendModel> back = velmo::FromJson<FriendModel>(j);
//
// Members are converted as nlohmann-json converts their type (numbers, text, bools, lists, maps, enums as
// their numbers, and records with JsonFields of their own). Reading, a member the JSON lacks keeps its
// default; one of the wrong kind makes the whole read fail.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "kit/ConfigSystem/ConfigField.h"  // detail::MemberOf

namespace velmo {

template <class T>
class JsonField {
public:
    using Writer = std::function<void(const T& record, nlohmann::json& out)>;
    using Reader = std::function<void(T& record, const nlohmann::json& in)>;  // throws on a wrong kind

    JsonField(std::string name, Writer write, Reader read)
        : name_(std::move(name)), write_(std::move(write)), read_(std::move(read)) {}

    const std::string& name() const { return name_; }
    void Write(const T& record, nlohmann::json& object) const { write_(record, object[name_]); }
    void Read(T& record, const nlohmann::json& object) const {
        const auto found = object.find(name_);
        if (found != object.end()) read_(record, *found);
    }

private:
    std::string name_;
    Writer write_;
    Reader read_;
};

template <class T>
concept JsonMapped = requires { T::JsonFields(); };

template <auto Member>
JsonField<typename detail::MemberOf<decltype(Member)>::Record> JsonMember(std::string name) {
    using Record = typename detail::MemberOf<decltype(Member)>::Record;
    using Value = typename detail::MemberOf<decltype(Member)>::Value;
    return JsonField<Record>(
        std::move(name), [](const Record& record, nlohmann::json& out) { out = record.*Member; },
        [](Record& record, const nlohmann::json& in) { record.*Member = in.get<Value>(); });
}

// nlohmann-json finds these by argument lookup, so records nest and sit in lists.
template <JsonMapped T>
void to_json(nlohmann::json& out, const T& record) {
    out = nlohmann::json::object();
    for (const auto& field : T::JsonFields()) field.Write(record, out);
}

template <JsonMapped T>
void from_json(const nlohmann::json& in, T& record) {
    if (!in.is_object()) throw nlohmann::json::type_error::create(302, "a record is read from an object", &in);
    for (const auto& field : T::JsonFields()) field.Read(record, in);
}

template <JsonMapped T>
nlohmann::json ToJson(const T& record) {
    nlohmann::json out;
    to_json(out, record);
    return out;
}

// None when the JSON is not an object or a member is of the wrong kind.
template <JsonMapped T>
std::optional<T> FromJson(const nlohmann::json& in) {
    try {
        T record{};
        from_json(in, record);
        return record;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace velmo
