#pragma once
// UIMainMenuFriendItem: a card of the friends list: a friend's picture and name with the send and receive
// buttons of the daily energy gift. No friend source exists, so no list makes one; the card stands in the
// friends view as its list's template.

#include <cstdint>
#include <string>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace host

namespace velmo {

class UIMainMenuFriendItem : public host::Behaviour {
public:
    struct FriendData {
        std::string ID;
        std::string Name;
        std::int32_t JourneyPoint = 0;
    };

    // The card's objects under parent, inactive.
    static UIMainMenuFriendItem* Build(host::Transform* parent);

    struct Widgets {
        host::Ref<host::Image> picture;
        host::Ref<host::Text> txtName;
        host::Ref<host::Button> btnSend, btnReceive;
        host::Ref<host::Text> txtSend, txtReceive;
    };
    void Bind(const Widgets& widgets) { w_ = widgets; }
    const Widgets& Bound() const { return w_; }

    FriendData Data;

private:
    Widgets w_;
};

}  // namespace velmo
