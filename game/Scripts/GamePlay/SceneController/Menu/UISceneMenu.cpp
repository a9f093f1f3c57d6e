/*
 * Runs the menu scene from its start: reads the scene parameter, loads the theme data, opens the
 * wanted tab, then shows popups and notices. Start launches Open, a coroutine that holds the scene
 * through a handle and tests it after the load, because the scene can be gone by then.
 * BuildRoomTypeData fills the theme list, OpenTab shows the view and lifts the overlay, and the
 * follow-up steps run afterwards, each with its own error handling. The bars and the tutorial
 * linker are set from outside and may be missing, so they are tested before use.
 */
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"

#include <algorithm>
#include <any>
#include <climits>
#include <exception>
#include <memory>
#include <utility>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/LocalizationCategory.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Common/QLXItemUtils.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Firebase/FirebaseManager.h"
#include "game/Scripts/Notice/NoticeManager.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneMenu.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIMainMenuShopView.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuTopBar.h"
#include "game/Scripts/UI/MainMenu/UIWelcomeBackPopup.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderRewardDlg.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/storage/PlayerPrefs.h"
#include "kit/ConfigSystem/CellConverter.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

UISceneMenu::Param::Param(UISceneMenu::MenuTab menuTab, int targetRoomTypeId, bool showRewardInstant,
                          int idWonder, std::string lstReward, bool showPopupClaimTheme, bool showTabChallenge,
                          bool showGachaShop)
    : MenuTab(menuTab),
      TargetRoomTypeId(targetRoomTypeId),
      ShowRewardInstant(showRewardInstant),
      IDWonder(idWonder),
      LstReward(std::move(lstReward)),
      ShowPopupClaimTheme(showPopupClaimTheme),
      ShowTabChallenge(showTabChallenge),
      ShowTabGacha(showGachaShop) {
    if (showRewardInstant) host::Debug::LogError("showRewardInstant");
}

// Leaves the other fields at their defaults: with a step other than None, OpenTab hands over to
// the tutorial linker, if there is one, before it reads the tab.
UISceneMenu::Param::Param(TutorialBigStepType bigStepType) : TutorialBigStep(bigStepType) {}

// The enumerator's name is the key for the views and the bottom menu alike, so renaming one
// changes what is looked up. OnShopClick spells out "Shop", which has to match.
std::string UISceneMenu::TabName(MenuTab tab) { return QLXUtil::EnumName(tab); }

void UISceneMenu::SetTutorialLinker(TutLinkerSceneMenu* linker) { tutLinker_ = linker; }

void UISceneMenu::SetBottomMenu(BottomMenuUI* bottomMenu) { bottomMenuUI_ = bottomMenu; }

void UISceneMenu::SetTopBar(UIMainMenuTopBar* topBar) { topMenuBar_ = topBar; }

void UISceneMenu::SetShopView(UIMainMenuShopView* shopView) { shopView_ = shopView; }

BottomMenuUI* UISceneMenu::BottomMenu() const { return bottomMenuUI_.Get(); }

UIMainMenuTopBar* UISceneMenu::TopBar() const { return topMenuBar_.Get(); }

UIMainMenuShopView* UISceneMenu::ShopView() const { return shopView_.Get(); }

void UISceneMenu::Awake() {
    ManualSingletonActor::Awake();
    host::Engine::Current().SetTargetFrameRate(60);
    // Emptied in place, not replaced, so a holder of the same list sees the change.
    lstRoomTypeData_->clear();
}

void UISceneMenu::Start() { Open(host::Ref<UISceneMenu>(this)); }

host::Task<> UISceneMenu::Open(host::Ref<UISceneMenu> self) {
    VelmoSceneManager* scenes = VelmoSceneManager::Instance();
    // The pointer form of any_cast gives null when the parameter is empty or of another type,
    // where the reference form would throw.
    const Param* param = scenes ? std::any_cast<Param>(&scenes->Param()) : nullptr;
    if (param) {
        // Copied, because param points into the scene manager's own storage and the steps below
        // read these values after the load.
        self->param_ = *param;
    } else {
        // A way out of a failed room set-up sends none: the Room tab is still the right place.
        host::Debug::LogError("Menu scene opened without its parameter: opening the Room tab");
        self->param_ = Param();
    }
    try {
        co_await BuildRoomTypeData(self);
    } catch (const std::exception& error) {
        // A failed load is logged and the menu still opens, with the themes that were added before
        // it.
        host::Debug::LogException(error);
    }
    if (!self) co_return;
    try {
        self->OpenTab();
    } catch (const std::exception& error) {
        host::Debug::LogException(error);
        // OpenTab calls Finish as its last step, so an exception would skip it; calling it here
        // keeps the overlay from staying up.
        if (VelmoSceneManager* manager = VelmoSceneManager::Instance()) manager->Finish();
    }
    // Steps after the overlay went: one that fails is logged and the rest still run.
    for (void (UISceneMenu::*step)() : {&UISceneMenu::CheckWelcomeBack, &UISceneMenu::ShowPopupWonderReward,
                                        &UISceneMenu::ShowPopupClaimTheme, &UISceneMenu::RaiseNotices}) {
        // ShowPopupClaimTheme sets the flag that RaiseNotices reads, so the steps depend on this
        // order. The handle is tested each time in case a step closes the scene.
        if (!self) co_return;
        try {
            (self.Get()->*step)();
        } catch (const std::exception& error) {
            host::Debug::LogException(error);
        }
    }
}

