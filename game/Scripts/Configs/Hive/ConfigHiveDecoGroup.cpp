#include "game/Scripts/Configs/Hive/ConfigHiveDecoGroup.h"

namespace velmo {

std::vector<ConfigField<ConfigHiveDecoGroupRecord>> ConfigHiveDecoGroupRecord::ConfigFields() {
    using R = ConfigHiveDecoGroupRecord;
    return {Field<&R::Id>("Id"), Field<&R::DecoId>("DecoId"), Field<&R::ColorId>("ColorId"),
            Field<&R::Json>("Json")};
}

void ConfigHiveDecoGroup::RebuildIndex() {
    RebuildIndexByField<std::string>("Id", false);
    RebuildIndexByField<int>("DecoId", true);
}

const ConfigHiveDecoGroupRecord* ConfigHiveDecoGroup::GetDecoGroupById(const std::string& id) const {
    return GetRecordByIndex("Id", id);
}

const std::vector<const ConfigHiveDecoGroupRecord*>* ConfigHiveDecoGroup::GetListDecoGroupsByDecoId(
    int decoId) const {
    return GetRecordsByIndex("DecoId", decoId);
}

}  // namespace velmo
