#pragma once
// UISocialPopup: the popup "Social": one row per social network, Facebook, Instagram and Discord in that
// order, made when the popup is created (the first row is the template of the others). A row opens its
// network's page; following a page pays nothing today, so the reward popup never opens.
//
//   tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Social));

#include <vector>

#include "game/Scripts/Network/Controllers/SocialType.h"
#include "host/assets/Sprite.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace host {
class Templates;
class Transform;
}

namespace velmo {

class UISocialItem;

class UISocialPopup : public tarn::ui::UIPopup {
public:
    static constexpr const char* kTemplateName = "SocialPopup";
    static host::GameObject* BuildTemplate();
    // The popup's template, its row's and the item widget's.
    static void RegisterTemplates(host::Templates& templates);

    // Scene data.
    host::Ref<host::Sprite> SprFacebookIcon;
    host::Ref<host::Sprite> SprInstagramIcon;
    host::Ref<host::Sprite> SprDiscodIcon;
    void SetRows(host::Transform* container, UISocialItem* first);

    void OnInit() override;
    void OnShowing() override;
    // Asks the social part for the network's reward, shows it when there is one, and logs "social_tap".
    void GetSocialReward(SocialType type);

    const std::vector<host::Ref<UISocialItem>>& Items() const { return _lstSocialItems; }

private:
    host::Ref<host::Transform> _itemContainer;
    std::vector<host::Ref<UISocialItem>> _lstSocialItems;
};

}  // namespace velmo
