/*
 * Binds the group columns to members and parses a row's Json text on demand through the row's own
 * cache.
 */
#include "game/Scripts/Configs/Hive/ConfigHiveDecoGroupRecord.h"

#include "host/core/Debug.h"

namespace velmo {

std::vector<ConfigField<ConfigHiveDecoGroupRecord>> ConfigHiveDecoGroupRecord::ConfigFields() {
    using R = ConfigHiveDecoGroupRecord;
    return {Field<&R::Id>("Id"), Field<&R::DecoId>("DecoId"), Field<&R::ColorId>("ColorId"),
            Field<&R::Json>("Json")};
}

const DecoDataLevels* ConfigHiveDecoGroupRecord::Data() const {
    if (Json.empty()) return nullptr;
    // An empty optional handed back to the cache stands for a failed parse; the logged Id tells
    // which row holds the bad cell.
    return data_.TryGet([this] {
        std::string error;
        std::optional<DecoDataLevels> levels = DecoDataReader::Read(Json, &error);
        if (!levels) host::Debug::LogError("ConfigHiveDecoGroup " + Id + " Json: " + error);
        return levels;
    });
}

}  // namespace velmo
