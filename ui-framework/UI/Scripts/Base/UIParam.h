#pragma once
// UIParam: the base of every screen's parameter record. Popups and views take their parameter as a
// UIParameter, a shared pointer to one; the empty pointer is "no parameter". A screen reads its own
// record with std::dynamic_pointer_cast, so a record derived from another still reads as its base.
//
//   struct UIRewardDlg::Param : tarn::ui::UIParam { std::vector<QLXItem> items; };
//   auto param = std::dynamic_pointer_cast<UIRewardDlg::Param>(Parameter());   // none: not a reward

#include <memory>

namespace tarn::ui {

struct UIParam {
    virtual ~UIParam() = default;
};

using UIParameter = std::shared_ptr<UIParam>;

}  // namespace tarn::ui
