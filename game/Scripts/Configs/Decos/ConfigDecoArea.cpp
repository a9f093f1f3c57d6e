/*
 * Groups the area rows by owning decoration, which lets one DecoId lead to several rows.
 */
#include "game/Scripts/Configs/Decos/ConfigDecoArea.h"

namespace velmo {

void ConfigDecoArea::RebuildIndex() {
    RebuildIndexByField<int>("DecoId", true);
}

const std::vector<const ConfigDecoAreaRecord*>* ConfigDecoArea::GetListDecoAreaByDecoId(int decoId) const {
    return GetRecordsByIndex("DecoId", decoId);
}

}  // namespace velmo
