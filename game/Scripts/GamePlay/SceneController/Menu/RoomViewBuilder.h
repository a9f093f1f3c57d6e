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
class Templates;
class Transform;
}  // namespace host

namespace velmo {

class UIChallengeTab;
class UIMainMenuRoomView;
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
    // The daily challenge tab, hidden, filling a view below its row of tab buttons.
    static UIChallengeTab* BuildChallengeTab(host::Transform* parent);

    // One palette per colour of the themes, Grey first.
    static std::vector<UIMainMenuColor> Palettes();
};

}  // namespace velmo
