// The hint offer's start as the preference store holds it (any text) read by the bottom menu's sale badge
// at any clock (the first eight bytes, the rest being the text). Nothing may overflow or crash, and the
// badge shows exactly when the text is a number and the clock is at most a day past it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/UI/PackageInShop/UISpecialHintPopop.h"
#include "host/core/GameObject.h"
#include "host/storage/PlayerPrefs.h"
#include "host/text/NumberParse.h"
#include "tests/fuzz/ClockFuzzWorld.h"

namespace {

struct World : velmo::fuzzing::ClockFuzzWorld {
    World() : ClockFuzzWorld("sale_badge") {
        host::GameObject* bar = host::GameObject::Create("BottomMenu");
        menu = bar->AddComponent<velmo::BottomMenuUI>();
        badge = host::GameObject::Create("NoticeSale", bar->transform());
        menu->SetNoticeSale(badge);
    }
    velmo::BottomMenuUI* menu = nullptr;
    host::GameObject* badge = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    const auto [nowMs, text] = velmo::fuzzing::SplitClockAndText(data, size);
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
