// The game's links resource: any text read as the settings' JSON, and every member asked for.
#include <cstdint>
#include <string_view>

#include "game/Scripts/Common/GameLinks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto links = velmo::GameLinks::Parse(text);
    if (!links) return 0;
    for (int type = -1; type <= 3; ++type) links->SocialPage(static_cast<velmo::SocialType>(type));
    return 0;
}
