#pragma once
// Model<Self>: what a saved record derives from. It gives BaseModel the record's JSON through the record's
// one field list, which begins with the three base fields:
//
//   struct EnergyModel : Model<EnergyModel> {
//       int Energy = 0;
//       static std::vector<JsonField<EnergyModel>> JsonFields() {
//           return WithBaseFields<EnergyModel>({JsonMember<&EnergyModel::Energy, EnergyModel>("Energy")});
//       }
//   };

#include <memory>
#include <utility>
#include <vector>

#include "game/Scripts/Network/Models/BaseModel.h"
#include "kit/ConfigSystem/JsonField.h"

namespace velmo {

template <class Self>
class Model : public BaseModel {
public:
    nlohmann::ordered_json ToEntry() const override { return ToJson(static_cast<const Self&>(*this)); }
    // Records are plain values, so a copy is all the I/O thread needs; building the tree there keeps a
    // large record's heap nodes off the main thread.
    host::SaveRecord ToRecord() const override {
        auto copy = std::make_shared<const Self>(static_cast<const Self&>(*this));
        return host::SaveRecord::Encoded([copy = std::move(copy)] { return ToJson(*copy); });
    }
};

// "Identifier", "Version" and "RunVersion", then the record's own fields.
template <class Self>
std::vector<JsonField<Self>> WithBaseFields(std::vector<JsonField<Self>> own) {
    std::vector<JsonField<Self>> fields{JsonMember<&BaseModel::Identifier, Self>("Identifier"),
                                        JsonMember<&BaseModel::Version, Self>("Version"),
                                        JsonMember<&BaseModel::RunVersion, Self>("RunVersion")};
    for (auto& field : own) fields.push_back(std::move(field));
    return fields;
}

}  // namespace velmo
