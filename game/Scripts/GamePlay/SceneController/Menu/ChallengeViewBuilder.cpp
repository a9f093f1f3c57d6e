/*
 * Composes a menu view by hand out of UI objects: a backdrop, two tabs that start hidden, and two
 * buttons whose clicks go to a tab manager. Positions count down from the top of a 960-high view,
 * so the height constants add up from one block to the next. The builders create the objects, add
 * the game component, hand it its widgets and subscribe clicks through a Ref, so a click after the
 * component's destruction does nothing. Room cards and gifts come from templates, which the daily
 * tab knows by name.
 */
#include "game/Scripts/GamePlay/SceneController/Menu/ChallengeViewBuilder.h"

#include <string>
#include <string_view>

#include "game/Scripts/Analytics/UIButtonLogSelectContent.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/RoomViewBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/MainMenu/UIChallengeGift.h"
#include "game/Scripts/UI/MainMenu/UIChallengeGiftConoller.h"
#include "game/Scripts/UI/MainMenu/UIChallengeTab.h"
#include "game/Scripts/UI/MainMenu/UIChallengeTabManager.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuChallegeView.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuChallengeItem.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuFindoutItem.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuFindoutTab.h"
#include "game/Scripts/UI/Room/UIRoomPreviewImage.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/HorizontalLayoutGroup.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/LoopGridView.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"

