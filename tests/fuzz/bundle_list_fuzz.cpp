// The server's list of bundles (bundles.json), as the download manager reads it.
#include <cstdint>
#include <string_view>

#include "host/net/BundleManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    host::BundleManifest::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
