// The shipped maps and pictures, as the build packed them beside the authored bundles, checked the way the
// game reads them: every map places on the area system as the room loader places it, every decoration and
// footprint has its sprites, and the rooms, themes, wonders and home layouts have the shape their readers
// rely on.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Scripts/Audio/AudioName.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Hive/UI/UIHiveDecoFilters.h"
#include "game/Scripts/Hive/UI/UIHiveSubTabItem.h"
#include "game/Scripts/Utils/QLXDecoUtil.h"
#include "host/core/GameObject.h"
#include "host/render/Screen.h"
#include "host/render/Camera.h"
#include "host/render/FrameRenderer.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "kit/ConfigSystem/CellConverter.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "tests/game/Content/ContentReport.h"
#include "tests/game/Content/GameContentFixture.h"
#include "tests/game/Content/RoomMapPlacer.h"
#include "tests/support/BuildTree.h"

namespace velmo {
namespace {

namespace fs = std::filesystem;
using M = ConfigManager;
using testing::ContentReport;
using testing::RoomMapPlacer;

// Gives the tests the built bundles on top of the loaded tables, with helpers that lead from a
// bundle name to its atlas, from there to its map text, and on to the pieces placed from that map.
class GameMaps : public testing::GameContentFixture {
protected:
    void SetUp() override {
        GameContentFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so this has to stop
        // the rest by itself.
        if (HasFatalFailure()) return;
        UseBuiltBundles();
    }

    // The atlas of a bundle, loaded once; none when the bundle is missing.
    const VelmoAtlas* Atlas(const std::string& name) {
        // A failed load is remembered too, as an empty reference, so a missing bundle costs its
        // wait of up to ten frames once and then keeps returning null.
        const auto found = atlases_.find(name);
        if (found != atlases_.end()) return found->second.Get();
        host::Task<host::Ref<VelmoAtlas>> load = VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(name);
        for (int i = 0; i < 10 && !load.IsCompleted(); ++i) Frame();
        host::Ref<VelmoAtlas> atlas = load.IsCompleted() ? load.Result() : host::Ref<VelmoAtlas>();
        atlases_[name] = atlas;
        return atlas.Get();
    }

    // The map text named like its bundle, read as JSON (null when missing or unreadable).
    nlohmann::json Map(const std::string& name) {
        const VelmoAtlas* atlas = Atlas(name);
        if (!atlas) return nullptr;
        // With exceptions turned off, malformed text comes back as a discarded value. Callers
        // therefore meet two bad results: null for a missing atlas and discarded for unreadable
        // text.
        return nlohmann::json::parse(atlas->GetText(name), nullptr, false);
    }

    // Builds the map on a fresh area manager as the loader does.
    // A default home layout is laid into a home room of the editor's size.
    std::vector<RoomMapPlacer::Placed> Place(const std::string& name, ContentReport& report) {
        // A new manager for each map keeps the areas of one map from affecting the placing of the
        // next. manager_ points to the latest one.
        manager_ = host::GameObject::Create("Areas " + name)->AddComponent<AreaManager>();
        RoomMapPlacer placer(manager_, [this](const std::string& atlas) { return Atlas(atlas); });
        // The room must exist before Load, since a home layout is placed into it; the other maps
        // go to the placer without this step.
        if (IsHomeLayout(name)) placer.CreateARoom({0, 0, 0}, {30, 30, 1});
        std::vector<std::string> faults;
        const nlohmann::json map = Map(name);
        if (map.is_discarded() || map.is_null()) {
            report.Fault(name, "", "", "has no readable map text");
            return {};
        }
        std::vector<RoomMapPlacer::Placed> placed = placer.Load(map, name, faults);
        // The placer's faults are gathered under the map's name, and the pieces are still
        // returned, so one bad entry does not hide the rest of the map.
        for (const std::string& fault : faults) report.Fault("map", name, "", fault);
        return placed;
    }

