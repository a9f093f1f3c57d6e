// Theme maps as the menu reads them, and the export of every entry read. A bad text gives none with a
// reason; nothing may crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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
    return 0;
}
