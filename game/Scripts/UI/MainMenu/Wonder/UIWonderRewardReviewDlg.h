#pragma once
// UIWonderRewardReviewDlg: the popup "WonderRewardReview": what a wonder can pay, each turn's coins from
// its slowest to its fastest, and the completion's coins and tickets from the plain claim to the
// voucher-multiplied one.
//
//   auto param = std::make_shared<UIWonderRewardReviewDlg::Param>();
//   param->ConfigWonder = *row;
//   tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::WonderRewardReview), param);

#include <string>

#include "game/Scripts/Configs/Wonder/ConfigWonderRecord.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace host {
class Text;
}

namespace velmo {

class UIIcon;

class UIWonderRewardReviewDlg : public tarn::ui::UIPopup {
public:
    struct Param : tarn::ui::UIParam {
        ConfigWonderRecord ConfigWonder;
    };

    struct Widgets {
        host::Ref<host::Text> txtTurnReward;
        host::Ref<host::Text> txtCoinReward;
        host::Ref<host::Text> txtSecondReward;  // the tickets
        host::Ref<UIIcon> iconTurn;
        host::Ref<UIIcon> iconCoin;
        host::Ref<UIIcon> iconTicket;
    };

    static constexpr const char* kTemplateName = "WonderRewardReviewPopup";
    static host::GameObject* BuildTemplate();
    void Bind(const Widgets& widgets) { w_ = widgets; }
    const Widgets& Bound() const { return w_; }

    // "{0} ~ {1}".
    static std::string Range(long long from, long long to);

    void OnShowing() override;

private:
    Widgets w_;
};

}  // namespace velmo
