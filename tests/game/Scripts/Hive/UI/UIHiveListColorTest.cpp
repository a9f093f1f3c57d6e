// The colour strip of edit mode: the selection's colours in table order with the tick on the one worn,
// a deco recoloured from its theme atlas (back sprite or not, the direction folding with one sprite), a
// group replaced by the group of the new colour, and the selections that hide the strip.
#include "game/Scripts/Hive/UI/UIHiveListColor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/HiveEditViewBuilder.h"
#include "game/Scripts/Hive/HiveDecoEdit.h"
#include "game/Scripts/Hive/HiveEditManager.h"
#include "game/Scripts/Hive/HiveEditRecording.h"
#include "game/Scripts/Hive/UI/UIHiveColorItem.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/scroll/LoopListView.h"
#include "tests/game/Scripts/Configs/ConfigFixtureTables.h"
#include "tests/game/Scripts/Hive/HiveRoomFixture.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"

namespace velmo {
namespace {

using nlohmann::ordered_json;

// The deco id on which the bed's other names are built: its icons are the id, an underscore and
// the colour, and its back sprites put a b after the id.
constexpr int kBed = 1011001;
// Group ids made of a deco id and a colour, so 2201001_0 is tile deco 2201001 in colour 0.
// Recolouring that group to 3 looks for 2201001_3.
const std::vector<std::string> kShell = {"2201001_0", "2301001_0"};

// Builds a room save holding just the bed. Info is a string that itself contains JSON, hence the
// inner dump. A colour or direction of 0 is left out of the record: BedAt(1, 3) writes Color 1 and
// WorldDirect 3, while BedAt(0, 0) writes neither.
std::string BedAt(int color, int direct) {
    ordered_json info = {{"Id", kBed}};
    if (color) info["Color"] = color;
    ordered_json record = {{"Info", info.dump()}, {"Position", {{"X", 10}, {"Y", 10}, {"Z", 1}}}};
    if (direct) record["WorldDirect"] = direct;
    return ordered_json{{"1", {record}}}.dump();
}

// Builds the real edit view on a canvas and connects it to an edit manager, a recording and the
// room fixture's area and hive. Tests open a room with BedRoom, change the selection through the
// edit manager, and read what the strip made of it.
class UIHiveListColorTest : public testing::HiveRoomFixture {
protected:
    void SetUp() override {
        HiveRoomFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the code below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        // The bed in three colours (0 is its plain look), the tiles in four.
        ConfigManager::ConfigDecoColor().Clear();
        // Replaces the cleared table with rows whose id joins deco and colour. The order of the
        // rows matters, because the strip is expected to offer the colours in table order.
        ConfigManager::ConfigDecoColor().LoadFromString(testing::TableText(
            "Id\tDecoId\tColorId", {"1011001_0\t1011001\t0", "1011001_1\t1011001\t1", "1011001_2\t1011001\t2",
                                    "2201001_0\t2201001\t0", "2201001_1\t2201001\t1", "2201001_2\t2201001\t2",
                                    "2201001_3\t2201001\t3"}));
        HiveEditViewBuilder::RegisterTemplates(engine->templates());
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Canvas");
        built = HiveEditViewBuilder::Build(canvas->transform());
        edit = host::GameObject::Create("Edit Manager")->AddComponent<HiveEditManager>();
        recording = edit->gameObject()->AddComponent<HiveEditRecording>();
        // The manager gets its area, hive and recording before Connect hands it to the views, so
        // the strip never meets a manager without them.
        edit->SetAreaManager(area);
        edit->SetHiveManager(hive);
        edit->SetEditRecording(recording);
        HiveEditViewBuilder::Scene scene;
        scene.hiveManager = hive;
        scene.editManager = edit;
        scene.editRecording = recording;
        HiveEditViewBuilder::Connect(built, scene);
        strip = built.colors;
        Frame();
    }