    // Compares as text, which agrees with numeric order for names of six digits: "101000" sorts
    // before "200000" and "200010" after "200009".
    static bool IsHomeLayout(const std::string& name) { return name >= "200000" && name <= "200009"; }

    // Every map bundle the tables name, with the table naming it.
    static std::vector<std::pair<std::string, std::string>> MapBundles() {
        // Pairs of bundle name and source. The second text goes into the reports and also marks
        // the home layouts, whose ids 200000 to 200009 are counted out here, not read from a
        // table.
        std::vector<std::pair<std::string, std::string>> maps;
        for (const auto& row : M::ConfigRoom().Records()) maps.emplace_back(std::to_string(row.Id), "ConfigRoom");
        for (const auto& row : M::ConfigRoomChallenge().Records())
            maps.emplace_back(std::to_string(row.Id), "ConfigRoomChallenge");
        for (const auto& row : M::ConfigFindout().Records()) maps.emplace_back(std::to_string(row.Id), "ConfigFindout");
        for (const auto& row : M::ConfigWonder().Records()) maps.emplace_back(std::to_string(row.Id), "ConfigWonder");
        for (int home = 200000; home < 200010; ++home) maps.emplace_back(std::to_string(home), "home layout");
        for (const auto& row : M::ConfigRoomTheme().Records())
            maps.emplace_back(std::to_string(row.Id), "ConfigRoomTheme");
        return maps;
    }