// Loads the themes one after another, so the list keeps the order of the config. A theme without
// rooms, atlas or readable map still gets its entry.
host::Task<> UISceneMenu::BuildRoomTypeData(host::Ref<UISceneMenu> self) {
    self->lstRoomTypeData_->clear();
    for (const ConfigRoomThemeRecord& theme : ConfigManager::ConfigRoomTheme().Records()) {
        UIRoomTab::RoomTypeData data;
        // Points into the config table, which therefore has to outlive the list; the room rows
        // below are copied.
        data.RoomThemeRecord = &theme;
        if (const ConfigRoom::Rows* rooms = ConfigManager::ConfigRoom().GetListByThemeId(theme.Id))
            data.LstRoomConfigs = *rooms;
        // The theme id as text names both the atlas bundle and the map text inside it.
        const std::string name = CellConverter::KeyText(theme.Id);
        data.atlas = co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(name);
        // The scene may have closed during the load, and the list is reached through it, so it is
        // tested before the entry is added.
        if (!self) co_return;
        // A bundle that does not load is logged by the kit; the card then shows no pictures.
        if (VelmoAtlas* atlas = data.atlas.Get()) {
            std::string error;
            if (auto map = MapManagerRoomInside::ReadThemeMap(atlas->GetText(name), &error))
                data.jsonData = std::move(*map);
            else
                host::Debug::LogError("Theme map " + name + " unreadable, the theme shows no rooms: " + error);
        }
        self->lstRoomTypeData_->push_back(std::move(data));
    }
}

void UISceneMenu::OpenTab() {
    if (param_.TutorialBigStep != TutorialBigStepType::None) {
        // The linker takes over from here: the return skips the top bar, the tab and Finish below.
        if (TutLinkerSceneMenu* linker = tutLinker_.Get()) {
            linker->Init(param_.TutorialBigStep);
            return;
        }
        host::Debug::LogError("Menu scene has no tutorial linker: opening the Room tab");
    }
    if (UIMainMenuTopBar* topBar = topMenuBar_.Get()) topBar->Show();
    const std::string tab = TabName(param_.MenuTab);
    host::Debug::Log("Show tab " + tab);
    if (tarn::ui::UIViewManager* views = uiViewManager_.Get()) {
        tarn::ui::UIParameter viewParam;
        // The view gets a TabParam when the gacha tab was asked for, and otherwise an empty
        // parameter.
        if (param_.ShowTabGacha) viewParam = std::make_shared<TabParam>();
        views->ShowView(tab, viewParam, false);
    }
    if (BottomMenuUI* bottomMenu = bottomMenuUI_.Get()) bottomMenu->ActiveTab(tab);
    // Last, so the overlay goes once the tab is in place.
    if (VelmoSceneManager* scenes = VelmoSceneManager::Instance()) scenes->Finish();
}

// Compares whole UTC days. A stored day of 0 means none was recorded, so a first run saves today
// without a popup. With 20000 stored and 20003 today, the popup gets Day 3.
void UISceneMenu::CheckWelcomeBack() {
    const int today = tarn::utils::OxUtils::GetTotalDaysFromEpochUtc();
    const int last = host::PlayerPrefs::GetInt(QLXDefine::KeyCurrentDay, 0);
    // Holds for a second opening on the same day and for a clock set back; in neither case is the
    // stored day changed.
    if (last >= today) return;
    if (last != 0) {
        auto param = std::make_shared<UIWelcomeBackPopup::Param>();
        // Taken in 64 bits because a negative stored day could overflow an int; the result is then
        // capped at INT_MAX.
        const long long days = static_cast<long long>(today) - last;
        param->Day = days > INT_MAX ? INT_MAX : static_cast<int>(days);
        tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::WelcomePopup), param);
    }
    // Written through at once: the day guards the gift, so a kill after a claim must not show it again.
    host::PlayerPrefs::SetInt(QLXDefine::KeyCurrentDay, today);
    host::PlayerPrefs::Save();
}

