/*
 * Makes the objects that outlive scene changes and registers the popup templates they copy.
 * RegisterTemplates stores builders under template names; Build then makes one kept root and fills
 * the popup database with rows that lead from a popup's name to one of those template names.
 * Everything in Build is a component of that root or sits below it, so one keep-alive call covers
 * it all. The steps in Build depend on each other: the UI manager comes before its rows, the
 * overlay before the scene manager that shows it, and the tutorial before the player data.
 */
#include "game/Scripts/GamePlay/SceneController/Login/StartupObjects.h"

#include "game/Scripts/Facebook/FBManager.h"
#include "game/Scripts/Firebase/FirebaseManager.h"
#include "game/Scripts/Hive/UI/UIHiveEditSubmitPopup.h"
#include "game/Scripts/Hive/UI/UIHiveUnlockRoomPopup.h"
#include "game/Scripts/GamePlay/SceneController/Login/UILoginDlg.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/LocalNotification/LocalNotification.h"
#include "game/Scripts/Notice/NoticeManager.h"
#include "game/Scripts/Tutorial/FindoutRoom/TutorialFindoutRoomBuilder.h"
#include "game/Scripts/Tutorial/FirstRoom/TutorialFirstRoomBuilder.h"
#include "game/Scripts/Tutorial/SecondRoom/TutorialSecondRoomBuilder.h"
#include "game/Scripts/Tutorial/TutorialManagerBuilder.h"
#include "game/Scripts/UI/Avatar/UIAvatar.h"
#include "game/Scripts/UI/MainMenu/BackButtonController.h"
#include "game/Scripts/UI/MainMenu/DecoThemeUnlockNotification.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaItemListPopup.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaLockPopup.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaResultPopup.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIVoucherGachaResultPopup.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIVoucherPopup.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopDlg.h"
#include "game/Scripts/UI/MainMenu/Setting/UISettingPopup.h"
#include "game/Scripts/UI/MainMenu/Setting/UISocialPopup.h"
#include "game/Scripts/UI/MainMenu/UIFriendRewardDlg.h"
#include "game/Scripts/UI/MainMenu/UIWelcomeBackPopup.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderDlg.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderResultDlg.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderRewardDlg.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderRewardReviewDlg.h"
#include "game/Scripts/UI/MessagePopup/UIQLXMessagePopup.h"
#include "game/Scripts/UI/MoreGame/UIMoreGamePopup.h"
#include "game/Scripts/UI/PackageInShop/UIReturnPopup.h"
#include "game/Scripts/UI/PackageInShop/UISpecialEnergyPopup.h"
#include "game/Scripts/UI/PackageInShop/UISpecialHintPopop.h"
#include "game/Scripts/UI/PackageInShop/UISpecialHivePackPopup.h"
#include "game/Scripts/UI/PackageInShop/UISpecialHiveUpSalePopup.h"
#include "game/Scripts/UI/RateUs/UIRateUsPopup.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "game/Scripts/UI/Room/UIRoomResultDlg.h"
#include "game/Scripts/UI/Room/UIThemeClaimPopup.h"
#include "game/Scripts/UI/Room/UIThemePreviewPopup.h"
#include "game/Scripts/UI/Room/UIGlobal.h"
#include "game/Scripts/UI/Room/UITooltip.h"
#include "game/Scripts/UserReporting/UserReportingController.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "game/Scripts/Utils/GameSceneData.h"
#include "game/Scripts/Utils/NativeShareManager.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "kit/OverlayLoading/VelmoOverlayLoading.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/Audio/Scripts/AudioManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"
#include "ui-framework/UI/Scripts/UISample/UISampleScene.h"

