#pragma once
// UIThemeTab: the room view's Theme tab: every room theme in table order as a theme item in a virtualised
// list. A tap on an item claims the theme's reward when the theme is completed and not yet claimed, and
// otherwise visits the theme scene; a tap on its reward box claims the same reward or previews it.
//
//   themeTab->Show();   // the list is made once; later showings keep its position

#include <string>
#include <vector>

#include "game/Scripts/UI/MainMenu/UIMainMenuColor.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/ui/scroll/LoopListView.h"

namespace host {
class LoopListItem;
}  // namespace host

namespace velmo {

class UIMainMenuThemeItem;

class UIThemeTab : public host::Behaviour {
public:
    // Scene data.
    void SetScroll(host::LoopListView* scroll, std::string itemTemplate);
    void SetMainColors(std::vector<UIMainMenuColor> colors) { _mainColors = std::move(colors); }

    void Show();
    void Hide();
    void Setup();
    void SetupAllThemeRecord();
    void Refresh();

    host::LoopListItem* OnGetItemByIndex(host::LoopListView& list, int index);
    const UIMainMenuColor* GetMainColor(MainColorType type) const;

    void OnItemThemeClick(UIMainMenuThemeItem* item);
    void OnItemRewardClick(UIMainMenuThemeItem* item);
    // The theme scene; taps wait while a visit loads.
    void ChangeSceneTheme(int themeId);

    const std::vector<int>& AllThemeIds() const { return _lstAllThemeId; }
    host::LoopListView* Scroll() const { return _themeScroll.Get(); }
    bool IsVisiting() const { return visiting_; }

private:
    static host::Task<> Visit(host::Ref<UIThemeTab> self, int themeId);
    static void ClaimBookkeeping(host::Ref<UIMainMenuThemeItem> item, int themeId);

    host::Ref<host::LoopListView> _themeScroll;
    std::string _themeItemTemplate;
    std::vector<UIMainMenuColor> _mainColors;
    std::vector<int> _lstAllThemeId;
    bool _themeIdsFilled = false;
    bool _needInit = true;
    bool visiting_ = false;
};

}  // namespace velmo