void UISceneMenu::ShowPopupWonderReward() {
    if (!param_.ShowRewardInstant) return;
    auto reward = std::make_shared<UIWonderRewardDlg::Param>();
    reward->Description = LingoLocalizationManager::GetString("txtYourGift", LocalizationCategory::ConfigWonderName);
    // Reward text that does not parse gives an empty list, and the popup still opens.
    reward->ListItems = QLXItemUtils::ParseStringToListItem(param_.LstReward).value_or(QLXItemList{});
    reward->IDWonder = param_.IDWonder;
    reward->IsCompletedWonder = true;
    reward->IsGranted = true;  // paid at the win, with the completion
    reward->AnalyticSource = "WonderReward";
    reward->OnCloseCallback = [] {};
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::WonderReward), reward);
}

void UISceneMenu::ShowPopupClaimTheme() {
    if (!param_.ShowPopupClaimTheme || !NoticeManager::IsInstanceValid()) return;
    NoticeManager* notices = NoticeManager::Instance();
    // Set before the checks below, so RaiseNotices reports the theme even when no popup can be
    // shown.
    notices->IsNoticeTheme = true;
    if (notices->LstThemeIDUnlock.empty()) {
        host::Debug::LogError("Theme claim asked for with no unlocked theme: no popup");
        return;
    }
    // With several unlocked themes, the last in the list is the one announced.
    const int roomTheme = notices->LstThemeIDUnlock.back();
    int hiveTheme = 0;
    for (const ConfigHiveThemeUnlockRecord& record : ConfigManager::ConfigHiveThemeUnlock().Records()) {
        const std::vector<int>& needs = record.ListRoomThemeUnlockRequires();
        // The loop runs on after a match, so the last matching record wins: if records 2 and 5
        // both need this room theme, 5 is announced. 0 stands for none found.
        if (std::find(needs.begin(), needs.end(), roomTheme) != needs.end()) hiveTheme = record.Id;
    }
    if (hiveTheme == 0) {
        // Announcing theme 0 would name no theme at all.
        host::Debug::LogError("No hive theme opens with room theme " + std::to_string(roomTheme) + ": no popup");
        return;
    }
    const std::string id = std::to_string(hiveTheme);
    const std::string name = LingoLocalizationManager::GetString(id, LocalizationCategory::ConfigDecoThemeName);
    auto claim = std::make_shared<UIWonderRewardDlg::Param>();
    claim->Description = LingoLocalizationManager::GetString("txtUnlockTheme", LocalizationCategory::SceneMenu, name);
    claim->ListItems = {QLXItem(id, 1)};
    claim->IsThemeClaim = true;
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::WonderReward), claim);
}

void UISceneMenu::RaiseNotices() {
    if (!NoticeManager::IsInstanceValid()) return;
    NoticeManager* notices = NoticeManager::Instance();
    // Sent with 0 as well, so listeners also learn that there is nothing to show.
    notices->TriggerEvent(Notice::Theme_Unlock, notices->IsNoticeTheme ? 1 : 0);
    notices->NoticeShop();
    notices->NoticeCurrency();
}

void UISceneMenu::OnSettingClick() {
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Setting));
}

// Without the cloud manager the popup still opens, with default texts and no gift data; data that
// does not parse gives an empty item list.
void UISceneMenu::HandleReceivedCloudNotiGift() {
    FirebaseManager* cloud = FirebaseManager::IsInstanceValid() ? FirebaseManager::Instance() : nullptr;
    auto gift = std::make_shared<UIRewardDlg::Param>();
    gift->Type = UIRewardDlg::ViewType::Claim;
    if (cloud) {
        gift->Title = cloud->GiftTitle;
        gift->Description = cloud->GiftDesc;
        gift->ListItems = QLXItemUtils::ParseStringToListItem(cloud->GiftData).value_or(QLXItemList{});
    }
    gift->AnalyticSource = "CloudNotiReward";
    gift->OnCloseCallback = [] {};
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Reward), gift);
}

// The view and the bottom menu are told separately, so both calls are needed to keep the page and
// the marked tab in step. The empty parameter carries no request for the gacha tab.
void UISceneMenu::OnShopClick() {
    if (tarn::ui::UIViewManager* views = uiViewManager_.Get()) views->ShowView("Shop", {}, false);
    if (BottomMenuUI* bottomMenu = bottomMenuUI_.Get()) bottomMenu->ActiveTab("Shop");
}

void UISceneMenu::MoveTopPartRoomView() {
    if (host::RectTransform* top = rectTransformTop_.Get()) {
        host::Vector2 position = top->anchoredPosition();
        // y grows upward, so this lowers the top part by 100. The shift adds up: a second call
        // leaves it 200 below its first place.
        position.y -= 100;
        top->SetAnchoredPosition(position);
    }
}

}  // namespace velmo
