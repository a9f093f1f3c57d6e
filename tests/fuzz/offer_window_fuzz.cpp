// An offer's window start as the preference store holds it (any text) read by a timed offer popup at any
// clock (the first eight bytes, the rest being the text). Nothing may overflow or crash, and a countdown
// runs exactly when the text is a number whose day has not ended, showing the time left.
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/UI/PackageInShop/UIReturnPopup.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/storage/PlayerPrefs.h"
#include "host/storage/StorageService.h"
#include "host/text/NumberParse.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Text.h"

namespace {

struct World {
    World()
        : folder(std::filesystem::temp_directory_path() / ("velmo_offer_window_" + std::to_string(getpid()))),
          clock(std::make_shared<host::ManualClock>()),
          engine(host::Engine::Options{std::make_unique<host::NullBackend>(), clock}) {
        host::Debug::SetFilter(host::LogType::Exception);
        engine.Service<host::StorageService>().Configure(host::DataFolders::Under(folder));
        velmo::ConfigManager::ConfigShop().LoadFromString(
            "Id\tName\tType\tAmount\tPrice\tHasAds\tRewards\tProductId\tProductType\tDiscount\tIdIcon\tPackType\n"
            "106\tReturn\tPackage\t1\t2.99\tfalse\t1_100\tpack.return\t\t70\t106\tReturnPack");
        host::GameObject* go = host::GameObject::Create("ReturnPack");
        popup = go->AddComponent<velmo::UIReturnPopup>();
        timer = host::DefaultControls::CreateText("Timer", go->transform());
        popup->BindCommon(nullptr, timer, nullptr);
    }
    ~World() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    std::shared_ptr<host::ManualClock> clock;
    host::Engine engine;
    velmo::UIReturnPopup* popup = nullptr;
    host::Text* timer = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    std::int64_t nowMs = 0;
    const std::size_t head = size < sizeof(nowMs) ? size : sizeof(nowMs);
    std::memcpy(&nowMs, data, head);
    const std::string text(reinterpret_cast<const char*>(data) + head, size - head);
    world.clock->SetUtcNowMs(nowMs);
    host::PlayerPrefs::SetString(velmo::QLXDefine::KeyReturnOffer, text);
    world.popup->Setup();

    const std::int64_t now = nowMs / 1000;
    bool running = false;
    std::int64_t left = 0;
    if (const auto start = host::NumberParse::Long(text); start && !text.empty() && *start <= INT64_MAX - 86400) {
        const std::int64_t end = *start + 86400;
        running = end > now;
        if (running && __builtin_sub_overflow(end, now, &left)) left = INT64_MAX;  // past the range: the clamp
    }
    if (world.popup->CountdownRunning() != running) std::abort();
    if (running && world.timer->text() != velmo::UITimedOfferPopup::FormatCountdown(left)) std::abort();
    return 0;
}
