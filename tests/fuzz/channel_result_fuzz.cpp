// A channel answer as the publisher glue takes it: a pay result, a gift-code answer, or a text that goes
// out as an analytics parameter. Lines of the input: a number, a text, a text. Nothing may be granted or
// confirmed for a product the list does not hold.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/IAP/IAPManager.h"
#include "game/Scripts/VEYSDK/VEYSDKHandler.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "tests/publisher-sdk/support/RecordingVeySDKInterface.h"

namespace {

// Returns exactly three strings: missing lines come back empty and text after the third line is
// dropped. "0\npack.starter" gives "0", "pack.starter" and "".
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    while (lines.size() < 3) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        // Has to come before remove_prefix: npos + 1 wraps to 0, so nothing would be removed and
        // the last line would be added again.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    lines.resize(3);
    return lines;
}

// Reads the digits among the first 12 characters and skips the rest, so "-1a2" gives -12. Twelve
// digits fit a long long, and the cast then keeps the low 32 bits: "4294967296" gives 0, as does a
// text without digits.
int Number(const std::string& text) {
    long long n = 0;
    for (char c : text.substr(0, 12))
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    return static_cast<int>(text.starts_with('-') ? -n : n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static host::ScopedLogCapture quiet;
    // Never torn down: objects outlive it in no order that static destruction could keep.
    static host::Engine& engine = *new host::Engine(
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()});
    static VeySDK::testing::RecordingVeySDKInterface* fake = [] {
        auto backEnd = std::make_unique<VeySDK::testing::RecordingVeySDKInterface>();
        // The raw pointer is taken before the move, which leaves backEnd empty.
        auto* made = backEnd.get();
        VeySDK::VeySDKManager::ResetForTests(std::move(backEnd));
        VeySDK::VeySDKManager::Instance()->IsLogin = true;
        // The shop holds one product, pack.starter, which is the id the checks below compare with.
        velmo::ConfigManager::ConfigShop().LoadFromString(
            "Id\tName\tType\tAmount\tPrice\tHasAds\tRewards\tProductId\tProductType\tDiscount\tIdIcon\tPackTy"
            "pe\n"
            "2\tStarter\tPackage\t1\t0.99\tfalse\t1_5000\tpack.starter\t\t0\t0\t\n");
        host::GameObject* glue = host::GameObject::Create("VEYSDKHandler");
        glue->AddComponent<velmo::IAPManager>();
        glue->AddComponent<velmo::VEYSDKHandler>();
        engine.Step(1.0 / 60);
        return made;
    }();
    // Runs on over all inputs and is not reset, so a pay result is judged by the change in it.
    static int granted = 0;
    // A static initialiser subscribes once per process; subscribing on every input would count one
    // purchase several times.
    static const bool subscribed = [] {
        velmo::IAPManager::Instance()->OnIAPProcessSuccess += [](const VEYPayParams& p) {
            if (p.productId != "pack.starter") __builtin_trap();
            ++granted;
        };
        return true;
    }();
    (void)subscribed;
    quiet->Clear();
    fake->calls.clear();

    // The first byte picks the kind of answer, and size - 1 would wrap round for an empty input.
    if (size == 0) return 0;
    const std::vector<std::string> lines =
        Lines(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    const int number = Number(lines[0]);
    switch (data[0] % 3) {
        case 0: {
            const int before = granted;
            fake->OnPayResult(number, lines[1], lines[2]);
            // Uses the parsed number, as the handler does, so a first line without digits also
            // counts as 0, a success.
            const bool paid = number == 0 && lines[1] == "pack.starter";
            // Traps both ways: on a grant without a valid payment and on a valid payment without a
            // grant.
            if ((granted != before) != paid) __builtin_trap();
            if (!paid && !fake->calls.empty()) __builtin_trap();  // nothing confirmed
            break;
        }
        case 1:
            fake->OnRedeemResult(number, lines[1], lines[2], "");
            break;
        default:
            velmo::QLX::AnalyticsManager::LogEvent(lines[1], {{lines[2], lines[1]}, {"n", number}});
            break;
    }
    // Steps a frame after the answer, so work left for the next update runs under the input that
    // caused it.
    engine.Step(1.0 / 60);
    return 0;
}
