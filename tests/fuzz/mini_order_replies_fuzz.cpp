// A reply of the publisher's mini-game server read as the answer to an order, to a pay query, to the
// failed-order check and to the activation report, as the client reads each. An order reply answers once
// and keeps the order only when it succeeds; a query reply answers at most once and can only drop the order
// it asked about; the failed-order reply only adds orders; the activation reply sets all three tracking
// values or none.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/backend/null/NullBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/ManualClock.h"
#include "host/net/HttpResponse.h"
#include "host/storage/PlayerPrefs.h"
#include "host/storage/StorageService.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"
#include "publisher-sdk/WEBGL/HttpRequest.h"
#include "publisher-sdk/WEBGL/MiniSDKConfig.h"
#include "publisher-sdk/WEBGL/MiniTtrackConfig.h"
#include "publisher-sdk/WEBGL/VeySDKMiniManager.h"
#include "tests/publisher-sdk/support/RecordingVeySDKInterface.h"

namespace {

using VeySDK::MiniTtrackConfig;
using VeySDK::OrderInfo;
using VeySDK::VeySDKMiniManager;

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velmo_mini_order_replies_" + std::to_string(getpid()));
    return folder;
}

// Never torn down: objects outlive it in no order that static destruction could keep. Its folder goes at exit.
host::Engine& World() {
    static host::Engine& engine = [] () -> host::Engine& {
        auto* made = new host::Engine(
            host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()});
        made->Service<host::StorageService>().Configure(host::DataFolders::Under(Folder()));
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Folder(), ignored);
        });
        return *made;
    }();
    return engine;
}

void Trap(bool fault) {
    if (fault) __builtin_trap();
}

// Not a text a JSON reply can hold (no valid UTF-8), so any change is the reply's.
const std::string kBefore = "\xff";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static host::ScopedLogCapture quiet;
    host::Engine& engine = World();
    static VeySDK::testing::RecordingVeySDKInterface* fake = VeySDK::testing::RecordingVeySDKInterface::InstallUnderFacade();
    VeySDK::HttpRequest::Baseurl = "";  // nothing leaves the process
    VeySDK::HttpRequest::trackBaseurl = "";
    VeySDK::MiniSDKConfig::ResetForTests();
    MiniTtrackConfig::ResetForTests();
    quiet->Clear();
    VeySDKMiniManager& mini = VeySDKMiniManager::Instance();
    mini.ResetForTests();
    host::PlayerPrefs::DeleteAll();

    host::HttpResponse response;
    response.SetStatus(200);
    response.mutableBody().assign(reinterpret_cast<const char*>(data), size);

    // The order.
    int orderAnswers = 0;
    bool ordered = false;
    mini.OnOrderSuccess = [&](const std::string&) {
        ++orderAnswers;
        ordered = true;
    };
    mini.OnOrderFail = [&] { ++orderAnswers; };
    VEYPayParams params;
    params.productId = "gems_60";
    params.productName = "Gems";
    params.price = 6;
    mini.OnOrderReply(params, response);
    Trap(orderAnswers != 1);
    const std::vector<OrderInfo> afterOrder = mini.PendingOrders();
    Trap(ordered != mini.lastPayParams.has_value());
    Trap(afterOrder.size() != (ordered ? 1u : 0u));
    if (ordered) Trap(afterOrder[0].orderId != mini.lastPayParams->orderId.value_or("") || afterOrder[0].orderMoney != 6);

    // The pay query of one pending order.
    host::PlayerPrefs::DeleteAll();
    mini.saveOrder("o1", "gems_60", 6, "Gems");
    int payResults = 0;
    fake->OnPayResult = [&](int, const std::string& product, const std::string& order) {
        ++payResults;
        Trap(product != "gems_60" || order != "o1");
    };
    mini.OnPayQueryReply("gems_60", "o1", response);
    Trap(payResults > 1);
    const std::vector<OrderInfo> afterQuery = mini.PendingOrders();
    Trap(afterQuery.size() > 1 || (afterQuery.size() == 1 && afterQuery[0].orderId != "o1"));

    // The failed-order check with one order pending.
    host::PlayerPrefs::DeleteAll();
    mini.saveOrder("o1", "gems_60", 6, "Gems");
    mini.startCheck = true;  // the poll is not read here
    mini.OnFailOrderReply(response);
    const std::vector<OrderInfo> afterCheck = mini.PendingOrders();
    Trap(afterCheck.empty() || afterCheck[0].orderId != "o1" || afterCheck[0].orderMoney != 6);

    // The activation.
    MiniTtrackConfig::deviceSource = MiniTtrackConfig::trackDeviceId = MiniTtrackConfig::trackToken = kBefore;
    mini.OnActivationReply(response);
    const int changed = (MiniTtrackConfig::deviceSource != kBefore) + (MiniTtrackConfig::trackDeviceId != kBefore) +
                        (MiniTtrackConfig::trackToken != kBefore);
    Trap(changed != 0 && changed != 3);

    fake->OnPayResult = nullptr;
    mini.ResetForTests();
    engine.Step(1.0 / 60.0);  // requests sent meanwhile fail (no server) and are forgotten
    return 0;
}
