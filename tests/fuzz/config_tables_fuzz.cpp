// The game's table texts: every one of the 21 tables reads the same text, then the records' computed lists
// are read. Bad rows are logged and dropped; nothing may crash or read past the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/Scripts/Configs/ConfigManager.h"
#include "host/core/Debug.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmo;
    static host::ScopedLogCapture quiet;  // the error lines of bad rows are expected
    quiet->Clear();
    const std::string text(reinterpret_cast<const char*>(data), size);

    ConfigManager manager;
    manager.LoadTables([&text](std::string_view) { return text; });

    ConfigRoom rooms;
    rooms.LoadFromString(text);
    rooms.SetUpIndex();
    for (const ConfigRoomRecord& room : rooms.Records()) {
        room.GetAllThemeUseInRoom();
        rooms.GetIndexById(room.Id);
    }
    ConfigDeco decos;
    decos.LoadFromString(text);
    for (const ConfigDecoRecord& deco : decos.Records()) deco.GetListFLLocalColliderRect();
    ConfigHiveThemeUnlock themes;
    themes.LoadFromString(text);
    themes.GetAllListThemeUnlockRequires();
    ConfigFindoutReward rewards;
    rewards.LoadFromString(text);
    rewards.GetRandomRewardByRate();
    ConfigGacha boxes;
    boxes.LoadFromString(text);
    for (const ConfigGachaRecord& box : boxes.Records()) {
        box.GetCoinPriceOnce();
        box.GetCoinPriceTen();
    }
    ConfigHiveShop shop;
    shop.LoadFromString(text);
    for (const ConfigHiveShopRecord& row : shop.Records()) row.GetCoin();
    return 0;
}
