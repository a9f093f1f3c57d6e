#pragma once
// SaveRecord: what a save hands the save store for one key. Either the JSON tree itself, taken at the
// call, or an encoder that makes the tree later, on the store's I/O thread, from the values it holds:
//
//   store.Save("EnergyModel", energy.ToEntry());                            // a tree
//   store.Save("RoomModel", SaveRecord::Encoded([rooms] { return ToJson(rooms); }));  // a copy, encoded later
//
// An encoder lets the main thread copy the record's values and nothing more; building the tree (one heap
// node per member) is the costly part of a large save. It runs once, on the I/O thread, so it must hold
// copies of what it reads and touch nothing shared. Either way the stored text is the tree's.

#include <functional>
#include <variant>

#include <nlohmann/json.hpp>

namespace host {

class SaveRecord {
public:
    using Encoder = std::function<nlohmann::ordered_json()>;

    SaveRecord() = default;
    // A tree is a record as it stands.
    SaveRecord(nlohmann::ordered_json tree) : content_(std::move(tree)) {}  // NOLINT: implicit on purpose
    static SaveRecord Encoded(Encoder encode);

    // The tree, made by the encoder when there is one; the record is spent after it.
    nlohmann::ordered_json Take();

private:
    std::variant<nlohmann::ordered_json, Encoder> content_;
};

}  // namespace host
