/*
 * Assembles the menu's room page from UI objects and registers the builders for the cards its
 * lists copy. RegisterTemplates ties template names to build functions; Build makes the page and
 * hands its lists those same names, so the names are the link between the two. The card builders
 * share small helpers for frame, picture, meter and chest, then add a controlling component and
 * pass it the finished widgets. A click goes from its button through a tested handle to that
 * component. Creation order matters, because later siblings are drawn over earlier ones.
 */
#include "game/Scripts/GamePlay/SceneController/Menu/RoomViewBuilder.h"

#include <string>

#include "game/Scripts/Analytics/UIButtonLogSelectContent.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Effect/UIPunchScaleEffect.h"
#include "game/Scripts/GamePlay/SceneController/Menu/ChallengeViewBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/MainMenu/UIChallengeTab.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomItem.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomTypeItem.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuRoomView.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuThemeItem.h"
#include "game/Scripts/UI/MainMenu/UIProcessMeter.h"
#include "game/Scripts/UI/MainMenu/UIRewardBox.h"
#include "game/Scripts/UI/MainMenu/UIRoomTab.h"
#include "game/Scripts/UI/MainMenu/UIRoomTabManager.h"
#include "game/Scripts/UI/MainMenu/UIThemeTab.h"
#include "game/Scripts/UI/Room/UIRoomPreviewImage.h"
#include "game/Scripts/UI/Room/UIThemePreviewImage.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/GridLayoutGroup.h"
#include "host/ui/Image.h"
#include "host/ui/RectMask2D.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/LoopListView.h"
#include "host/ui/scroll/ScrollRect.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"
#include "ui-framework/UI/Scripts/UIToggle/UIOxToggle.h"
#include "ui-framework/UI/Scripts/UIToggle/UIOxToggleGroup.h"
#include "ui-framework/UI/Scripts/UIView/UIViewController.h"

