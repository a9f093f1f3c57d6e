// The mini-game ad configuration from the publisher's server, read and applied.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "publisher-sdk/WEBGL/AdvertParams.h"
#include "publisher-sdk/WEBGL/QdnControl.h"

namespace {

// A platform that offers no slots, so only the reading and the settings run.
class NoSlots : public VeySDK::QdnManageAdInterface {
public:
    std::shared_ptr<VeySDK::QdnAdInterface> QdnAd(VeySDK::QdnAdType) override { return nullptr; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        VeySDK::AdvertParams::Parse(text);
    } catch (const std::runtime_error&) {
    }
    VeySDK::QdnControl::ResetForTests();
    VeySDK::QdnControl& control = VeySDK::QdnControl::Instance();
    control.setQdnManageAdInterface(std::make_shared<NoSlots>());
    control.analysisQdnControlData(text);
    control.getIntersFlag();
    control.showBnner("bottom", "");
    control.hideBnner();
    return 0;
}
