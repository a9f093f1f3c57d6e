/*
 * Shows the allowed languages in a loop list and reopens the menu once one is chosen. The first
 * Show makes the list; from then on the list asks OnGetItemByIndex for each row it needs, and the
 * row receives this object and its language code. The row applies the language itself before it
 * calls OnSelectLanguage, which only closes popups and changes the scene.
 */
#include "game/Scripts/UI/MainMenu/Setting/UISelectLanguage.h"

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/UI/MainMenu/Setting/UISelectLanguageItem.h"
#include "game/Scripts/UI/MainMenu/Setting/UISettingPopup.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/LoopListView.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {

void UISelectLanguage::SetController(UISettingPopup* controller) { _controller = controller; }

void UISelectLanguage::SetScroll(host::LoopListView* scroll) { _languageScroll = scroll; }

void UISelectLanguage::Make() {
    // The flag is set before the scroll is checked, so SetScroll has to come before the first
    // Show: a call without a scroll is not retried.
    if (made_) return;
    made_ = true;
    _lstLanguages = LingoLocalizationManager::AllowedLanguages();
    host::LoopListView* scroll = _languageScroll.Get();
    if (!scroll) return;
    // The list keeps this callback, so it holds a checked reference and answers null once this
    // object is gone.
    const host::Ref<UISelectLanguage> self(this);
    scroll->InitListView(static_cast<int>(_lstLanguages.size()),
                         [self](host::LoopListView& list, int index) -> host::LoopListItem* {
                             return self ? self->OnGetItemByIndex(list, index) : nullptr;
                         });
}

host::LoopListItem* UISelectLanguage::OnGetItemByIndex(host::LoopListView& list, int index) {
    if (index < 0 || index >= static_cast<int>(_lstLanguages.size())) return nullptr;
    // The name must be registered as a template; UISettingPopup::RegisterTemplates does that.
    host::LoopListItem* view = list.NewListViewItem(kItemTemplate);
    if (!view) return nullptr;
    auto* item = view->GetComponent<UISelectLanguageItem>();
    if (!item) {
        host::Debug::LogError("Can't get Language Item !!!");
        return view;
    }
    // Set on each request, so nothing depends on what the view held before.
    item->SetController(this);
    item->Setup(_lstLanguages[static_cast<std::size_t>(index)]);
    return view;
}

void UISelectLanguage::Show() {
    gameObject()->SetActive(true);
    Make();
}

void UISelectLanguage::Hide() { gameObject()->SetActive(false); }

bool UISelectLanguage::IsShown() const { return gameObject()->activeSelf(); }

void UISelectLanguage::Refresh() {
    // Refresh may come before the list was ever made, and then there are no rows to set up.
    if (host::LoopListView* scroll = _languageScroll.Get(); scroll && scroll->initialized())
        scroll->RefreshAllShownItem();
}

void UISelectLanguage::OnSelectLanguage(UISelectLanguageItem*) {
    if (UISettingPopup* popup = _controller.Get()) popup->Hide(false);
    // Looked up before the popups are destroyed, so that without a scene manager they are kept.
    VelmoSceneManager* scenes = VelmoSceneManager::Instance();
    if (!scenes) return;
    // Every screen is built again in the new language: the kept popups too, once the overlay is up. The
    // menu opens on its Room tab whichever tab was open.
    tarn::ui::UIManager::DestroyAllPopups();
    // Nothing from here on reads a member, since this list sits inside one of the popups just
    // destroyed.
    scenes->ChangeScene(QLXUtil::EnumName(QLXDefine::SceneName::scene_menu),
                        LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip),
                        UISceneMenu::Param(UISceneMenu::MenuTab::Room));
}

}  // namespace velmo
