/*
 * Builds a decoration catalogue inside a band the caller supplies, in two phases. Build creates
 * the widgets, adds filters, sub-tab strip and list to the band's own object and connects them
 * with each other; Connect, called afterwards with the result, hands in the scene's objects and
 * routes pans on the panel to an entry. What is shown is chosen by toggle groups: one for the
 * header's three panels, one for the body's two grids, and two nested ones in a decoration card.
 * Entries are copied from three templates registered by name.
 */
#include "game/Scripts/GamePlay/SceneController/Menu/HiveCatalogueBuilder.h"

#include <memory>
#include <string>

#include "game/Scripts/Common/ItemType.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Hive/HiveEditRecording.h"
#include "game/Scripts/Hive/UI/NoticeDeco.h"
#include "game/Scripts/Hive/UI/NoticeThemeTab.h"
#include "game/Scripts/Hive/UI/UIHiveDecoFilters.h"
#include "game/Scripts/Hive/UI/UIHiveDecoItem.h"
#include "game/Scripts/Hive/UI/UIHiveListDeco.h"
#include "game/Scripts/Hive/UI/UIHiveListSubTab.h"
#include "game/Scripts/Hive/UI/UIHiveSubTabItem.h"
#include "game/Scripts/Hive/UI/UIHiveThemeItem.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"
#include "host/input/GestureSet.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/LoopGridView.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/LoopListView.h"
#include "kit/Fingers/FingerEventObjectTrigger.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"
#include "ui-framework/Utils/ObjectToggle/OxToggle.h"