    // Holds the references that keep the atlases alive, so the raw pointers returned by Atlas stay
    // usable for the rest of the test.
    std::map<std::string, host::Ref<VelmoAtlas>> atlases_;
    // Created while the fixture is constructed, hence before SetUp and before the first Atlas
    // call.
    VelmoResourceManager* resources_ = host::GameObject::Create("assets")->AddComponent<VelmoResourceManager>();
    AreaManager* manager_ = nullptr;
};

TEST_F(GameMaps, TheBuildPacksTheAuthoredAndTheGeneratedBundlesTogether) {
    // Looks in the build's own output folder, not in the test's copy, so a bundle packed by the
    // fixture cannot stand in for one the build left out.
    for (const char* bundle : {"boot", "configs", "99900", "101000", "ui_common", "commonicons", "shop"})
        EXPECT_TRUE(fs::is_directory(BuiltBundles() / (std::string(bundle) + ".bundle"))) << bundle;
}

TEST_F(GameMaps, EveryDecorationHasItsViewsColoursAndSilhouette) {
    // Faults are collected and the report is checked once at the end, so a single run lists all
    // the decorations at fault, not just the first.
    ContentReport report;
    const VelmoAtlas* silhouettes = Atlas("99900");
    ASSERT_NE(silhouettes, nullptr);
    std::map<int, std::vector<int>> colours;
    for (const auto& row : M::ConfigDecoColor().Records()) colours[row.DecoId].push_back(row.ColorId);
    for (const ConfigDecoRecord& row : M::ConfigDeco().Records()) {
        const VelmoAtlas* atlas = Atlas(std::to_string(row.ThemeId));
        if (!atlas) {
            report.Fault("ConfigDeco", std::to_string(row.Id), "ThemeId", "has no theme atlas");
            continue;
        }
        std::vector<int> shades = colours[row.Id];
        // Colour 0 is the plain look without a suffix and is checked even if the colour table has
        // no row for it. For a decoration 1010001 with colours 1 and 2 the list becomes 0, 1, 2,
        // giving sprites 1010001, 1010001_1 and 1010001_2, and back views 1010001_b, 1010001_b_1
        // and 1010001_b_2 unless BackLikeFront is set.
        if (std::find(shades.begin(), shades.end(), 0) == shades.end()) shades.insert(shades.begin(), 0);
        for (int colour : shades) {
            const std::string suffix = colour > 0 ? "_" + std::to_string(colour) : std::string();
            const std::string id = std::to_string(row.Id);
            report.Check(atlas->GetSprite(id + suffix) != nullptr, "ConfigDeco", row.Id, "Id", "no sprite " + id + suffix);
            if (!row.BackLikeFront)
                report.Check(atlas->GetSprite(id + "_b" + suffix) != nullptr, "ConfigDeco", row.Id, "BackLikeFront",
                             "no back sprite " + id + "_b" + suffix);
        }
        // The silhouette depends on the size and on whether the piece hangs on a wall, not on its
        // id, so decorations of equal shape can share one sprite of bundle 99900.
        const std::string shadow = QLXDecoUtil::GetShadowSpriteName(float(row.SizeX), float(row.SizeY),
                                                                     float(row.SizeZ), row.IsWallHang);
        report.Check(silhouettes->GetSprite(shadow) != nullptr, "ConfigDeco", row.Id, "SizeX", "no silhouette " + shadow);
    }
    EXPECT_TRUE(report.Empty()) << report;
}

TEST_F(GameMaps, EveryMapPlacesOnTheAreaSystemWhereItsRecordsSay) {
    ContentReport report;
    for (const auto& [name, table] : MapBundles()) {
        const std::vector<RoomMapPlacer::Placed> placed = Place(name, report);
        // An empty result is a fault of its own; without this check the loop below would pass over
        // a map with no pieces in silence.
        report.Check(!placed.empty(), table, name, "Id", "its map places nothing");
        for (const RoomMapPlacer::Placed& p : placed) {
            // Placing never moves a piece: its sprite lands where the map and the room picture put it.
            const host::Vector3 at = p.deco->Position();
            // Compared exactly, with no tolerance: the position must come back as the same floats
            // that were authored.
            report.Check(at.x == p.authored.x && at.y == p.authored.y && at.z == p.authored.z, table, name, "",
                         std::to_string(p.info.Id) + " moved on placing");
        }
    }
    EXPECT_TRUE(report.Empty()) << report;
}

TEST_F(GameMaps, TheFirstRoomDealsTheBedTheBookcaseAndThePictureWhereTheTutorialTakesThem) {
    ContentReport report;
    std::vector<RoomMapPlacer::Placed> tray;
    // Keeps the silhouette pieces in the order the placer returned them. The indices below count
    // within this filtered list, so adding or reordering such a piece in the map shifts them.
    for (const RoomMapPlacer::Placed& p : Place("101000", report))
        if (p.silhouette()) tray.push_back(p);
    ASSERT_TRUE(report.Empty()) << report;
    // Fatal, because index 9 is read below.
    ASSERT_GE(tray.size(), 10u);
    // Dividing by 10000 strips the last four digits and leaves the type: 1010003 gives 101.
    EXPECT_EQ(tray[1].info.Id / 10000, 101) << "a bed";
    EXPECT_EQ(tray[2].info.Id / 10000, 175) << "a bookcase";
    EXPECT_EQ(tray[9].info.Id / 10000, 118) << "a picture";
    EXPECT_EQ(tray[9].level, 2);
}

// The first room built from its bundle with the real sprites: the floor, both walls, the bed and the
// picture each draw inside the screen projection of their iso box (a sprite's margin is a few pixels), and
// fill most of it, so every sprite lands on its footprint in the game's projection.
TEST_F(GameMaps, TheFirstRoomDrawsItsFloorWallsBedAndPictureInsideTheirBoxes) {
    ContentReport report;
    const std::vector<RoomMapPlacer::Placed> placed = Place("101000", report);
    ASSERT_TRUE(report.Empty()) << report;
    host::Screen::SetResolution(540, 960);
    host::GameObject::Create("Camera")->AddComponent<host::Camera>()->SetOrthographicSize(4);
    // Built after the pieces, the resolution and the camera are in place, because the list is
    // taken once and all the checks below read from it.
    const host::DrawList list = engine->Service<host::FrameRenderer>().Build();

    // Projects the eight corners of the iso box to the world and takes their bounds. The bits of
    // corner choose the sides to add: corner 5, binary 101, adds the x and z sizes but not y. The
    // starting values are far outside the scene, so the first corner replaces them.
    const auto box = [](const Deco* deco) {
        const host::Vector3 p = deco->Position(), s = deco->Size();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int corner = 0; corner < 8; ++corner) {
            const host::Vector2 w = IsoWorld::IsoToWorld(
                {p.x + (corner & 1 ? s.x : 0), p.y + (corner & 2 ? s.y : 0), p.z + (corner & 4 ? s.z : 0)});
            x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
        }
        return host::Rect::MinMaxRect(x0, y0, x1, y1);
    };
    // Finds a piece's command by the identity of its sprite component, not by sprite name, since
    // many floor tiles may share a picture. Null means the piece was not drawn with a sprite.
    const auto drawn = [&](const Deco* deco) -> const host::DrawCommand* {
        for (const host::DrawCommand& command : list.commands)
            if (command.source.Get() == deco->Spr() && command.sprite) return &command;
        return nullptr;
    };
    const float margin = 0.08f;  // the sprites' outline and anti-aliasing margin, in world units
    std::map<std::string, int> checked;
    for (const RoomMapPlacer::Placed& p : placed) {
        const int type = p.info.Id / 10000;
        std::string what;
        if (type == 220) what = "floor";
        else if (type >= 230 && p.direct == 0) what = "right wall";
        else if (type >= 230) what = "left wall";
        else if (type == 101) what = "bed";
        else if (type == 118) what = "picture";
        else continue;
        // Counted before the drawing is looked up, so a piece that is not drawn still counts and
        // shows up in the report instead of as a wrong total.
        ++checked[what];
        const host::DrawCommand* command = drawn(p.deco);
        if (!command) {
            report.Fault("101000", std::to_string(p.info.Id), what, "is not drawn");
            continue;
        }
        const host::Rect want = box(p.deco), got = command->worldRect;
        const bool inside = got.xMin() >= want.xMin() - margin && got.xMax() <= want.xMax() + margin &&
                            got.yMin() >= want.yMin() - margin && got.yMax() <= want.yMax() + margin;
        // Being inside is not enough, as a tiny sprite would pass. For a box 2 wide and 1 high the
        // sprite must be at least 1.8 wide and 0.6 high.
        const bool fills = got.width >= want.width * 0.9f && got.height >= want.height * 0.6f;
        report.Check(inside && fills, "101000", p.info.Id, what,
                     "draws at " + std::to_string(got.x) + "," + std::to_string(got.y) + " " + std::to_string(got.width) +
                         "x" + std::to_string(got.height) + ", its box is at " + std::to_string(want.x) + "," +
                         std::to_string(want.y) + " " + std::to_string(want.width) + "x" + std::to_string(want.height));
    }
    EXPECT_TRUE(report.Empty()) << report;
    // Exact totals prove that the loop met the expected pieces; if none had matched, the report
    // would be empty as well.
    EXPECT_EQ(checked["floor"], 25);
    EXPECT_EQ(checked["right wall"], 5);
    EXPECT_EQ(checked["left wall"], 5);
    EXPECT_EQ(checked["bed"], 1);
    EXPECT_EQ(checked["picture"], 1);
}

TEST_F(GameMaps, FindOutRoomsDealEnoughItemsAndWondersPlayTheirGroupsInTurn) {
    ContentReport report;
    for (const ConfigFindoutRecord& room : M::ConfigFindout().Records()) {
        const auto placed = Place(std::to_string(room.Id), report);
        // Counts just the silhouette pieces, the ones dealt to the player; TotalItems may be lower
        // than this number but not higher.
        const auto items = std::count_if(placed.begin(), placed.end(), [](const auto& p) { return p.silhouette(); });
        report.Check(items >= room.TotalItems, "ConfigFindout", room.Id, "TotalItems", "more than its map deals");
    }
    for (const ConfigWonderRecord& wonder : M::ConfigWonder().Records()) {
        std::set<int> groups;
        for (const RoomMapPlacer::Placed& p : Place(std::to_string(wonder.Id), report)) {
            // The pieces to be dealt carry their group number, while the others form the shell and
            // must stay in group 0.
            if (p.silhouette()) groups.insert(p.group);
            else report.Check(p.group == 0, "ConfigWonder", wonder.Id, "", "the shell is group 0");
        }
        // With distinct groups from 1 up, the largest equals the count just when none is missing:
        // 1, 2, 3 passes, while 1, 3 fails as 3 is not 2. Zero is ruled out separately because 0,
        // 2 would also satisfy the equality. The emptiness test comes first, as rbegin must not be
        // read on an empty set.
        report.Check(!groups.empty() && !groups.count(0) && *groups.rbegin() == int(groups.size()), "ConfigWonder",
                     wonder.Id, "", "groups must run from 1 without gaps");
        report.Check(Atlas(std::to_string(wonder.Id)) && Atlas(std::to_string(wonder.Id))->GetSprite(std::to_string(wonder.Id)),
                     "ConfigWonder", wonder.Id, "", "no picture");
    }
    EXPECT_TRUE(report.Empty()) << report;
}

TEST_F(GameMaps, EveryRoomHasItsPictureAndThemeMapsHoldTheirOwnRooms) {
    ContentReport report;
    for (const auto& [name, table] : MapBundles()) {
        // Home layouts are not required to have a picture, so they are left out.
        if (table == "home layout") continue;
        const VelmoAtlas* atlas = Atlas(name);
        report.Check(atlas && atlas->GetSprite(name), table, name, "Id", "no picture named by the id");
    }
    for (const ConfigRoomThemeRecord& theme : M::ConfigRoomTheme().Records()) {
        const nlohmann::json map = Map(std::to_string(theme.Id));
        std::vector<int> shown, rows;
        if (map.is_object() && map.contains("0"))
            for (const nlohmann::json& room : map["0"])
                shown.push_back(nlohmann::json::parse(room.value("Info", "{}")).value("Id", 0));
        for (const ConfigRoomRecord& room : M::ConfigRoom().Records())
            if (room.ThemeId == theme.Id) rows.push_back(room.Id);
        // Comparing the vectors checks number, ids and order together. A map without level 0
        // leaves shown empty, which is a fault as soon as the theme has rooms.
        report.Check(shown == rows, "ConfigRoomTheme", theme.Id, "Id", "level 0 must hold the theme's rooms in order");
        // The preview anchors every room's picture at one point: each must share the theme picture's frame.
        const VelmoAtlas* atlas = Atlas(std::to_string(theme.Id));
        const host::Ref<host::Sprite> whole = atlas ? atlas->GetSprite(std::to_string(theme.Id)) : nullptr;
        for (int room : rows) {
            const host::Ref<host::Sprite> picture = atlas ? atlas->GetSprite(std::to_string(room)) : nullptr;
            // The null checks stand first so that a missing picture becomes a fault instead of a
            // crash. Pivot, width and height must then match exactly.
            report.Check(picture && whole && picture->pivot() == whole->pivot() &&
                             picture->rect().width == whole->rect().width && picture->rect().height == whole->rect().height,
                         "ConfigRoomTheme", theme.Id, "Id", "no picture of room " + std::to_string(room) + " in the theme's frame");
        }
    }
    EXPECT_TRUE(report.Empty()) << report;
}

TEST_F(GameMaps, DefaultHomeLayoutsHoldTheirTileAndWallpaperAtEntriesEightAndNine) {
    ContentReport report;
    for (int home = 200000; home < 200010; ++home) {
        const nlohmann::json map = Map(std::to_string(home));
        // The order matters: a const JSON object may not be indexed by an absent key, so contains
        // precedes the size check. Ten entries are needed because entry 9 is read below.
        if (!map.is_object() || !map.contains("1") || map["1"].size() < 10) {
            report.Fault("home layout", std::to_string(home), "1", "needs ten entries on level 1");
            continue;
        }
        // Reads the type of one entry of level 1: an id of 2200003 gives 220. A missing Info or Id
        // gives 0, which lies outside both ranges below and is reported.
        const auto type = [&](int entry) {
            return nlohmann::json::parse(map["1"][entry].value("Info", "{}")).value("Id", 0) / 10000;
        };
        report.Check(type(8) >= 220 && type(8) <= 222, "home layout", home, "1", "entry 8 is no floor tile");
        report.Check(type(9) >= 230 && type(9) <= 253, "home layout", home, "1", "entry 9 is no wallpaper");
    }
    EXPECT_TRUE(report.Empty()) << report;
}

TEST_F(GameMaps, EveryIconTheTablesAndTheIconWidgetNameExists) {
    ContentReport report;
    const VelmoAtlas* shop = Atlas("shop");
    // The icon is named by IdIcon, not by the row's own id. If the atlas is missing, each row is
    // reported and nothing is dereferenced.
    for (const ConfigShopRecord& row : M::ConfigShop().Records())
        report.Check(shop && shop->GetSprite(std::to_string(row.IdIcon)), "ConfigShop", row.Id, "IdIcon", "no shop icon");
    const VelmoAtlas* common = Atlas("commonicons");
    // Item icons are named by the numeric value of the enum, so renumbering ItemType would also
    // mean renaming the sprites.
    for (ItemType kind : {ItemType::Coin, ItemType::Gem, ItemType::Energy, ItemType::HintPoint, ItemType::Wood,
                          ItemType::Ticket, ItemType::Help, ItemType::Voucher}) {
        const std::string id = std::to_string(static_cast<int>(kind));
        report.Check(common && common->GetSprite(id), "commonicons", id, "", "no icon");
    }
    for (const ConfigRoomTypeRecord& row : M::ConfigRoomType().Records())
        report.Check(common && common->GetSprite(std::to_string(row.Id)), "ConfigRoomType", row.Id, "IconType", "no icon");
    for (UIHiveDecoFilters::SubTab subTab : UIHiveDecoFilters::AllSubTabs()) {
        if (subTab == UIHiveDecoFilters::SubTab::None) continue;  // no strip shows it
        const std::string name = UIHiveSubTabItem::GetName(subTab);
        report.Check(common && common->GetSprite(name), "commonicons", name, "", "no sub-tab icon");
    }
    const VelmoAtlas* themes = Atlas("deco_theme");
    for (const ConfigDecoThemeRecord& row : M::ConfigDecoTheme().Records())
        report.Check(themes && themes->GetSprite(std::to_string(row.Id)), "ConfigDecoTheme", row.Id, "Id", "no badge");
    EXPECT_TRUE(report.Empty()) << report;
}

TEST_F(GameMaps, EverySoundTheGameNamesIsListed) {
    const fs::path list = fs::path(host::testing::GeneratedContentDir()) / "resources" / "AudioDataManager" / "AudioDataManager.json";
    // Reads the generated list directly, not through the streaming assets. A file that cannot be
    // opened or parsed gives a discarded value, which the assertion below catches before the list
    // is indexed.
    const nlohmann::json audio = nlohmann::json::parse(std::ifstream(list), nullptr, false);
    ASSERT_TRUE(audio.is_object());
    std::set<std::string> listed;
    for (const nlohmann::json& entry : audio["databases"][0]) listed.insert(entry.value("audioName", ""));
    // Walks the enum by number from 0 to Edit, so a name added after Edit is not covered until
    // this bound moves. KeyText gives the text to look up among the listed names.
    for (int name = 0; name <= static_cast<int>(QLX::AudioName::Edit); ++name)
        EXPECT_TRUE(listed.count(CellConverter::KeyText(static_cast<QLX::AudioName>(name)))) << name;
}

}  // namespace
}  // namespace velmo