namespace velmo {

namespace {

using L = SceneLook;

// Used both to register the shop's template and in its popup row, so the two can't drift apart.
constexpr const char* kShopTemplate = "ShopPopup";

// The overlay on a canvas of its own above every scene's UI: the paper background, the bar with its
// percent under the middle, and the tip below it.
VelmoOverlayLoading* BuildOverlay(host::Transform* parent) {
    // Has its own canvas under the kept root, so its order is independent of the popups. 900 puts
    // it above the popup canvas at 800 and the tooltip canvas at 850.
    host::Canvas* canvas = host::DefaultControls::CreateCanvas("Overlay Loading", parent);
    canvas->SetSortingOrder(900);
    L::ScaleFor540x960(canvas);
    host::GameObject* root = canvas->gameObject();
    root->AddComponent<host::CanvasGroup>();
    auto* overlay = root->AddComponent<VelmoOverlayLoading>();

    host::Image* background = host::DefaultControls::CreateImage("Background", root->transform());
    L::Stretch(background->gameObject());
    background->SetColor(L::kPaper);
    // The component marks this image as one of the pictures the overlay can choose from; it is
    // handed over in the list at the end.
    auto* picture = background->gameObject()->AddComponent<VelmoOverlayLoadingBackground>();

    host::Text* title = L::Label("Title", root->transform(), 40, L::kTitle);
    L::Place(title->gameObject(), {0.5f, 0.5f}, {0, 180}, {480, 80});
    title->SetText("Velmo Rooms");

    host::Image* track = host::DefaultControls::CreateImage("Bar", root->transform());
    L::Place(track->gameObject(), {0.5f, 0.5f}, {0, -120}, {400, 28});
    track->SetColor(L::kBorder);
    auto* slider = track->gameObject()->AddComponent<host::Slider>();
    host::Image* fill = host::DefaultControls::CreateImage("Fill", track->transform());
    auto* fillRect = L::Stretch(fill->gameObject());
    // Insets the fill by 3 units on each side, so the track shows as a border. In a 400 by 28
    // track the full fill is 394 by 22.
    fillRect->SetOffsetMin({3, 3});
    fillRect->SetOffsetMax({-3, -3});
    fill->SetColor(L::kPrimary);
    slider->SetFillRect(fillRect);
    // The bar only reports progress, so a tap must not move it.
    slider->SetInteractable(false);

    // A child of the track made after the fill, so the number is drawn over the bar and stays
    // readable as the bar grows.
    host::Text* percent = L::Label("Percent", track->transform(), 20, {1, 1, 1, 1});
    L::Stretch(percent->gameObject());

    host::Text* tip = L::Label("Tip", root->transform(), 22, L::kTextPrimary);
    L::Place(tip->gameObject(), {0.5f, 0.5f}, {0, -200}, {460, 100});
    tip->SetAlignment(host::TextAnchor::UpperCenter);

    overlay->SetSliderLoad(slider);
    overlay->SetTxtPercent(percent);
    overlay->SetGlyTip(tip);
    overlay->SetBackgroundContainer(root->transform());
    // The overlay takes a list to choose from at random. With a single entry the choice always
    // falls on this one; further pictures need their own component and a place in this list.
    overlay->SetRandomizedBackgrounds({host::Ref<VelmoOverlayLoadingBackground>(picture)});
    root->SetActive(false);  // Show brings it up
    return overlay;
}

}  // namespace

// Has to run before a popup is opened, since the popup rows made in Build hold only names that are
// looked up among these templates. Some classes register themselves through RegisterTemplates,
// while the others are entered here as a name and a builder. A new popup needs both its template
// here and its row in Build. UIAvatar, the message box and the tooltip are registered here but get
// no row there.
void StartupObjects::RegisterTemplates(host::Templates& templates) {
    // The framework's own templates go in first; the game's message box further down takes the
    // place of one of them, so keep that order.
    tarn::ui::UISampleScene::RegisterTemplates(templates);
    templates.Register(kShopTemplate, UIShopDlg::BuildTemplate);
    UISettingPopup::RegisterTemplates(templates);
    UISocialPopup::RegisterTemplates(templates);
    UIMoreGamePopup::RegisterTemplates(templates);
    templates.Register(UIWelcomeBackPopup::kTemplateName, UIWelcomeBackPopup::BuildTemplate);
    templates.Register(UIFriendRewardDlg::kTemplateName, UIFriendRewardDlg::BuildTemplate);
    templates.Register(UIWonderDlg::kTemplateName, UIWonderDlg::BuildTemplate);
    // Shows the usual pairing: the builder is stored under UILoginDlg::kTemplateName, and Build
    // adds a row that leads from the popup name Login to the same constant.
    templates.Register(UILoginDlg::kTemplateName, UILoginDlg::BuildTemplate);
    UIWonderRewardDlg::RegisterTemplates(templates);
    templates.Register(UIWonderRewardReviewDlg::kTemplateName, UIWonderRewardReviewDlg::BuildTemplate);
    templates.Register(UIWonderResultDlg::kTemplateName, UIWonderResultDlg::BuildTemplate);
    UIAvatar::RegisterTemplates(templates);
    UIRewardDlg::RegisterTemplates(templates);
    templates.Register(UIRateUsPopup::kTemplateName, UIRateUsPopup::BuildTemplate);
    templates.Register(UIRoomResultDlg::kTemplateName, UIRoomResultDlg::BuildTemplate);
    UIQLXMessagePopup::RegisterTemplate(templates);  // the game's box in place of the framework's
    templates.Register(UIGachaLockPopup::kTemplateName, UIGachaLockPopup::BuildTemplate);
    templates.Register(UIReturnPopup::kTemplateName, UIReturnPopup::BuildTemplate);
    templates.Register(UISpecialEnergyPopup::kTemplateName, UISpecialEnergyPopup::BuildTemplate);
    templates.Register(UISpecialHintPopop::kTemplateName, UISpecialHintPopop::BuildTemplate);
    templates.Register(UISpecialHivePackPopup::kTemplateName, UISpecialHivePackPopup::BuildTemplate);
    templates.Register(UISpecialHiveUpSalePopup::kTemplateName, UISpecialHiveUpSalePopup::BuildTemplate);
    templates.Register(UIHiveUnlockRoomPopup::kTemplateName, UIHiveUnlockRoomPopup::BuildTemplate);
    templates.Register(UITooltip::kTemplateName, UITooltip::BuildTemplate);
    templates.Register(UIGachaResultPopup::kTemplateName, UIGachaResultPopup::BuildTemplate);
    UIGachaItemListPopup::RegisterTemplates(templates);
    templates.Register(UIVoucherGachaResultPopup::kTemplateName, UIVoucherGachaResultPopup::BuildTemplate);
    templates.Register(UIVoucherPopup::kTemplateName, UIVoucherPopup::BuildTemplate);
    UIHiveEditSubmitPopup::RegisterTemplates(templates);
}

// Call it once, after RegisterTemplates and before the first scene loads. The pointers in the
// result stay good while the kept root lives, since the root owns all of them.
StartupObjects::Objects StartupObjects::Build() {
    Objects o;
    // Lives until the method returns, so all the objects below are made within one build step.
    host::BuildScope build(host::Engine::Current().world());
    o.process = host::GameObject::Create("Process");
    // Keeping the root also keeps its components and children. An object made below without this
    // root as an ancestor would be lost at the next scene change.
    host::Object::DontDestroyOnLoad(o.process);
    o.process->AddComponent<tarn::audio::AudioManager>();

    host::Canvas* canvas = host::DefaultControls::CreateCanvas("Process Canvas", o.process->transform());
    // The base of the layering: popups at 800, tooltip at 850, loading overlay at 900. The login
    // scene's input blocker also counts on it, with its 850.
    canvas->SetSortingOrder(800);
    L::ScaleFor540x960(canvas);
    // Puts the popup manager on the root object and the UI layers under the canvas. It has to come
    // first, because the next line uses the manager without a null test.
    tarn::ui::UISampleScene::Build(*o.process, *canvas->transform());
    // A reference to the manager's own list, so each push_back below changes the live database. It
    // names the container and not an element, so it stays valid while the list grows.
    auto& popups = o.process->GetComponent<tarn::ui::UIPopupManager>()->database.database;
    // Each row pairs the text of a UIPopupName with the template to copy. The name comes from
    // ToString, so code that opens a popup by the enum value finds the same text.
    popups.push_back({tarn::ui::ToString(tarn::ui::UIPopupName::Reward), UIRewardDlg::kTemplateName});
    popups.push_back({tarn::ui::ToString(tarn::ui::UIPopupName::Shop), kShopTemplate});
    popups.push_back({tarn::ui::ToString(tarn::ui::UIPopupName::Setting), UISettingPopup::kTemplateName});
    popups.push_back({tarn::ui::ToString(tarn::ui::UIPopupName::Social), UISocialPopup::kTemplateName});
    popups.push_back({tarn::ui::ToString(tarn::ui::UIPopupName::MoreGame), UIMoreGamePopup::kTemplateName});
    popups.push_back({tarn::ui::ToString(tarn::ui::UIPopupName::WelcomePopup), UIWelcomeBackPopup::kTemplateName});
    popups.push_back({tarn::ui::ToString(tarn::ui::UIPopupName::FriendReward), UIFriendRewardDlg::kTemplateName});
    popups.push_back({tarn::ui::ToString(tarn::ui::UIPopupName::WonderMessage), UIWonderDlg::kTemplateName});
    popups.push_back({tarn::ui::ToString(tarn::ui::UIPopupName::Login), UILoginDlg::kTemplateName});
    popups.push_back({tarn::ui::ToString(tarn::ui::UIPopupName::WonderReward), UIWonderRewardDlg::kTemplateName});
    popups.push_back({tarn::ui::ToString(tarn::ui::UIPopupName::WonderRewardReview), UIWonderRewardReviewDlg::kTemplateName});
    popups.push_back({tarn::ui::ToString(tarn::ui::UIPopupName::WonderResult), UIWonderResultDlg::kTemplateName});
    popups.push_back({tarn::ui::ToString(tarn::ui::UIPopupName::RateUs), UIRateUsPopup::kTemplateName});
    popups.push_back({tarn::ui::ToString(tarn::ui::UIPopupName::RoomResult), UIRoomResultDlg::kTemplateName});
    // Nothing in the game opens these two yet; they are kept ready by name.
    auto& popupManager = *o.process->GetComponent<tarn::ui::UIPopupManager>();
    // These two get the template store and the manager together, so they are absent from
    // RegisterTemplates and need no row here.
    UIThemePreviewPopup::Register(host::Engine::Current().templates(), popupManager);
    UIThemeClaimPopup::Register(host::Engine::Current().templates(), popupManager);
    popups.push_back({tarn::ui::ToString(tarn::ui::UIPopupName::GachaLock), UIGachaLockPopup::kTemplateName});
    popups.push_back({tarn::ui::ToString(tarn::ui::UIPopupName::ReturnPack), UIReturnPopup::kTemplateName});
    popups.push_back(
        {tarn::ui::ToString(tarn::ui::UIPopupName::SpecialEnergyPack), UISpecialEnergyPopup::kTemplateName});
    popups.push_back({tarn::ui::ToString(tarn::ui::UIPopupName::SpecialHintPack), UISpecialHintPopop::kTemplateName});
    popups.push_back(
        {tarn::ui::ToString(tarn::ui::UIPopupName::SpecialHivePack), UISpecialHivePackPopup::kTemplateName});
    popups.push_back({tarn::ui::ToString(tarn::ui::UIPopupName::SpecialHivePackUpSale),
                      UISpecialHiveUpSalePopup::kTemplateName});
    popups.push_back({tarn::ui::ToString(tarn::ui::UIPopupName::GachaResult), UIGachaResultPopup::kTemplateName});
    popups.push_back({tarn::ui::ToString(tarn::ui::UIPopupName::GachaItemList), UIGachaItemListPopup::kTemplateName});
    popups.push_back(
        {tarn::ui::ToString(tarn::ui::UIPopupName::VoucherGachaResult), UIVoucherGachaResultPopup::kTemplateName});
    popups.push_back({tarn::ui::ToString(tarn::ui::UIPopupName::VoucherPopup), UIVoucherPopup::kTemplateName});
    // Over the popups (the rate-us popup opens it) and under the alerts, which tell what the form refuses.
    UserReportingController::Build(canvas->transform())->transform()->SetSiblingIndex(1);
    popups.push_back({tarn::ui::ToString(tarn::ui::UIPopupName::HiveUnlockRoom), UIHiveUnlockRoomPopup::kTemplateName});
    popups.push_back({tarn::ui::ToString(tarn::ui::UIPopupName::HiveEditSubmit), UIHiveEditSubmitPopup::kTemplateName});
    auto* share = o.process->AddComponent<NativeShareManager>();
    // The panel lives on the popup canvas, so it shares order 800 and its place among the siblings
    // decides what it covers.
    share->screenshotPanel = NativeShareManager::BuildScreenshotPanel(canvas->transform());
    o.overlay = BuildOverlay(o.process->transform());
    o.sceneManager = o.process->AddComponent<VelmoSceneManager>();
    // The login scene's builder reads the overlay back from this manager and passes it to its
    // controller, so it must be set before that scene is built.
    o.sceneManager->SetOverlayLoading(o.overlay);
    // Needs the finished scene manager, to which it attaches.
    GameSceneData::AddTo(*o.sceneManager);  // the scene music and the atlas clearing

    // Before the data hub, whose start subscribes to the tutorial's finish events.
    o.tutorialManager = TutorialManagerBuilder::Build(o.process->transform());
    // The three tutorial rooms are built onto the manager made just above, so they can't come
    // before it.
    TutorialFirstRoomBuilder::Build(*o.tutorialManager);
    TutorialSecondRoomBuilder::Build(*o.tutorialManager);
    TutorialFindoutRoomBuilder::Build(*o.tutorialManager);
    // The player data has a child object of its own, which it shares with the save-store preset.
    // The preset is added first, so it is already in place when the data hub arrives.
    host::GameObject* data = host::GameObject::Create("PlayerDatabase", o.process->transform());
    data->AddComponent<CofferSetting>();
    o.playerDatabase = data->AddComponent<PlayerDatabase>();
    o.process->AddComponent<NoticeManager>();
    o.process->AddComponent<BackButtonController>();
    // Kept with the process: a room completion is announced once the menu has loaded.
    auto* themeUnlock = o.process->AddComponent<DecoThemeUnlockNotification>();
    // Scene changes are passed on to the notification, which sits on the kept root and so sees
    // every later load. The handler holds it through a Ref and tests it on each event, so an event
    // that arrives after it is gone is ignored.
    o.sceneManager->OnChangeSceneEvent.Subscribe(
        themeUnlock, [unlock = host::Ref<DecoThemeUnlockNotification>(themeUnlock)](const std::string& scene,
                                                                                   LoadState state) {
            if (DecoThemeUnlockNotification* self = unlock.Get()) self->OnChangeSceneEvent(scene, state);
        });
    o.process->AddComponent<FBManager>();
    o.process->AddComponent<FirebaseManager>();
    o.process->AddComponent<LocalNotification>();
    // The shared tooltip, made on first use on a canvas above the popups and below the tutorial.
    host::Canvas* tooltipCanvas = host::DefaultControls::CreateCanvas("UIGlobal", o.process->transform());
    tooltipCanvas->SetSortingOrder(850);
    L::ScaleFor540x960(tooltipCanvas);
    // UIGlobal gets the parent and the template path, not a finished tooltip, so nothing is copied
    // until one is first needed.
    tooltipCanvas->gameObject()->AddComponent<UIGlobal>()->SetSceneData(tooltipCanvas->transform(),
                                                                       UIGlobal::kDefaultTooltipPath);
    return o;
}

}  // namespace velmo