namespace velmo {

namespace {

using L = SceneLook;

// Cards are 500 wide, which leaves 20 at each side of the 540 window; the row of three tab buttons
// spans the same 500.
constexpr float kCardWidth = 500;
constexpr float kTopBar = 88;
constexpr float kBottomMenu = 112;
constexpr float kTabRow = 64;
constexpr host::Color kWhite{1, 1, 1, 1};
// Black at 45 percent, so whatever lies under a locked part still shows through dimmed.
constexpr host::Color kShade{0, 0, 0, 0.45f};
constexpr host::Color kTrack{0.85f, 0.80f, 0.72f, 1};

// Splits 0xRRGGBB into channels from 0 to 1 with alpha fixed at 1: 0xC9A27A gives 201, 162 and 122
// over 255, about 0.79, 0.64 and 0.48. A see-through colour such as kShade has to be written out
// instead.
host::Color Hex(unsigned rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
}

// A rect anchored and pivoted at the parent's top-left, `at` down and right from there.
host::Image* Box(std::string_view name, host::Transform* parent, host::Color color, bool takesTouches = false) {
    host::Image* image = host::DefaultControls::CreateImage(name, parent);
    image->SetColor(color);
    // Touches are off unless asked for, so decoration lying over a button does not take the taps
    // meant for it.
    image->SetRaycastTarget(takesTouches);
    return image;
}

host::Text* Caption(std::string_view name, host::Transform* parent, int size, host::Color color,
                    host::TextAnchor anchor = host::TextAnchor::MiddleLeft) {
    host::Text* text = L::Label(name, parent, size, color);
    text->SetAlignment(anchor);
    return text;
}

// A list that scrolls vertically inside a clipping rect stretched over `parent` with these insets.
host::LoopListView* VerticalList(std::string_view name, host::Transform* parent, float bottom, float top) {
    // The two pairs are left and bottom, then right and top; the zeros let the list run the
    // parent's full width.
    return L::ScrollList(name, parent, false, {0, bottom}, {0, top}, 14);
}

// The meter: a track with a horizontal fill and its percent.
UIProcessMeter* Meter(host::Transform* parent, host::Vector2 at, host::Vector2 size) {
    host::Image* track = Box("Meter", parent, kTrack);
    L::TopLeft(track->gameObject(), at, size);
    host::Image* fill = Box("Fill", track->transform(), L::kPrimary);
    L::Fill(fill->gameObject());
    // A filled image is cut off at a fraction of its width instead of being resized, so its rect
    // can stay stretched over the track whatever the value.
    fill->SetType(host::Image::Type::Filled);
    fill->SetFillMethod(host::Image::FillMethod::Horizontal);
    fill->SetFillOrigin(0);
    // Made after the fill and as a child of the track, so the text lies over the bar and is not
    // cut along with it.
    host::Text* percent = L::Label("Percent", track->transform(), 18, L::kTextPrimary);
    L::Fill(percent->gameObject());
    auto* meter = track->gameObject()->AddComponent<UIProcessMeter>();
    meter->SetWidgets(fill, percent);
    return meter;
}

// The chest: the skin's closed and open boxes; the ready one glows behind it while it can be opened.
UIRewardBox* RewardBox(host::Transform* parent, host::Vector2 at) {
    // The holder is 76 square, and the two glows are centred in it at 100 and 108, so they stick
    // out by 12 and 16 on each side. They are made before the button and therefore show round the
    // box from behind.
    host::GameObject* holder = host::DefaultControls::CreateUIObject("RewardBox", parent);
    L::TopLeft(holder, at, {76, 76});
    host::Image* ready = L::Icon("ReadyToOpenEffect", holder->transform(), "reward_ready");
    L::Place(ready->gameObject(), {0.5f, 0.5f}, {0, 0}, {100, 100});
    host::Image* open = L::Icon("OpenEffect", holder->transform(), "reward_ready", {1, 1, 1, 0.7f});
    L::Place(open->gameObject(), {0.5f, 0.5f}, {0, 0}, {108, 108});
    host::Button* button = host::DefaultControls::CreateButton("Box", holder->transform());
    L::Fill(button->gameObject());
    // The stock button comes with a text child that would lie over the chest picture; passing true
    // finds it even when it is inactive.
    if (auto* label = button->GetComponentInChildren<host::Text>(true)) label->gameObject()->SetActive(false);
    auto* image = button->GetComponent<host::Image>();
    tarn::ui::UISkin::Icon(*image, "reward_closed", kWhite);
    tarn::ui::UISkin::PressFeedback(*button);
    auto* punch = button->gameObject()->AddComponent<UIPunchScaleEffect>();
    auto* box = holder->AddComponent<UIRewardBox>();
    // The component keeps both pictures for switching; the button image already starts with the
    // closed one.
    box->_sprIconBox = tarn::ui::UISkin::Current().Sprite("reward_closed");
    box->_sprIconBoxOpened = tarn::ui::UISkin::Current().Sprite("reward_opened");
    // The values are matched to the widget fields by position. The last two are both game objects,
    // so swapping them would still compile and exchange the two effects.
    box->SetWidgets({image, button, punch, ready->gameObject(), open->gameObject()});
    // The subscription holds a handle, not a bare pointer, and tests it, so a click after the
    // component is gone does nothing. The other click handlers below follow the same pattern.
    const host::Ref<UIRewardBox> self(box);
    button->onClick().Subscribe([self] {
        if (self) self->OnRewardBoxClick();
    });
    return box;
}

// The coloured parts every theme card and theme item share.
struct Frame {
    // Gathered while the frame is built, then handed to the component of the card or item.
    UIMainMenuColor::CardImages images;
    host::Text* name = nullptr;
};

// A card's rounded parts are the skin's white shapes, tinted by the theme's palette.
host::Image* Shaped(std::string_view name, host::Transform* parent, host::Color color, std::string_view shape) {
    host::Image* image = Box(name, parent, color);
    tarn::ui::UISkin::Shape(*image, shape);
    return image;
}

// Lays the parts from back to front: rim, panel, title band, pattern, edge strip, name. The height
// is a parameter because the theme card is 236 high and the theme item 200; the band stays 52 in
// both.
Frame CardFrame(host::Transform* card, float height) {
    Frame f;
    f.images.BgOutline = Shaped("Outline", card, Hex(0xC9A27A), "panel_white");
    // Starting 3 outside the card and being 6 larger each way leaves a 3 wide rim round the panel:
    // a 236 high card gets a 506 x 242 outline.
    L::TopLeft(f.images.BgOutline->gameObject(), {-3, -3}, {kCardWidth + 6, height + 6});
    f.images.Bg = Shaped("Background", card, L::kPanel, "panel_white");
    L::TopLeft(f.images.Bg->gameObject(), {0, 0}, {kCardWidth, height});
    f.images.BgTitle = Shaped("TitleBackground", card, kWhite, "panel_top");
    L::TopLeft(f.images.BgTitle->gameObject(), {0, 0}, {kCardWidth, 52});
    // Without title sprites the first pattern colours the title band; the second is its edge.
    f.images.FgPattern0 = Shaped("Pattern0", card, {0, 0, 0, 1}, "panel_top");
    // The same rect as the title background, which stays hidden beneath while this pattern is
    // opaque.
    L::TopLeft(f.images.FgPattern0->gameObject(), {0, 0}, {kCardWidth, 52});
    f.images.FgPattern1 = Box("Pattern1", card, kWhite);
    // A strip from 52 to 57, directly below the band.
    L::TopLeft(f.images.FgPattern1->gameObject(), {0, 52}, {kCardWidth, 5});
    f.name = Caption("ThemeName", card, 26, kWhite);
    L::TopLeft(f.name->gameObject(), {18, 0}, {kCardWidth - 36, 52});
    return f;
}

// The theme's rooms composed inside a clipping frame, anchored at the frame's bottom centre (the room
// pictures' pivot); the theme's single picture fills the frame when a room picture is missing.
UIThemePreviewImage* ThemePicture(host::Transform* card, host::Vector2 at, host::Vector2 size) {
    host::Image* frame = Box("PreviewFrame", card, Hex(0xE8D8BC));
    L::TopLeft(frame->gameObject(), at, size);
    // Clips the room pictures to the frame, since they are placed from a point and may reach past
    // its edges.
    frame->gameObject()->AddComponent<host::RectMask2D>();
    host::Image* picture = Box("ThemePreview", frame->transform(), kWhite);
    // Inset by 4 so the frame shows as a border; a 180 x 120 frame leaves 172 x 112 for the
    // picture. This rect also serves as the mask given to the component below.
    host::RectTransform* mask = L::Fill(picture->gameObject(), {4, 4}, {4, 4});
    picture->SetPreserveAspect(true);
    host::GameObject* anchor = host::DefaultControls::CreateUIObject("Rooms", picture->transform());
    // A point without size, so whatever is put under it is positioned from the bottom centre, 2
    // above the picture's lower edge.
    L::Place(anchor, {0.5f, 0}, {0, 2}, {0, 0});
    auto* preview = picture->gameObject()->AddComponent<UIThemePreviewImage>();
    preview->SetWidgets({picture, mask, anchor->transform(), mask});
    // The room pictures share the theme's frame: this fits that frame's width to the mask.
    preview->_offSetRatio = 1.6f;
    return preview;
}

// Adds to the shared face what a room card needs of its own: the lock, the name colours, the
// logger and the click. The root, outline and button come from BuildRoomCardFace, so a change of
// size there changes this card too.
host::GameObject* BuildRoomCard() {
    const RoomViewBuilder::RoomCardFace face = RoomViewBuilder::BuildRoomCardFace(RoomViewBuilder::kRoomCardTemplate);
    host::GameObject* root = face.root;
    // Placed with the same numbers as the room picture in BuildRoomCardFace, so the shade covers
    // the picture and leaves the name clear. It takes no touches, so a tap on a locked card still
    // reaches OnClick.
    host::Image* lock = Box("Locked", face.inner, kShade);
    L::Place(lock->gameObject(), {0.5f, 1}, {0, -66}, {200, 124});
    host::Text* lockMark = L::Label("LockMark", lock->transform(), 24, kWhite);
    L::Fill(lockMark->gameObject());
    lockMark->SetText("Locked");
    auto* logger = root->AddComponent<UIButtonLogSelectContent>();

    auto* card = root->AddComponent<UIMainMenuRoomItem>();
    // Name colours readable on the dark title band (each above 4.5:1): a warm grey while locked, white
    // when open, the stars' gold once done.
    card->_titleLockedColor = Hex(0xC8BCB2);
    card->_titleUnlockedColor = kWhite;
    card->_titleCompletedColor = Hex(0xFFD54F);
    // Matched by position; title and outline are both images, so exchanging them would compile
    // unnoticed.
    card->SetWidgets({face.preview, face.name, face.title, face.outline, lock->gameObject(), logger});
    const host::Ref<UIMainMenuRoomItem> self(card);
    face.button->onClick().Subscribe([self] {
        if (self) self->OnClick();
    });
    return root;
}

// Builds the expandable theme card in layers: the 236 high face, the rooms' area below it, and the
// lock cover over the face. The component comes at the end, because the parts it drives have to
// exist before it is given its widgets.
host::GameObject* BuildThemeCard() {
    using B = RoomViewBuilder;
    host::GameObject* root = host::DefaultControls::CreateUIObject(B::kThemeCardTemplate);
    auto* rect = root->GetComponent<host::RectTransform>();
    // With the pivot on the top edge, a card that gets taller grows downward and its face stays
    // where it is.
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({kCardWidth, static_cast<float>(B::kCardHeight)});
    host::Transform* t = root->transform();
    Frame frame = CardFrame(t, B::kCardHeight);
    // Picture, meter and chest stand side by side at 16 to 196, 212 to 392 and 408 to 484, which
    // leaves 16 between them and at both edges of the 500 wide card.
    UIThemePreviewImage* preview = ThemePicture(t, {16, 68}, {180, 120});
    UIProcessMeter* meter = Meter(t, {212, 100}, {180, 26});
    UIRewardBox* box = RewardBox(t, {408, 72});
    host::Button* visit = L::Button("Visit", LingoLocalizationManager::GetString("txtVisit", LocalizationCategory::SceneMenu),
                                    t, L::kSecondary, 22);
    L::TopLeft(visit->gameObject(), {212, 140}, {150, 48});
    // The expand handle: a pill with the rooms' label and the arrow mark, which flips when open (text is
    // not drawn mirrored, so the mark is a plain notch).
    host::Button* expand = L::Button("Expand", "", t, L::kBorder, 20);
    // Centred: 500 / 2 - 70 puts the 140 wide pill at 180 to 320. It ends at 198 + 32 = 230, just
    // inside the 236 of the collapsed card.
    L::TopLeft(expand->gameObject(), {kCardWidth / 2 - 70, 198}, {140, 32});
    if (auto* face = expand->GetComponent<host::Image>()) tarn::ui::UISkin::Shape(*face, "panel_white");
    host::Text* expandLabel = L::Label("Label", expand->transform(), 18, kWhite);
    // The 28 kept free on the right is the arrow's place.
    L::Fill(expandLabel->gameObject(), {0, 0}, {28, 0});
    expandLabel->SetText(LingoLocalizationManager::GetString("txtTabRoom", LocalizationCategory::SceneMenu));
    // The chevron points down while the rooms are hidden; the card turns it over about its middle.
    host::Image* chevron = L::Icon("Arrow", expand->transform(), "icon_arrow", kWhite);
    // This rect goes to the component on its own, so the mark can turn while the pill and its text
    // stay put.
    auto* arrow = L::Place(chevron->gameObject(), {1, 0.5f}, {-22, 0}, {20, 20});

    host::GameObject* area = host::DefaultControls::CreateUIObject("RoomExpandArea", t);
    L::TopLeft(area, {0, static_cast<float>(B::kCardHeight)}, {kCardWidth, 10});
    // From here the area is tied to the card's edges with its top held 236 down, in place of the
    // size set above. Its height is then the card's height less 236: nothing when collapsed, and
    // 440 when the card is 676 high for two rows (236 + 2 x 212 + 16).
    area->GetComponent<host::RectTransform>()->SetAnchorMin({0, 0});
    area->GetComponent<host::RectTransform>()->SetAnchorMax({1, 1});
    area->GetComponent<host::RectTransform>()->SetOffsetMin({0, 0});
    area->GetComponent<host::RectTransform>()->SetOffsetMax({0, -static_cast<float>(B::kCardHeight)});
    host::Image* areaBg = Box("AreaBackground", area->transform(), Hex(0xEFE2CB));
    L::Fill(areaBg->gameObject());
    host::GameObject* rooms = host::DefaultControls::CreateUIObject("Rooms", area->transform());
    // Side insets of 12 leave 476, exactly two cells of 230 and the 16 between them; a wider cell
    // or gap would no longer fit two columns.
    L::Fill(rooms, {12, 0}, {12, static_cast<float>(B::kRoomPadding / 2)});
    auto* grid = rooms->AddComponent<host::GridLayoutGroup>();
    grid->SetCellSize({230, 196});
    // The gap is the row height less the cell, 212 - 196 = 16, so rows repeat every 212, the
    // figure given to SetHeights below. A new cell height has to be changed here as well.
    grid->SetSpacing({16, static_cast<float>(B::kRoomRowHeight - 196)});
    grid->SetConstraint(host::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    // Takes touches and comes after the rooms, so while it is active the room cards beneath it
    // cannot be tapped.
    host::Image* roomsLocked = Box("ExpandLocked", area->transform(), kShade, true);
    L::Fill(roomsLocked->gameObject());

    // The lock: the card dimmed, and the reason on a panel over the picture, where no other text lies.
    host::Image* cover = Shaped("BlockNotice", t, kShade, "panel_white");
    // Shaped parts ignore touches, so this is turned on here: the cover has to catch the taps on
    // Visit, Expand and the chest beneath it. It spans just the face; the rooms' area has a shade
    // of its own.
    cover->SetRaycastTarget(true);
    L::TopLeft(cover->gameObject(), {0, 0}, {kCardWidth, static_cast<float>(B::kCardHeight)});
    host::Image* reason = L::Panel("LockedReason", cover->transform());
    reason->SetRaycastTarget(false);
    // The same rect as the theme picture, so the two have to be moved together.
    L::TopLeft(reason->gameObject(), {16, 68}, {180, 120});
    host::Text* coverText = L::Label("LockedText", reason->transform(), 22, L::kTextPrimary);
    L::Fill(coverText->gameObject(), {10, 8}, {10, 8});
    // The text shrinks from 22 down to 16 as needed, since a translated reason may be too long for
    // the 160 x 104 left inside the panel.
    coverText->SetResizeTextForBestFit(true);
    coverText->SetResizeTextMinSize(16);
    coverText->SetResizeTextMaxSize(22);
    coverText->SetText(LingoLocalizationManager::GetString("txtCompletedPreviousTheme", LocalizationCategory::MessagePopup));
    auto* logger = root->AddComponent<UIButtonLogSelectContent>();
    root->AddComponent<host::Button>();  // what the select-content logger hangs on

    auto* card = root->AddComponent<UIMainMenuRoomTypeItem>();
    UIMainMenuRoomTypeItem::Widgets w;
    w.Rect = rect;
    w.ThemeName = frame.name;
    w.ThemeReview = preview;
    w.RewardBox = box;
    w.Images = frame.images;
    w.RoomExpandArea = area;
    w.IconExpandArrow = arrow;
    w.ExpandLocked = roomsLocked->gameObject();
    // Passed as a name, not an object, so it has to be one that RegisterTemplates registers.
    w.RoomItemTemplate = B::kRoomCardTemplate;
    w.RoomRoot = rooms->transform();
    w.Meter = meter;
    w.Visit = visit->gameObject();
    w.LogSelectContent = logger;
    w.BlockNotice = cover->gameObject();
    card->SetWidgets(w);
    // The same constants the area and the grid are laid out with, so the height the card takes
    // when it opens agrees with its rows.
    card->SetHeights(B::kCardHeight, B::kRoomRowHeight, B::kRoomPadding);
    card->SetMainColors(B::Palettes());
    const host::Ref<UIMainMenuRoomTypeItem> self(card);
    expand->onClick().Subscribe([self] {
        if (self) self->OnExpandClick();
    });
    visit->onClick().Subscribe([self] {
        if (self) self->OnVisitClick();
    });
    return root;
}

// Builds the Theme tab's list item from the same frame, picture, meter and chest, at a fixed 200
// high and without rooms or lock cover. The item itself is the button here, in place of a separate
// Visit.
host::GameObject* BuildThemeItem() {
    host::GameObject* root = host::DefaultControls::CreateUIObject(RoomViewBuilder::kThemeItemTemplate);
    auto* rect = root->GetComponent<host::RectTransform>();
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({kCardWidth, 200});
    host::Transform* t = root->transform();
    Frame frame = CardFrame(t, 200);
    // The root has no graphic of its own, so the background takes the touches for the button on
    // it. The chest is made later and lies on top, so its own button still gets its taps.
    frame.images.Bg->SetRaycastTarget(true);
    auto* button = root->AddComponent<host::Button>();
    button->SetTargetGraphic(frame.images.Bg);
    UIThemePreviewImage* preview = ThemePicture(t, {16, 68}, {180, 118});
    UIProcessMeter* meter = Meter(t, {212, 100}, {180, 26});
    UIRewardBox* box = RewardBox(t, {408, 84});

    auto* group = root->AddComponent<tarn::ui::UIOxToggleGroup>();
    const auto sticker = [&](std::string_view name, std::string_view text, host::Color color) {
        host::Image* badge = Box(name, t, color);
        // Both badges get the same 120 x 36 place, so with both active the second would hide the
        // first. They are joined in one toggle group.
        L::TopLeft(badge->gameObject(), {212, 140}, {120, 36});
        host::Text* label = L::Label("Label", badge->transform(), 18, kWhite);
        L::Fill(label->gameObject());
        label->SetText(std::string(text));
        auto* toggle = badge->gameObject()->AddComponent<tarn::ui::UIOxToggle>();
        toggle->group = group;
        return toggle;
    };
    tarn::ui::UIOxToggle* special = sticker("SpecialSticker", "Special", Hex(0xE5604F));
    tarn::ui::UIOxToggle* event = sticker("EventSticker", "Event", Hex(0x8E6BD1));
    auto* logger = root->AddComponent<UIButtonLogSelectContent>();

    auto* item = root->AddComponent<UIMainMenuThemeItem>();
    item->SetWidgets({box, meter, frame.name, preview, frame.images, special, event, logger});
    const host::Ref<UIMainMenuThemeItem> self(item);
    button->onClick().Subscribe([self] {
        if (self) self->OnClick();
    });
    return root;
}

// One of the three buttons over the tabs.
host::Button* TabButton(std::string_view name, std::string_view key, host::Transform* parent, float x,
                        host::Text*& label) {
    // The label is handed back through the reference because the tab manager is given text and
    // image as separate widgets.
    host::Button* button = L::Button(name, LingoLocalizationManager::GetString(key, LocalizationCategory::SceneMenu),
                                     parent, L::kSecondary, 24);
    // The middle of the button lies 88 + 8 + 32 = 128 below the top, and at 56 high it runs from
    // 100 to 156. At x of -170, 0 and 170 the 160 wide buttons leave gaps of 10 and span 500.
    L::Place(button->gameObject(), {0.5f, 1}, {x, -kTopBar - 8 - kTabRow / 2}, {160, kTabRow - 8});
    label = button->GetComponentInChildren<host::Text>();
    return button;
}

}  // namespace

// Builds the card's look and its button but subscribes no click, so the caller can add its own
// component and handler. The returned pointers refer to parts of the new root's tree, which the
// caller goes on to complete.
RoomViewBuilder::RoomCardFace RoomViewBuilder::BuildRoomCardFace(const char* templateName) {
    RoomCardFace face;
    face.root = host::DefaultControls::CreateUIObject(templateName);
    // The grid in BuildThemeCard uses the same 230 x 196 for its cells.
    face.root->GetComponent<host::RectTransform>()->SetSizeDelta({230, 196});
    face.outline = Shaped("Outline", face.root->transform(), kWhite, "panel_white");
    // The root carries the button but no graphic, so this child takes the touches for it.
    face.outline->SetRaycastTarget(true);
    L::Fill(face.outline->gameObject());
    face.button = face.root->AddComponent<host::Button>();
    face.button->SetTargetGraphic(face.outline);
    tarn::ui::UISkin::PressFeedback(*face.button);
    host::Image* inner = Shaped("Inner", face.outline->transform(), L::kPanel, "panel_white");
    // The inset of 4 leaves a rim of the outline visible round a 222 x 188 panel, on which the
    // picture and the title are placed.
    L::Fill(inner->gameObject(), {4, 4}, {4, 4});
    face.inner = inner->transform();
    host::Image* picture = Box("RoomPreview", face.inner, kWhite);
    L::Place(picture->gameObject(), {0.5f, 1}, {0, -66}, {200, 124});
    picture->SetPreserveAspect(true);
    face.preview = picture->gameObject()->AddComponent<UIRoomPreviewImage>();
    face.preview->SetImage(picture, picture->rectTransform());
    face.title = Shaped("TitleBackground", face.inner, L::kTextPrimary, "panel_white");
    // At 214 wide the band leaves 4 at each side of the 222 wide panel.
    L::Place(face.title->gameObject(), {0.5f, 0}, {0, 24}, {214, 40});
    face.name = L::Label("RoomName", face.title->transform(), 20, kWhite);
    L::Fill(face.name->gameObject());
    return face;
}

// Builds a fresh list on each call, so the room tab, the theme tab and the theme cards do not
// share one.
std::vector<UIMainMenuColor> RoomViewBuilder::Palettes() {
    // Three colours fill five fields: the title colour also outlines the items, and the outline
    // colour also fills the second pattern. For DarkGreen the band is 0x3E7D4A, the strip below it
    // and the main outline 0x2E5E37, and the panel 0xE4F1E4.
    const auto palette = [](MainColorType type, unsigned bg, unsigned title, unsigned outline) {
        UIMainMenuColor c;
        c.ColorType = type;
        c.MainBgColor = Hex(bg);
        c.MainOutlineColor = Hex(outline);
        c.ItemOutlineColor = Hex(title);
        c.PatternFgColor_0 = Hex(title);
        c.PatternFgColor_1 = Hex(outline);
        // Left empty on purpose: without a sprite the title band takes its colour from the first
        // pattern, as CardFrame lays it out.
        c.SprTitleBg = host::Ref<host::Sprite>();
        return c;
    };
    // Each title colour carries the white theme name at better than 4.5:1.
    return {palette(MainColorType::Grey, 0xEDEAE6, 0x6F6A65, 0x57534F),
            palette(MainColorType::DarkGreen, 0xE4F1E4, 0x3E7D4A, 0x2E5E37),
            palette(MainColorType::Yellow, 0xFFF6D9, 0x9A6A0C, 0x7A5309),
            palette(MainColorType::LimeGreen, 0xF0F8DF, 0x557F18, 0x426312),
            palette(MainColorType::Violet, 0xF1E9FA, 0x7452B8, 0x5A3F91),
            palette(MainColorType::Cyan, 0xE3F6F8, 0x1F7F91, 0x176371),
            palette(MainColorType::Pink, 0xFCE8EF, 0xB8507A, 0x923F60)};
}

// Has to run before a list or a card asks for one of these names. What is registered is a build
// function, not a finished object; the preview image and the challenge view add templates of their
// own.
void RoomViewBuilder::RegisterTemplates(host::Templates& templates) {
    UIThemePreviewImage::RegisterTemplate(templates);
    templates.Register(kThemeCardTemplate, [] { return BuildThemeCard(); });
    templates.Register(kRoomCardTemplate, [] { return BuildRoomCard(); });
    templates.Register(kThemeItemTemplate, [] { return BuildThemeItem(); });
    ChallengeViewBuilder::RegisterTemplates(templates);
}

UIMainMenuRoomView* RoomViewBuilder::Build(host::Transform* parent, UISceneMenu* menu) {
    // UISceneMenu opens a view by the text TabName gives, so the view's root has to carry that
    // same name.
    const std::string name = UISceneMenu::TabName(UISceneMenu::MenuTab::Room);
    host::GameObject* go = L::ViewRoot(name, parent);
    host::Transform* t = go->transform();

    host::Image* background = Box("Background", t, L::kPaper);
    L::Stretch(background->gameObject());
    // 88 + 64 + 16 = 168 above and 112 + 8 = 120 below, so 672 of the 960 window height is left
    // for the lists.
    const float listTop = kTopBar + kTabRow + 16;
    const float listBottom = kBottomMenu + 8;

    host::GameObject* roomTabObject = host::DefaultControls::CreateUIObject("RoomTab", t);
    L::Stretch(roomTabObject);
    host::LoopListView* roomList = VerticalList("RoomTypeScroll", roomTabObject->transform(), listBottom, listTop);
    auto* roomTab = roomTabObject->AddComponent<UIRoomTab>();
    roomTab->SetWidgets({roomList, kThemeCardTemplate, nullptr});
    roomTab->SetMainColors(Palettes());
    roomTab->SetSceneMenu(menu);

    host::GameObject* themeTabObject = host::DefaultControls::CreateUIObject("ThemeTab", t);
    L::Stretch(themeTabObject);
    host::LoopListView* themeList = VerticalList("ThemeScroll", themeTabObject->transform(), listBottom, listTop);
    auto* themeTab = themeTabObject->AddComponent<UIThemeTab>();
    themeTab->SetScroll(themeList, kThemeItemTemplate);
    themeTab->SetMainColors(Palettes());
    // The view starts on the Room tab, so this one begins hidden.
    themeTabObject->SetActive(false);

    UIChallengeTab* challengeTab = ChallengeViewBuilder::BuildChallengeTab(t);

    UIRoomTabManager::Widgets w;
    w.RoomTab = roomTab;
    w.ThemeTab = themeTab;
    w.ChallengeTab = challengeTab;
    // Made after the tabs, so the buttons lie over them. Each call also fills one of the text
    // fields of w, so the three have to run before SetWidgets receives it.
    host::Button* room = TabButton("BtnRoom", "txtTabRoom", t, -170, w.TxtRoom);
    host::Button* theme = TabButton("BtnTheme", "txtTabTheme", t, 0, w.TxtTheme);
    host::Button* challenge = TabButton("BtnChallenge", "txtTabChallenge", t, 170, w.TxtChallenge);
    // The manager gets the button's image, the part that wears one of the two sprites set below.
    w.BtnRoom = room->GetComponent<host::Image>();
    w.BtnTheme = theme->GetComponent<host::Image>();
    w.BtnChallenge = challenge->GetComponent<host::Image>();
    auto* manager = go->AddComponent<UIRoomTabManager>();
    manager->SetWidgets(w);
    // The lit button wears the secondary face with a white label, the others the paper panel with a
    // brown one.
    manager->_sprActive = tarn::ui::UISkin::Current().Sprite(tarn::ui::UISkin::RoleSprite(L::Role::Secondary));
    manager->_sprInActive = tarn::ui::UISkin::Current().Sprite("panel");
    manager->_colorInactive = L::kTextSecondary;
    const host::Ref<UIRoomTabManager> self(manager);
    room->onClick().Subscribe([self] {
        if (self) self->OnRoomTabClick();
    });
    theme->onClick().Subscribe([self] {
        if (self) self->OnThemeTabClick();
    });
    challenge->onClick().Subscribe([self] {
        if (self) self->OnChallengeTabClick();
    });

    // Added last, once the room tab and the manager it refers to exist.
    auto* view = go->AddComponent<UIMainMenuRoomView>();
    view->SetBackground(background->gameObject());
    view->SetRoomTab(roomTab);
    view->SetTabManager(manager);
    return view;
}

}  // namespace velmo
