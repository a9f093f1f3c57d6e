#include "game/Scripts/GamePlay/SceneController/Menu/ChallengeViewBuilder.h"

#include <string>
#include <string_view>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/RoomViewBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/MainMenu/UIChallengeTab.h"
#include "game/Scripts/UI/MainMenu/UIChallengeTabManager.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuChallegeView.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuFindoutItem.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuFindoutTab.h"
#include "game/Scripts/UI/Room/UIRoomPreviewImage.h"
#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"

namespace velmo {

namespace {

using L = SceneLook;

constexpr float kTopBar = 88;
constexpr float kTabRow = 64;
constexpr host::Color kWhite{1, 1, 1, 1};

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

UIMainMenuFindoutTab* BuildFindoutTab(host::Transform* parent, host::GameObject* background) {
    host::GameObject* root = host::DefaultControls::CreateUIObject("FindoutTab", parent);
    L::Stretch(root);
    host::Transform* t = root->transform();

    host::Text* caption = L::Label("LevelCaption", t, 26, L::kTextSecondary);
    L::Place(caption->gameObject(), {0.5f, 1}, {0, -kTopBar - kTabRow - 40}, {400, 36});
    caption->SetText(FindoutText("txtFindoutLevel"));
    host::Text* level = L::Label("Level", t, 44, L::kTextPrimary);
    L::Place(level->gameObject(), {0.5f, 1}, {0, -kTopBar - kTabRow - 86}, {200, 56});

    L::CardFrame frame = L::Card("FindoutItem", t);
    L::Place(frame.outline->gameObject(), {0.5f, 0.5f}, {0, -40}, {460, 520});
    frame.outline->SetColor(L::kBorder);
    frame.background->SetColor(L::kPanel);
    host::Transform* card = frame.background->transform();
    host::Image* picture = L::Icon("RoomPreview", card, "panel_white");
    L::Place(picture->gameObject(), {0.5f, 1}, {0, -170}, {420, 300});
    picture->SetPreserveAspect(true);
    auto* preview = picture->gameObject()->AddComponent<UIRoomPreviewImage>();
    preview->SetImage(picture, picture->rectTransform());
    host::Text* name = L::Label("RoomName", card, 30, L::kTextPrimary);
    L::Place(name->gameObject(), {0.5f, 1}, {0, -356}, {420, 44});

    host::Button* play = L::Button("BtnPlay", FindoutText("txtFindoutPlay"), card, L::Role::Primary, 30);
    L::Place(play->gameObject(), {0.5f, 0}, {0, 60}, {260, 76});
    host::Text* playLabel = play->GetComponentInChildren<host::Text>();
    host::Text* freeLabel = L::Label("PlayFree", play->transform(), 30, kWhite);
    L::Stretch(freeLabel->gameObject());
    freeLabel->SetText(FindoutText("txtFindoutPlayFree"));
    freeLabel->gameObject()->SetActive(false);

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

UIMainMenuChallegeView* ChallengeViewBuilder::Build(host::Transform* parent) {
    host::GameObject* go = L::ViewRoot(UISceneMenu::TabName(UISceneMenu::MenuTab::Challenge), parent);
    host::Transform* t = go->transform();
    host::Image* background = L::Icon("Background", t, "panel_white", L::kPaper);
    L::Stretch(background->gameObject());

    UIChallengeTabManager::Widgets w;
    w.ChallengeTab = RoomViewBuilder::BuildChallengeTab(t);
    w.FindoutTab = BuildFindoutTab(t, background->gameObject());
    host::Button* challenge = TabButton("BtnChallenge", "txtTabChallenge", t, -110, w.TxtChallenge);
    host::Button* findout = TabButton("BtnFindout", "txtTabFindout", t, 110, w.TxtFindout);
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

UIMainMenuFindoutTab* ChallengeViewBuilder::FindoutTab(UIMainMenuChallegeView* view) {
    return view ? view->GetComponentInChildren<UIMainMenuFindoutTab>(true) : nullptr;
}

}  // namespace velmo
