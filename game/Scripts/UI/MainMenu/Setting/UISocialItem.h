#pragma once
// UISocialItem: one row of the social popup: the network's icon and its call ("Follow us", "Join us"),
// and a reward item that stays hidden. A tap opens the network's page and asks the popup for its reward.
//
//   row->Init(SocialType::Discord);

#include "game/Scripts/Network/Controllers/SocialType.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace host {
class GameObject;
class Image;
class Text;
}  // namespace host

namespace velmo {

class UIItem;
class UISocialPopup;

class UISocialItem : public host::Behaviour {
public:
    // The row's template: built again for each copy, so every row's button reaches its own row.
    static constexpr const char* kTemplateName = "SocialItem";
    static host::GameObject* BuildTemplate();

    // Scene data.
    host::Ref<UISocialPopup> Controller;
    void SetWidgets(host::Image* icon, host::Text* label, host::Text* network, UIItem* reward);

    // Icon and call by type, then Setup; another type logs "other type {0}" and changes neither.
    void Init(SocialType type);
    // Hides the reward item.
    void Setup();
    void OnClick();

    SocialType Type() const { return _socialType; }
    host::Image* Icon() const { return _imgIcon.Get(); }
    host::Text* Label() const { return _txtLabel.Get(); }
    UIItem* RewardItem() const { return _rewardItem.Get(); }

private:
    SocialType _socialType = SocialType::Facebook;
    host::Ref<host::Image> _imgIcon;
    host::Ref<host::Text> _txtLabel;
    host::Ref<host::Text> _txtNetwork;
    host::Ref<UIItem> _rewardItem;
};

}  // namespace velmo
