// The wonder pair as the preference store holds it (any text) read by the Wonder tab at any clock (the
// first eight bytes the UTC milliseconds, the next two the local offset in minutes, the rest the text).
// Nothing may overflow or crash; afterwards the stored pair reads back, made anew when the text gave none,
// rolled into the table when its day is over, and kept as it was otherwise.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuWonderView.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/storage/PlayerPrefs.h"
#include "host/storage/StorageService.h"

namespace {

using velmo::UIMainMenuWonderView;

struct World {
    World()
        : folder(std::filesystem::temp_directory_path() / ("velmo_wonder_pair_" + std::to_string(getpid()))),
          clock(std::make_shared<host::ManualClock>()),
          engine(host::Engine::Options{std::make_unique<host::NullBackend>(), clock}) {
        host::Debug::SetFilter(host::LogType::Exception);
        engine.Service<host::StorageService>().Configure(host::DataFolders::Under(folder));
        std::string table =
            "Id\tName\tInsprieName\tMainColor\tShadowHexColor\tAllThemes\tTurnTime\tMinCoin\tMaxCoin\t"
            "SubCoinPerSecond\tRewardCompleted\tBackgroundID";
        for (int id = 600001; id <= 600004; ++id)
            table += "\n" + std::to_string(id) + "\tW\tI\tCyan\t#000000\t1\t60\t20\t80\t1\t1_100\t1";
        velmo::ConfigManager::ConfigWonder().LoadFromString(table + "\n");
        view = host::GameObject::Create("Wonder")->AddComponent<UIMainMenuWonderView>();
    }
    ~World() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    std::shared_ptr<host::ManualClock> clock;
    host::Engine engine;
    UIMainMenuWonderView* view = nullptr;
};

bool InTable(int id) { return velmo::ConfigManager::ConfigWonder().GetById(id) != nullptr; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    std::int64_t nowMs = 0;
    std::int16_t offset = 0;
    std::size_t used = size < sizeof(nowMs) ? size : sizeof(nowMs);
    std::memcpy(&nowMs, data, used);
    const std::size_t offsetBytes = size - used < sizeof(offset) ? size - used : sizeof(offset);
    std::memcpy(&offset, data + used, offsetBytes);
    used += offsetBytes;
    const std::string text(reinterpret_cast<const char*>(data) + used, size - used);
    world.clock->SetUtcNowMs(nowMs);
    world.clock->SetLocalOffsetMinutes(offset % (15 * 60));  // within a day either way
    host::PlayerPrefs::SetString(velmo::QLXDefine::KeyWonderData, text);

    const auto before = UIMainMenuWonderView::WonderData::FromJson(text);
    world.view->SetupWonderData();
    world.view->SetupConfig();
    const int today = UIMainMenuWonderView::GetTotalDayFromDate();
    const int seconds = UIMainMenuWonderView::GetTotalSecondInCurrent();
    if (seconds < 0 || seconds >= 86400) std::abort();

    const auto after = UIMainMenuWonderView::WonderData::FromJson(
        host::PlayerPrefs::GetString(velmo::QLXDefine::KeyWonderData, ""));
    if (!after || !(*after == world.view->Data())) std::abort();
    if (!before) {
        if (after->WondersID != std::vector<int>{600001, 600002} || after->LastDay != today) std::abort();
    } else if (before->LastDay < today) {
        if (after->LastDay != today || !InTable(after->WondersID[0]) || !InTable(after->WondersID[1])) std::abort();
    } else if (!(*after == *before)) {
        std::abort();
    }
    if (world.view->ConfigWonders().size() > after->WondersID.size()) std::abort();
    return 0;
}
