// A shipped room map opened in the room scene, headless, as the build packed it: the loader gives the
// silhouettes the map asks for, and the frame draws the scenery and the silhouettes in depth order inside
// the camera's fit, the decorations on unfilled ones hidden, the pause overlay over everything.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"
#include "host/render/FrameRenderer.h"
#include "host/render/Screen.h"
#include "host/render/SpriteRenderer.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaPiece.h"
#include "kit/Isometric/IsoTools/IsoUtils.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "tests/game/Content/GameContentFixture.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/RoomSceneFixture.h"

namespace velmo {
namespace {

// These tests take a map's text from the built bundles, open it through the room scene and compare
// the frame's draw list with the decorations found in the scene. The list is indexed by sprite
// renderer, so a position in it stands for draw order and a larger index is painted later. The
// steps depend on each other: loadMap is set before OpenRoom, RunChange runs before loaded is
// read, and a Frame runs before the draw list is looked at.
class RoomSceneMapTest : public testing::RoomSceneFixtureOn<testing::GameContentFixture> {
protected:
    // A fatal failure in the base set-up only returns from that function, so it has to be checked
    // here before the bundles are used. The screen size set last is the one the bounds in the
    // first test are worked out from.
    void SetUp() override {
        GameContentFixture::SetUp();
        if (HasFatalFailure()) return;
        UseBuiltBundles();
        host::Screen::SetResolution(540, 960);
    }

