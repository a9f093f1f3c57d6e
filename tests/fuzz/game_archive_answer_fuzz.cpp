// The channel's answer to a cloud archive request.
#include <cstddef>
#include <cstdint>
#include <string>

#include "publisher-sdk/VeySDKManager/GameArchiveAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameArchiveAnswer::Read(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
