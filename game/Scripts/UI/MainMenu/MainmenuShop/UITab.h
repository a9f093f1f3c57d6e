#pragma once
// UITab: the base of the shop's tabs. Showing a tab activates its object, hiding deactivates it; the
// tabs add their own filling on top.

#include <string_view>

#include "host/core/Behaviour.h"
#include "host/math/Color.h"

namespace host {
class GameObject;
class LoopListView;
class Transform;
}  // namespace host

namespace velmo {

class UITab : public host::Behaviour {
public:
    virtual void Show();
    virtual void Hide();

protected:
    // What a list tab's template is made of.
    struct ListParts {
        host::GameObject* root = nullptr;
        host::LoopListView* list = nullptr;
        host::GameObject* templateItem = nullptr;
    };
    // A list tab's root of that name under `parent`, filling it within 24 px side margins on a backdrop of
    // that colour: a clipped vertical scroll list with 16 px between items, and the registered item
    // template of that name, kept hidden (the list makes its items by the template object's name).
    static ListParts BuildList(std::string_view name, host::Transform* parent, std::string_view templateName,
                               host::Color backdrop);
};

}  // namespace velmo