    // The room with the bed at (10, 10) in that colour and direction, open for editing.
    Deco* BedRoom(int color, int direct = 0) {
        // Keeps the room in the field as well, for tests that look at its groups afterwards.
        room = BuiltRoom(kShell, BedAt(color, direct));
        edit->OpenEdit(room);
        const std::vector<Deco*> loose = InGroup(room, "");
        // Null unless exactly one loose deco was built. A test that uses the bed relies on that
        // one being the bed.
        return loose.size() == 1 ? loose[0] : nullptr;
    }
    HiveDecoEdit* EditOf(Deco* deco) {
        auto* e = deco->gameObject()->GetComponent<HiveDecoEdit>();
        // Reuses a component already on the object, so selecting the same deco twice does not
        // leave two of them there.
        if (!e) e = deco->gameObject()->AddComponent<HiveDecoEdit>();
        e->SetDeco(deco);
        return e;
    }
    void Select(Deco* deco) {
        // A selection is a deco or a group: here the group id is empty, in SelectGroup the deco is
        // null. The frames afterwards let the strip react before a test reads it.
        edit->SetCurrent(EditOf(deco), std::nullopt, false);
        Frames(3);
    }
    void SelectGroup(const std::string& id) {
        edit->SetCurrent(nullptr, id, false);
        Frames(3);
    }
    // The entries on screen by colour, with whether each is ticked.
    std::map<int, bool> Ticks() const {
        std::map<int, bool> ticks;
        // Inactive children are skipped, so pooled or hidden entries do not count. Two entries of
        // one colour would merge in this map; Icons() returns a list and would show both.
        for (UIHiveColorItem* item : strip->GetComponentsInChildren<UIHiveColorItem>(false))
            ticks[item->ColorId()] = item->parts().objChecked->activeSelf();
        return ticks;
    }
    std::vector<std::string> Icons() const {
        std::vector<std::string> icons;
        for (UIHiveColorItem* item : strip->GetComponentsInChildren<UIHiveColorItem>(false))
            icons.push_back(item->parts().icon->Id());
        return icons;
    }
    tarn::ui::VisibilityState StripState() const { return strip->parts().tweenComp->VisibilityState; }
    bool StripShows() const {
        const tarn::ui::VisibilityState s = StripState();
        // A strip still sliding in counts as shown and one sliding out does not, so tests need not
        // wait for the tween.
        return s == tarn::ui::VisibilityState::Showing || s == tarn::ui::VisibilityState::Shown;
    }

