#pragma once
// UIMainMenuFriendView: the menu's friends view, registered as "Friend" under the menu's view manager
// with no bottom tab naming it. It is laid out for a list of social-network friends with daily energy
// gifts, but the social sign-in facade gives no friends, so every showing brings up the menu background,
// hides the home world and leaves its three panels (the connect prompt, the list, the no-friends message)
// off. The connect button does nothing.
//
//   menu->ViewManager()->ShowView(UIMainMenuFriendView::kViewName);

#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/scroll/LoopListView.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"

namespace host {
class Button;
class Text;
class Transform;
}  // namespace host

namespace velmo {

class IHiveManager;
class UIMainMenuFriendItem;

class UIMainMenuFriendView : public tarn::ui::UIView {
public:
    static constexpr const char* kViewName = "Friend";

    // The view's objects under parent, for the 540 x 960 portrait window between the two bars.
    static UIMainMenuFriendView* Build(host::Transform* parent);

    // Scene data; each may be none.
    struct Widgets {
        host::Ref<host::GameObject> objUIBackground;
        host::Ref<host::GameObject> objRequireConnectFB;
        host::Ref<host::GameObject> objListFriend;
        host::Ref<host::GameObject> objNotFoundFriend;
        host::Ref<host::LoopListView> friendScroll;
        host::Ref<UIMainMenuFriendItem> cardTemplate;
        host::Ref<host::Button> btnSendAll, btnReceiveAll;
        host::Ref<host::GameObject> badgeSendAll, badgeReceiveAll;
        host::Ref<host::GameObject> waiting;
        host::Ref<host::Text> txtGiftCounter;
    };
    void Bind(const Widgets& widgets) { w_ = widgets; }
    const Widgets& Bound() const { return w_; }
    void SetHiveManager(IHiveManager* hive);

    void OnShowing() override;
    void OnFacebookClick() {}

private:
    host::Ref<IHiveManager> _hiveManager;
    Widgets w_;
};

}  // namespace velmo
