#pragma once
// UIWelcomeBackPopup: the popup "WelcomePopup", opened by the menu on the first opening of a new UTC day
// with the number of days since the last one. It shows a gift of energy, gems, a ticket and coins; the
// coins grow with the days away (QLXDefine::DictRewardReturn: 1 to 3 days bucket 1, 4 to 7 bucket 3, 8 to
// 10 bucket 7, 11 or more bucket 10). Claiming grants the gift ("Comeback") and starts the return offer
// ("time_offer_return"); closing without it grants nothing.
//
//   auto param = std::make_shared<UIWelcomeBackPopup::Param>();
//   param->Day = today - lastDay;
//   tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::WelcomePopup), param);
//
// A parameter pays once: a second press, a press while the popup hides, or a later showing with the same
// (or no) parameter grants nothing. A gift the data hub refuses writes one line and an error alert; the
// popup stays, so the player may try again or close it, and the return offer does not start.

#include <memory>

#include "game/Scripts/Common/QLXItem.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace host {
class Button;
class Text;
}  // namespace host

namespace velmo {

class UIIcon;

class UIWelcomeBackPopup : public tarn::ui::UIPopup {
public:
    static constexpr const char* kTemplateName = "WelcomePopup";
    static host::GameObject* BuildTemplate();

    struct Param : tarn::ui::UIParam {
        int Day = 0;  // days since the last day the menu opened, 1 or more
    };

    struct Amounts {
        int Gem = 0;
        int Coin = 0;
        int Energy = 0;
        int Ticket = 0;
        bool operator==(const Amounts&) const = default;
    };

    // Scene data; each may be none.
    struct Widgets {
        host::Ref<UIIcon> iconEnergy, iconGem, iconCoin, iconTicket;
        host::Ref<host::Text> txtEnergy, txtGem, txtCoin, txtTicket;
        host::Ref<host::Button> btnClaim;
    };
    void Bind(const Widgets& widgets) { w_ = widgets; }
    const Widgets& Bound() const { return w_; }

    // The gift's bucket for that many days away.
    static int BucketOf(int day);
    // The bucket's four amounts, keeping its parsed gift in the list; a bucket the table lacks gives zeros
    // and leaves the list as it was.
    Amounts GetAmountItem(int bucket);

    void OnShowing() override;
    void Setup();
    void OnClaimClick();

    const QLXItemList& Reward() const { return _lstReward; }
    const std::shared_ptr<Param>& CurrentParam() const { return _param; }

private:
    Widgets w_;
    QLXItemList _lstReward;
    std::shared_ptr<Param> _param;
    std::weak_ptr<Param> claimed_;  // the parameter whose gift was granted
};

}  // namespace velmo
