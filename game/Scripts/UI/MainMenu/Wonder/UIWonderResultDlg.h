#pragma once
// UIWonderResultDlg: the popup "WonderResult": today's completed wonder with its time, the one-time
// completion reward for 50 vouchers while it has not been taken, and a screenshot share.
//
//   auto param = std::make_shared<UIWonderResultDlg::Param>();
//   param->WonderID = 600001;
//   param->CompletedTime = seconds;
//   tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::WonderResult), param);
//
// The voucher reward is paid in one step with its price and its watched flag, and only then shown in
// the reward popup, so no close of that popup can lose it.

#include <vector>

#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace host {
class Text;
}

namespace velmo {

class UIIcon;
class UIRoomPreviewItem;

class UIWonderResultDlg : public tarn::ui::UIPopup {
public:
    struct Param : tarn::ui::UIParam {
        int WonderID = 0;
        int CompletedTime = 0;  // seconds
    };

    struct Widgets {
        host::Ref<host::Text> txtTitle;
        host::Ref<host::Text> txtTime;
        host::Ref<host::Text> txtHint;
        host::Ref<UIRoomPreviewItem> roomCard;
        host::Ref<host::GameObject> objUnavailable;
        host::Ref<host::GameObject> objAdsButton;
        host::Ref<host::GameObject> objVoucherButton;
        host::Ref<host::Text> txtVoucherPrice;
        host::Ref<UIIcon> voucherIcon;
        std::vector<host::Ref<host::GameObject>> _lstObjectHide;  // hidden while the screenshot is taken
    };

    static constexpr const char* kTemplateName = "WonderResultPopup";
    static host::GameObject* BuildTemplate();
    void Bind(const Widgets& widgets) { w_ = widgets; }
    const Widgets& Bound() const { return w_; }

    void OnShowing() override;
    // The voucher button.
    void OnRewardAdsClick();
    void OnSreenshotClick();
    void Close() { OnCloseClick(); }

private:
    void Setup();

    Widgets w_;
};

}  // namespace velmo
