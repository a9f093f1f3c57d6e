// Editing single decorations in a home room: taps that select, drags that snap to iso cells and show on
// the toolkit whether the place would be kept, the wall turn, rotating, the toolkit's buttons, and group
// icons dropped on or beside the room.
#include "game/Scripts/Hive/HiveDecoEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/Hive/HiveFingerRaycaster.h"
#include "host/input/GestureScript.h"
#include "host/physics/Physics2DRaycaster.h"
#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "kit/Fingers/FingerEventSystem.h"
#include "tests/game/Scripts/Hive/HiveEditFixture.h"

namespace velmo {
namespace {

using host::Vector3;
using S = host::GestureRecognizerState;

class HiveDecoEditTest : public testing::HiveEditFixture {
protected:
    void SetUp() override { EditRoom(FurnishedLayout()); }

    HiveDecoEdit* Select(int id) {
        HiveDecoEdit* edit = EditOf(First(id));
        Tap(edit);
        return edit;
    }
    // The ring and the OK button must agree. If one of them lags behind, both this check and
    // ShowsInvalid answer false, so a false here does not mean the same as ShowsInvalid.
    bool ShowsValid() const {
        return ring->color() == kGreen && okButton->sprite().Get() == okOn.get();
    }
    bool ShowsInvalid() const {
        return ring->color() == kRed && okButton->sprite().Get() == okOff.get();
    }
    // A group icon as the catalogue hands it over: booked once and selected.
    HiveGroupIconEdit* GroupIcon(int decoId, int color) {
        const host::Ref<Deco> icon = Await(world->CreateAGroupIcon(decoId, color));
        auto info = std::make_shared<HiveDecoInfo>();
        info->Id = decoId;
        info->Color = color;
        // The id and the colour return in the name of the group that a drop makes, 2201003_1 for
        // deco 2201003 in colour 1. AddToRoom then books one piece, which a drop beside the room
        // has to give back.
        icon->Info = info;
        recording->AddToRoom(decoId);
        auto* edit = icon->GetComponent<HiveGroupIconEdit>();
        manager->SetCurrent(edit, std::nullopt, false);
        return edit;
    }
    // Lists the group ids in child order and merges only neighbours, so a group whose decorations
    // are not stored side by side would be listed twice. Decorations without a group are left out.
    std::vector<std::string> Groups() const {
        std::vector<std::string> groups;
        for (Deco* deco : room->GetAllChilds()) {
            const std::string& group = deco->ParseInfo<HiveDecoInfo>()->GroupId;
            if (!group.empty() && (groups.empty() || groups.back() != group)) groups.push_back(group);
        }
        return groups;
    }
};

TEST_F(HiveDecoEditTest, ATapSelectsTheDecoOrItsGroupOrClearsTheSelectionForAnotherRoom) {
    HiveDecoEdit* table = EditOf(First(kTable));
    Tapped began(S::Began);
    table->OnTapEvent(began);
    EXPECT_EQ(manager->Current(), nullptr) << "only a completed tap";

    int changes = 0;
    manager->OnChangeCurrentEvent.Subscribe([&changes] { ++changes; });
    Tap(table);
    EXPECT_EQ(manager->Current(), table);
    EXPECT_EQ(listColor->shows, 1);
    EXPECT_TRUE(kit->gameObject()->activeSelf());
    EXPECT_TRUE(ShowsValid());
    Tap(table);
    EXPECT_EQ(changes, 1) << "the same selection again changes nothing";
    HiveDecoEdit* vase = EditOf(First(kVase));
    Tap(vase);
    EXPECT_EQ(manager->Current(), vase) << "a deco standing on another is in the room too";

    // Any tile will do, since a tap on one member selects the group. A selected group and a
    // selected deco exclude each other, so Current goes null and the toolkit for single
    // decorations hides.
    HiveDecoEdit* tile = nullptr;
    for (Deco* deco : room->GetAllChilds())
        if (deco->ParseInfo<HiveDecoInfo>()->GroupId == "2201001_0") tile = EditOf(deco);
    Tap(tile);
    EXPECT_EQ(manager->Current(), nullptr);
    EXPECT_EQ(manager->CurrentGroupId(), "2201001_0");
    EXPECT_FALSE(kit->gameObject()->activeSelf());

    // A decoration outside the edited room.
    Tap(table);
    // The table was selected again first, so the null below is the work of this tap. The position
    // is far outside the room, and the deco is not one of its children.
    const host::Ref<Deco> stray = Await(world->CreateAndApplyADeco("", kPlant, 0, 0, {500, 500, 0}));
    Tap(EditOf(stray.Get()));
    EXPECT_EQ(manager->Current(), nullptr);
    EXPECT_EQ(manager->CurrentGroupId(), std::nullopt);
}

TEST_F(HiveDecoEditTest, ADragLiftsTheDecoSnapsItToCellsAndDropsItWhereItFits) {
    HiveDecoEdit* plant = Select(kPlant);
    HiveDecoEdit* table = EditOf(First(kTable));
    Pan(table, S::Began);
    EXPECT_FALSE(panZoom->IsLockedPan) << "only the selected deco drags";

    Pan(plant, S::Began);
    EXPECT_TRUE(panZoom->IsLockedPan);
    EXPECT_TRUE(listDeco->IsLockScroll());
    EXPECT_EQ(listColor->hides, 1);
    // While lifted, the deco belongs to no area piece and hangs under the manager until the drop
    // gives it a piece again.
    EXPECT_EQ(plant->GetDeco()->PieceParent(), nullptr);
    EXPECT_EQ(plant->transform()->parent(), manager->transform());
    EXPECT_EQ(kit->transform()->parent(), plant->transform()) << "the toolkit rides along";

    plant->Move(WorldAbove({8, 8, 1}));
    // On screen one step up in z looks the same as one step on in both x and y, so the point over
    // (8, 8, 1) is also the point over (9, 9, 0).
    EXPECT_EQ(Relative(plant->GetDeco()), (Vector3{9, 9, 0})) << "the ground cell under the deco's spot";
    EXPECT_TRUE(ShowsValid());
    // Within the same cell the place is not asked for again.
    ring->SetColor({0, 0, 0, 1});
    // The ring was painted black by hand; a new check of the place would paint it green or red. A
    // hundredth of a unit stays within the cell, so the black has to last.
    const Vector3 world = WorldAbove({8, 8, 1});
    plant->Move({world.x + 0.01f, world.y + 0.01f, 0});
    EXPECT_EQ(ring->color(), (host::Color{0, 0, 0, 1}));

    plant->Move(WorldAbove({17, 20, 1}));  // onto the table's foot
    EXPECT_TRUE(ShowsInvalid());
    plant->Move(WorldAbove({8, 8, 1}));
    EXPECT_TRUE(ShowsValid());
    Pan(plant, S::Ended);
    EXPECT_FALSE(panZoom->IsLockedPan);
    EXPECT_FALSE(listDeco->IsLockScroll());
    EXPECT_EQ(listColor->shows, 2);
    EXPECT_NE(plant->GetDeco()->PieceParent(), nullptr);
    EXPECT_EQ(Relative(plant->GetDeco()), (Vector3{8, 8, 1}));
    EXPECT_EQ(plant->EditStatus(), ZtvEditStatus::Valid);
    EXPECT_EQ(kit->transform()->parent(), manager->transform());
}

// The snap alone, on a grid whose conversions are exact.
struct SnapProbe : HiveDecoEdit {
    using HiveDecoEdit::SnappedIso;
};

TEST(HiveDecoEditSnap, RoundsHalvesToEvenOneWorldUnitAboveTheFinger) {
    const float tileSize = IsoWorld::TileSize;
    // With half a unit per tile the conversion there and back loses nothing, so 2.5 arrives as
    // exactly 2.5 and the rounding of halves can be tested. The size is static and shared by all
    // isometric code, so it is put back at the end.
    IsoWorld::TileSize = 0.5f;
    for (const auto& [x, expected] : {std::pair{2.5f, 2.0f}, {3.5f, 4.0f}, {-2.5f, -2.0f}, {3.4f, 3.0f}, {-0.5f, 0.0f}}) {
        const host::Vector2 w = IsoWorld::IsoToWorld({x, 10, 0});
        // The finger is one unit below the wanted point, as the snap adds that unit back. Halves
        // go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -2.5 becomes -2, whereas 3.4
        // simply goes to 3.
        const Vector3 snapped = SnapProbe::SnappedIso({w.x, w.y - 1, 0});
        EXPECT_EQ(snapped, (Vector3{expected, 10, 0})) << x;
    }
    IsoWorld::TileSize = tileSize;
}

TEST_F(HiveDecoEditTest, ADecoLeftOverlappingAnotherIsRedAndIsGivenBackWhenTheSelectionMoves) {
    HiveDecoEdit* plant = Select(kPlant);
    Drag(plant, {{17, 20, 1}});
    EXPECT_EQ(plant->EditStatus(), ZtvEditStatus::Invalid);
    EXPECT_TRUE(ShowsInvalid());
    EXPECT_EQ(plant->GetDeco()->Spr()->color(), HiveEditToolKit::kDecoInvalidColor);

    // Dereferencing the temporary pointer gives the handler an event it can take by reference,
    // alive until the end of the statement.
    kit->OnTapOk(*std::make_unique<Tapped>());
    EXPECT_EQ(manager->Current(), plant) << "OK keeps nothing in an invalid place";
    // Read before the selection is cleared, because that click is what removes the misplaced deco
    // and books it back as one piece.
    const int stock = Stock(kPlant);
    manager->OnBackgroundClick();
    Settle();
    EXPECT_TRUE(DecosOf(kPlant).empty());
    EXPECT_EQ(Stock(kPlant), stock + 1);

    HiveDecoEdit* table = Select(kTable);
    kit->OnTapOk(*std::make_unique<Tapped>());
    EXPECT_EQ(manager->Current(), nullptr);
    EXPECT_EQ(DecosOf(kTable).size(), 1u) << "a valid place is kept";
    EXPECT_EQ(table->GetDeco()->Spr()->color(), HiveEditToolKit::kDecoValidColor);
}

TEST_F(HiveDecoEditTest, AWallDecoTurnsToTheWallItIsDraggedAcrossAndKeepsItsDirectionOnTheDiagonal) {
    HiveDecoEdit* picture = Select(kPicture);
    EXPECT_EQ(picture->GetDeco()->WorldDirect(), 0);
    const Vector3 r = room->Position();
    // The answers fit a comparison of x and y within the room: 29 over 1 gives 0, 1 under 29 gives
    // 1, and equal values give -1 for no decision. The last point lies outside the room and still
    // gets an answer. The calls take world coordinates, so the room's position is added.
    for (const auto& [x, y, z, direct] : {std::tuple{29.0f, 1.0f, 8.0f, 0}, {1.0f, 29.0f, 8.0f, 1},
                                          {10.0f, 10.0f, 3.0f, -1}, {-5.0f, 20.0f, 0.0f, 1}})
        EXPECT_EQ(picture->GetDirectOfWallHang(r.x + x, r.y + y, z), direct) << x << " " << y;

    Pan(picture, S::Began);
    picture->Move(WorldAbove({10, 21, 8}));
    EXPECT_EQ(picture->GetDeco()->WorldDirect(), 1) << "over the wall along x";
    picture->Move(WorldAbove({15, 15, 8}));
    EXPECT_EQ(picture->GetDeco()->WorldDirect(), 1) << "on the diagonal it keeps its direction";
    picture->Move(WorldAbove({21, 1, 8}));
    EXPECT_EQ(picture->GetDeco()->WorldDirect(), 0);
    Pan(picture, S::Ended);
}

TEST_F(HiveDecoEditTest, RotatingIntoADirectionWithNoPlaceLeavesTheDecoUnplacedAndRed) {
    HiveDecoEdit* picture = Select(kPicture);
    // The picture's present spot does not fit direction 1, so after the turn it is taken out of
    // its piece and hung under the manager, as during a drag.
    kit->OnTapRotate(*std::make_unique<Tapped>());
    EXPECT_EQ(picture->GetDeco()->WorldDirect(), 1);
    EXPECT_EQ(picture->GetDeco()->PieceParent(), nullptr);
    EXPECT_EQ(picture->EditStatus(), ZtvEditStatus::Invalid);
    EXPECT_EQ(picture->transform()->parent(), manager->transform());
    EXPECT_TRUE(ShowsInvalid());
    // From 1, three more steps reach 4, which wraps to 0, the direction that fitted at the start,
    // and the deco finds its place again.
    for (int i = 0; i < 3; ++i) picture->Rotate(1);
    EXPECT_EQ(picture->GetDeco()->WorldDirect(), 0) << "wrapped round";
    EXPECT_EQ(picture->EditStatus(), ZtvEditStatus::Valid);
    EXPECT_TRUE(ShowsValid());
}

TEST_F(HiveDecoEditTest, RemovingATableWithTwoVasesBooksAllThreeBackOnce) {
    // Removing a deco takes along what stands on it, and each piece is booked back on its own: one
    // table and two vases. The list is refreshed once for the lot, not once per piece.
    Select(kTable);
    kit->OnTapRemove(*std::make_unique<Tapped>());
    EXPECT_EQ(manager->Current(), nullptr);
    EXPECT_EQ(Stock(kTable), 1);
    EXPECT_EQ(Stock(kVase), 2);
    EXPECT_EQ(listDeco->refreshes, 1);
    Settle();
    EXPECT_TRUE(DecosOf(kTable).empty());
    EXPECT_TRUE(DecosOf(kVase).empty());
    manager->OnBackgroundClick();
    EXPECT_EQ(Stock(kTable), 1) << "not booked a second time";
}

TEST_F(HiveDecoEditTest, WithoutASelectionTheToolkitDoesNothing) {
    Tapped tap;
    Panned pan(S::Began);
    kit->OnTapOk(tap);
    kit->OnTapRotate(tap);
    kit->OnTapRemove(tap);
    kit->OnPan(pan);
    EXPECT_EQ(listDeco->refreshes, 0);
    EXPECT_FALSE(panZoom->IsLockedPan);
    EXPECT_EQ(DecosOf(kTable).size(), 1u);
}

TEST_F(HiveDecoEditTest, DraggingTheToolkitDragsTheSelection) {
    HiveDecoEdit* plant = Select(kPlant);
    Panned began(S::Began);
    kit->OnPan(began);
    EXPECT_TRUE(panZoom->IsLockedPan);
    plant->Move(WorldAbove({8, 8, 1}));
    Panned ended(S::Ended);
    kit->OnPan(ended);
    EXPECT_EQ(Relative(plant->GetDeco()), (Vector3{8, 8, 1}));
}

TEST_F(HiveDecoEditTest, ACancelledOrFailedPanEndsTheDragAsALiftedFingerDoes) {
    for (const S end : {S::Cancelled, S::Failed}) {
        HiveDecoEdit* plant = Select(kPlant);
        Drag(plant, {{8, 8, 1}}, end);
        EXPECT_FALSE(panZoom->IsLockedPan);
        EXPECT_FALSE(listDeco->IsLockScroll());
        EXPECT_NE(plant->GetDeco()->PieceParent(), nullptr);
        EXPECT_EQ(kit->transform()->parent(), manager->transform());
        // Takes the plant away from (8, 8, 1), so the second pass again drags it over a real
        // distance.
        Drag(plant, {{3, 24, 1}});
    }
}

TEST_F(HiveDecoEditTest, ADragThatOutlivesTheRoomEndsWithoutTouchingIt) {
    HiveDecoEdit* picture = Select(kPicture);
    Pan(picture, S::Began);
    picture->Move(WorldAbove({10, 21, 8}));
    const Vector3 next = WorldAbove({21, 1, 8});
    host::Object::DestroyImmediate(room->gameObject());
    picture->Move(next);
    Pan(picture, S::Ended);
    // Without a room there is no wall to compare with, and the answer is the same -1 as on the
    // diagonal.
    EXPECT_EQ(picture->GetDirectOfWallHang(1, 2, 3), -1);
    EXPECT_FALSE(panZoom->IsLockedPan);
}

TEST_F(HiveDecoEditTest, AGestureOnAGoneDecoIsLoggedAndChangesNothing) {
    HiveDecoEdit* table = EditOf(First(kTable));
    table->SetDeco(nullptr);
    // Cleared so that the two errors counted below are those of the tap and the pan alone.
    log->Clear();
    Tap(table);
    Pan(table, S::Began);
    EXPECT_EQ(manager->Current(), nullptr);
    EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(HiveDecoEditTest, AGroupIconDroppedOnTheRoomReplacesItsGroupAndGivesTheOldOneBack) {
    HiveGroupIconEdit* icon = GroupIcon(2201003, 1);
    // The reference turns false once the deco is destroyed, which a plain pointer could not show.
    const host::Ref<Deco> iconDeco(icon->GetDeco());
    Pan(icon, S::Began);
    icon->Move(WorldAbove({40, 40, 0}));  // within the margin beyond the far corner
    EXPECT_EQ(icon->EditStatus(), ZtvEditStatus::Valid);
    Pan(icon, S::Ended);
    // The drop goes on after the pan has ended, since the new group has to be made; its task is
    // awaited before the room and the stock are read.
    AwaitDone(icon->LastDrop());
    Settle();
    EXPECT_FALSE(iconDeco);
    EXPECT_EQ(manager->CurrentGroupId(), "2201003_1");
    EXPECT_EQ(Stock(2201001), 1) << "the old tiles are back in stock";
    EXPECT_EQ(Stock(2201003), 0);
    EXPECT_EQ(listDeco->shows, 1);
    EXPECT_FALSE(panZoom->IsLockedPan);
    EXPECT_TRUE(kit->gameObject() != nullptr);
}

TEST_F(HiveDecoEditTest, AGroupIconDroppedBesideTheRoomGoesBackToStockOnce) {
    HiveGroupIconEdit* icon = GroupIcon(2201003, 1);
    const host::Ref<Deco> iconDeco(icon->GetDeco());
    Pan(icon, S::Began);
    icon->Move(WorldAbove({-8, 10, 0}));  // beyond the near edge: no margin there
    EXPECT_EQ(icon->EditStatus(), ZtvEditStatus::Invalid);
    EXPECT_TRUE(ShowsInvalid());
    Pan(icon, S::Ended);
    AwaitDone(icon->LastDrop());
    Settle();
    EXPECT_FALSE(iconDeco);
    EXPECT_EQ(manager->Current(), nullptr);
    // The booking by GroupIcon and the return cancel out, and the total count of 0 shows that no
    // purchase is left behind. A stock of 1 would mean that the icon was given back twice.
    EXPECT_EQ(Stock(2201003), 0) << "booked by the catalogue, booked back here";
    EXPECT_EQ(recording->TotalShoppingCount(), 0);
    EXPECT_EQ(Groups(), (std::vector<std::string>{"2201001_0", "2301001_0"}));
    EXPECT_EQ(listDeco->shows, 1);
}

// A room without a group of the icon's type: the group is added, selected, and the icon goes.
TEST_F(HiveDecoEditTest, AGroupIconDroppedOnARoomWithoutSuchAGroupAddsItAndGoes) {
    for (Deco* deco : room->GetAllChilds())
        if (deco->ParseInfo<HiveDecoInfo>()->GroupId == "2201001_0") deco->Remove();
    // The removal has to be finished before the drop, or the drop might still find the old tile
    // group and replace it.
    Settle();
    HiveGroupIconEdit* icon = GroupIcon(2201003, 1);
    const host::Ref<Deco> iconDeco(icon->GetDeco());
    Pan(icon, S::Began);
    icon->Move(WorldAbove({10, 10, 0}));
    Pan(icon, S::Ended);
    AwaitDone(icon->LastDrop());
    Settle();
    EXPECT_FALSE(iconDeco);
    EXPECT_EQ(manager->CurrentGroupId(), "2201003_1");
    EXPECT_EQ(Stock(2201003), 0);
    EXPECT_EQ(recording->TotalShoppingCount(), 1) << "the new group is bought with the edit";
}

// Real fingers on the screen, through the gesture hub and the home's picker.
class HiveEditGestureTest : public HiveDecoEditTest {
protected:
    void SetUp() override {
        // The base fixture comes first because the camera is aimed at the middle of its room, 15
        // cells in on both axes.
        HiveDecoEditTest::SetUp();
        host::Screen::SetResolution(1080, 1920);
        host::Screen::SetDpi(258);
        host::GameObject* go = host::GameObject::Create("Main Camera");
        const host::Vector2 centre = IsoWorld::IsoToWorld(room->Position() + Vector3{15, 15, 0});
        go->transform()->SetPosition({centre.x, centre.y, -10});
        camera = go->AddComponent<host::Camera>();
        camera->SetOrthographicSize(10);
        camera->SetMain(true);
        go->AddComponent<host::Physics2DRaycaster>();
        auto* hub = host::GameObject::Create("FingerEventSystem")->AddComponent<FingerEventSystem>();
        raycaster = host::GameObject::Create("Raycaster")->AddComponent<HiveFingerRaycaster>();
        raycaster->SetFingerSystem(hub);
        raycaster->SetEditManager(manager);
        Frame();
    }
    // The screen pixel over a world point.
    host::Vector2 Screen(host::Vector3 world) const {
        const host::Vector3 p = camera->WorldToScreenPoint({world.x, world.y, 0});
        return {p.x, p.y};
    }
    // The screen pixel over the middle of the deco's collider.
    host::Vector2 On(const Deco* deco) const {
        // The collider can sit off the deco's own position, so its offset is added; a finger at
        // the bare position might miss it.
        host::Vector3 at = deco->transform()->position();
        at.x += deco->BoxCol()->offset().x;
        at.y += deco->BoxCol()->offset().y;
        return Screen(at);
    }
    host::Camera* camera = nullptr;
    HiveFingerRaycaster* raycaster = nullptr;
    host::GestureScript script{*engine};
};

TEST_F(HiveEditGestureTest, ATapSelectsTheDecoUnderTheFingerAndAPanDragsItToANewCell) {
    Deco* plant = First(kPlant);
    script.TapAt(On(plant));
    Frame();
    ASSERT_EQ(manager->Current(), EditOf(plant));
    // The tap above had to come first: a pan moves only the selected deco.
    script.PanFromTo(On(plant), Screen(WorldAbove({8, 8, 1})), 12);
    Frame();
    EXPECT_EQ(Relative(plant), (Vector3{8, 8, 1}));
    EXPECT_NE(plant->PieceParent(), nullptr);
    EXPECT_FALSE(panZoom->IsLockedPan);

    // A tap on a floor tile selects the tile group.
    script.TapAt(Screen(WorldAbove({20, 6, 0})));
    Frame();
    EXPECT_EQ(manager->Current(), nullptr);
    EXPECT_EQ(manager->CurrentGroupId(), "2201001_0");
}

// Outside edit mode the home view masks the decorations: a tap on a room reaches its shadow, which opens
// the room's edit view.
TEST_F(HiveEditGestureTest, WithTheHomeViewsMaskATapOnARoomOpensItsEditView) {
    OpenHive();
    raycaster->IgnoreLayerMask = HiveObjectTemplates::kDecoLayersMask;
    script.TapAt(Screen(WorldAbove({8, 8, 1})));  // on the tiles by the plant
    Frames(2);
    EXPECT_EQ(manager->CurrentGroupId(), std::nullopt);
    ASSERT_TRUE(Shows(UIHiveEditView::kViewName));
    const auto edited = editView->ParameterAs<UIHiveEditView::Param>();
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->Room.Get(), room);
}

}  // namespace
}  // namespace velmo
