#pragma once
// HiveRoomModel: one room of the player's home: its place on the home grid, the decoration groups in it
// and its decorations as deco JSON (saved as "HiveRoomModel" and the room index).

#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Network/Models/HiveRoomCloneModel.h"
#include "game/Scripts/Network/Models/Model.h"

namespace velmo {

struct HiveRoomModel : Model<HiveRoomModel> {
    int Index = 0;
    int PosX = 0;
    int PosY = 0;
    std::vector<std::string> ListGroupId;
    std::string DecoJson;

    HiveRoomModel() = default;
    // No group ids (none) leaves the list empty.
    HiveRoomModel(int index, int posX, int posY, const std::optional<std::vector<std::string>>& groupIds,
                  std::string decoJson);

    // A plain copy for the home editor.
    HiveRoomCloneModel ToClone() const;

    static std::vector<JsonField<HiveRoomModel>> JsonFields();
};

}  // namespace velmo
