#pragma once
// ConfigDecoColor: the colour variants of decorations (text "ConfigDecoColor"). Id is the coloured
// decoration id "<decoId>_<colorId>", looked up as text ("01_2" is not "1_2").

#include <string>
#include <vector>

#include "game/Scripts/Configs/Decos/ConfigDecoColorRecord.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

class ConfigDecoColor : public ConfigDataTable<ConfigDecoColorRecord> {
public:
    const ConfigDecoColorRecord* GetDecoColorById(const std::string& id) const;
    // The colours of a decoration in load order; none when it has none.
    const std::vector<const ConfigDecoColorRecord*>* GetListDecoColorsByDecoId(int decoId) const;

protected:
    void RebuildIndex() override;
};

}  // namespace velmo
