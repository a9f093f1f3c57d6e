#pragma once
// DecoDataArray: one record of the decoration JSON, as a decoration exports itself.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "kit/Isometric/Deco/Scripts/Base/DecoVector3.h"

namespace velmo {

struct DecoDataArray {
    std::optional<std::string> Info;
    std::optional<DecoVector3> Position;
    int WorldDirect = 0;
    std::optional<DecoVector3> Size;
    int Group = 0;

    // In this order: "Info" when not empty, "Position" and "Size" when they have a non-zero member,
    // "WorldDirect" when above 0, "Group" when 0 or more.
    nlohmann::ordered_json ToJsonObject() const;
};

}  // namespace velmo
