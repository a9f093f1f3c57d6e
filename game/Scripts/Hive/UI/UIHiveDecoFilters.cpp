#include "game/Scripts/Hive/UI/UIHiveDecoFilters.h"

namespace velmo {

int UIHiveDecoFilters::GetDecoType(int decoId) { return decoId / 10000; }

}  // namespace velmo