namespace velmo {

namespace {

using L = SceneLook;

constexpr float kTopBar = 88;
constexpr float kTabRow = 64;
constexpr float kBottomMenu = 112;
constexpr float kHeader = 210;  // the level, the clock and the milestone slider above the grid
constexpr float kTrackY = 160;  // the slider's middle, down from the header's top
constexpr float kTrackInset = 44;
constexpr float kGiftRowTop = 92;  // the milestones' counts, then their gifts on the slider
constexpr float kGiftRowHeight = 106;
constexpr host::Color kWhite{1, 1, 1, 1};
constexpr host::Color kTrack{0.85f, 0.80f, 0.72f, 1};
constexpr host::Color kGold{1.0f, 0.835f, 0.31f, 1};

// The button's middle lies 128 down (88 + 8 + 32) and it is 200 by 56, so it spans 100 to 156,
// short of the daily tab's header at 168. The label comes back through the reference, letting the
// caller store it straight in the manager's widgets.
host::Button* TabButton(std::string_view name, std::string_view key, host::Transform* parent, float x,
                        host::Text*& label) {
    host::Button* button = L::Button(name, LingoLocalizationManager::GetString(key, LocalizationCategory::SceneMenu),
                                     parent, L::kSecondary, 24);
    L::Place(button->gameObject(), {0.5f, 1}, {x, -kTopBar - 8 - kTabRow / 2}, {200, kTabRow - 8});
    label = button->GetComponentInChildren<host::Text>();
    return button;
}

std::string FindoutText(std::string_view key) {
    return LingoLocalizationManager::GetString(key, LocalizationCategory::Findout);
}

std::string MenuText(std::string_view key) {
    return LingoLocalizationManager::GetString(key, LocalizationCategory::SceneMenu);
}

// A rect anchored and pivoted at the parent's top-left or top-right corner, `at` in from it.
host::RectTransform* FromTop(host::GameObject* go, bool right, host::Vector2 at, host::Vector2 size) {
    // The corner serves as both anchor and pivot, so offsets are inward distances on either side:
    // {20, 12} gives an anchored position of {20, -12} on the left and {-20, -12} on the right.
    const host::Vector2 corner{right ? 1.0f : 0.0f, 1.0f};
    host::RectTransform* rect = L::Place(go, corner, {0, 0}, size);
    rect->SetPivot(corner);
    rect->SetAnchoredPosition({right ? -at.x : at.x, -at.y});
    return rect;
}

// Text hugs the side it is placed on, so a longer countdown grows towards the header's middle
// instead of past its edge.
host::Text* HeaderText(std::string_view name, host::Transform* parent, bool right, host::Vector2 at, host::Vector2 size,
                       int fontSize, host::Color color) {
    host::Text* text = L::Label(name, parent, fontSize, color);
    FromTop(text->gameObject(), right, at, size);
    text->SetAlignment(right ? host::TextAnchor::MiddleRight : host::TextAnchor::MiddleLeft);
    return text;
}

host::GameObject* BuildChallengeItem() {
    const RoomViewBuilder::RoomCardFace face =
        RoomViewBuilder::BuildRoomCardFace(ChallengeViewBuilder::kChallengeItemTemplate);
    auto* logger = face.root->AddComponent<UIButtonLogSelectContent>();
    auto* card = face.root->AddComponent<UIMainMenuChallengeItem>();
    // Readable on the dark title band: white while still to play, the stars' gold once done today.
    card->_titleUnlockedColor = kWhite;
    card->_titleCompletedColor = kGold;
    const std::vector<UIMainMenuColor> palettes = RoomViewBuilder::Palettes();
    // Cyan marks a finished card and Grey an open one. A colour missing from the palettes leaves
    // the component's own default in place.
    if (const UIMainMenuColor* done = UIMainMenuColor::Find(palettes, MainColorType::Cyan)) card->MainColor = *done;
    if (const UIMainMenuColor* open = UIMainMenuColor::Find(palettes, MainColorType::Grey)) card->LockedColor = *open;
    card->SetWidgets({face.preview, face.name, face.title, face.outline, logger});
    const host::Ref<UIMainMenuChallengeItem> self(card);
    face.button->onClick().Subscribe([self] {
        if (self) self->OnRoomClick();
    });
    return face.root;
}

// A gift's cell along the slider: its gift stands on the cell's right edge, at its milestone, with the
// milestone's count above it.
host::GameObject* BuildGift() {
    host::GameObject* root = host::DefaultControls::CreateUIObject(ChallengeViewBuilder::kGiftTemplate);
    host::Text* milestone = L::Label("Milestone", root->transform(), 20, L::kTextPrimary);
    L::Place(milestone->gameObject(), {1, 1}, {0, -12}, {60, 24});
    host::Button* button = host::DefaultControls::CreateButton("Gift", root->transform());
    // The stock button brings a text child the gift has no use for; the icon is the button's own
    // image.
    if (auto* label = button->GetComponentInChildren<host::Text>(true)) label->gameObject()->SetActive(false);
    auto* icon = button->GetComponent<host::Image>();
    // The row's bottom is 198 down the header (92 + 106) and the slider's middle 160, so the
    // gift's middle goes 38 above the cell's bottom edge. The anchor on the right edge puts half
    // of the 60-unit button past the cell, over its neighbour.
    L::Place(button->gameObject(), {1, 0}, {0, kGiftRowTop + kGiftRowHeight - kTrackY}, {60, 60});
    tarn::ui::UISkin::PressFeedback(*button);
    auto* gift = root->AddComponent<UIChallengeGift>();
    gift->SetWidgets(icon, milestone);
    tarn::ui::UISkin& skin = tarn::ui::UISkin::Current();
    // The two lists are filled in step, so one index names the same gift closed and open: 0 for
    // gift, 1 for gift_big, 2 for gift_grand. A new kind has to enter both lists at the same
    // place.
    for (const char* name : {"gift", "gift_big", "gift_grand"}) {
        gift->_arrGift.push_back(skin.Sprite(std::string(name) + "_closed"));
        gift->_arrGiftOpen.push_back(skin.Sprite(std::string(name) + "_open"));
    }
    const host::Ref<UIChallengeGift> self(gift);
    button->onClick().Subscribe([self] {
        if (self) self->OnReceiveClick();
    });
    return root;
}

// Takes the view's backdrop as a parameter because the tab's content includes it, although the
// object belongs to the view and not to this tab.
UIMainMenuFindoutTab* BuildFindoutTab(host::Transform* parent, host::GameObject* background) {
    host::GameObject* root = host::DefaultControls::CreateUIObject("FindoutTab", parent);
    L::Stretch(root);
    host::Transform* t = root->transform();

    host::Text* caption = L::Label("LevelCaption", t, 26, L::kTextSecondary);
    L::Place(caption->gameObject(), {0.5f, 1}, {0, -kTopBar - kTabRow - 40}, {400, 36});
    caption->SetText(FindoutText("txtFindoutLevel"));
    host::Text* level = L::Label("Level", t, 44, L::kTextPrimary);
    L::Place(level->gameObject(), {0.5f, 1}, {0, -kTopBar - kTabRow - 86}, {200, 56});

    // The card's middle is 514 down (88 + 64 + 126 + 236, the last being half its height), so it
    // spans 278 to 750; the level text ends at 266 and the bottom menu starts at 848 in a 960-high
    // view.
    L::CardFrame frame = L::Card("FindoutItem", t);
    // Hung from the level above it: the card's 472 units leave a margin over the view's bottom.
    L::Place(frame.outline->gameObject(), {0.5f, 1}, {0, -kTopBar - kTabRow - 126 - 236}, {460, 472});
    frame.outline->SetColor(L::kBorder);
    frame.background->SetColor(L::kPanel);
    host::Transform* card = frame.background->transform();
    host::Image* picture = L::Icon("RoomPreview", card, "panel_white");
    L::Place(picture->gameObject(), {0.5f, 1}, {0, -160}, {420, 280});
    picture->SetPreserveAspect(true);
    auto* preview = picture->gameObject()->AddComponent<UIRoomPreviewImage>();
    preview->SetImage(picture, picture->rectTransform());
    host::Text* name = L::Label("RoomName", card, 30, L::kTextPrimary);
    L::Place(name->gameObject(), {0.5f, 1}, {0, -326}, {420, 44});

    host::Button* play = L::Button("BtnPlay", FindoutText("txtFindoutPlay"), card, L::Role::Primary, 30);
    L::Place(play->gameObject(), {0.5f, 0}, {0, 56}, {260, 72});
    host::Text* playLabel = play->GetComponentInChildren<host::Text>();
    // Two labels share the button: its own and a free-play one stretched over it. The second
    // starts hidden so that they do not overprint, and the item receives both.
    host::Text* freeLabel = L::Label("PlayFree", play->transform(), 30, kWhite);
    L::Stretch(freeLabel->gameObject());
    freeLabel->SetText(FindoutText("txtFindoutPlayFree"));
    freeLabel->gameObject()->SetActive(false);

    // The item sits on the outline, the card's outer object, so hiding or moving that object takes
    // the whole card along.
    auto* item = frame.outline->gameObject()->AddComponent<UIMainMenuFindoutItem>();
    UIMainMenuFindoutItem::Widgets w;
    w.RoomPreview = preview;
    w.RoomName = name;
    w.ButtonPlay = playLabel;
    w.ButtonPlayFree = freeLabel;
    w.Play = play;
    item->SetWidgets(w);
    const host::Ref<UIMainMenuFindoutItem> self(item);
    play->onClick().Subscribe([self] {
        if (self) self->OnRoomClick();
    });

    auto* tab = root->AddComponent<UIMainMenuFindoutTab>();
    UIMainMenuFindoutTab::Content content;
    content.Background = background;
    content.Card = item;
    content.Level = level;
    tab->SetContent(content);
    root->SetActive(false);
    return tab;
}

}  // namespace

// The names are the link: the gift row and the tab are handed kGiftTemplate and
// kChallengeItemTemplate as text, so both must be registered before a copy is asked for.
void ChallengeViewBuilder::RegisterTemplates(host::Templates& templates) {
    templates.Register(kChallengeItemTemplate, [] { return BuildChallengeItem(); });
    templates.Register(kGiftTemplate, [] { return BuildGift(); });
}

// Stacks header and grid below the tab row. The header starts at 168 (88 + 64 + 16) and ends at
// 378; the grid starts 12 lower, at 390, and stops 120 above the bottom, 8 clear of the bottom
// menu.
UIChallengeTab* ChallengeViewBuilder::BuildChallengeTab(host::Transform* parent) {
    const float top = kTopBar + kTabRow + 16;
    host::GameObject* root = host::DefaultControls::CreateUIObject("ChallengeTab", parent);
    L::Stretch(root);
    host::Transform* t = root->transform();

    host::Image* header = L::Panel("Header", t);
    header->SetRaycastTarget(false);
    FromTop(header->gameObject(), false, {24, top}, {540 - 48, kHeader});
    host::Transform* h = header->transform();
    HeaderText("LevelCaption", h, false, {20, 12}, {220, 26}, 20, L::kTextSecondary)->SetText(MenuText("txtChallengeLevel"));
    host::Text* level = HeaderText("Level", h, false, {20, 38}, {160, 44}, 36, L::kTextPrimary);
    HeaderText("CountdownCaption", h, true, {20, 12}, {240, 26}, 20, L::kTextSecondary)
        ->SetText(MenuText("txtChallengeNewRooms"));
    host::Text* countdown = HeaderText("Countdown", h, true, {20, 38}, {240, 44}, 32, L::kTextPrimary);

    // The slider only shows today's progress: it takes no touches, so the gifts over it get them.
    host::GameObject* sliderObject = host::DefaultControls::CreateUIObject("SliderMilestone", h);
    // The track is 14 high, so starting 7 above kTrackY centres it on 160, the height the gifts
    // are placed at. Its width is 404, the header's 492 less both insets.
    FromTop(sliderObject, false, {kTrackInset, kTrackY - 7}, {540 - 48 - 2 * kTrackInset, 14});
    // A plain track and fill, as the theme cards' meter draws them.
    host::Image* track = host::DefaultControls::CreateImage("Background", sliderObject->transform());
    track->SetColor(kTrack);
    track->SetRaycastTarget(false);
    L::Fill(track->gameObject());
    host::GameObject* fillArea = host::DefaultControls::CreateUIObject("Fill Area", sliderObject->transform());
    L::Fill(fillArea);
    host::Image* fill = host::DefaultControls::CreateImage("Fill", fillArea->transform());
    fill->SetColor(L::kPrimary);
    fill->SetRaycastTarget(false);
    L::Fill(fill->gameObject());  // the slider moves only its anchors
    auto* slider = sliderObject->AddComponent<host::Slider>();
    slider->SetInteractable(false);
    slider->SetWholeNumbers(true);
    slider->SetFillRect(fill->rectTransform());

    // Same inset and width as the slider, so cells and track line up: with no spacing, four gifts
    // get 101 units each and their right edges fall at 101, 202, 303 and 404, a quarter of the
    // track apart. The row is created after the slider to lie over it.
    host::GameObject* giftRow = host::DefaultControls::CreateUIObject("Gifts", h);
    FromTop(giftRow, false, {kTrackInset, kGiftRowTop}, {540 - 48 - 2 * kTrackInset, kGiftRowHeight});
    // The group sets both dimensions and shares out the full width, so the cells stay equal for
    // whatever number of gifts is added.
    auto* row = giftRow->AddComponent<host::HorizontalLayoutGroup>();
    row->SetChildControlWidth(true);
    row->SetChildControlHeight(true);
    row->SetChildForceExpandWidth(true);
    row->SetChildForceExpandHeight(true);
    auto* gifts = giftRow->AddComponent<UIChallengeGiftConoller>();
    gifts->_templateGift = kGiftTemplate;

    // Two columns of room cards.
    const float columns = 2 * 230 + 16;
    // The two columns and their gap take 476 of 540 units, which leaves 32 on either side. The 230
    // and 16 must stay equal to the grid's cell width and spacing below.
    const float side = (540 - columns) / 2;
    host::LoopGridView* grid = L::ScrollGrid("GridView", t, {side, kBottomMenu + 8}, {side, top + kHeader + 12}, 2,
                                             {230, 196}, {16, 16});

    auto* tab = root->AddComponent<UIChallengeTab>();
    UIChallengeTab::Widgets w;
    w.Countdown = countdown;
    w.GridView = grid;
    w.GiftController = gifts;
    w.SliderMilestone = slider;
    w.Level = level;
    w.ItemTemplate = kChallengeItemTemplate;
    tab->SetWidgets(w);
    root->SetActive(false);
    return tab;
}

// Creation order is drawing order: the backdrop, the two tabs, then the buttons over them.
UIMainMenuChallegeView* ChallengeViewBuilder::Build(host::Transform* parent) {
    host::GameObject* go = L::ViewRoot(UISceneMenu::TabName(UISceneMenu::MenuTab::Challenge), parent);
    host::Transform* t = go->transform();
    host::Image* background = L::Icon("Background", t, "panel_white", L::kPaper);
    L::Stretch(background->gameObject());

    UIChallengeTabManager::Widgets w;
    w.ChallengeTab = BuildChallengeTab(t);
    w.FindoutTab = BuildFindoutTab(t, background->gameObject());
    host::Button* challenge = TabButton("BtnChallenge", "txtTabChallenge", t, -110, w.TxtChallenge);
    host::Button* findout = TabButton("BtnFindout", "txtTabFindout", t, 110, w.TxtFindout);
    // The manager gets the buttons' images besides their labels, as it is given sprites for the
    // active and inactive state and a colour for the inactive text.
    w.BtnChallenge = challenge->GetComponent<host::Image>();
    w.BtnFindout = findout->GetComponent<host::Image>();
    auto* manager = go->AddComponent<UIChallengeTabManager>();
    manager->SetWidgets(w);
    // The same looks as the room view's tab buttons.
    manager->_sprActive = tarn::ui::UISkin::Current().Sprite(tarn::ui::UISkin::RoleSprite(L::Role::Secondary));
    manager->_sprInActive = tarn::ui::UISkin::Current().Sprite("panel");
    manager->_colorInactive = L::kTextSecondary;
    const host::Ref<UIChallengeTabManager> self(manager);
    challenge->onClick().Subscribe([self] {
        if (self) self->OnChallengeTabClick();
    });
    findout->onClick().Subscribe([self] {
        if (self) self->OnFindoutTabClick();
    });

    auto* view = go->AddComponent<UIMainMenuChallegeView>();
    view->SetBackground(background->gameObject());
    view->SetTabManager(manager);
    return view;
}

// The search includes inactive objects, since the tab starts hidden and would otherwise be missed.
// A null view gives null.
UIMainMenuFindoutTab* ChallengeViewBuilder::FindoutTab(UIMainMenuChallegeView* view) {
    return view ? view->GetComponentInChildren<UIMainMenuFindoutTab>(true) : nullptr;
}

}  // namespace velmo