namespace velmo {

namespace {

using L = SceneLook;
using Tab = UIHiveDecoFilters::Tab;

constexpr float kMargin = 12;
constexpr float kHeaderHeight = 60;
constexpr float kBackSide = 52;
constexpr host::Color kWhite{1, 1, 1, 1};
constexpr host::Color kBadgeRed{0.90f, 0.30f, 0.25f, 1};
constexpr host::Color kGold{0.86f, 0.66f, 0.20f, 1};
constexpr host::Color kLockShade{0.29f, 0.20f, 0.15f, 0.55f};
constexpr host::Color kSelectedTab{1.0f, 0.86f, 0.55f, 1};

// A template root of that size, reused by its list.
host::GameObject* ItemRoot(const char* name, host::Vector2 size) {
    // The root carries the size itself: the grids get the same constants as their cell size, while
    // the strip's list is created without one.
    host::GameObject* root = host::DefaultControls::CreateUIObject(name);
    root->GetComponent<host::RectTransform>()->SetSizeDelta(size);
    root->AddComponent<host::LoopListItem>();
    return root;
}

// The round red badge with a short text, at the top-right corner of its card.
std::pair<host::GameObject*, host::Text*> RedBadge(host::Transform* parent, const char* text) {
    // The dot takes no touches, leaving them to the card under it. Its middle lies 16 in and 14
    // down from the corner, so at 40 by 26 it reaches 4 units past the right edge. Callers get the
    // object to show or hide and the label to write in.
    host::Image* dot = host::DefaultControls::CreateImage("Notice", parent);
    tarn::ui::UISkin::Shape(*dot, "panel_white");
    dot->SetColor(kBadgeRed);
    dot->SetRaycastTarget(false);
    L::Place(dot->gameObject(), {1, 1}, {-16, -14}, {40, 26});
    host::Text* label = L::Label("Text", dot->transform(), 16, kWhite);
    L::Fill(label->gameObject());
    label->SetText(text);
    return {dot->gameObject(), label};
}

// An icon widget on an image, fitted to small sprites.
UIIcon* IconWidget(host::Transform* parent, const char* name, host::Vector2 anchor, host::Vector2 at, host::Vector2 size) {
    host::Image* image = host::DefaultControls::CreateImage(name, parent);
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    L::Place(image->gameObject(), anchor, at, size);
    auto* icon = image->gameObject()->AddComponent<UIIcon>();
    icon->SetImage(image);
    return icon;
}

// A member of the group; it joins the group's choice when it first comes alive, built in one go or not.
tarn::utils::OxToggle* Toggle(host::GameObject* go, tarn::utils::OxToggleGroup* group) {
    // A component added to an active object starts at once, before its group could be set.
    // Switching the object off first delays that until the group is in place; the old state is
    // then restored, so an object that was hidden stays hidden.
    const bool active = go->activeSelf();
    go->SetActive(false);
    auto* toggle = go->AddComponent<tarn::utils::OxToggle>();
    toggle->group = group;
    go->SetActive(active);
    return toggle;
}

// One price badge of the entry's price row: the skin's glyph or an item's icon, on the row's left.
tarn::utils::OxToggle* PriceBadge(const char* name, host::Transform* row, tarn::utils::OxToggleGroup* group,
                                  const char* skinSprite, ItemType item) {
    // A skin sprite name wins; with null the item's icon is drawn instead. Coin and Gem pass null,
    // the other three pass a sprite and ItemType::None, which then goes unread. The badges of a
    // row lie on one spot, 2 to 26 units from its left, as their group is there to show one at a
    // time.
    host::GameObject* go = host::DefaultControls::CreateUIObject(name, row);
    L::Place(go, {0, 0.5f}, {14, 0}, {24, 24});
    if (skinSprite) {
        L::Stretch(L::Icon("Glyph", go->transform(), skinSprite, L::kTextSecondary)->gameObject());
    } else {
        host::Image* image = host::DefaultControls::CreateImage("Glyph", go->transform());
        image->SetRaycastTarget(false);
        L::Stretch(image->gameObject());
        // The image handed over first: a set-up inside a build runs before the widget's Awake finds it.
        auto* icon = image->gameObject()->AddComponent<UIIcon>();
        icon->SetImage(image);
        icon->Setup(std::to_string(static_cast<int>(item)), item, false);
    }
    return Toggle(go, group);
}

host::GameObject* BuildSubTabItem() {
    host::GameObject* root = ItemRoot(HiveCatalogueBuilder::kSubTabTemplate, HiveCatalogueBuilder::kSubTabItemSize);
    host::Image* face = host::DefaultControls::CreateImage("Face", root->transform());
    tarn::ui::UISkin::Shape(*face, "panel_white");
    L::Stretch(face->gameObject());
    // The button is on the root but shows its states on the face, the image that fills the entry.
    auto* button = root->AddComponent<host::Button>();
    button->SetTargetGraphic(face);
    UIIcon* icon = IconWidget(root->transform(), "Icon", {0, 0.5f}, {26, 0}, {40, 40});
    host::Text* name = L::Label("Name", root->transform(), 16, L::kTextPrimary);
    L::Place(name->gameObject(), {1, 0.5f}, {-50, 0}, {96, 40});
    name->SetResizeTextForBestFit(true);
    name->SetResizeTextMinSize(11);
    name->SetResizeTextMaxSize(16);
    auto* item = root->AddComponent<UIHiveSubTabItem>();
    item->SetWidgets(icon, name, button);
    item->SetColors(kSelectedTab, L::kPanel);
    const host::Ref<UIHiveSubTabItem> self(item);
    button->onClick().Subscribe([self] {
        if (UIHiveSubTabItem* i = self.Get()) i->OnButtonItemClick();
    });
    return root;
}

// Two toggle groups are nested here. The outer one, on Looks, chooses between the price row and
// the lock; the inner one, on the row itself, chooses which of five badges stands beside the
// price. A locked card thus hides badge and price together with the row, whatever the inner choice
// is.
host::GameObject* BuildDecoItem() {
    const host::Vector2 size = HiveCatalogueBuilder::kDecoItemSize;
    host::GameObject* root = ItemRoot(UIHiveListDeco::kDecoTemplate, size);
    const L::CardFrame card = L::Card("Card", root->transform());
    L::Stretch(card.outline->gameObject());
    card.outline->SetColor(L::kBorder);
    card.background->SetColor(L::kPanel);
    auto* button = root->AddComponent<host::Button>();
    button->SetTargetGraphic(card.outline);
    UIIcon* icon = IconWidget(root->transform(), "Icon", {0.5f, 1}, {0, -42}, {72, 72});

    // The unlocked look holds the price row; the lock takes its place.
    host::GameObject* looks = host::DefaultControls::CreateUIObject("Looks", root->transform());
    L::Stretch(looks);
    auto* lockGroup = looks->AddComponent<tarn::utils::OxToggleGroup>();
    host::GameObject* unlocked = host::DefaultControls::CreateUIObject("Unlocked", looks->transform());
    L::Place(unlocked, {0.5f, 0}, {0, 20}, {size.x - 12, 30});
    auto* badgeGroup = unlocked->AddComponent<tarn::utils::OxToggleGroup>();
    UIHiveDecoItem::Badges b;
    b.unlock = Toggle(unlocked, lockGroup);
    b.stock = PriceBadge("Stock", unlocked->transform(), badgeGroup, "icon_tick", ItemType::None);
    b.coin = PriceBadge("Coin", unlocked->transform(), badgeGroup, nullptr, ItemType::Coin);
    b.gem = PriceBadge("Gem", unlocked->transform(), badgeGroup, nullptr, ItemType::Gem);
    b.shop = PriceBadge("Shop", unlocked->transform(), badgeGroup, "icon_gift", ItemType::None);
    b.findout = PriceBadge("Findout", unlocked->transform(), badgeGroup, "icon_video", ItemType::None);
    b.price = L::Label("Price", unlocked->transform(), 18, L::kTextPrimary);
    // The price fills the right 58 units of the row, while the badge ends 26 from its left. It
    // belongs to no group, so it stays whichever badge is on.
    L::Place(b.price->gameObject(), {1, 0.5f}, {-29, 0}, {58, 28});
    b.price->SetResizeTextForBestFit(true);
    b.price->SetResizeTextMinSize(11);
    b.price->SetResizeTextMaxSize(18);
    host::GameObject* lock = host::DefaultControls::CreateUIObject("Lock", looks->transform());
    L::Place(lock, {0.5f, 0}, {0, 20}, {30, 30});
    L::Stretch(L::Icon("Glyph", lock->transform(), "icon_lock", L::kTextSecondary)->gameObject());
    b.lock = Toggle(lock, lockGroup);

    auto [badge, label] = RedBadge(root->transform(), "New");
    label->SetFontSize(14);
    auto* notice = root->AddComponent<NoticeDeco>();
    notice->SetBadge(badge);
    auto* item = root->AddComponent<UIHiveDecoItem>();
    item->SetIcon(icon);
    item->SetBadges(b);
    const host::Ref<UIHiveDecoItem> self(item);
    button->onClick().Subscribe([self] {
        if (UIHiveDecoItem* i = self.Get()) i->OnClickItem();
    });
    return root;
}

// Layers from back to front: gold frame, card, icon and name, lock shade, badge. The card is inset
// by 3 on each side, so the frame shows as a 3-unit gold rim, and since it is an object of its own
// the item can switch it off.
host::GameObject* BuildThemeItem() {
    const host::Vector2 size = HiveCatalogueBuilder::kThemeItemSize;
    host::GameObject* root = ItemRoot(UIHiveListDeco::kThemeTemplate, size);
    host::Image* frame = host::DefaultControls::CreateImage("GachaFrame", root->transform());
    tarn::ui::UISkin::Shape(*frame, "panel_white");
    frame->SetColor(kGold);
    frame->SetRaycastTarget(false);
    L::Stretch(frame->gameObject());
    const L::CardFrame card = L::Card("Card", root->transform());
    L::Fill(card.outline->gameObject(), {3, 3}, {3, 3});
    card.outline->SetColor(L::kBorder);
    card.background->SetColor(L::kPanel);
    auto* button = root->AddComponent<host::Button>();
    button->SetTargetGraphic(card.outline);
    UIIcon* icon = IconWidget(root->transform(), "Icon", {0.5f, 1}, {0, -40}, {64, 64});
    host::Text* name = L::Label("Name", root->transform(), 16, L::kTextPrimary);
    L::Place(name->gameObject(), {0.5f, 0}, {0, 20}, {size.x - 16, 26});
    name->SetResizeTextForBestFit(true);
    name->SetResizeTextMinSize(11);
    name->SetResizeTextMaxSize(16);
    host::Image* lock = host::DefaultControls::CreateImage("Lock", root->transform());
    tarn::ui::UISkin::Shape(*lock, "panel_white");
    lock->SetColor(kLockShade);
    lock->SetRaycastTarget(false);
    // Created after icon and name to darken both, and inset by 4, one unit more than the card. The
    // shade takes no touches, so a locked theme can still receive its click.
    L::Fill(lock->gameObject(), {4, 4}, {4, 4});
    host::Image* lockGlyph = L::Icon("Glyph", lock->transform(), "icon_lock", kWhite);
    L::Place(lockGlyph->gameObject(), {0.5f, 0.5f}, {0, 8}, {40, 40});
    auto [badge, number] = RedBadge(root->transform(), "");
    auto* notice = root->AddComponent<NoticeThemeTab>();
    notice->SetBadge(badge, number);
    auto* item = root->AddComponent<UIHiveThemeItem>();
    item->SetWidgets(icon, name, lock->gameObject(), frame->gameObject());
    const host::Ref<UIHiveThemeItem> self(item);
    button->onClick().Subscribe([self] {
        if (UIHiveThemeItem* i = self.Get()) i->OnButtonItemClick();
    });
    return root;
}

// The button covers 12 to 64 from the left (its middle at 12 + 26), so the content beside it is
// inset by 72, which leaves 8 clear. The empty text label is hidden and the icon is drawn alone.
host::Button* BackButton(host::Transform* parent) {
    host::Button* back = L::Button("BtnBack", "", parent, L::Role::Secondary, 18);
    L::Place(back->gameObject(), {0, 0.5f}, {kMargin + kBackSide / 2, 0}, {kBackSide, kBackSide});
    if (host::Text* label = back->GetComponentInChildren<host::Text>(true)) label->gameObject()->SetActive(false);
    L::Place(L::Icon("Icon", back->transform(), "icon_back")->gameObject(), {0.5f, 0.5f}, {0, 0}, {32, 32});
    return back;
}

// The panels share the header's full area, which works because their toggle group is there to show
// one of them at a time.
host::GameObject* HeaderPanel(const char* name, host::Transform* header) {
    host::GameObject* go = host::DefaultControls::CreateUIObject(name, header);
    L::Stretch(go);
    return go;
}

}  // namespace

// Two of the names belong to UIHiveListDeco, which finds its entries by them; this must run before
// the lists are filled.
void HiveCatalogueBuilder::RegisterTemplates(host::Templates& templates) {
    templates.Register(kSubTabTemplate, BuildSubTabItem);
    templates.Register(UIHiveListDeco::kDecoTemplate, BuildDecoItem);
    templates.Register(UIHiveListDeco::kThemeTemplate, BuildThemeItem);
}

HiveCatalogueBuilder::Built HiveCatalogueBuilder::Build(host::RectTransform* band) {
    Built built;
    host::GameObject* root = band->gameObject();
    host::Transform* t = band;
    host::Image* panel = L::Panel("Panel", t);
    L::Fill(panel->gameObject());
    // Unlike the decorative images, the panel does take touches: the trigger on the same object
    // needs a hit where no entry lies.
    panel->SetRaycastTarget(true);
    built.trigger = panel->gameObject()->AddComponent<FingerEventObjectTrigger>();

    // The header: tabs, the strip or the theme's name.
    host::GameObject* header = host::DefaultControls::CreateUIObject("Header", t);
    {
        // Anchored across the full width of the band's top: vertical offsets of -66 and -6 give a
        // strip 60 high that starts 6 down. The body below is inset by 70, which leaves 4 between
        // them.
        auto* rect = header->GetComponent<host::RectTransform>();
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({1, 1});
        rect->SetOffsetMin({0, -6 - kHeaderHeight});
        rect->SetOffsetMax({0, -6});
    }
    auto* headerGroup = header->AddComponent<tarn::utils::OxToggleGroup>();
    host::GameObject* tabs = HeaderPanel("Tabs", header->transform());
    host::GameObject* strip = HeaderPanel("SubTabs", header->transform());
    host::GameObject* theme = HeaderPanel("Theme", header->transform());
    tarn::utils::OxToggle* tabPanel = Toggle(tabs, headerGroup);
    tarn::utils::OxToggle* stripPanel = Toggle(strip, headerGroup);
    tarn::utils::OxToggle* themePanel = Toggle(theme, headerGroup);

    const std::pair<Tab, const char*> tabButtons[] = {{Tab::Bedroom, "txtHiveTabBedroom"},
                                                      {Tab::Kitchen, "txtHiveTabKitchen"},
                                                      {Tab::InteriorDecor, "txtHiveTabInterior"},
                                                      {Tab::Bathroom, "txtHiveTabBathroom"},
                                                      {Tab::Overview, "txtHiveTabOverview"}};
    const float gap = 6;
    // Five buttons and four gaps fill 540 less both margins: (540 - 24 - 24) / 5 = 98.4. The
    // middles start at 61.2 and step by 104.4, so the fifth button ends at 528, 12 from the edge.
    // A sixth tab needs both the 5 and the 4 changed.
    const float width = (540 - 2 * kMargin - 4 * gap) / 5;
    std::vector<std::pair<host::Button*, Tab>> tabClicks;
    for (std::size_t i = 0; i < std::size(tabButtons); ++i) {
        host::Button* button = L::Button(
            "Tab" + std::to_string(i),
            LingoLocalizationManager::GetString(tabButtons[i].second, LocalizationCategory::SceneMenu),
            tabs->transform(), L::Role::Secondary, 18);
        L::Place(button->gameObject(), {0, 0.5f},
                 {kMargin + width / 2 + static_cast<float>(i) * (width + gap), 0}, {width, kBackSide});
        if (host::Text* label = button->GetComponentInChildren<host::Text>(true)) {
            label->SetResizeTextForBestFit(true);
            label->SetResizeTextMinSize(12);
            label->SetResizeTextMaxSize(18);
        }
        tabClicks.emplace_back(button, tabButtons[i].first);
    }

    host::Button* stripBack = BackButton(strip->transform());
    host::LoopListView* stripList =
        L::ScrollList("Strip", strip->transform(), true, {kMargin + kBackSide + 8, 4}, {kMargin, 4}, 6);

    host::Button* themeBack = BackButton(theme->transform());
    host::Text* themeName = L::Label("ThemeName", theme->transform(), 24, L::kTextPrimary);
    L::Fill(themeName->gameObject(), {kMargin + kBackSide + 8, 4}, {kMargin, 4});

    // The grids below the header, two rows each, scrolling sideways.
    host::GameObject* body = host::DefaultControls::CreateUIObject("Body", t);
    L::Fill(body, {0, 0}, {0, kHeaderHeight + 10});
    auto* bodyGroup = body->AddComponent<tarn::utils::OxToggleGroup>();
    host::LoopGridView* themeGrid = L::ScrollGridSideways("ThemeGrid", body->transform(), {kMargin, 10}, {kMargin, 0},
                                                          2, kThemeItemSize, {8, 8});
    host::LoopGridView* decoGrid = L::ScrollGridSideways("DecoGrid", body->transform(), {kMargin, 10}, {kMargin, 0}, 2,
                                                         kDecoItemSize, {8, 8});
    tarn::utils::OxToggle* themeGridPanel = Toggle(themeGrid->gameObject(), bodyGroup);
    tarn::utils::OxToggle* decoGridPanel = Toggle(decoGrid->gameObject(), bodyGroup);

    // The three components exist before they are connected, since filters and sub-tabs point at
    // each other and the list points at the filters. Control runs from a tab click to the filters,
    // whose OnChangeFilter then calls the list.
    built.filters = root->AddComponent<UIHiveDecoFilters>();
    built.subTabs = root->AddComponent<UIHiveListSubTab>();
    built.list = root->AddComponent<UIHiveListDeco>();
    built.filters->SetPanels(tabPanel, themePanel, themeName);
    built.filters->SetSubTabs(built.subTabs);
    built.subTabs->SetFilters(built.filters);
    built.subTabs->SetPanel(stripPanel);
    built.subTabs->SetScroll(stripList);
    built.list->SetFilter(built.filters);
    built.list->SetPanels(decoGridPanel, themeGridPanel);
    built.list->SetGrids(decoGrid, themeGrid);

    const host::Ref<UIHiveDecoFilters> filters(built.filters);
    const host::Ref<UIHiveListSubTab> subTabs(built.subTabs);
    const host::Ref<UIHiveListDeco> list(built.list);
    built.filters->OnChangeFilter.Subscribe(built.list, [list] {
        if (list) list->OnFilterChange();
    });
    // The tab is copied with tab = tab, because a structured binding cannot be captured by plain
    // name before C++20 and a reference would not outlive tabClicks.
    for (const auto& [button, tab] : tabClicks)
        button->onClick().Subscribe([filters, tab = tab] {
            if (filters) filters->OnTabClick(tab);
        });
    // The two back buttons differ: this one hides the strip through its own component, while the
    // theme's asks the filters for Tab::None, the same entry point the tab buttons use.
    stripBack->onClick().Subscribe([subTabs] {
        if (subTabs) subTabs->Hide();
    });
    themeBack->onClick().Subscribe([filters] {
        if (filters) filters->OnTabClick(Tab::None);
    });
    return built;
}

// Call it once per Build result: a second call would add the list to the pass-through objects
// again and subscribe another pan handler, so an entry would get its pan updates twice. Missing
// parts are skipped, and pans need both the trigger and the list.
void HiveCatalogueBuilder::Connect(const Built& built, const Scene& scene) {
    if (built.filters) built.filters->SetEditRecording(scene.editRecording);
    if (built.list)
        built.list->SetItemScene({scene.editRecording, scene.raycaster, scene.hiveManager, scene.editManager, built.list});
    if (!built.trigger || !built.list) return;
    // The band takes the finger from the room behind it; a pan goes to the entry where it began.
    host::GestureSet::Instance().passThroughObjects().emplace_back(built.list->gameObject());
    const host::Ref<UIHiveListDeco> list(built.list);
    // The entry found at the start is kept for the rest of the pan, even when the finger leaves
    // it. A shared pointer holds it, since the handler's by-value captures are read-only and
    // copies of the handler must see the same entry.
    auto panned = std::make_shared<host::Ref<UIHiveDecoItem>>();
    built.trigger->onPan.Subscribe(built.list, [list, panned](host::GestureRecognizer& gesture) {
        // Began can come after the finger has already moved, so the movement is subtracted to get
        // back to the starting point: focus (200, 300) with delta (12, -5) gives (188, 305). If no
        // entry is found there, the pan is ignored until the next Began.
        if (gesture.State() == host::GestureRecognizerState::Began)
            *panned = list ? list->ShownItemAt(gesture.FocusPosition() -
                                               host::Vector2(gesture.DeltaX(), gesture.DeltaY()))
                           : nullptr;
        if (UIHiveDecoItem* item = panned->Get()) item->OnPanUpdate(gesture);
    });
}

}  // namespace velmo
