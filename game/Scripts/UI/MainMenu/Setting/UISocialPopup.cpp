/*
 * Fills a popup with one row per SocialType value and handles the reward request that a row sends
 * back after a tap. BuildTemplate lays out the panel, loads the network sprites and binds a single
 * row; OnInit then copies that row until there is one for each type and links every row to this
 * popup. The sprites must be in place before OnInit, since each row reads its icon from here while
 * it is initialised. Later showings reuse the same rows and only hide their reward items again.
 */
#include "game/Scripts/UI/MainMenu/Setting/UISocialPopup.h"

#include <memory>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/MainMenu/Setting/UISocialItem.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "game/Scripts/UI/Room/UIItem.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/VerticalLayoutGroup.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace velmo {

// Drops the rows bound before. With a null first row the list stays empty, and OnInit then has
// nothing to copy and makes no rows.
void UISocialPopup::SetRows(host::Transform* container, UISocialItem* first) {
    _itemContainer = container;
    _lstSocialItems.clear();
    if (first) _lstSocialItems.emplace_back(first);
}

void UISocialPopup::OnInit() {
    UIPopup::OnInit();
    std::size_t index = 0;
    QLXUtil::ForeachEnum<SocialType>([&](SocialType type) {
        // Copies are made only when the list is too short. With one bound row, index 0 uses that
        // row, index 1 finds size 1 and adds a copy, and index 2 finds size 2 and adds another,
        // giving three rows.
        if (index >= _lstSocialItems.size() && !_lstSocialItems.empty() && _lstSocialItems.front())
            if (host::GameObject* copy = host::Object::Instantiate(_lstSocialItems.front()->gameObject(),
                                                                   _itemContainer.Get(), false))
                _lstSocialItems.emplace_back(copy->GetComponent<UISocialItem>());
        if (index < _lstSocialItems.size())
            if (UISocialItem* row = _lstSocialItems[index].Get()) {
                // Must come before Init, which takes the row's icon from its Controller.
                row->Controller = this;
                row->Init(type);
            }
        ++index;
    });
}

void UISocialPopup::OnShowing() {
    UIPopup::OnShowing();
    for (const host::Ref<UISocialItem>& row : _lstSocialItems)
        if (row) row->Setup();
}

// The reward popup opens only when a player database exists and hands out an item. The event is
// logged in every case, so it counts taps and not rewards.
void UISocialPopup::GetSocialReward(SocialType type) {
    if (PlayerDatabase::IsInstanceValid())
        if (std::optional<QLXItem> reward = PlayerDatabase::Instance()->Social().CollectSocialReward(type)) {
            auto param = std::make_shared<UIRewardDlg::Param>();
            param->Type = UIRewardDlg::ViewType::Congratulation;
            param->ListItems = {*reward};
            tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Reward), param);
        }
    QLX::AnalyticsManager::LogEvent("social_tap", "type", QLXUtil::EnumName(type));
}

host::GameObject* UISocialPopup::BuildTemplate() {
    using L = SceneLook;
    L::PopupParts parts = L::Popup(
        "Social", {460, 420}, LingoLocalizationManager::GetString("txtSocial", LocalizationCategory::SettingPopup));
    host::Transform* panel = parts.panel->transform();
    auto* popup = parts.root->AddComponent<UISocialPopup>();
    const host::Ref<UISocialPopup> self(popup);
    parts.close->onClick().Subscribe([self] {
        if (self) self->OnCloseClick();
    });
    tarn::ui::UISkin& skin = tarn::ui::UISkin::Current();
    popup->SprFacebookIcon = skin.Sprite("social_facebook");
    popup->SprInstagramIcon = skin.Sprite("social_instagram");
    popup->SprDiscodIcon = skin.Sprite("social_discord");

    host::GameObject* rows = host::DefaultControls::CreateUIObject("Items", panel);
    host::RectTransform* rowsRect = L::Stretch(rows);
    // The insets leave 460 - 30 - 30 = 400 of width, exactly one row, and 420 - 24 - 104 = 292 of
    // height. Three rows of 84 with two gaps of 16 need 284, so a fourth row would not fit without
    // a taller popup.
    rowsRect->SetOffsetMin({30, 24});
    rowsRect->SetOffsetMax({-30, -104});
    auto* layout = rows->AddComponent<host::VerticalLayoutGroup>();
    layout->SetSpacing(16);
    layout->SetChildAlignment(host::TextAnchor::UpperCenter);
    // The layout only positions the rows. Control and expansion are off for both axes so that each
    // row keeps the 400 by 84 set in its own template.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);

    // The first row; the popup copies it for the other networks.
    host::GameObject* row = host::Object::Instantiate(UISocialItem::kTemplateName, rows->transform());
    UISocialItem* social = row ? row->GetComponent<UISocialItem>() : nullptr;
    popup->SetRows(rows->transform(), social);
    return parts.root;
}

void UISocialPopup::RegisterTemplates(host::Templates& templates) {
    // The item widget is shared with other screens, so a template already registered under its
    // name is kept. It is needed here because the social row creates its reward item by that name.
    if (!templates.Has(UIItem::kTemplateName)) templates.Register(UIItem::kTemplateName, UIItem::BuildTemplate);
    templates.Register(UISocialItem::kTemplateName, UISocialItem::BuildTemplate);
    templates.Register(kTemplateName, BuildTemplate);
}

}  // namespace velmo
