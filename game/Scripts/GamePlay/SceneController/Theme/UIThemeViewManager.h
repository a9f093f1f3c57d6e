#pragma once
// UIThemeViewManager: switches the theme scene's full-screen views by kind; a kind's name is the view's
// registered name in the scene's UIViewManager ("ThemeReview").
//
//   UIThemeViewManager::Instance()->ShowView(UIThemeViewManager::ThemeViewType::ThemeReview);

#include <string_view>

#include "game/Scripts/GamePlay/SceneController/Theme/UIViewThemeReview.h"
#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace velmo {

class UIThemeViewManager : public tarn::ManualSingletonActor<UIThemeViewManager> {
public:
    enum class ThemeViewType { ThemeReview = 0 };
    static std::string_view ViewName(ThemeViewType type);

    // Scene data.
    void SetViewManager(tarn::ui::UIViewManager* manager) { _viewManager = manager; }
    void SetViewThemeReview(UIViewThemeReview* view) { _viewThemeReview = view; }
    UIViewThemeReview* ViewThemeReview() const { return _viewThemeReview.Get(); }

    void ShowView(ThemeViewType type, tarn::ui::UIParameter param = {});
    void HideView(ThemeViewType type, bool instant = false);
    // False when the view manager does not know the view.
    bool IsViewVisible(ThemeViewType type) const;
    // ThemeReview, animated.
    void HideAllViews();

private:
    tarn::ui::UIViewManager* Views() const;

    host::Ref<tarn::ui::UIViewManager> _viewManager;
    host::Ref<UIViewThemeReview> _viewThemeReview;
};

}  // namespace velmo