    // The atlas and the text inside it share the room's name. Loading is asynchronous, so up to
    // ten frames are run to let it complete. A null atlas gives an empty string, which the callers
    // turn into a failure.
    std::string MapText(const std::string& room) {
        auto load = VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(room);
        for (int i = 0; i < 10 && !load.IsCompleted(); ++i) Frame();
        const VelmoAtlas* atlas = load.Result().Get();
        return atlas ? atlas->GetText(room) : "";
    }
};

TEST_F(RoomSceneMapTest, ASampleRoomGivesItsSilhouettesAndDrawsThemInDepthOrderUnderThePause) {
    const std::string map = MapText("100000");
    ASSERT_FALSE(map.empty());
    std::string error;
    const auto records = RoomManager::ReadMap(map, &error);
    ASSERT_TRUE(records) << error;
    // The expected ids come from the map text, not from the scene: records with no size whose info
    // is neither static nor already given a fill index. They stay in map order, and the later
    // vector comparison checks that order too.
    std::vector<int> expected;
    for (const RoomManager::MapRecord& r : *records)
        if (!r.Data.Size && r.Info && !r.Info->IsStatic && r.Info->FillIndex < 0) expected.push_back(r.Info->Id);
    // Without this, a map with no silhouettes would let two empty lists compare equal.
    ASSERT_FALSE(expected.empty());

    loadMap = true;
    OpenRoom(UISceneRoom::Param(100000, map));
    RunChange();
    ASSERT_TRUE(loaded) << (log->Texts().empty() ? "" : log->Texts().back());
    std::vector<int> ids;
    for (const QLXDecoShadow& s : *loaded) ids.push_back(s.Id);
    EXPECT_EQ(ids, expected);
    EXPECT_FALSE(log->Contains("Import deco fail")) << "every sample deco has its place";
    EXPECT_FALSE(log->Contains("sprite shadow is null !!!"));
    Frame();

    const host::DrawList& list = engine->Service<host::FrameRenderer>().drawList();
    // Commands from other kinds of source are skipped. If one renderer issued several commands,
    // its last index would be kept.
    std::map<const host::SpriteRenderer*, std::size_t> at;
    for (std::size_t i = 0; i < list.commands.size(); ++i)
        if (auto* r = dynamic_cast<host::SpriteRenderer*>(list.commands[i].source.Get())) at[r] = i;

    int silhouettes = 0, hidden = 0, pairs = 0;
    std::vector<QLXDeco*> decos = host::GameObject::FindObjectsOfType<QLXDeco>();
    for (QLXDeco* deco : decos) {
        const auto shown = at.find(deco->Spr());
        const auto piece = deco->PieceParent();
        // The owner stays null when the decoration sits on no piece, or when the piece's parent is
        // not a QLXDeco; the hidden case then cannot apply.
        const auto* owner = piece ? dynamic_cast<const QLXDeco*>(piece->DecoParent()) : nullptr;
        // Parent and child both unfilled means the child has no command at all, so the bounds and
        // order checks below, which need one, are skipped.
        if (owner && owner->IsShowingShadow() && deco->IsShowingShadow()) {
            EXPECT_EQ(shown, at.end()) << deco->gameObject()->name() << " waits for its parent";
            ++hidden;
            continue;
        }
        ASSERT_NE(shown, at.end()) << deco->gameObject()->name();
        const host::DrawCommand& cmd = list.commands[shown->second];
        if (deco->IsShowingShadow()) {
            ++silhouettes;
            EXPECT_EQ(cmd.sprite, deco->SprShadow());
            EXPECT_EQ(cmd.color, deco->SprShadowColor());
        }
        // Inside the fitted view (the fit frames the rooms' iso box; a wall sprite's outline may stand a
        // few pixels beyond it).
        const host::Rect r = cmd.ScreenRect();
        // Eight pixels of slack on each side of the 540 by 960 screen: from -8 up to 540 + 8 = 548
        // across and 960 + 8 = 968 down.
        EXPECT_GE(r.x, -8.0f);
        EXPECT_GE(r.y, -8.0f);
        EXPECT_LE(r.xMax(), 548.0f);
        EXPECT_LE(r.yMax(), 968.0f);
        // Nearer decorations of one surface draw later.
        for (QLXDeco* other : decos) {
            // Order is compared only between decorations on the same piece; those without a piece
            // have no common surface to compare on.
            if (other == deco || other->PieceParent() != piece || !piece) continue;
            const auto behind = at.find(other->Spr());
            if (behind == at.end() || deco->SortingLayerName() != other->SortingLayerName()) continue;
            // A pair counts only when IsFront holds one way and not the other, since an answer of
            // true both ways gives no order to check. The outer loop reaches a pair from both
            // sides, but only the front one's turn counts it.
            if (IsoUtils::IsFront(*deco, *other) && !IsoUtils::IsFront(*other, *deco)) {
                EXPECT_GT(shown->second, behind->second) << deco->gameObject()->name() << " before "
                                                         << other->gameObject()->name();
                ++pairs;
            }
        }
    }
    // Each silhouette the map asks for must be accounted for once, either drawn or hidden behind
    // an unfilled parent.
    EXPECT_EQ(silhouettes + hidden, static_cast<int>(expected.size()));
    // Shows that the order check above really compared something.
    EXPECT_GT(pairs, 0);

    // The pause overlay is drawn last, over the room and its UI.
    ASSERT_TRUE(pauseOverlay && pauseOverlay->activeSelf());
    // Ends as the index of the last command drawn by the overlay's own object. Zero also means not
    // found, so the assertion below requires at least one command before the overlay.
    std::size_t overlayAt = 0;
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const auto* source = dynamic_cast<host::Component*>(list.commands[i].source.Get());
        if (source && source->gameObject() == pauseOverlay.Get()) overlayAt = i;
    }
    ASSERT_GT(overlayAt, 0u);
    for (std::size_t i = overlayAt + 1; i < list.commands.size(); ++i) {
        const auto* source = dynamic_cast<host::Component*>(list.commands[i].source.Get());
        ASSERT_TRUE(source);
        EXPECT_TRUE(source->transform()->IsChildOf(pauseOverlay->transform())) << "only the play mark above it";
    }
}

// What hangs on a wall (window, picture, clock) sorts inside the wall's own group, which sorts inside the
// room's: the piece is drawn after its wall and within it, as a silhouette and once filled.
TEST_F(RoomSceneMapTest, WallHungDecorationsDrawOnTheirWallsAsSilhouettesAndFilled) {
    for (const char* room : {"101000", "100000"}) {
        SCOPED_TRACE(room);
        const std::string map = MapText(room);
        ASSERT_FALSE(map.empty());
        loadMap = true;
        // Clears the first room's result, so that the second room cannot pass the check on loaded
        // with old data.
        loaded.reset();
        OpenRoom(UISceneRoom::Param(std::stoi(room), map));
        RunChange();
        ASSERT_TRUE(loaded);

        std::vector<QLXDeco*> hung;
        for (QLXDeco* deco : host::GameObject::FindObjectsOfType<QLXDeco>())
            if (deco->IsWallHang) hung.push_back(deco);
        ASSERT_FALSE(hung.empty());
        // Silhouettes come first because HideShadow changes the very decorations collected above,
        // and the second pass reuses them.
        for (const bool filled : {false, true}) {
            SCOPED_TRACE(filled ? "filled" : "silhouettes");
            if (filled)
                for (QLXDeco* deco : hung) deco->HideShadow();
            Frame();
            const host::DrawList& list = engine->Service<host::FrameRenderer>().drawList();
            std::map<const host::SpriteRenderer*, std::size_t> at;
            for (std::size_t i = 0; i < list.commands.size(); ++i)
                if (auto* r = dynamic_cast<host::SpriteRenderer*>(list.commands[i].source.Get())) at[r] = i;
            for (QLXDeco* deco : hung) {
                const std::string name = deco->gameObject()->name();
                EXPECT_EQ(deco->IsShowingShadow(), !filled) << name;
                const auto piece = deco->PieceParent();
                ASSERT_TRUE(piece && piece->IsWall) << name << " hangs on a wall";
                const Deco* wall = piece->DecoParent();
                ASSERT_TRUE(wall);
                const auto shown = at.find(deco->Spr());
                const auto behind = at.find(wall->Spr());
                ASSERT_NE(shown, at.end()) << name;
                ASSERT_NE(behind, at.end()) << wall->gameObject()->name();
                EXPECT_GT(shown->second, behind->second) << name << " in front of its wall";
                const host::Rect r = list.commands[shown->second].ScreenRect();
                const host::Rect w = list.commands[behind->second].ScreenRect();
                // One pixel of tolerance per side: a wall spanning 100 to 300 across accepts a
                // piece from 99 to 301.
                EXPECT_TRUE(r.x >= w.x - 1 && r.y >= w.y - 1 && r.xMax() <= w.xMax() + 1 && r.yMax() <= w.yMax() + 1)
                    << name << " inside its wall";
            }
        }
    }
}

}  // namespace
}  // namespace velmo
