// A saved home room layout and a default home layout as the home reads them: the old layout's
// decorations counted by id, the default layout's tile and wallpaper groups, and a room's layout read
// for building, each record written back as the next layout would keep it. A bad text stops the count
// with a reason, gives the default groups or fails the read; nothing may crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/Scripts/Hive/HiveDecoInfo.h"
#include "game/Scripts/Hive/HiveRoomLayout.h"
#include "game/Scripts/Network/Controllers/PlayerHive.h"
#include "host/core/Debug.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmo;
    static host::ScopedLogCapture quiet;
    quiet->Clear();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PlayerHive::DecoTally tally;
    std::string error;
    PlayerHive::CountLayoutDecorations(text, tally, &error);
    PlayerHive::GetTileFromJson(text);
    PlayerHive::GetWallFromJson(text);
    if (auto info = HiveDecoInfo::FromJson(text, &error)) info->ExportToJson({});
    if (auto levels = HiveRoomLayout::Read(text, &error))
        for (const auto& [level, records] : *levels)
            for (const HiveRoomLayout::Record& record : records) {
                (void)HiveRoomLayout::RecordJson(record.Data).dump();
                if (record.Info.IsLock()) record.Info.ExportToJson({});
            }
    return 0;
}
