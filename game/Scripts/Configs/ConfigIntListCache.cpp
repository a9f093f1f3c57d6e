/*
 * Hands the kept list a parser to run on first use; later cells are ignored.
 */
#include "game/Scripts/Configs/ConfigIntListCache.h"

#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

const std::vector<int>& ConfigIntListCache::Get(std::string_view cell) const {
    return list_.Get([cell] { return tarn::utils::OxUtils::ParseStringToListInt(cell, ';'); });
}

}  // namespace velmo
