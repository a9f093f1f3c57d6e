/*
 * Keeps a list of atlas names with their intended source, searched from front to back.
 */
#include "kit/ResourceManager/AtlasSystem/VelmoAtlasCloudSettings.h"

#include <algorithm>

#include "host/core/Debug.h"
#include "host/text/Format.h"

namespace velmo {

void VelmoAtlasCloudSettings::Add(std::string_view atlasName) {
    const bool known = std::any_of(LstSettings.begin(), LstSettings.end(),
                                   [&](const CloudSetting& s) { return s.AtlasName == atlasName; });
    // An existing entry keeps its type, so adding a name set to Cloud does not turn it into
    // StreamingAsset.
    if (!known) LstSettings.push_back({std::string(atlasName), AtlasType::StreamingAsset});
}

VelmoAtlasCloudSettings::AtlasType VelmoAtlasCloudSettings::GetTypeOfAtlas(std::string_view atlasName) const {
    // The list is public and may hold a name twice; the earliest entry decides.
    for (const CloudSetting& s : LstSettings)
        if (s.AtlasName == atlasName) return s.Type;
    host::Debug::LogError(host::Format("Setting {0} Is Missing!", atlasName));
    return AtlasType::None;
}

}  // namespace velmo
