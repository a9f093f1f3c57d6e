// Theme maps as the menu reads them (the room entries, their ids and their export) and as the theme scene's
// loader reads them (every record checked, the Info of each room read too). A bad text gives none with a
// reason; nothing may crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/Scripts/GamePlay/SceneController/Theme/MapManager.h"
#include "game/Scripts/UI/Room/MapManagerRoomInside.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmo;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto map = MapManagerRoomInside::ReadThemeMap(text, &error))
        for (const auto& [level, rooms] : *map)
            for (const MapManagerRoomInside& room : rooms) {
                room.GetId();
                room.ToJsonObject().dump();
            }
    error.clear();
    if (const auto records = MapManager::ReadMap(text, &error)) {
        for (const RoomManager::MapRecord& record : *records)
            if (record.Info) record.Info->ExportToJson({});
    } else if (error.empty()) {
        __builtin_trap();  // a failure always says why
    }
    return 0;
}
