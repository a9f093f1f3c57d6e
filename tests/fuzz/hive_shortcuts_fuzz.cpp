// The hive offer's start as the preference store holds it (any text) read by the Hive view's shortcut at
// any clock (the first eight bytes, the rest being the text). Nothing may overflow or crash, and the
// shortcut shows exactly when the text is a number whose day has not ended (an end equal to now still
// shows), counting down the time left.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Hive/UI/UIHiveView.h"
#include "host/core/GameObject.h"
#include "host/storage/PlayerPrefs.h"
#include "host/text/NumberParse.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Text.h"
#include "tests/fuzz/ClockFuzzWorld.h"

namespace {

struct World : velmo::fuzzing::ClockFuzzWorld {
    World() : ClockFuzzWorld("hive_shortcuts") {
        host::GameObject* go = host::GameObject::Create("Hive");
        view = go->AddComponent<velmo::UIHiveView>();
        velmo::UIHiveView::Widgets w;
        for (std::size_t i = 0; i < w.shortcuts.size(); ++i) {
            w.shortcuts[i] = host::GameObject::Create("Shortcut", go->transform());
            w.timers[i] = host::DefaultControls::CreateText("Timer", w.shortcuts[i]->transform());
        }
        shortcut = w.shortcuts[static_cast<std::size_t>(velmo::UIHiveView::Shortcut::Hive)];
        timer = w.timers[static_cast<std::size_t>(velmo::UIHiveView::Shortcut::Hive)];
        view->SetWidgets(w);
        // The offer's one-time steps are done: only the window is read.
        host::PlayerPrefs::SetInt(velmo::QLXDefine::KeyAppearHiveOffer, 1);
    }
    velmo::UIHiveView* view = nullptr;
    host::GameObject* shortcut = nullptr;
    host::Text* timer = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    const auto [nowMs, text] = velmo::fuzzing::SplitClockAndText(data, size);
    world.clock->SetUtcNowMs(nowMs);
    host::PlayerPrefs::SetString(velmo::QLXDefine::KeyHiveOffer, text);
    world.view->ShowHivePack();

    const std::int64_t now = nowMs / 1000;
    bool shown = false;
    std::int64_t left = 0;
    if (const auto start = host::NumberParse::Long(text); start && !text.empty() && *start <= INT64_MAX - 86400) {
        const std::int64_t end = *start + 86400;
        shown = end >= now;
        if (shown && __builtin_sub_overflow(end, now, &left)) left = INT64_MAX;  // past the range: the clamp
    }
    if (world.shortcut->activeSelf() != shown) std::abort();
    if (shown && world.timer->text() != velmo::UIHiveView::CountdownText(left)) std::abort();
    if (world.view->CountdownRunning(velmo::UIHiveView::Shortcut::Hive) != shown) std::abort();
    return 0;
}
