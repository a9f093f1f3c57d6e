#pragma once
// ConfigDecoArea: the areas a decoration offers to others, such as a shelf top or a wall panel (text
// "ConfigDecoArea"); a decoration may have several rows. The values go unchanged to the kit's area set-up.

#include <vector>

#include "game/Scripts/Configs/Decos/ConfigDecoAreaRecord.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

class ConfigDecoArea : public ConfigDataTable<ConfigDecoAreaRecord> {
public:
    // The areas of a decoration in load order; none when it has none.
    const std::vector<const ConfigDecoAreaRecord*>* GetListDecoAreaByDecoId(int decoId) const;

protected:
    void RebuildIndex() override;
};

}  // namespace velmo
