/*
 * Builds the parameters of room shells and decorations and puts a room into its area manager.
 * RoomParameters makes a shell's floors in code, and SetupRoom applies such parameters to a room;
 * DecoParametersOf fills the same structure from the config tables and an atlas.
 */
#include "game/Scripts/Utils/DecoSetup.h"

#include <utility>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Configs/Decos/DemoAreaFace.h"
#include "game/Scripts/Configs/Decos/DemoSortingLayerName.h"
#include "kit/ConfigSystem/CellConverter.h"

namespace velmo {

namespace {

// A floor starts at x 0 and y 0 of its owner; only height, size, face and layer differ between the
// floors.
AreaParameters FloorArea(DemoAreaFace face, DemoSortingLayerName layer, float z, float sizeX, float sizeY) {
    AreaParameters area;
    area.IsWall = false;
    area.Face = static_cast<int>(face);
    area.SortingLayerName = CellConverter::KeyText(layer);
    area.FLLocalPos = {0, 0, z};
    area.PieceSize = {sizeX, sizeY};
    return area;
}

}  // namespace

std::string DecoSetup::ColorSuffix(int colorId) { return colorId > 0 ? "_" + std::to_string(colorId) : ""; }

// The inset is taken once from each axis, not once per side: a 10 by 8 room with an inset of 2
// gets an 8 by 6 carpet.
DecoParameters DecoSetup::RoomParameters(host::Vector3 size, float carpetInset) {
    DecoParameters parameters;
    parameters.IsWallHang = false;
    parameters.FLSize = size;
    parameters.SortingLayerName = "Default";
    parameters.ListAreas = {
        FloorArea(DemoAreaFace::Tile, DemoSortingLayerName::Tile, 0, size.x, size.y),
        FloorArea(DemoAreaFace::Carpet, DemoSortingLayerName::Carpet, 1, size.x - carpetInset, size.y - carpetInset),
        FloorArea(DemoAreaFace::Indoor, DemoSortingLayerName::Indoor, 1, size.x, size.y)};
    return parameters;
}

// The room is its own root, and it joins the area manager last, when its parameters, position and
// direction have been applied.
void DecoSetup::SetupRoom(DecoRoot& room, AreaManager& areaManager, std::shared_ptr<IDecoInfo> info,
                          host::Vector3 position, const DecoParameters& parameters) {
    room.SetAreaManager(&areaManager);
    room.SetRoot(&room);
    room.Info = std::move(info);
    room.SetupParameters(parameters);
    room.SetPosition(position);
    room.SetFLIsoPos(position);
    room.SetWorldDirect(0);
    room.Apply(nullptr, nullptr);
    areaManager.AddRoom(&room);
}

// The colour suffix comes last in both sprite names: id 120 in colour 3 looks up "120_3" and
// "120_b_3", and in colour 0 "120" and "120_b".
DecoParameters DecoSetup::DecoParametersOf(const ConfigDecoRecord& row, int colorId, const VelmoAtlas& atlas) {
    const std::string id = std::to_string(row.Id);
    const std::string suffix = ColorSuffix(colorId);

    DecoParameters parameters;
    parameters.IsWallHang = row.IsWallHang;
    parameters.SortingLayerName = CellConverter::KeyText(row.SortingLayerName);
    parameters.FLSize = {static_cast<float>(row.SizeX), static_cast<float>(row.SizeY), static_cast<float>(row.SizeZ)};
    parameters.FLSprite = atlas.GetSprite(id + suffix);
    parameters.BRSprite = atlas.GetSprite(id + "_b" + suffix);
    if (!parameters.BRSprite) parameters.BRSprite = parameters.FLSprite;
    parameters.CanInFaces = row.CanInAreaFaces;
    parameters.ColliderLayer = static_cast<int>(row.ColliderLayer);
    // The rectangles are held through a shared pointer, so copies of these parameters share one
    // list, and a change through one copy shows in the others.
    parameters.ListColliderRects = std::make_shared<std::vector<IsoRect>>(row.GetListFLLocalColliderRect());
    // The lookup gives null when the id has no area rows; ListAreas then stays empty.
    if (const auto* areas = ConfigManager::ConfigDecoArea().GetListDecoAreaByDecoId(row.Id)) {
        for (const ConfigDecoAreaRecord* areaRow : *areas) {
            AreaParameters area;
            area.IsWall = areaRow->IsWall;
            area.Face = static_cast<int>(areaRow->Face);
            area.SortingLayerName = CellConverter::KeyText(areaRow->SortingLayerName);
            area.FLLocalPos = {static_cast<float>(areaRow->FLLocalPosX), static_cast<float>(areaRow->FLLocalPosY),
                               static_cast<float>(areaRow->FLLocalPosZ)};
            area.PieceSize = {static_cast<float>(areaRow->PieceSizeX), static_cast<float>(areaRow->PieceSizeY)};
            area.UseRootSorting = areaRow->UseRootSorting;
            area.Alone = areaRow->Alone;
            parameters.ListAreas.push_back(std::move(area));
        }
    }
    return parameters;
}

}  // namespace velmo
