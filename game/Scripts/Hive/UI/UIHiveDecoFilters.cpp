/*
 * Decides which shop decorations the home editor's catalogue lists. Constant tables link tabs to
 * sub tabs and sub tabs to deco types; the static lookups read them in both directions, and the
 * enum names for the config come from here too. A click on a tab, sub tab or theme updates the
 * filter state and then raises OnChangeFilter. GetAll puts the enabled shop rows through
 * FilterARecord against that state, where a chosen theme takes precedence over the sub tab.
 */
#include "game/Scripts/Hive/UI/UIHiveDecoFilters.h"

#include <algorithm>
#include <initializer_list>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Hive/HiveEditRecording.h"
#include "game/Scripts/Hive/HiveUtils.h"
#include "game/Scripts/Hive/UI/UIHiveListSubTab.h"
#include "game/Scripts/Notice/NoticeManager.h"
#include "host/core/Debug.h"
#include "host/ui/Text.h"
#include "ui-framework/Utils/ObjectToggle/OxToggle.h"

namespace velmo {

namespace {

using Tab = UIHiveDecoFilters::Tab;
using SubTab = UIHiveDecoFilters::SubTab;
using T = UIHiveDecoFilters::DecoType;

// The initializer_list does not own its elements. It works here because the rows belong to a
// constant at namespace scope, whose backing arrays live as long as the program; a row made from a
// temporary list would dangle.
struct TabRow {
    Tab tab;
    std::initializer_list<SubTab> subTabs;
};

// Each tab's strip, in the order it lists its sub tabs.
constexpr TabRow kTabs[] = {
    {Tab::Bedroom, {SubTab::Bed, SubTab::Bedside, SubTab::Closet, SubTab::Vanity, SubTab::Storage}},
    {Tab::Kitchen, {SubTab::KitDevice, SubTab::KitFurniture, SubTab::KitExtra}},
    {Tab::InteriorDecor, {SubTab::Table, SubTab::Chair, SubTab::Appliance, SubTab::FloorDecor, SubTab::WallDecor}},
    {Tab::Bathroom, {SubTab::Bathtub, SubTab::Lavabo, SubTab::Toilet, SubTab::BathExtra}},
    {Tab::Overview, {SubTab::Tile, SubTab::Wallpaper, SubTab::Carpet, SubTab::Partitions, SubTab::Plant}},
};

// One row feeds both the name lookup and the type filter. An empty type list, as None has, matches
// no decoration. The lists are views on static arrays, as in TabRow.
struct SubTabRow {
    SubTab subTab;
    std::string_view name;
    std::initializer_list<T> types;
};

// Every sub tab in ascending value, with its name and its deco types in list order.
constexpr SubTabRow kSubTabs[] = {
    {SubTab::None, "None", {}},
    {SubTab::Bed, "Bed", {T::TwinBed, T::SingleBed, T::Cradle}},
    {SubTab::Bedside, "Bedside", {T::Bedside}},
    {SubTab::Closet, "Closet", {T::Closet}},
    {SubTab::Vanity, "Vanity", {T::Vanity}},
    {SubTab::Storage, "Storage",
     {T::CabinetFloor, T::CabinetWall, T::SideboardFloor, T::SideboardWall, T::BookcaseFloor, T::BookcaseWall,
      T::ShelfFloor, T::ShelfWall}},
    {SubTab::KitDevice, "KitDevice", {T::KitDeviceFloor, T::KitDeviceWall, T::Fridge, T::Cooker, T::DrinkMaker}},
    {SubTab::KitFurniture, "KitFurniture",
     {T::KitFurFloor, T::KitFurWall, T::Worktable, T::KitSink, T::CupboardFloor, T::CupboardWall, T::FoodstandFloor,
      T::FoodstandWall, T::DrinkstandFloor, T::DrinkstandWall}},
    {SubTab::KitExtra, "KitExtra", {T::KitExtraFloor, T::KitExtraWall, T::Food, T::Drink}},
    {SubTab::Table, "Table", {T::Table, T::TableLow, T::Desk, T::AccentTable, T::ConsoleTable}},
    {SubTab::Chair, "Chair",
     {T::Chair, T::Sofa, T::Armchair, T::Chaise, T::Footstool, T::Bench, T::Cushion, T::Swing}},
    {SubTab::Appliance, "Appliance",
     {T::LightFloor, T::LightWall, T::ApplianceFloor, T::ApplianceWall, T::TVFloor, T::TVWall, T::PhoneFloor,
      T::PhoneWall, T::CoolerFloor, T::CoolerWall, T::Computer, T::Radio, T::SpeakerFloor, T::SpeakerWall,
      T::ClockFloor, T::ClockWall, T::Vacuum, T::WashingMachine, T::GameMachine, T::BeautyMachine}},
    {SubTab::FloorDecor, "FloorDecor",
     {T::ArtFloor, T::KidFloor, T::MusicFloor, T::HeaterFloor, T::MirrorFloor, T::SportFloor, T::Beauty, T::Book,
      T::Stuff}},
    {SubTab::WallDecor, "WallDecor",
     {T::ArtWall, T::WindowIn, T::KidWall, T::MusicWall, T::HeaterWall, T::MirrorWall, T::SportWall}},
    {SubTab::Bathtub, "Bathtub", {T::BathTub, T::Shower}},
    {SubTab::Lavabo, "Lavabo", {T::Lavabo}},
    {SubTab::Toilet, "Toilet", {T::Toilet}},
    {SubTab::BathExtra, "BathExtra",
     {T::BathFloorAcc, T::BathWallAcc, T::Soap, T::TowelFloor, T::TowelWall, T::BathFurFloor, T::BathFurWall,
      T::Slipper}},
    {SubTab::Partitions, "Partitions",
     {T::Stair, T::Barrier, T::Screen, T::Buildin, T::Walkthrough, T::Wallpaper_6_9, T::Wallpaper_6_6}},
    {SubTab::Carpet, "Carpet", {T::Carpet}},
    {SubTab::Wallpaper, "Wallpaper", {T::Wallpaper_6_18}},
    {SubTab::Tile, "Tile", {T::Tile}},
    {SubTab::Plant, "Plant", {T::PlantFloor, T::PlantWall}},
};

// Null for a value that has no row. A found pointer leads into the constant table, so it stays
// valid.
const SubTabRow* FindSubTab(SubTab subTab) {
    for (const SubTabRow& row : kSubTabs)
        if (row.subTab == subTab) return &row;
    return nullptr;
}

using DecoTypeName = EnumValueName<T>;

// Covers more types than the sub tabs do: Door, Roof and WindowOut, for example, have a name here
// but stand in no sub tab, so GetSubTabByTypes answers None for them. A new type needs an entry
// here to be known by name and a place in kSubTabs to be listed under a sub tab.
constexpr DecoTypeName kDecoTypeNames[] = {
    {"None", T::None}, {"Basic", T::Basic}, {"TwinBed", T::TwinBed}, {"Table", T::Table}, {"Chair", T::Chair},
    {"Closet", T::Closet}, {"BathFloorAcc", T::BathFloorAcc}, {"BathWallAcc", T::BathWallAcc},
    {"ShelfFloor", T::ShelfFloor}, {"ShelfWall", T::ShelfWall}, {"ApplianceFloor", T::ApplianceFloor},
    {"ApplianceWall", T::ApplianceWall}, {"PlantFloor", T::PlantFloor}, {"PlantWall", T::PlantWall},
    {"LightFloor", T::LightFloor}, {"LightWall", T::LightWall}, {"Barrier", T::Barrier}, {"Carpet", T::Carpet},
    {"ArtFloor", T::ArtFloor}, {"ArtWall", T::ArtWall}, {"WindowIn", T::WindowIn}, {"WindowOut", T::WindowOut},
    {"Door", T::Door}, {"OuterWall", T::OuterWall}, {"Roof", T::Roof}, {"Yard", T::Yard},
    {"YardDecor", T::YardDecor}, {"BathTub", T::BathTub}, {"Lavabo", T::Lavabo}, {"Toilet", T::Toilet},
    {"ExteriorTop", T::ExteriorTop}, {"ExteriorBottom", T::ExteriorBottom}, {"Vanity", T::Vanity},
    {"KitDeviceFloor", T::KitDeviceFloor}, {"KitDeviceWall", T::KitDeviceWall}, {"KitFurFloor", T::KitFurFloor},
    {"KitFurWall", T::KitFurWall}, {"KitExtraFloor", T::KitExtraFloor}, {"KitExtraWall", T::KitExtraWall},
    {"TableLow", T::TableLow}, {"Sofa", T::Sofa}, {"SingleBed", T::SingleBed}, {"Cradle", T::Cradle},
    {"Bedside", T::Bedside}, {"Fridge", T::Fridge}, {"Cooker", T::Cooker}, {"DrinkMaker", T::DrinkMaker},
    {"Worktable", T::Worktable}, {"KitSink", T::KitSink}, {"CupboardFloor", T::CupboardFloor},
    {"CupboardWall", T::CupboardWall}, {"FoodstandFloor", T::FoodstandFloor}, {"FoodstandWall", T::FoodstandWall},
    {"DrinkstandFloor", T::DrinkstandFloor}, {"DrinkstandWall", T::DrinkstandWall}, {"Food", T::Food},
    {"Drink", T::Drink}, {"Desk", T::Desk}, {"AccentTable", T::AccentTable}, {"ConsoleTable", T::ConsoleTable},
    {"Armchair", T::Armchair}, {"Chaise", T::Chaise}, {"Footstool", T::Footstool}, {"Bench", T::Bench},
    {"Cushion", T::Cushion}, {"Swing", T::Swing}, {"CabinetFloor", T::CabinetFloor},
    {"CabinetWall", T::CabinetWall}, {"SideboardFloor", T::SideboardFloor}, {"SideboardWall", T::SideboardWall},
    {"BookcaseFloor", T::BookcaseFloor}, {"BookcaseWall", T::BookcaseWall}, {"TVFloor", T::TVFloor},
    {"TVWall", T::TVWall}, {"PhoneFloor", T::PhoneFloor}, {"PhoneWall", T::PhoneWall},
    {"CoolerFloor", T::CoolerFloor}, {"CoolerWall", T::CoolerWall}, {"Computer", T::Computer}, {"Radio", T::Radio},
    {"SpeakerFloor", T::SpeakerFloor}, {"SpeakerWall", T::SpeakerWall}, {"ClockFloor", T::ClockFloor},
    {"ClockWall", T::ClockWall}, {"Vacuum", T::Vacuum}, {"WashingMachine", T::WashingMachine},
    {"GameMachine", T::GameMachine}, {"BeautyMachine", T::BeautyMachine}, {"KidFloor", T::KidFloor},
    {"MusicFloor", T::MusicFloor}, {"HeaterFloor", T::HeaterFloor}, {"MirrorFloor", T::MirrorFloor},
    {"SportFloor", T::SportFloor}, {"Beauty", T::Beauty}, {"Book", T::Book}, {"Stuff", T::Stuff},
    {"KidWall", T::KidWall}, {"MusicWall", T::MusicWall}, {"HeaterWall", T::HeaterWall},
    {"MirrorWall", T::MirrorWall}, {"SportWall", T::SportWall}, {"Shower", T::Shower}, {"Soap", T::Soap},
    {"TowelFloor", T::TowelFloor}, {"TowelWall", T::TowelWall}, {"BathFurFloor", T::BathFurFloor},
    {"BathFurWall", T::BathFurWall}, {"Slipper", T::Slipper}, {"Screen", T::Screen}, {"Buildin", T::Buildin},
    {"Walkthrough", T::Walkthrough}, {"ShowroomText", T::ShowroomText}, {"Stair", T::Stair}, {"Tile", T::Tile},
    {"HorHalfTile", T::HorHalfTile}, {"VerHalfTile", T::VerHalfTile}, {"Wallpaper_6_18", T::Wallpaper_6_18},
    {"Wallpaper_6_9", T::Wallpaper_6_9}, {"Wallpaper_6_6", T::Wallpaper_6_6}, {"Wallpaper_6_2", T::Wallpaper_6_2},
    {"Wallpaper_5_18", T::Wallpaper_5_18}, {"Wallpaper_5_9", T::Wallpaper_5_9}, {"Wallpaper_5_6", T::Wallpaper_5_6},
    {"Wallpaper_5_2", T::Wallpaper_5_2}, {"CrossWallpaper_18", T::CrossWallpaper_18},
    {"CrossWallpaper_9", T::CrossWallpaper_9}, {"CrossWallpaper_6", T::CrossWallpaper_6},
    {"CrossWallpaper_2", T::CrossWallpaper_2},
};

// The sub tab names and values in one list, made from the table above.
struct SubTabNames {
    // Both arrays take their size from kSubTabs, so a row added there needs no edit here.
    std::array<EnumValueName<SubTab>, std::size(kSubTabs)> names{};
    // A span needs its elements side by side in memory, so the bare values get their own array
    // next to the name pairs.
    std::array<SubTab, std::size(kSubTabs)> values{};
    constexpr SubTabNames() {
        for (std::size_t i = 0; i < std::size(kSubTabs); ++i) {
            names[i] = {kSubTabs[i].name, kSubTabs[i].subTab};
            values[i] = kSubTabs[i].subTab;
        }
    }
};
// Being constexpr, it is filled at compile time and is ready before any code that runs at startup
// asks for the names.
constexpr SubTabNames kSubTabNames;

bool Contains(const std::vector<T>& types, T type) { return std::find(types.begin(), types.end(), type) != types.end(); }

}  // namespace

// The argument only selects the overload for this enum; its value is not read. The returned span
// views static data, so callers may keep it.
std::span<const EnumValueName<UIHiveDecoFilters::SubTab>> ConfigEnumNames(UIHiveDecoFilters::SubTab) {
    return kSubTabNames.names;
}

// Chosen by the argument's type in the same way, for the deco types.
std::span<const EnumValueName<UIHiveDecoFilters::DecoType>> ConfigEnumNames(UIHiveDecoFilters::DecoType) {
    return kDecoTypeNames;
}

// Integer division drops the last four digits, which leaves the type number: 1011001 / 10000 is
// 101. Ids from 0 to 9999 give 0.
int UIHiveDecoFilters::GetDecoType(int decoId) { return decoId / 10000; }

// Appends instead of replacing, so types already in the list stay and a caller that reuses a list
// has to clear it. The optional is filled even when the sub tab is unknown or has no types, so it
// can be dereferenced after the call.
void UIHiveDecoFilters::GetTypesBySubTab(SubTab subTab, std::optional<std::vector<DecoType>>& types) {
    if (!types) types.emplace();
    if (const SubTabRow* row = FindSubTab(subTab)) types->insert(types->end(), row->types.begin(), row->types.end());
}

// Returns a copy in the table's order, which is the order of the strip. A tab without a row, such
// as None, gives an empty list.
std::vector<UIHiveDecoFilters::SubTab> UIHiveDecoFilters::GetSubTabsByTab(Tab tab) {
    for (const TabRow& row : kTabs)
        if (row.tab == tab) return std::vector<SubTab>(row.subTabs);
    return {};
}

// The reverse of GetTypesBySubTab: it walks the sub tabs in table order and returns the first
// whose list holds the type, so Sofa leads to Chair. If a type were listed under two sub tabs, the
// earlier row would win.
UIHiveDecoFilters::SubTab UIHiveDecoFilters::GetSubTabByTypes(DecoType type) {
    std::optional<std::vector<DecoType>> scratch;
    for (SubTab subTab : AllSubTabs()) {
        // The list is reused to save allocations; since GetTypesBySubTab appends, it is emptied so
        // that it holds the types of one sub tab at a time.
        if (scratch) scratch->clear();
        GetTypesBySubTab(subTab, scratch);
        if (Contains(*scratch, type)) return subTab;
    }
    return SubTab::None;
}

// Goes in two steps, from type to sub tab and from sub tab to tab: Wallpaper_6_9 is found under
// Partitions, and Partitions belongs to Overview. A type without a sub tab arrives as
// SubTab::None, which stands in no tab's strip, so the answer is Tab::None.
UIHiveDecoFilters::Tab UIHiveDecoFilters::GetTabByTypes(DecoType type) {
    const SubTab subTab = GetSubTabByTypes(type);
    for (const auto& entry : ConfigEnumNames(Tab{})) {
        const std::vector<SubTab> subTabs = GetSubTabsByTab(entry.value);
        if (std::find(subTabs.begin(), subTabs.end(), subTab) != subTabs.end()) return entry.value;
    }
    return Tab::None;
}

// None is included as the first element, as in kSubTabs. The span views static data.
std::span<const UIHiveDecoFilters::SubTab> UIHiveDecoFilters::AllSubTabs() { return kSubTabNames.values; }

// ---- the component ----

void UIHiveDecoFilters::SetEditRecording(HiveEditRecording* recording) { _editRecording = recording; }

void UIHiveDecoFilters::SetPanels(tarn::utils::OxToggle* tabPanel, tarn::utils::OxToggle* themePanel,
                                  host::Text* themeName) {
    _oxToggleTab = tabPanel;
    _oxToggleThemeDetail = themePanel;
    _txtThemeName = themeName;
}

void UIHiveDecoFilters::SetSubTabs(UIHiveListSubTab* subTabs) { _lstSubTabs = subTabs; }

UIHiveListSubTab* UIHiveDecoFilters::SubTabs() const { return _lstSubTabs.Get(); }

// Shows the tab panel on the first activation only; later ones leave the panels as they are.
void UIHiveDecoFilters::OnEnable() {
    if (shownOnce_) return;
    tarn::utils::OxToggle* tab = _oxToggleTab.Get();
    if (!tab) return;  // not wired yet: the first activation with its panels counts
    // Set before Show, so an activation set off from within it would return at the first test.
    shownOnce_ = true;
    tab->Show();
}

// The checks run from the config lookup to the theme or sub tab rule, and the first that fails
// decides. A shop row whose id has no deco config is logged and left out, so one bad row does not
// stop the listing.
UIHiveDecoFilters::FilterResult UIHiveDecoFilters::FilterARecord(const ConfigHiveShopRecord& record, int) const {
    const ConfigDecoRecord* deco = ConfigManager::ConfigDeco().GetDecoById(record.Id);
    if (!deco) {
        host::Debug::LogError("Error Config deco Is Null " + std::to_string(record.Id));
        return FilterResult::Disable;
    }
    // A chosen theme decides alone: neither the sub tab nor the theme's unlock row is looked at.
    // With theme 99002, only decorations whose config names 99002 pass, whatever their type.
    if (curThemeId_ >= 1) return deco->ThemeId == curThemeId_ ? FilterResult::Enable : FilterResult::Disable;
    std::optional<std::vector<DecoType>> types;
    const UIHiveListSubTab* subTabs = _lstSubTabs.Get();
    // Without a strip the sub tab counts as None, whose type list is empty, so no decoration
    // passes the next test.
    GetTypesBySubTab(subTabs ? subTabs->CurrentSubTab : SubTab::None, types);
    // The number from the id is compared as an enum value; one that matches no listed type is
    // simply not found.
    if (!Contains(*types, static_cast<DecoType>(GetDecoType(record.Id)))) return FilterResult::Disable;
    // Only Disable leaves the decoration out. A ComingSoon theme answers Lock, so its decorations
    // stay in the list.
    if (HiveUtils::FilterDecoTheme(deco->ThemeId) == FilterDecoThemeResult::Disable) return FilterResult::Disable;
    return FilterResult::Enable;
}

// Two empty outcomes differ: nullopt means there is no notice hub to ask, while an empty list
// means the hub is there but no shop row is shown.
std::optional<std::vector<UIHiveDecoItem::Info>> UIHiveDecoFilters::GetAll() const {
    NoticeManager* notices = NoticeManager::IsInstanceValid() ? NoticeManager::Instance() : nullptr;
    if (!notices) return std::nullopt;
    std::vector<UIHiveDecoItem::Info> shown;
    const auto* rows = ConfigManager::ConfigHiveShop().GetEnableDecos(true);
    if (!rows) return shown;
    const HiveEditRecording* recording = _editRecording.Get();
    for (const ConfigHiveShopRecord* row : *rows) {
        // Without a recording the stock reads as 0; the row can still be listed.
        const int stock = recording ? recording->GetRealtimeInventoryItemCount(row->Id) : 0;
        const FilterResult result = FilterARecord(*row, stock);
        if (result == FilterResult::Disable) continue;
        // Asked only for rows that passed the filter, because asking the hub also clears the
        // decoration's new flag. Asked earlier, a row left out now would lose its mark before the
        // player saw it. The answer travels with the entry for the same reason.
        const bool isNew = notices->FindNewDeco(std::to_string(row->Id));
        shown.push_back({row, stock, result, isNew});
    }
    return shown;
}

// Choosing a tab ends the theme filter: with curThemeId_ back at 0, FilterARecord goes by sub tab
// again. Tab::None brings back the tab panel instead of a strip.
void UIHiveDecoFilters::OnTabClick(Tab tab) {
    currentTab_ = tab;
    curThemeId_ = 0;
    if (tab != Tab::None) {
        // The strip is switched before OnChangeFilter is raised, because FilterARecord reads the
        // current sub tab from it.
        if (UIHiveListSubTab* subTabs = _lstSubTabs.Get()) subTabs->Show(tab);
    } else if (tarn::utils::OxToggle* panel = _oxToggleTab.Get()) {
        panel->Show();
    }
    // Raised last, so a listener that calls GetAll already gets the new filter.
    OnChangeFilter.Invoke();
}

void UIHiveDecoFilters::OnSubTabClick(SubTab subTab) {
    if (UIHiveListSubTab* subTabs = _lstSubTabs.Get()) {
        // The choice is kept on the strip itself, where FilterARecord looks for it, and is set
        // before Refresh so that the redraw can use it.
        subTabs->CurrentSubTab = subTab;
        subTabs->Refresh();
    }
    OnChangeFilter.Invoke();
}

// Switches the catalogue to the decorations of one theme. The id as text serves twice, as the
// hub's key for the theme and as the localisation key of its name. An id below 1 would leave
// FilterARecord on the sub tab rule.
void UIHiveDecoFilters::OnShowDecoInATheme(int themeId) {
    const std::string id = std::to_string(themeId);
    if (NoticeManager::IsInstanceValid()) NoticeManager::Instance()->OnClickThemeNewGacha(id);
    // A theme's decorations can come from several tabs, so no tab stays current.
    currentTab_ = Tab::None;
    curThemeId_ = themeId;
    // Both state fields are set by now, and listeners hear of the change before the theme panel is
    // shown.
    OnChangeFilter.Invoke();
    if (tarn::utils::OxToggle* panel = _oxToggleThemeDetail.Get()) panel->Show();
    if (host::Text* name = _txtThemeName.Get())
        name->SetText(LingoLocalizationManager::GetString(id, LocalizationCategory::ConfigDecoThemeName));
}

}  // namespace velmo
