#pragma once
// RoomViewBuilder: the menu's "Room" view as code, for the 540 x 960 portrait window between the top bar
// and the bottom menu: the Room, Theme and Challenge buttons, the Room tab's list of theme cards (rooms in
// two columns when a card is expanded), the Theme tab's list and the Challenge tab. Also the templates
// the lists copy: the theme card, the room card and the theme item.
//
//   RoomViewBuilder::RegisterTemplates(engine.templates());
//   UIMainMenuRoomView* view = RoomViewBuilder::Build(viewsParent, sceneMenu);

#include <vector>

#include "game/Scripts/UI/MainMenu/UIMainMenuColor.h"

namespace host {
class Button;
class GameObject;
class Image;
class Templates;
class Text;
class Transform;
}  // namespace host

namespace velmo {

class UIChallengeTab;
class UIMainMenuRoomView;
class UIRoomPreviewImage;
class UISceneMenu;

class RoomViewBuilder {
public:
    static constexpr const char* kThemeCardTemplate = "RoomTypeItem";
    static constexpr const char* kRoomCardTemplate = "RoomItem";
    static constexpr const char* kThemeItemTemplate = "ThemeItem";

    // The card heights: collapsed, one row of room cards, and the padding of the rooms' area.
    static constexpr int kCardHeight = 236;
    static constexpr int kRoomRowHeight = 212;
    static constexpr int kRoomPadding = 16;

    static void RegisterTemplates(host::Templates& templates);
    static UIMainMenuRoomView* Build(host::Transform* parent, UISceneMenu* menu);

    // The face of a room card, 230 x 196, on a new root of that name: the outline (the button's graphic),
    // the room's picture and its name on a title band. The room and challenge cards share it.
    struct RoomCardFace {
        host::GameObject* root = nullptr;
        host::Button* button = nullptr;
        host::Image* outline = nullptr;
        host::Transform* inner = nullptr;
        UIRoomPreviewImage* preview = nullptr;
        host::Image* title = nullptr;
        host::Text* name = nullptr;
    };
    static RoomCardFace BuildRoomCardFace(const char* templateName);

    // One palette per colour of the themes, Grey first.
    static std::vector<UIMainMenuColor> Palettes();
};

}  // namespace velmo
