// The hint offer's start as the preference store holds it (any text) read by the bottom menu's sale badge
// at any clock (the first eight bytes, the rest being the text). Nothing may overflow or crash, and the
// badge shows exactly when the text is a number and the clock is at most a day past it.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/UI/PackageInShop/UISpecialHintPopop.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/storage/PlayerPrefs.h"
#include "host/storage/StorageService.h"
#include "host/text/NumberParse.h"

namespace {

struct World {
    World()
        : folder(std::filesystem::temp_directory_path() / ("velmo_sale_badge_" + std::to_string(getpid()))),
          clock(std::make_shared<host::ManualClock>()),
          engine(host::Engine::Options{std::make_unique<host::NullBackend>(), clock}) {
        host::Debug::SetFilter(host::LogType::Exception);
        engine.Service<host::StorageService>().Configure(host::DataFolders::Under(folder));
        host::GameObject* bar = host::GameObject::Create("BottomMenu");
        menu = bar->AddComponent<velmo::BottomMenuUI>();
        badge = host::GameObject::Create("NoticeSale", bar->transform());
        menu->SetNoticeSale(badge);
    }
    ~World() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    std::shared_ptr<host::ManualClock> clock;
    host::Engine engine;
    velmo::BottomMenuUI* menu = nullptr;
    host::GameObject* badge = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    std::int64_t nowMs = 0;
    const std::size_t head = size < sizeof(nowMs) ? size : sizeof(nowMs);
    std::memcpy(&nowMs, data, head);
    const std::string text(reinterpret_cast<const char*>(data) + head, size - head);
    world.clock->SetUtcNowMs(nowMs);
    host::PlayerPrefs::SetString(velmo::QLXDefine::KeyHintOffer, text);
    velmo::UISpecialHintPopop::OnShowNotice().Invoke();

    const std::int64_t now = nowMs / 1000;
    bool expected = false;
    if (const auto start = host::NumberParse::Long(text); start && !text.empty()) {
        expected = *start > INT64_MAX - 86400 || now <= *start + 86400;
    }
    if (world.badge->activeSelf() != expected) std::abort();
    return 0;
}