    HiveEditViewBuilder::Built built;
    HiveEditManager* edit = nullptr;
    HiveEditRecording* recording = nullptr;
    UIHiveListColor* strip = nullptr;
    // Set by BedRoom and null until then.
    DecoRoot* room = nullptr;
};

TEST_F(UIHiveListColorTest, TheStripStartsHiddenAndEmpty) {
    EXPECT_FALSE(StripShows());
    EXPECT_TRUE(strip->parts().scroll->initialized());
    // The list is already initialised with no items, so the first selection only has to fill it.
    EXPECT_EQ(strip->parts().scroll->itemCount(), 0);
}

TEST_F(UIHiveListColorTest, ABedInColourOneOffersItsThreeColoursWithTheTickOnOne) {
    Deco* bed = BedRoom(1);
    ASSERT_TRUE(bed);
    Select(bed);
    EXPECT_EQ(strip->CurrentId(), kBed);
    EXPECT_EQ(strip->CurrentColor(), 1);
    EXPECT_EQ(strip->CurrentThemeId(), 99001);
    EXPECT_EQ(strip->ColorIds(), (std::vector<int>{0, 1, 2}));
    // Only the colour in the bed's saved info is ticked, while the offered colours come from the
    // table.
    EXPECT_EQ(Ticks(), (std::map<int, bool>{{0, false}, {1, true}, {2, false}}));
    EXPECT_EQ(Icons(), (std::vector<std::string>{"1011001_0", "1011001_1", "1011001_2"}));
    EXPECT_FALSE(StripShows()) << "the deco editing code shows the strip for a deco, not the selection event";
}

TEST_F(UIHiveListColorTest, TappingColourTwoGivesTheBedBothSpritesOfColourTwoAndMovesTheTick) {
    Deco* bed = BedRoom(1);
    Select(bed);
    // Taps the entry itself, so the way from item to strip is covered. The other tests call
    // ChangeColor directly.
    for (UIHiveColorItem* item : strip->GetComponentsInChildren<UIHiveColorItem>(false))
        if (item->ColorId() == 2) item->OnTapItem();
    // A tap returns no task to await, so frames are run until the recolour has been applied.
    Frames(10);
    EXPECT_EQ(InfoOf(bed)->Color, 2);
    EXPECT_EQ(SpriteName(bed), "1011001_2");
    // Direction 2 shows the back. Turning the bed after the recolour proves that the back sprite
    // was replaced as well, not only the visible front.
    bed->SetWorldDirect(2);
    EXPECT_EQ(SpriteName(bed), "1011001_b_2");
    EXPECT_EQ(strip->CurrentColor(), 2);
    EXPECT_EQ(Ticks(), (std::map<int, bool>{{0, false}, {1, false}, {2, true}}));
}

TEST_F(UIHiveListColorTest, ColourZeroIsTheBedsPlainSprites) {
    // Starts in a colour other than 0 and facing backwards, so both the colour and the kept
    // direction are put to the test.
    Deco* bed = BedRoom(2, 3);
    Select(bed);
    Await(strip->ChangeColor(0));
    EXPECT_EQ(InfoOf(bed)->Color, 0);
    EXPECT_EQ(bed->WorldDirect(), 3);
    // Colour 0 adds no suffix: the back is 1011001_b and the front 1011001, where colour 2 has
    // 1011001_b_2 and 1011001_2.
    EXPECT_EQ(SpriteName(bed), "1011001_b");
    bed->SetWorldDirect(0);
    EXPECT_EQ(SpriteName(bed), "1011001");
}

TEST_F(UIHiveListColorTest, WithoutABackSpriteTheFrontServesBothFacesAndABackDirectionFoldsToTheFront) {
    // The theme's sheet without the bed's back in colour 2.
    const std::filesystem::path manifest = folder.path() / "streaming-assets" / "Android" / "99001.bundle" / "manifest.json";
    std::ifstream in(manifest);
    ordered_json bundle = ordered_json::parse(in);
    // Closed before the same path is opened again for writing.
    in.close();
    auto& sprites = bundle["sprites"];
    // The loop header does not advance the iterator, because erase already returns the next
    // element. Stepping again would skip one.
    for (auto it = sprites.begin(); it != sprites.end();)
        it = (*it)["name"] == "1011001_b_2" ? sprites.erase(it) : it + 1;
    // The temporary stream is closed at the end of this statement, so the whole manifest is on
    // disk before the room is built.
    std::ofstream(manifest) << bundle.dump();

    Deco* bed = BedRoom(1, 3);
    ASSERT_TRUE(bed);
    // Colour 1 still has its back sprite, so the bed starts out facing backwards as saved, and any
    // later change comes from the recolour.
    EXPECT_EQ(SpriteName(bed), "1011001_b_1");
    Select(bed);
    Await(strip->ChangeColor(2));
    // With only a front sprite, back direction 3 folds to front direction 1. Turning to 2
    // afterwards still shows the front sprite.
    EXPECT_EQ(bed->WorldDirect(), 1);
    EXPECT_EQ(SpriteName(bed), "1011001_2");
    bed->SetWorldDirect(2);
    EXPECT_EQ(SpriteName(bed), "1011001_2");
}

TEST_F(UIHiveListColorTest, AColourWithoutASpriteKeepsTheOldColourAndSpritesWithALogLine) {
    // The table now offers colour 7, but the theme has no sprite for it, so the failure comes from
    // the sprite lookup and not from a missing row.
    ConfigManager::ConfigDecoColor().LoadFromString(testing::TableText("Id\tDecoId\tColorId", {"1011001_7\t1011001\t7"}));
    Deco* bed = BedRoom(1);
    Select(bed);
    Await(strip->ChangeColor(7));
    EXPECT_EQ(InfoOf(bed)->Color, 1);
    EXPECT_EQ(SpriteName(bed), "1011001_1");
    EXPECT_EQ(strip->CurrentColor(), 1);
    EXPECT_FALSE(Errors().empty());
}

TEST_F(UIHiveListColorTest, ARecolourWhoseDecoWentMeanwhileChangesNothing) {
    Deco* bed = BedRoom(1);
    Select(bed);
    // The recolour is started but not awaited, so the selection and the bed can go while it is
    // under way. The bed pointer must not be used after Remove.
    const host::Task<> recolour = strip->ChangeColor(2);
    edit->SetCurrent(nullptr, std::nullopt, true);
    bed->Remove();
    Await(recolour);
    EXPECT_EQ(strip->CurrentId(), 0);
    EXPECT_TRUE(InGroup(room, "").empty());
}

TEST_F(UIHiveListColorTest, ASelectedTileGroupOffersItsColoursAndShowsTheStrip) {
    // The returned bed is not needed; the call builds the room and opens it for editing.
    BedRoom(0);
    SelectGroup("2201001_0");
    EXPECT_EQ(strip->CurrentId(), 2201001);
    EXPECT_EQ(strip->CurrentColor(), 0);
    EXPECT_EQ(strip->ColorIds(), (std::vector<int>{0, 1, 2, 3}));
    // Selecting a group shows the strip by itself, unlike selecting a deco.
    EXPECT_TRUE(StripShows());
    EXPECT_EQ(Ticks(), (std::map<int, bool>{{0, true}, {1, false}, {2, false}, {3, false}}));
}

TEST_F(UIHiveListColorTest, RecolouringTheTileGroupAppliesTheGroupOfThatColour) {
    BedRoom(0);
    SelectGroup("2201001_0");
    Await(strip->ChangeColor(3));
    Frames(10);
    EXPECT_TRUE(InGroup(room, "2201001_0").empty());
    // The whole group is exchanged: the old id has no decorations left and the new one has all 25
    // tiles.
    EXPECT_EQ(InGroup(room, "2201001_3").size(), 25u);
    // The selection keeps the old id although that group is now empty, so the worn colour has to
    // be read from the strip and not from this id.
    EXPECT_EQ(edit->CurrentGroupId(), "2201001_0") << "the selection's id stays as it was";
    EXPECT_EQ(strip->CurrentColor(), 3);
    EXPECT_EQ(Ticks().at(3), true);
    EXPECT_EQ(recording->TotalShoppingCount(), 0) << "colours cost nothing";
}

TEST_F(UIHiveListColorTest, SelectionsWithoutColoursHideTheStrip) {
    Deco* bed = BedRoom(1);
    SelectGroup("2201001_0");
    ASSERT_TRUE(StripShows());
    // The ids lack a colour, have a colour that is no number, have no number at all, or have one
    // part too many. Only two numbers joined by one underscore are accepted.
    for (const char* bad : {"2201001", "2201001_x", "a_b", "1_2_3"}) {
        SelectGroup(bad);
        EXPECT_EQ(strip->CurrentId(), 0) << bad;
        EXPECT_FALSE(StripShows()) << bad;
        EXPECT_TRUE(strip->ColorIds().empty()) << bad;
        // Selects a valid group again so the strip is showing before the next bad id; otherwise a
        // strip left hidden would pass.
        SelectGroup("2201001_0");
    }
    // A deco whose info names deco 0.
    InfoOf(bed)->Id = 0;
    Select(bed);
    EXPECT_EQ(strip->CurrentId(), 0);
    EXPECT_FALSE(StripShows());
    // Neither a deco nor a group is selected.
    edit->SetCurrent(nullptr, std::nullopt, false);
    Frames(3);
    EXPECT_FALSE(StripShows());
}

TEST_F(UIHiveListColorTest, ADecoOrGroupWithoutColourRowsKeepsTheStripHidden) {
    ConfigManager::ConfigDecoColor().Clear();
    Deco* bed = BedRoom(0);
    Select(bed);
    strip->Show();  // as the deco editing code does after a tap
    // The selection is still taken over, id included. It is the empty colour list that keeps the
    // strip hidden, even when Show is called outright.
    EXPECT_EQ(strip->CurrentId(), kBed);
    EXPECT_TRUE(strip->ColorIds().empty());
    EXPECT_TRUE(Ticks().empty());
    EXPECT_FALSE(StripShows()) << "no empty strip over the catalogue";
    EXPECT_FALSE(Errors().empty());
    // A group normally shows the strip on its own, so this covers the other way in.
    SelectGroup("2201001_0");
    EXPECT_EQ(strip->CurrentId(), 2201001);
    EXPECT_FALSE(StripShows());
}

}  // namespace
}  // namespace velmo
