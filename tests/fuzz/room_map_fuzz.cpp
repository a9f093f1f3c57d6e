// A room map as the room scene reads it: the decoration JSON form with every record checked (levels,
// directions, room sizes, coordinates, the deco info inside). A bad map gives none with a reason; nothing
// may crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (const auto records = velmo::RoomManager::ReadMap(text, &error)) {
        for (const velmo::RoomManager::MapRecord& record : *records)
            if (record.Info) record.Info->ExportToJson({});
    } else if (error.empty()) {
        __builtin_trap();  // a failure always says why
    }
    return 0;
}
