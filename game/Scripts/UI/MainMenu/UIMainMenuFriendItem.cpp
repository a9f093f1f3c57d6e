/*
 * Builds the friend card in code. Build creates the picture, the name and two buttons under one
 * panel, collects them in Widgets and binds those to the component it adds to that panel. It
 * leaves Data at its defaults and writes no friend's name.
 */
#include "game/Scripts/UI/MainMenu/UIMainMenuFriendItem.h"

#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace velmo {

UIMainMenuFriendItem* UIMainMenuFriendItem::Build(host::Transform* parent) {
    using L = SceneLook;
    host::Image* card = L::Panel("FriendItem", parent);
    L::Place(card->gameObject(), {0.5f, 1}, {0, 0}, {460, 96});
    Widgets w;
    host::Image* picture = host::DefaultControls::CreateImage("Picture", card->transform());
    L::Place(picture->gameObject(), {0, 0.5f}, {56, 0}, {72, 72});
    picture->SetColor(L::kBorder);
    w.picture = picture;
    host::Text* name = L::Label("Name", card->transform(), 24, L::kTextPrimary);
    L::Place(name->gameObject(), {0, 0.5f}, {190, 0}, {180, 40});
    name->SetAlignment(host::TextAnchor::MiddleLeft);
    w.txtName = name;
    host::Button* send = L::Button("BtnSend", "", card->transform(), L::Role::Primary, 20);
    L::Place(send->gameObject(), {1, 0.5f}, {-148, 0}, {96, 52});
    w.btnSend = send;
    // The caption is a child of the button, so it is looked up there; both buttons start with an
    // empty one.
    w.txtSend = send->GetComponentInChildren<host::Text>(true);
    host::Button* receive = L::Button("BtnReceive", "", card->transform(), L::Role::Secondary, 20);
    L::Place(receive->gameObject(), {1, 0.5f}, {-48, 0}, {88, 52});
    w.btnReceive = receive;
    w.txtReceive = receive->GetComponentInChildren<host::Text>(true);
    auto* item = card->gameObject()->AddComponent<UIMainMenuFriendItem>();
    item->Bind(w);
    // Hidden once everything is bound; whoever puts the card to use must activate it.
    card->gameObject()->SetActive(false);
    return item;
}

}  // namespace velmo
