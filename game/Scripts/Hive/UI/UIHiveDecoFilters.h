#pragma once
// UIHiveDecoFilters: the catalogue's filter. It decides what the edit view's catalogue lists: the grid of
// decoration themes (no tab and no theme chosen), the decorations of one theme, or the decorations of one
// sub tab of one of five tabs.
//
// A decoration's kind is written into its id: its deco type is the id divided by 10000 (2201001 is a floor
// tile, 220; 2301001 a wallpaper, 230). Fixed tables give each sub tab its deco types and each tab its sub
// tabs; a type in no sub tab (an outer wall, 125) is listed only in its theme's list. The home keeps at most
// one group of each type in a room.
//
//   UIHiveDecoFilters::GetTabByTypes(UIHiveDecoFilters::DecoType::Tile);   // Tab::Overview
//   filters->OnTabClick(UIHiveDecoFilters::Tab::Kitchen);                   // the strip on KitDevice
//   std::optional<std::vector<UIHiveDecoItem::Info>> shown = filters->GetAll();
//
// Every change of the filter raises OnChangeFilter, to which the catalogue list listens. The tab panel, the
// sub-tab panel and the theme panel are one toggle group; the tab panel shows when the filter first
// becomes active. Nothing of the filter is saved.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/Scripts/Hive/UI/UIHiveDecoItem.h"
#include "game/Scripts/Hive/UI/UIHiveFilterResult.h"
#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "kit/ConfigSystem/ConfigEnum.h"

namespace host {
class Text;
}
namespace tarn::utils {
class OxToggle;
}

namespace velmo {

class HiveEditRecording;
class UIHiveListSubTab;
struct ConfigHiveShopRecord;

class UIHiveDecoFilters : public host::Behaviour {
public:
    enum class Tab : std::int32_t { None = 0, Bedroom = 1, Kitchen = 2, InteriorDecor = 3, Bathroom = 4, Overview = 5 };

    enum class SubTab : std::int32_t {
        None = 0,
        Bed = 1, Bedside = 2, Closet = 3, Vanity = 4, Storage = 5,
        KitDevice = 11, KitFurniture = 12, KitExtra = 13,
        Table = 22, Chair = 23, Appliance = 26, FloorDecor = 27, WallDecor = 28,
        Bathtub = 32, Lavabo = 33, Toilet = 34, BathExtra = 35,
        Partitions = 42, Carpet = 43, Wallpaper = 44, Tile = 45, Plant = 46,
    };

    using FilterResult = UIHiveFilterResult;

    // The deco type of a decoration id (id / 10000). The numbers have gaps; a type nobody lists stays a
    // plain number.
    enum class DecoType : std::int32_t {
        None = 0, Basic = 100, TwinBed = 101, Table = 102, Chair = 103, Closet = 104, BathFloorAcc = 105,
        BathWallAcc = 106, ShelfFloor = 107, ShelfWall = 108, ApplianceFloor = 109, ApplianceWall = 110,
        PlantFloor = 111, PlantWall = 112, LightFloor = 113, LightWall = 114, Barrier = 115, Carpet = 116,
        ArtFloor = 117, ArtWall = 118, WindowIn = 119, WindowOut = 123, Door = 124, OuterWall = 125, Roof = 126,
        Yard = 127, YardDecor = 128, BathTub = 129, Lavabo = 131, Toilet = 133, ExteriorTop = 135,
        ExteriorBottom = 136, Vanity = 137, KitDeviceFloor = 138, KitDeviceWall = 139, KitFurFloor = 140,
        KitFurWall = 141, KitExtraFloor = 142, KitExtraWall = 143, TableLow = 144, Sofa = 145, SingleBed = 146,
        Cradle = 147, Bedside = 148, Fridge = 149, Cooker = 150, DrinkMaker = 151, Worktable = 152, KitSink = 153,
        CupboardFloor = 154, CupboardWall = 155, FoodstandFloor = 156, FoodstandWall = 157, DrinkstandFloor = 158,
        DrinkstandWall = 159, Food = 160, Drink = 161, Desk = 162, AccentTable = 163, ConsoleTable = 164,
        Armchair = 165, Chaise = 166, Footstool = 167, Bench = 168, Cushion = 169, Swing = 170, CabinetFloor = 171,
        CabinetWall = 172, SideboardFloor = 173, SideboardWall = 174, BookcaseFloor = 175, BookcaseWall = 176,
        TVFloor = 177, TVWall = 178, PhoneFloor = 179, PhoneWall = 180, CoolerFloor = 181, CoolerWall = 182,
        Computer = 183, Radio = 184, SpeakerFloor = 185, SpeakerWall = 186, ClockFloor = 187, ClockWall = 188,
        Vacuum = 189, WashingMachine = 190, GameMachine = 193, BeautyMachine = 194, KidFloor = 195,
        MusicFloor = 196, HeaterFloor = 197, MirrorFloor = 198, SportFloor = 199, Beauty = 200, Book = 201,
        Stuff = 202, KidWall = 203, MusicWall = 204, HeaterWall = 205, MirrorWall = 206, SportWall = 207,
        Shower = 208, Soap = 209, TowelFloor = 210, TowelWall = 211, BathFurFloor = 212, BathFurWall = 213,
        Slipper = 214, Screen = 215, Buildin = 216, Walkthrough = 217, ShowroomText = 218, Stair = 219,
        Tile = 220, HorHalfTile = 221, VerHalfTile = 222, Wallpaper_6_18 = 230, Wallpaper_6_9 = 231,
        Wallpaper_6_6 = 232, Wallpaper_6_2 = 233, Wallpaper_5_18 = 240, Wallpaper_5_9 = 241, Wallpaper_5_6 = 242,
        Wallpaper_5_2 = 243, CrossWallpaper_18 = 250, CrossWallpaper_9 = 251, CrossWallpaper_6 = 252,
        CrossWallpaper_2 = 253,
    };

