/*
 * Builds the wonder tab's view and the card template its list shows, all as code. Build lays out
 * the background, the title strip with the info button, and the scroll list, then hands those
 * widgets to a UIMainMenuWonderView. BuildCard makes one card and gives its parts, state colours
 * and sprites to a UIMainMenuWonderItem. The two are tied only by the name kCardTemplate:
 * RegisterTemplates files BuildCard under it and Build passes it to the view, so the registration
 * has to come before the list asks for a card.
 */
#include "game/Scripts/GamePlay/SceneController/Menu/WonderViewBuilder.h"

#include <string_view>

#include "game/Scripts/Analytics/UIButtonLogSelectContent.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuWonderIcon.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuWonderItem.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuWonderView.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/LoopListView.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"

namespace velmo {

namespace {

using L = SceneLook;

// These heights drive the layout in Build: the title strip sits right below the top bar, and the
// list is inset by bar plus header above and by the bottom menu below, each with 8 units to spare.
// In a 960-high window that is 960 - 160 - 120 = 680 for the list, enough for two 284-high cards.
// Change a height here rather than in the calls.
constexpr float kTopBar = 88;
constexpr float kBottomMenu = 112;
constexpr float kHeader = 64;
constexpr host::Vector2 kCard{500, 284};
// The info bubble opens under the info button, its arrow (at its top, to the right) pointing up at it.
constexpr host::Vector2 kTooltipAt{66, 245};
constexpr host::Color kWhite{1, 1, 1, 1};

// The card's plates: a warm grey for tomorrow's, a pale green while today's is under way, pale gold once
// done; and the percent bar's track.
constexpr host::Color kPlateOpenIn{0.902f, 0.882f, 0.855f, 1};   // #E6E1DA
constexpr host::Color kPlateDoing{0.918f, 0.961f, 0.882f, 1};    // #EAF5E1
constexpr host::Color kPlateDone{1.0f, 0.945f, 0.800f, 1};       // #FFF1CC
constexpr host::Color kTrack{0.918f, 0.835f, 0.702f, 1};         // #EAD5B3

// Adds a left-aligned label placed from its parent's centre. The lines of the card's right column
// share x 114 and width 236, so their texts start on the same edge, 114 - 118 = 4 units left of
// the card's middle.
host::Text* Line(std::string_view name, host::Transform* parent, int size, host::Color color, host::Vector2 at,
                 host::Vector2 box) {
    host::Text* text = L::Label(name, parent, size, color);
    L::Place(text->gameObject(), {0.5f, 0.5f}, at, box);
    text->SetAlignment(host::TextAnchor::MiddleLeft);
    return text;
}

// Makes one card: the root carries the item component and the size, while the outline below it
// carries the button. Widgets are created first and handed over together at the end, so a new
// widget needs both its creation here and its entry in the Widgets struct.
host::GameObject* BuildCard() {
    host::GameObject* root = host::DefaultControls::CreateUIObject(WonderViewBuilder::kCardTemplate);
    auto* rootRect = root->GetComponent<host::RectTransform>();
    // With the pivot at the top middle, the card's position is that of its top edge and its height
    // extends downwards.
    rootRect->SetPivot({0.5f, 1});
    rootRect->SetSizeDelta(kCard);
    L::CardFrame frame = L::Card("Card", root->transform());
    // Over the whole card: the offsets too, as the root's pivot is at its top.
    host::RectTransform* frameRect = L::Stretch(frame.outline->gameObject());
    frameRect->SetOffsetMin({0, 0});
    frameRect->SetOffsetMax({0, 0});
    frame.outline->SetColor(L::kBorder);
    auto* button = frame.outline->gameObject()->AddComponent<host::Button>();
    button->SetTargetGraphic(frame.outline);
    tarn::ui::UISkin::PressFeedback(*button);
    host::Transform* card = frame.background->transform();

    tarn::ui::UISkin& skin = tarn::ui::UISkin::Current();
    host::Image* title = L::Icon("Title", card, "button_secondary");
    title->SetType(host::Image::Type::Sliced);
    // The title plate covers 8 to 60 units below the card's top (centre 34, height 52); the
    // picture and the right column are placed to stay under it.
    L::Place(title->gameObject(), {0.5f, 1}, {0, -34}, {476, 52});
    host::Text* name = L::Label("WonderName", title->transform(), 26, kWhite);
    L::Stretch(name->gameObject());

    // The picture on the left: the wonder's icon, a silhouette until it is done.
    host::Image* picture = host::DefaultControls::CreateImage("WonderPicture", card);
    // Centred 120 from the left edge and 196 wide, the picture spans 22 to 218, clear of the right
    // column, which starts at 246.
    L::Place(picture->gameObject(), {0, 0.5f}, {120, -28}, {196, 196});
    picture->SetPreserveAspect(true);
    // The picture is only for show, so it must not catch taps meant for the card's button.
    picture->SetRaycastTarget(false);
    auto* uiIcon = picture->gameObject()->AddComponent<UIIcon>();
    uiIcon->SetImage(picture);
    auto* wonderIcon = picture->gameObject()->AddComponent<UIMainMenuWonderIcon>();
    wonderIcon->SetIcon(uiIcon);

    // Over tomorrow's silhouette: the clock with the time until it opens.
    host::Image* clock = L::Icon("Clock", card, "panel_white", {0, 0, 0, 0.55f});
    clock->SetType(host::Image::Type::Sliced);
    // Same anchor and centre as the picture, so the clock plate lies across its middle; move both
    // together. Being created later, it is drawn on top.
    L::Place(clock->gameObject(), {0, 0.5f}, {120, -28}, {164, 52});
    host::Image* clockIcon = L::Icon("ClockIcon", clock->transform(), "icon_clock");
    L::Place(clockIcon->gameObject(), {0, 0.5f}, {26, 0}, {36, 36});
    host::Text* showTime = L::Label("ShowTime", clock->transform(), 24, kWhite);
    L::Place(showTime->gameObject(), {0.5f, 0.5f}, {20, 0}, {112, 44});

    // The column on the right.
    host::Text* inspired = Line("InspiredName", card, 20, L::kTextSecondary, {114, 52}, {236, 56});
    host::Text* time = Line("Time", card, 22, L::kTextPrimary, {114, -2}, {236, 40});

    host::GameObject* progress = host::DefaultControls::CreateUIObject("PercentProcess", card);
    // The row is 236 wide: the track takes 0 to 152 from the left and the gift the last 76, from
    // 160 on, which leaves a gap of 8. Widening one means narrowing the other.
    L::Place(progress, {0.5f, 0.5f}, {114, -82}, {236, 80});
    host::Image* track = L::Icon("Track", progress->transform(), "panel_white", kTrack);
    track->SetType(host::Image::Type::Sliced);
    L::Place(track->gameObject(), {0, 0.5f}, {76, 0}, {152, 30});
    host::Image* fill = host::DefaultControls::CreateImage("Fill", track->transform());
    fill->SetColor(L::kPrimary);
    fill->SetRaycastTarget(false);
    auto* fillRect = L::Stretch(fill->gameObject());
    // Three units are kept free on each side so that the track shows as a rim around the fill.
    fillRect->SetOffsetMin({3, 3});
    fillRect->SetOffsetMax({-3, -3});
    fill->SetType(host::Image::Type::Filled);
    fill->SetFillMethod(host::Image::FillMethod::Horizontal);
    fill->SetFillOrigin(0);
    host::Text* percent = L::Label("Percent", track->transform(), 18, L::kTextPrimary);
    L::Stretch(percent->gameObject());
    host::Button* gift = host::DefaultControls::CreateButton("BtnGift", progress->transform());
    L::Place(gift->gameObject(), {1, 0.5f}, {-38, 0}, {76, 76});
    // CreateButton also makes a text label; the gift shows just its image, so the labels are
    // switched off. Passing true includes children that are already inactive.
    for (host::Text* label : gift->GetComponentsInChildren<host::Text>(true)) label->gameObject()->SetActive(false);
    if (auto* face = gift->GetComponent<host::Image>()) face->SetPreserveAspect(true);
    tarn::ui::UISkin::PressFeedback(*gift);

    // The logger sits on the same object as the card's button, not on the root with the item.
    auto* logger = frame.outline->gameObject()->AddComponent<UIButtonLogSelectContent>();
    auto* item = root->AddComponent<UIMainMenuWonderItem>();
    UIMainMenuWonderItem::Widgets w;
    w.wonderIcon = wonderIcon;
    w.txtWonderName = name;
    w.txtInspriedName = inspired;
    w.txtTime = time;
    w.txtShowTime = showTime;
    w.imgStatus = frame.background;
    w.objClock = clock->gameObject();
    w.imgIconWonder = picture;
    w.imgPercentProcess = progress;
    w.txtPercent = percent;
    w.imgPercent = fill;
    w.imgTitle = title;
    w.btnLogSelectContent = logger;
    w.btnGift = gift;
    item->SetWidgets(w);
    item->_colorOpenIn = kPlateOpenIn;
    item->_colorCloseIn_NotDo = L::kPanel;
    item->_colorCloseIn_Doing = kPlateDoing;
    item->_colorCompleted = kPlateDone;
    item->_spriteOpenIn = skin.Sprite("button_grey");
    item->_spriteCloseIn_NotDo = skin.Sprite("button_secondary");
    item->_spriteCloseIn_Doing = skin.Sprite("button_primary");
    item->_spriteCompleted = skin.Sprite("button_gold");
    item->_spriteGift = skin.Sprite("reward_closed");
    item->_spriteGiftUnlock = skin.Sprite("reward_opened");
    // The handlers hold a host::Ref and test it before use, so a click that arrives after the item
    // is gone does nothing. The card's own button and the gift lead to different item methods.
    const host::Ref<UIMainMenuWonderItem> self(item);
    button->onClick().Subscribe([self] {
        if (self) self->OnButtonClick();
    });
    gift->onClick().Subscribe([self] {
        if (self) self->OnRewardReviewClick();
    });
    return root;
}

}  // namespace

// Only the function is registered here; no card is built until the template is used.
void WonderViewBuilder::RegisterTemplates(host::Templates& templates) { templates.Register(kCardTemplate, BuildCard); }

// Builds the view under parent and returns its component. The root takes its name from the menu's
// TabName, so that view and tab stay in step if the name changes.
UIMainMenuWonderView* WonderViewBuilder::Build(host::Transform* parent) {
    host::GameObject* go = L::ViewRoot(UISceneMenu::TabName(UISceneMenu::MenuTab::Wonder), parent);
    host::Transform* t = go->transform();
    host::Image* background = L::Icon("Background", t, "panel_white", L::kPaper);
    L::Stretch(background->gameObject());

    host::Text* title = L::Label("Title", t, 32, L::kTitle);
    // The strip's centre is at -88 - 32 = -120 from the top; the info button uses the same y,
    // which keeps both on one line.
    L::Place(title->gameObject(), {0.5f, 1}, {0, -kTopBar - kHeader / 2}, {320, kHeader - 8});
    // The title is looked up once, while building; nothing else here sets it again.
    title->SetText(LingoLocalizationManager::GetString("txtWonderTitle", LocalizationCategory::ConfigWonderName));
    host::Button* info = L::Button("BtnInfo", "", t, L::Role::Secondary, 20);
    L::Place(info->gameObject(), {1, 1}, {-48, -kTopBar - kHeader / 2}, {52, 52});
    host::Image* infoIcon = L::Icon("Icon", info->transform(), "icon_help");
    L::Place(infoIcon->gameObject(), {0.5f, 0.5f}, {0, 0}, {34, 34});

    // The two pairs keep the list clear of the bottom menu (112 + 8 = 120) and of the top bar with
    // the header (88 + 64 + 8 = 160).
    host::LoopListView* list =
        L::ScrollList("WonderScroll", t, false, {0, kBottomMenu + 8}, {0, kTopBar + kHeader + 8}, 16);

    auto* view = go->AddComponent<UIMainMenuWonderView>();
    UIMainMenuWonderView::Widgets w;
    w.scroll = list;
    w.templateItem = kCardTemplate;
    w.posTooltip = kTooltipAt;
    w.background = background->gameObject();
    view->SetWidgets(w);
    const host::Ref<UIMainMenuWonderView> self(view);
    info->onClick().Subscribe([self] {
        if (self) self->OnInfoClick();
    });
    return view;
}

}  // namespace velmo
