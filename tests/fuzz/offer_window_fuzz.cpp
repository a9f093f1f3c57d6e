// An offer's window start as the preference store holds it (any text) read by a timed offer popup at any
// clock (the first eight bytes, the rest being the text). Nothing may overflow or crash, and a countdown
// runs exactly when the text is a number whose day has not ended, showing the time left.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/UI/PackageInShop/UIReturnPopup.h"
#include "host/core/GameObject.h"
#include "host/storage/PlayerPrefs.h"
#include "host/text/NumberParse.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Text.h"
#include "tests/fuzz/ClockFuzzWorld.h"

namespace {

struct World : velmo::fuzzing::ClockFuzzWorld {
    World() : ClockFuzzWorld("offer_window") {
        velmo::ConfigManager::ConfigShop().LoadFromString(
            "Id\tName\tType\tAmount\tPrice\tHasAds\tRewards\tProductId\tProductType\tDiscount\tIdIcon\tPackType\n"
            "106\tReturn\tPackage\t1\t2.99\tfalse\t1_100\tpack.return\t\t70\t106\tReturnPack");
        host::GameObject* go = host::GameObject::Create("ReturnPack");
        popup = go->AddComponent<velmo::UIReturnPopup>();
        timer = host::DefaultControls::CreateText("Timer", go->transform());
        popup->BindCommon(nullptr, timer, nullptr);
    }
    velmo::UIReturnPopup* popup = nullptr;
    host::Text* timer = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    const auto [nowMs, text] = velmo::fuzzing::SplitClockAndText(data, size);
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
