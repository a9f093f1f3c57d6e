// A saved home room layout and a default home layout as the home data reads them: the old layout's
// decorations counted by id, the default layout's tile and wallpaper groups. A bad text stops the count
// with a reason or gives the default groups; nothing may crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/Scripts/Hive/HiveDecoInfo.h"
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
    return 0;
}
