// How a new player reads the room puzzle, on the real renderer: every silhouette shows at a room's start,
// and each of the four view directions shows a playable room.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/Deco/QLXDeco.h"
#include "game/Scripts/Utils/DecoInfo.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "host/assets/Sprite.h"
#include "host/assets/Texture2D.h"
#include "host/render/Camera.h"
#include "host/render/PngCodec.h"
#include "host/render/SpriteRenderer.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"
#include "tests/sdl/ShippedRoomScene.h"
#include "tests/support/BuildTree.h"

namespace velmo {
namespace {

// One silhouette's share of its fill that the frame shows, with what it stands for.
struct Seen {
    int id = 0;
    bool wall = false;
    double shown = 0;  // 0 (hidden) to 1 (whole)
};

// The fill pixels of a silhouette sprite: opaque and white (the rim is grey, the edge half covered).
int FillPixels(const host::Sprite& sprite) {
    static std::map<std::string, host::PixelImage> sheets;
    const host::Texture2D* texture = sprite.texture().Get();
    if (!texture) return 0;
    const std::string key = texture->filePath().string();
    if (!sheets.count(key)) {
        std::optional<host::PixelImage> image =
            texture->pixels() ? std::optional<host::PixelImage>(*texture->pixels()) : host::PngCodec::DecodeFile(key);
        if (!image) return 0;
        sheets.emplace(key, std::move(*image));
    }
    const host::PixelImage& sheet = sheets.at(key);
    const host::Rect r = sprite.rect();
    int count = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            const std::uint32_t p = sheet.PixelRGBA(x, sheet.height - 1 - y);
            count += p == 0xFFFFFFFFu ? 1 : 0;
        }
    return count;
}

// Each silhouette shown in the frame is tinted a colour of its own over the room as it stands, with the
// room's screens put away; its pixels of that colour against what its sprite's fill covers alone.
std::vector<Seen> SilhouettesSeen(testing::ShippedRoomScene& room, const std::string& shot) {
    const RoomSceneBuilder::Objects& o = room.objects;
    o.roomPlay->gameObject()->SetActive(false);
    o.pauseOverlay->SetActive(false);
    struct Tinted {
        QLXDeco* deco;
        host::Color before;
        int code;
    };
    std::vector<Tinted> tinted;
    for (const QLXDecoShadow& s : *room.setup->silhouettes) {
        QLXDeco* deco = s.Deco();
        host::SpriteRenderer* spr = deco ? deco->Spr() : nullptr;
        if (!spr || !spr->enabled() || !deco->IsShowingShadow() || !spr->sprite()) continue;
        const int code = 8 + 6 * static_cast<int>(tinted.size());
        if (code > 250) break;
        tinted.push_back({deco, spr->color(), code});
        spr->SetColor({0, 1, static_cast<float>(code) / 255.0f, 1});
    }
    const host::PixelImage frame = room.Shot(shot);
    const float perUnit = static_cast<float>(frame.height) / (2 * o.mainCamera->orthographicSize());
    std::map<int, int> pixels;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const std::uint32_t p = frame.PixelRGBA(x, y);
            if ((p >> 24) <= 1 && ((p >> 16) & 0xFF) >= 254) ++pixels[static_cast<int>((p >> 8) & 0xFF)];
        }
    std::vector<Seen> seen;
    for (const Tinted& t : tinted) {
        host::SpriteRenderer* spr = t.deco->Spr();
        const host::Sprite& sprite = *spr->sprite();
        const float scale = perUnit / sprite.pixelsPerUnit();
        const double alone = FillPixels(sprite) * scale * scale;
        int shown = 0;
        for (int c = t.code - 1; c <= t.code + 1; ++c) shown += pixels.count(c) ? pixels[c] : 0;
        const auto info = std::dynamic_pointer_cast<DecoInfo>(t.deco->Info);
        seen.push_back({info ? info->Id : 0, t.deco->IsWallHang, alone > 0 ? shown / alone : 0});
        spr->SetColor(t.before);
    }
    o.roomPlay->gameObject()->SetActive(true);
    return seen;
}

// Every room a player starts: at its start each silhouette shows at least 40 % of its fill (no more than
// 60 % of it lies under a placed decoration or another silhouette).
TEST(RoomLookScreenshot, EverySilhouetteShowsAtTheStartOfEveryRoom) {
    std::vector<int> rooms = {101000, 101001};
    for (int id = 100000; id <= 100012; ++id) rooms.push_back(id);
    for (int id = 102000; id <= 102011; ++id) rooms.push_back(id);
    int measured = 0;
    for (int id : rooms) {
        testing::ShippedRoomScene room;
        if (!room.Available()) GTEST_SKIP() << "no packed maps at " << host::testing::StreamingAssetsDir();
        if (!room.Open(id)) {
            ADD_FAILURE() << "room " << id << " does not open";
            continue;
        }
        room.Step(2);
        for (const Seen& s : SilhouettesSeen(room, "room_look_" + std::to_string(id) + ".png")) {
            ++measured;
            EXPECT_GE(s.shown, 0.4) << "room " << id << ": the silhouette of " << s.id << (s.wall ? " (wall)" : "")
                                    << " shows " << static_cast<int>(s.shown * 100) << " %";
        }
    }
    EXPECT_GT(measured, 100);
}

// The four directions of the first room: the floor's silhouettes show in each, and wall silhouettes only
// in the two front views, where the camera looks at the walls' inner faces.
TEST(RoomLookScreenshot, EachDirectionShowsThePlayableRoom) {
    testing::ShippedRoomScene room;
    if (!room.Available()) GTEST_SKIP() << "no packed maps at " << host::testing::StreamingAssetsDir();
    ASSERT_TRUE(room.Open(100000));
    AreaManager* area = room.objects.areaManager;
    for (int direct = 0; direct < 4; ++direct) {
        SCOPED_TRACE("direction " + std::to_string(direct));
        area->SetWorldDirect(direct);
        room.Step(3);
        int walls = 0, floors = 0;
        for (const Seen& s : SilhouettesSeen(room, "room_look_direction_" + std::to_string(direct) + ".png")) {
            if (s.wall) {
                walls += s.shown > 0.05 ? 1 : 0;
                continue;
            }
            ++floors;
            EXPECT_GE(s.shown, 0.4) << "the silhouette of " << s.id << " shows " << static_cast<int>(s.shown * 100)
                                    << " %";
        }
        EXPECT_GT(floors, 5);
        if (direct < 2) EXPECT_GT(walls, 0);
        else EXPECT_EQ(walls, 0) << "a wall silhouette on a wall's outer face";
    }
}

}  // namespace
}  // namespace velmo
