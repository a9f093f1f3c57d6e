#pragma once
// WonderViewBuilder: the menu's "Wonder" view as code, for the 540 x 960 portrait window between the top
// bar and the bottom menu: the title with the info button, and the list of the two wonder cards, made
// from the card template "WonderItem".
//
//   WonderViewBuilder::RegisterTemplates(engine.templates());
//   UIMainMenuWonderView* view = WonderViewBuilder::Build(viewsParent);

#include "host/core/Templates.h"

namespace host {
class Transform;
}  // namespace host

namespace velmo {

class UIMainMenuWonderView;

class WonderViewBuilder {
public:
    static constexpr const char* kCardTemplate = "WonderItem";

    static void RegisterTemplates(host::Templates& templates);
    static UIMainMenuWonderView* Build(host::Transform* parent);
};

}  // namespace velmo
