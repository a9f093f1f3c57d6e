#pragma once
// UIMainMenuFindoutView: the find-out content as a view of its own: on showing, the same steps as the
// Challenge view's find-out tab (UIMainMenuFindoutTab::Content).

#include "game/Scripts/UI/MainMenu/UIMainMenuFindoutTab.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"

namespace velmo {

class UIMainMenuFindoutView : public tarn::ui::UIView {
public:
    void SetContent(const UIMainMenuFindoutTab::Content& content) { content_ = content; }
    void OnShowing() override;

    const UIMainMenuFindoutTab::Content& GetContent() const { return content_; }

private:
    UIMainMenuFindoutTab::Content content_;
};

}  // namespace velmo
