/*
 * Draws one promoted game and turns a tap on it into a visit to its store page and, the first
 * time, a gem payment. Setup reads the stored collected flag and shows or hides the reward by it.
 * A tap opens the page, pays if it may, stores the flag and runs Setup again, so what the entry
 * shows follows the stored flag. That flag outlives the entry and has to be written before the
 * gems are granted.
 */
#include "game/Scripts/UI/MoreGame/UIMoreGameItem.h"

#include <memory>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Common/GameLinks.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/MoreGame/UIMoreGamePopup.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "game/Scripts/UI/Room/UIItem.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/device/InstallAttribution.h"
#include "host/device/StorePage.h"
#include "host/storage/PlayerPrefs.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/LoopListItem.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace velmo {

namespace {

QLXItem Gems() { return QLXItem(std::to_string(static_cast<int>(ItemType::Gem)), QLXDefine::MoreGameReward); }

}  // namespace

// The game's name is its identity here: two games of the same name would share one flag, and a
// renamed game starts with an unset one.
std::string UIMoreGameItem::CollectedKey(const std::string& gameName) {
    return QLXDefine::KeyMoreGamePrefix + gameName;
}

void UIMoreGameItem::SetWidgets(UIItem* reward, host::Image* banner, host::Text* name) {
    _rewardItem = reward;
    _banner = banner;
    _name = name;
}

void UIMoreGameItem::Setup(const MoreGameData& data, UIMoreGamePopup* controller) {
    // A tap passes _data itself back in, so data may be this very member: read nothing from it
    // after clearing or changing _data.
    _data = data;
    _controller = controller;
    // A missing key reads as 0, not collected. The entry may be handed another game, so the flag
    // is read again instead of being kept from before.
    collected_ = host::PlayerPrefs::GetInt(CollectedKey(data.GameName), 0) == 1;
    if (host::Image* banner = _banner.Get()) banner->SetSprite(data.Banner);
    if (host::Text* name = _name.Get()) name->SetText(data.GameName);
    if (UIItem* reward = _rewardItem.Get()) {
        reward->gameObject()->SetActive(!collected_);
        if (!collected_) reward->Setup(Gems());
    }
}

// The attribution request goes out first and has no say in the result, which is the store page's
// alone.
bool UIMoreGameItem::AttributeAndOpenStore(const std::string& packageName, const std::string&,
                                           const std::string& gameName) {
    const GameLinks links = GameLinks::Load();
    host::InstallAttribution::Instance().AttributeAndOpenStore(
        {packageName, links.Campaign, {{"game_name", gameName}, {"source_game", links.GameName}}});
    return host::StorePage::Instance().OpenPackagePage(packageName);
}

// The page is opened on each tap, collected or not. Payment needs an uncollected entry, an opened
// page and a hub that can take the whole reward; if one is missing the flag stays unset and a
// later tap can pay.
void UIMoreGameItem::OnClick() {
    const bool opened = AttributeAndOpenStore(_data.PackageName, "", _data.GameName);
    bool collected = collected_;
    if (!collected && !opened) {
        host::Debug::LogError("More games: " + _data.GameName + " has no store page to open; nothing paid");
    } else if (!collected) {
        PlayerDatabase* hub = PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr;
        if (hub && hub->CanAddWhole({Gems()})) {
            // The flag reaches the disk before the gems: a kill in between never pays them twice.
            host::PlayerPrefs::SetInt(CollectedKey(_data.GameName), 1);
            host::PlayerPrefs::Save();
            collected = true;
            if (std::optional<QLXItem> reward = hub->Social().CollectMoreGame(_data.GameName)) {
                auto param = std::make_shared<UIRewardDlg::Param>();
                param->Type = UIRewardDlg::ViewType::Congratulation;
                param->ListItems = {*reward};
                tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Reward), param);
            }
        } else {
            host::Debug::LogError("More games: the gems for " + _data.GameName + " cannot be paid now");
        }
    }
    QLX::AnalyticsManager::LogEvent("moregame_tap", "game", _data.GameName);
    if (collected) {
        host::PlayerPrefs::SetInt(CollectedKey(_data.GameName), 1);
        host::PlayerPrefs::Save();
    }
    Setup(_data, _controller.Get());
}

host::GameObject* UIMoreGameItem::BuildTemplate() {
    using L = SceneLook;
    host::GameObject* root = host::DefaultControls::CreateUIObject(UIMoreGamePopup::kItemTemplate);
    auto* rect = root->GetComponent<host::RectTransform>();
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({400, 160});
    root->AddComponent<host::LoopListItem>();
    // Children sit on the entry's centre: the entry's pivot is its top edge, where the list lines it up.
    host::Image* banner = host::DefaultControls::CreateImage("Banner", root->transform());
    L::Place(banner->gameObject(), {0.5f, 0.5f}, {0, 0}, {400, 160});
    banner->SetPreserveAspect(true);
    auto* button = root->AddComponent<host::Button>();
    // The root has no image of its own, so the banner serves as the button's graphic.
    button->SetTargetGraphic(banner);
    tarn::ui::UISkin::PressFeedback(*button);
    host::Image* ribbon = host::DefaultControls::CreateImage("NameRibbon", root->transform());
    L::Place(ribbon->gameObject(), {0.5f, 0.5f}, {-70, -52}, {236, 40});
    ribbon->SetColor({0.18f, 0.35f, 0.55f, 0.85f});
    tarn::ui::UISkin::Shape(*ribbon, "panel_white");
    // Lets a tap on the name pass through to the banner beneath.
    ribbon->SetRaycastTarget(false);
    host::Text* name = L::Label("Name", ribbon->transform(), 22, {1, 1, 1, 1});
    L::Stretch(name->gameObject());
    name->SetResizeTextForBestFit(true);
    name->SetResizeTextMinSize(16);
    name->SetResizeTextMaxSize(22);
    UIItem* reward = nullptr;
    // Needs UIItem's template registered beforehand; without an instance reward stays null and
    // Setup skips it.
    if (host::GameObject* item = host::Object::Instantiate(UIItem::kTemplateName, root->transform())) {
        L::Place(item, {0.5f, 0.5f}, {156, 24}, {96, 120});
        // 96 by 120 becomes about 67 by 84, well within the 160 px height of the entry.
        item->transform()->SetLocalScale({0.7f, 0.7f, 1});
        reward = item->GetComponent<UIItem>();
    }
    auto* entry = root->AddComponent<UIMoreGameItem>();
    entry->SetWidgets(reward, banner, name);
    const host::Ref<UIMoreGameItem> self(entry);
    button->onClick().Subscribe([self] {
        if (self) self->OnClick();
    });
    return root;
}

}  // namespace velmo
