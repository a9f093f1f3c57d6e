#pragma once
// VelmoAtlasCloudSettings: where each atlas is meant to come from: the application's streaming assets,
// the server, or both. Names are compared exactly.

#include <string>
#include <string_view>
#include <vector>

namespace velmo {

class VelmoAtlasCloudSettings {
public:
    enum class AtlasType { None = -1, All = 0, StreamingAsset = 1, Cloud = 2 };

    struct CloudSetting {
        std::string AtlasName;
        AtlasType Type = AtlasType::StreamingAsset;
    };

    // A new streaming-asset setting, unless one has that name.
    void Add(std::string_view atlasName);
    // The type of the first setting of that name; None with "Setting <name> Is Missing!" when there is none.
    AtlasType GetTypeOfAtlas(std::string_view atlasName) const;

    std::vector<CloudSetting> LstSettings;
};

}  // namespace velmo
