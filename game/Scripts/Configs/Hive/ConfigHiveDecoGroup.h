#pragma once
// ConfigHiveDecoGroup: ready-made groups of decorations placed together in the home (text
// "ConfigHiveDecoGroup"). Id is the coloured decoration "<decoId>_<colorId>" that stands for the group,
// looked up as text; Json is the group's layout in the decoration JSON form.

#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigRecordCache.h"
#include "kit/ConfigSystem/ConfigDataTable.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoDataReader.h"

namespace velmo {

struct ConfigHiveDecoGroupRecord {
    std::string Id;
    int DecoId = 0;
    int ColorId = 0;
    std::string Json;

    // The parsed Json, kept after the first good parse; none for an empty cell. A cell that does not parse
    // logs why and gives none, and the next call tries again.
    const DecoDataLevels* Data() const;

    static std::vector<ConfigField<ConfigHiveDecoGroupRecord>> ConfigFields();

private:
    ConfigRecordCache<DecoDataLevels> data_;
};

class ConfigHiveDecoGroup : public ConfigDataTable<ConfigHiveDecoGroupRecord> {
public:
    const ConfigHiveDecoGroupRecord* GetDecoGroupById(const std::string& id) const;
    // The groups of a decoration in load order; none when it has none.
    const std::vector<const ConfigHiveDecoGroupRecord*>* GetListDecoGroupsByDecoId(int decoId) const;

protected:
    void RebuildIndex() override;
};

}  // namespace velmo
