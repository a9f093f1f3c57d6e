/*
 * Builds everything a room-play test needs around one DecoWorld. Constructing RoomPlayDecos fills
 * ConfigDeco and sets up the atlas, so both are ready before the first deco is made. Create then
 * makes a deco in the world and gives it its info and effects, and Place does the same and hands
 * the result to the world as well. The sprites point into the world's sheet and the list points at
 * the sprites, so one object must stay in place for the whole test.
 */
#pragma once
// Room-play decorations for the tests: QLXDecos made on the kit's test placement world with a DecoInfo,
// glow and colourless components on their sprite, a silhouette atlas of the usual footprints, and a
// ConfigDeco of four items (asymmetric, square, back-like-front, wall-hung square). Needs a running engine.

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Effect/SpriteColorlessEffect.h"
#include "game/Scripts/Effect/SpriteGlowEffect.h"
#include "game/Scripts/GamePlay/Deco/QLXDeco.h"
#include "game/Scripts/Utils/DecoInfo.h"
#include "kit/ResourceManager/AtlasSystem/VelmoAtlas.h"
#include "tests/game/Scripts/Configs/ConfigFixtureTables.h"
#include "tests/kit/Isometric/Deco/Scripts/DecoWorld.h"

namespace velmo::testing {

// The values repeat the Id column of the rows loaded in the constructor; change both together.
enum RoomPlayItem { kTable = 2000, kBox = 2001, kBench = 2002, kClock = 2003 };

class RoomPlayDecos {
public:
    RoomPlayDecos() {
        // Each row ends in a tab, so the last of the thirteen columns, FLColliderRects, is present
        // but empty.
        ConfigManager::ConfigDeco().LoadFromString(TableText(
            "Id\tName\tThemeId\tIsWallHang\tSortingLayerName\tSizeX\tSizeY\tSizeZ\tSymmetric\tBackLikeFront\t"
            "CanInAreaFaces\tColliderLayer\tFLColliderRects",
            {"2000\tTable\t1\tfalse\tIndoor\t2\t1\t1\tfalse\tfalse\t2\tIndoor\t",
             "2001\tBox\t1\tfalse\tIndoor\t1\t1\t1\tfalse\tfalse\t2\tIndoor\t",
             "2002\tBench\t1\tfalse\tIndoor\t2\t1\t1\tfalse\ttrue\t2\tIndoor\t",
             "2003\tClock\t1\ttrue\tIndoor\t1\t1\t1\ttrue\tfalse\t32\tWallpaper\t"}));
        for (host::Sprite* s : {&shadow11, &shadow21, &shadow22, &shadowWall11, &shadowWall22}) sprites.push_back(s);
        atlas = std::make_unique<VelmoAtlas>("99900", sprites, std::vector<std::string>{},
                                             std::vector<host::Ref<host::TextAsset>>{});
        atlas->Setup();
    }

    // A deco of a kit kind (see DecoWorld) carrying the item's info, with both effect components.
    template <class T = QLXDeco>
    T* Create(const std::string& kind, int id, host::Vector3 position, int direct = 0, int color = 0) {
        // The kind shapes the object and the id picks the config row; nothing here checks that the
        // two agree.
        T* deco = world.Create<T>(kind, position, direct);
        auto info = std::make_shared<DecoInfo>();
        info->Id = id;
        info->Color = color;
        deco->Info = info;
        host::GameObject* sprite = deco->Spr()->gameObject();
        auto* glow = sprite->AddComponent<SpriteGlowEffect>();
        auto* colorless = sprite->AddComponent<SpriteColorlessEffect>();
        deco->SetEffects(glow, colorless);
        return deco;
    }
    // The info and both effects are already on the deco when the world places it.
    template <class T = QLXDeco>
    T* Place(const std::string& kind, int id, host::Vector3 position, int direct = 0, int color = 0) {
        T* deco = Create<T>(kind, id, position, direct, color);
        world.Place(deco);
        return deco;
    }

    // Declared first because the sprites below take the address of its sheet; it is also destroyed
    // last.
    DecoWorld world;
    // Sprite names give the footprint in cells of 16 pixels: "2_1" is 32 by 16.
    host::Sprite shadow11{"1_1", &world.sheet, host::Sprite::Settings{host::Rect(0, 0, 16, 16), {0.5f, 0}, 100, {}}};
    host::Sprite shadow21{"2_1", &world.sheet, host::Sprite::Settings{host::Rect(0, 0, 32, 16), {0.5f, 0}, 100, {}}};
    host::Sprite shadow22{"2_2", &world.sheet, host::Sprite::Settings{host::Rect(0, 0, 32, 32), {0.5f, 0}, 100, {}}};
    host::Sprite shadowWall11{"w_1_1", &world.sheet,
                              host::Sprite::Settings{host::Rect(0, 0, 16, 16), {0.5f, 0}, 100, {}}};
    host::Sprite shadowWall22{"w_2_2", &world.sheet,
                              host::Sprite::Settings{host::Rect(0, 0, 32, 32), {0.5f, 0}, 100, {}}};
    std::vector<host::Ref<host::Sprite>> sprites;
    std::unique_ptr<VelmoAtlas> atlas;
};

}  // namespace velmo::testing
