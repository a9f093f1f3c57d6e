#pragma once
// ConfigHiveDecoGroup: ready-made groups of decorations placed together in the home (text
// "ConfigHiveDecoGroup"). Id is the coloured decoration "<decoId>_<colorId>" that stands for the group,
// looked up as text; Json is the group's layout in the decoration JSON form.

#include <string>
#include <vector>

#include "game/Scripts/Configs/Hive/ConfigHiveDecoGroupRecord.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

class ConfigHiveDecoGroup : public ConfigDataTable<ConfigHiveDecoGroupRecord> {
public:
    const ConfigHiveDecoGroupRecord* GetDecoGroupById(const std::string& id) const;
    // The groups of a decoration in load order; none when it has none.
    const std::vector<const ConfigHiveDecoGroupRecord*>* GetListDecoGroupsByDecoId(int decoId) const;

protected:
    void RebuildIndex() override;
};

}  // namespace velmo
