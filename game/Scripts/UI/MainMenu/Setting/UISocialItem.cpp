/*
 * Builds one tappable row for a social network and keeps its texts, icon and tap in step with the
 * row's SocialType. The owning popup sets Controller and then calls Init, which stores the type,
 * takes the matching sprite from the popup and fills the two texts. A tap uses the stored type to
 * look up the page, then goes back through Controller to ask for the reward. Init and OnClick both
 * end in Setup, so the reward item is hidden again after either.
 */
#include "game/Scripts/UI/MainMenu/Setting/UISocialItem.h"

#include "game/Scripts/Common/GameLinks.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/MainMenu/Setting/UISocialPopup.h"
#include "game/Scripts/UI/Room/UIItem.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/device/Application.h"
#include "host/text/Format.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace velmo {

namespace {

// Guards both Init and OnClick. A network added to SocialType must be added here, and also to the
// icon choice in Init, where whatever is neither Facebook nor Instagram gets the Discord sprite.
bool IsKnown(SocialType type) {
    return type == SocialType::Facebook || type == SocialType::Instagram || type == SocialType::Discord;
}

void LogOtherType(SocialType type) { host::Debug::LogError(host::Format("other type {0}", static_cast<int>(type))); }

}  // namespace

void UISocialItem::SetWidgets(host::Image* icon, host::Text* label, host::Text* network, UIItem* reward) {
    _imgIcon = icon;
    _txtLabel = label;
    _txtNetwork = network;
    _rewardItem = reward;
}

// Controller must be set before this runs, because the icon comes from the popup. The type is
// stored even when it is unknown, so a later tap logs it again.
void UISocialItem::Init(SocialType type) {
    _socialType = type;
    if (!IsKnown(type)) {
        LogOtherType(type);
    } else {
        UISocialPopup* popup = Controller.Get();
        // Without a popup the sprite reference is empty, but the texts below are still filled.
        const host::Ref<host::Sprite> icon = !popup                          ? host::Ref<host::Sprite>()
                                             : type == SocialType::Facebook  ? popup->SprFacebookIcon
                                             : type == SocialType::Instagram ? popup->SprInstagramIcon
                                                                             : popup->SprDiscodIcon;
        if (host::Image* image = _imgIcon.Get()) image->SetSprite(icon);
        const char* call = type == SocialType::Discord ? "lblSocialJoin" : "lblSocialFollow";
        if (host::Text* label = _txtLabel.Get())
            label->SetText(LingoLocalizationManager::GetString(call, LocalizationCategory::SettingPopup));
        // The network's own name, the same in every language.
        if (host::Text* network = _txtNetwork.Get()) network->SetText(QLXUtil::EnumName(type));
    }
    Setup();
}

void UISocialItem::Setup() {
    if (UIItem* reward = _rewardItem.Get()) reward->gameObject()->SetActive(false);
}

// A known network with no page set logs an error instead of opening an empty address.
void UISocialItem::OnClick() {
    if (!IsKnown(_socialType)) {
        LogOtherType(_socialType);
    } else if (const std::string page = GameLinks::Load().SocialPage(_socialType); !page.empty()) {
        host::Application::OpenURL(page);
    } else {
        host::Debug::LogError("Social: no page is set for " + QLXUtil::EnumName(_socialType));
    }
    // Reached from all three branches, so the popup also logs a tap for which no page was opened.
    if (UISocialPopup* popup = Controller.Get()) popup->GetSocialReward(_socialType);
    Setup();
}

host::GameObject* UISocialItem::BuildTemplate() {
    using L = SceneLook;
    host::GameObject* row = host::DefaultControls::CreateUIObject(kTemplateName);
    L::Place(row, {0.5f, 1}, {0, 0}, {400, 84});
    host::Image* face = host::DefaultControls::CreateImage("Background", row->transform());
    L::Stretch(face->gameObject());
    face->SetColor({1, 1, 1, 1});
    tarn::ui::UISkin::Shape(*face, "panel");
    auto* button = row->AddComponent<host::Button>();
    button->SetTargetGraphic(face);
    tarn::ui::UISkin::PressFeedback(*button);
    host::Image* icon = host::DefaultControls::CreateImage("Icon", row->transform());
    L::Place(icon->gameObject(), {0, 0.5f}, {46, 0}, {60, 60});
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    host::Text* network = L::Label("Network", row->transform(), 26, L::kTextPrimary);
    // 110 is half the 220 width, so with positions taken as centres the text begins 96 from the
    // left edge. The icon spans 46 - 30 = 16 to 46 + 30 = 76, which leaves a gap of 20.
    L::Place(network->gameObject(), {0, 0.5f}, {96 + 110, 14}, {220, 34});
    network->SetAlignment(host::TextAnchor::MiddleLeft);
    host::Text* label = L::Label("Label", row->transform(), 20, L::kTextSecondary);
    L::Place(label->gameObject(), {0, 0.5f}, {96 + 110, -16}, {220, 28});
    label->SetAlignment(host::TextAnchor::MiddleLeft);
    host::Image* arrow = L::Icon("Arrow", row->transform(), "icon_back", L::kBorder);
    L::Place(arrow->gameObject(), {1, 0.5f}, {-36, 0}, {28, 28});
    // Half a turn about z makes the back icon point the other way.
    arrow->rectTransform()->SetLocalEulerAngles({0, 0, 180});
    UIItem* reward = nullptr;
    // The item template has to be registered under its name beforehand. If no copy is made, reward
    // stays null and Setup has nothing to hide.
    if (host::GameObject* item = host::Object::Instantiate(UIItem::kTemplateName, row->transform())) {
        L::Place(item, {1, 0.5f}, {-90, 0}, {64, 80});
        item->transform()->SetLocalScale({0.6f, 0.6f, 1});
        reward = item->GetComponent<UIItem>();
    }
    auto* social = row->AddComponent<UISocialItem>();
    social->SetWidgets(icon, label, network, reward);
    // The handler holds a Ref and tests it at each tap, so a tap that arrives after the row is
    // gone does nothing.
    const host::Ref<UISocialItem> self(social);
    button->onClick().Subscribe([self] {
        if (self) self->OnClick();
    });
    return row;
}

}  // namespace velmo