    // ---- the tables ----
    static int GetDecoType(int decoId);
    // Appends the sub tab's deco types in table order, making the list when it is absent; None or an
    // unknown value appends nothing.
    static void GetTypesBySubTab(SubTab subTab, std::optional<std::vector<DecoType>>& types);
    // The tab's sub tabs in strip order; none for None or an unknown value.
    static std::vector<SubTab> GetSubTabsByTab(Tab tab);
    // The first sub tab, by ascending value, that lists the type; None when none does.
    static SubTab GetSubTabByTypes(DecoType type);
    // The first tab, by ascending value, whose strip holds the type's sub tab; None when none does.
    static Tab GetTabByTypes(DecoType type);
    // Every sub tab in ascending value, None first.
    static std::span<const SubTab> AllSubTabs();

    // ---- scene data ----
    void SetEditRecording(HiveEditRecording* recording);
    void SetPanels(tarn::utils::OxToggle* tabPanel, tarn::utils::OxToggle* themePanel, host::Text* themeName);
    void SetSubTabs(UIHiveListSubTab* subTabs);
    UIHiveListSubTab* SubTabs() const;

    // Raised after every change of the filter.
    host::Event<> OnChangeFilter;

    Tab CurrentTab() const { return currentTab_; }
    int CurThemeId() const { return curThemeId_; }

    // Whether the catalogue lists the hive shop row (Enable or Disable; nothing yields Lock). A row
    // without a decoration is logged and left out. With a theme chosen only the decoration's theme
    // counts; under a sub tab its type must be the sub tab's and its theme must not be left out.
    FilterResult FilterARecord(const ConfigHiveShopRecord& record, int inventoryCount) const;
    // The listed rows of the enabled hive shop in table order, each with its stock in the edit ledger and
    // whether it was new. Asking clears a decoration's new flag, so it is new in one list only. None
    // without the notice hub.
    std::optional<std::vector<UIHiveDecoItem::Info>> GetAll() const;

    // A tab button (None: the strip's back): the tab chosen, no theme; the strip or the tab panel shown.
    void OnTabClick(Tab tab);
    // A strip entry: the sub tab becomes current; tab and theme stay.
    void OnSubTabClick(SubTab subTab);
    // A theme card: the theme's news seen, no tab, the theme chosen, the theme panel with its name.
    void OnShowDecoInATheme(int themeId);

protected:
    void OnEnable() override;

private:
    host::Ref<HiveEditRecording> _editRecording;
    host::Ref<tarn::utils::OxToggle> _oxToggleTab;
    host::Ref<tarn::utils::OxToggle> _oxToggleThemeDetail;
    host::Ref<UIHiveListSubTab> _lstSubTabs;
    host::Ref<host::Text> _txtThemeName;
    Tab currentTab_ = Tab::None;
    int curThemeId_ = 0;
    bool shownOnce_ = false;
};

constexpr auto ConfigEnumNames(UIHiveDecoFilters::Tab) {
    using E = UIHiveDecoFilters::Tab;
    using N = EnumValueName<E>;
    return std::array{N{"None", E::None},         N{"Bedroom", E::Bedroom},   N{"Kitchen", E::Kitchen},
                      N{"InteriorDecor", E::InteriorDecor}, N{"Bathroom", E::Bathroom}, N{"Overview", E::Overview}};
}

// The sub tabs' names: the names of their icons and of their labels' keys.
std::span<const EnumValueName<UIHiveDecoFilters::SubTab>> ConfigEnumNames(UIHiveDecoFilters::SubTab);
std::span<const EnumValueName<UIHiveDecoFilters::DecoType>> ConfigEnumNames(UIHiveDecoFilters::DecoType);

}  // namespace velmo
