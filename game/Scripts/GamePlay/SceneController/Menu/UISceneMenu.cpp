#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"

#include <any>
#include <exception>
#include <memory>
#include <utility>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Notice/NoticeManager.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneMenu.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "kit/ConfigSystem/CellConverter.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "kit/SceneManager/VelmoSceneManager.h"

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

UISceneMenu::Param::Param(TutorialBigStepType bigStepType) : TutorialBigStep(bigStepType) {}

std::string UISceneMenu::TabName(MenuTab tab) { return QLXUtil::EnumName(tab); }

void UISceneMenu::SetTutorialLinker(TutLinkerSceneMenu* linker) { tutLinker_ = linker; }

void UISceneMenu::Awake() {
    ManualSingletonActor::Awake();
    host::Engine::Current().SetTargetFrameRate(60);
    lstRoomTypeData_->clear();
}

void UISceneMenu::Start() { Open(host::Ref<UISceneMenu>(this)); }

host::Task<> UISceneMenu::Open(host::Ref<UISceneMenu> self) {
    VelmoSceneManager* scenes = VelmoSceneManager::Instance();
    const Param* param = scenes ? std::any_cast<Param>(&scenes->Param()) : nullptr;
    if (param) {
        self->param_ = *param;
    } else {
        // A way out of a failed room set-up sends none: the Room tab is still the right place.
        host::Debug::LogError("Menu scene opened without its parameter: opening the Room tab");
        self->param_ = Param();
    }
    try {
        co_await BuildRoomTypeData(self);
    } catch (const std::exception& error) {
        host::Debug::LogException(error);
    }
    if (!self) co_return;
    try {
        self->OpenTab();
    } catch (const std::exception& error) {
        host::Debug::LogException(error);
        if (VelmoSceneManager* manager = VelmoSceneManager::Instance()) manager->Finish();
    }
    // The welcome-back check and the reward popups come with their own screens.
    if (!NoticeManager::IsInstanceValid()) co_return;
    try {
        NoticeManager* notices = NoticeManager::Instance();
        notices->TriggerEvent(Notice::Theme_Unlock, notices->IsNoticeTheme ? 1 : 0);
        notices->NoticeShop();
        notices->NoticeCurrency();
    } catch (const std::exception& error) {
        host::Debug::LogException(error);
    }
}

host::Task<> UISceneMenu::BuildRoomTypeData(host::Ref<UISceneMenu> self) {
    self->lstRoomTypeData_->clear();
    for (const ConfigRoomThemeRecord& theme : ConfigManager::ConfigRoomTheme().Records()) {
        UIRoomTab::RoomTypeData data;
        data.RoomThemeRecord = &theme;
        if (const ConfigRoom::Rows* rooms = ConfigManager::ConfigRoom().GetListByThemeId(theme.Id))
            data.LstRoomConfigs = *rooms;
        const std::string name = CellConverter::KeyText(theme.Id);
        data.atlas = co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(name);
        if (!self) co_return;
        // A bundle that does not load is logged by the kit; the card then shows no pictures.
        self->lstRoomTypeData_->push_back(std::move(data));
    }
}

void UISceneMenu::OpenTab() {
    if (param_.TutorialBigStep != TutorialBigStepType::None) {
        if (TutLinkerSceneMenu* linker = tutLinker_.Get()) {
            linker->Init(param_.TutorialBigStep);
            return;
        }
        host::Debug::LogError("Menu scene has no tutorial linker: opening the Room tab");
    }
    const std::string tab = TabName(param_.MenuTab);
    host::Debug::Log("Show tab " + tab);
    if (tarn::ui::UIViewManager* views = uiViewManager_.Get()) {
        tarn::ui::UIParameter viewParam;
        if (param_.ShowTabGacha) viewParam = std::make_shared<TabParam>();
        views->ShowView(tab, viewParam, false);
    }
    if (VelmoSceneManager* scenes = VelmoSceneManager::Instance()) scenes->Finish();
}

void UISceneMenu::OnShopClick() {
    if (tarn::ui::UIViewManager* views = uiViewManager_.Get()) views->ShowView("Shop", {}, false);
}

void UISceneMenu::MoveTopPartRoomView() {
    if (host::RectTransform* top = rectTransformTop_.Get()) {
        host::Vector2 position = top->anchoredPosition();
        position.y -= 100;
        top->SetAnchoredPosition(position);
    }
}

}  // namespace velmo
