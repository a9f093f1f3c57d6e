// Edit mode of a home room on the real renderer (SDL dummy driver, 540 x 960): the edited room in its own
// colours beside a greyed neighbour, a decoration selected with the toolkit's ring and buttons, the same
// decoration dragged onto another one (the red ring, the dark OK button, the decoration tinted), and a
// group icon dragged over the room. The shots go to $VELMO_SHOT_DIR/hive_edit_*.png when that is set.
#include <gtest/gtest.h>

#include <string>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Hive/HiveDecoEdit.h"
#include "game/Scripts/Hive/HiveEditManager.h"
#include "game/Scripts/Hive/HiveEditRecording.h"
#include "game/Scripts/Hive/HiveEditToolKit.h"
#include "game/Scripts/Hive/HiveGroupIconEdit.h"
#include "game/Scripts/Hive/HiveManager.h"
#include "game/Scripts/Hive/HiveObjectTemplates.h"
#include "host/core/GameObject.h"
#include "host/render/Camera.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "tests/game/Scripts/Hive/HomeSampleRoom.h"
#include "tests/sdl/IsoPixel.h"
#include "tests/sdl/ShippedRoomScene.h"

namespace velmo {
namespace {

// Sets up two furnished rooms side by side with the edit manager, its recorder and the toolkit,
// opens one room for editing and drives a drag by calling the edit components as input would. Each
// drag runs in one order: make the piece current, start the move on both the piece and the kit,
// move it to a world point, then step a frame so the shot shows the result. The plant goes over
// the table and back, and a group icon follows once the plant is let go. Ring colour, tint and
// edit status tell whether a position is accepted.
constexpr host::Color kBackdrop{237 / 255.0f, 230 / 255.0f, 217 / 255.0f, 1};

template <class T>
T Await(testing::ShippedRoomScene& window, const host::Task<T>& task) {
    // At most 300 frames, one at a time, so a task that never ends fails the test instead of
    // hanging it; a task that is already complete costs no frame.
    for (int i = 0; i < 300 && !task.IsCompleted(); ++i) window.Step(1);
    EXPECT_TRUE(task.IsCompleted());
    // A task without a value, such as the loading of the tables, has no result to return, so that
    // branch is left out at compile time.
    if constexpr (!std::is_void_v<T>) return task.Result();
}

// The world point over which a drag snaps a deco of height z to this absolute position.
host::Vector3 Above(host::Vector3 iso) {
    // Height is folded into both ground axes before the projection: for {3, 24, 1} the projected
    // point is {4, 25, 0}, and its world y is then lowered by 1. With height 0, as in {12, 12, 0},
    // the axes stay as they are.
    const host::Vector2 w = IsoWorld::IsoToWorld({iso.x + iso.z, iso.y + iso.z, 0});
    return {w.x, w.y - 1, 0};
}

TEST(HiveEditModeScreenshot, TheEditedRoomItsToolkitAndAGroupIconOverTheGreyedHome) {
    testing::ShippedRoomScene window;
    if (!window.Available()) GTEST_SKIP() << "no packed bundles";
    ASSERT_TRUE(window.sdl->started());
    Await(window, ConfigManager::Init());
    const host::Ref<VelmoAtlas> defaults =
        Await(window, VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync("200000"));
    ASSERT_TRUE(defaults);
    const std::string layout = testing::SampleLayout(defaults->GetText("200000"));

    HiveObjectTemplates::Register(window.engine->templates());
    auto* camera = host::GameObject::Create("Main Camera")->AddComponent<host::Camera>();
    camera->transform()->SetPosition({-0.6f, 3.4f, -10});
    camera->SetOrthographicSize(10);
    camera->SetBackgroundColor(kBackdrop);
    camera->SetMain(true);
    auto* area = host::GameObject::Create("Area Manager")->AddComponent<AreaManager>();
    auto* hive = host::GameObject::Create("Hive Manager")->AddComponent<HiveManager>();
    hive->SetAreaManager(area);
    HiveObjectTemplates::Use(*hive);

    host::GameObject* editObject = host::GameObject::Create("Hive Edit");
    auto* manager = editObject->AddComponent<HiveEditManager>();
    auto* recording = editObject->AddComponent<HiveEditRecording>();
    host::GameObject* kitObject = host::Object::Instantiate(HiveObjectTemplates::kToolKit);
    ASSERT_TRUE(kitObject);
    kitObject->transform()->SetParent(editObject->transform());
    auto* kit = kitObject->GetComponent<HiveEditToolKit>();
    // Kit and manager refer to each other, so both must exist before either is wired.
    kit->SetEditManager(manager);
    kit->SetEditRecording(recording);
    manager->SetAreaManager(area);
    manager->SetHiveManager(hive);
    manager->SetEditRecording(recording);
    manager->SetEditTool(kit);
    HiveDecoEdit::Scene scene;
    scene.editManager = manager;
    scene.kit = kit;
    scene.editRecording = recording;
    // Handed to the hive before the rooms are filled: the plant picked out later must already
    // carry a HiveDecoEdit that works with this manager and kit.
    hive->SetEditScene(scene);
    window.Step(1);

    DecoRoot* room = hive->CreateARoom(0, {0, 0, 0}, {30, 30, 0});
    DecoRoot* neighbour = hive->CreateARoom(1, {-30, 30, 0}, {30, 30, 0});
    ASSERT_TRUE(room && neighbour);
    Await(window, hive->CreateAndApplyARoom(room, HiveRoomCloneModel{0, 0, 0, testing::kSampleGroups, layout}));
    // Both rooms get the same layout, so the edited one and the greyed one can be compared piece
    // by piece in the shot.
    Await(window, hive->CreateAndApplyARoom(neighbour, HiveRoomCloneModel{1, -30, 30, testing::kSampleGroups, layout}));
    area->SortRoom();
    recording->Setup();
    manager->OpenEdit(room);

    Deco* plant = nullptr;
    Deco* table = nullptr;
    // Pieces are found by object name, which is the decoration's id. The loop does not stop at a
    // match, so of several pieces with one id the last is kept.
    for (Deco* deco : room->GetAllChilds()) {
        if (deco->gameObject()->name() == "1111001") plant = deco;
        if (deco->gameObject()->name() == "1021001") table = deco;
    }
    ASSERT_TRUE(plant && table);
    auto* edit = plant->GetComponent<HiveDecoEdit>();
    // A piece is selected by its edit component with no group text; selecting a tile or wall group
    // works the other way round, with a null piece and a text.
    manager->SetCurrent(edit, std::nullopt, false);
    window.Step(1);
    const host::PixelImage selected = window.Shot("hive_edit_selected.png");
    EXPECT_EQ(kit->Circle()->color(), HiveObjectTemplates::kRingValid);
    const auto isBackdrop = [](std::uint32_t rgba) {
        const auto channel = [&](int shift) { return static_cast<int>((rgba >> shift) & 0xFF); };
        // Red, green and blue sit at shifts 24, 16 and 8, and alpha is ignored. The numbers are
        // those of kBackdrop, with a difference of up to 3 allowed for rounding: a red of 234 to
        // 240 passes.
        return std::abs(channel(24) - 237) < 4 && std::abs(channel(16) - 230) < 4 && std::abs(channel(8) - 217) < 4;
    };
    // The neighbour starts at (-30, 30) and is 30 by 30, so (-20, 40) lies 10 in along both axes
    // and outside the edited room. The check proves that something is drawn there, not that it is
    // grey.
    EXPECT_FALSE(isBackdrop(testing::IsoPixel(selected, *camera, {-20, 40, 0}))) << "the neighbour is drawn";

    // Dragged onto the table: invalid.
    edit->StartMove();
    kit->StartMove();
    // One step off the table's own position along both axes, which still leaves the two pieces
    // overlapping.
    edit->Move(Above(table->Position() + host::Vector3{1, 1, 0}));
    window.Step(1);
    window.Shot("hive_edit_invalid.png");
    EXPECT_EQ(kit->Circle()->color(), HiveObjectTemplates::kRingInvalid);
    EXPECT_EQ(plant->Spr()->color(), HiveEditToolKit::kDecoInvalidColor);
    // Back to its place, and left there.
    edit->Move(Above({3, 24, 1}));
    // Ended on the piece and on the kit, as it was started on both; the status is read only after
    // the drop.
    edit->EndMove();
    kit->EndMove();
    EXPECT_EQ(edit->EditStatus(), ZtvEditStatus::Valid);
    // Clears the selection so that the icon's drag starts with nothing else current.
    manager->SetCurrent(nullptr, std::nullopt, false);

    // A wallpaper icon from the catalogue over the room.
    const host::Ref<Deco> icon = Await(window, hive->CreateAGroupIcon(2301003, 1));
    ASSERT_TRUE(icon);
    // The icon's info is filled in by hand with the id and colour it was created with, before it
    // becomes current.
    auto info = std::make_shared<HiveDecoInfo>();
    info->Id = 2301003;
    info->Color = 1;
    icon->Info = info;
    auto* iconEdit = icon->GetComponent<HiveGroupIconEdit>();
    manager->SetCurrent(iconEdit, std::nullopt, false);
    iconEdit->StartMove();
    kit->StartMove();
    // (12, 12) is well inside the 30 by 30 room. The drag is never ended, so the picture shows the
    // icon still held.
    iconEdit->Move(Above({12, 12, 0}));
    window.Step(1);
    window.Shot("hive_edit_group_icon.png");
    EXPECT_EQ(iconEdit->EditStatus(), ZtvEditStatus::Valid);
}

}  // namespace
}  // namespace velmo
