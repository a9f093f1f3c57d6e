#pragma once
// UIWonderRewardDlg: the popup "WonderReward": a wonder turn's or a completed wonder's reward with its
// voucher-paid multiplier (x3 for a turn, x5 for a completed wonder, 50 vouchers), and the menu's
// announcement of a newly unlocked decoration theme, which pays nothing.
//
//   auto param = std::make_shared<UIWonderRewardDlg::Param>();
//   param->Description = text;
//   param->ListItems = items;
//   param->IsGranted = true;       // paid already where it was earned: Claim only shows it arriving
//   param->OnCloseCallback = [] { ... };
//   tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::WonderReward), param);
//
// Claim grants a list not yet granted (checked whole first), flies the icons to their counters, then
// hides and runs the close callback once. A list that cannot be granted is left unclaimed with an error
// alert, and the popup still closes with its callback, so a waiting wonder goes on. The multiplier takes
// the vouchers and grants the extra in one step, or takes nothing. Each button acts once per showing; the
// back key claims (a theme announcement: closes).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/Scripts/Common/QLXItem.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/math/Vector2.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace host {
class Button;
class RectTransform;
class Templates;
class Text;
}  // namespace host

namespace velmo {

class UIIcon;
class UIListItem;
class UIMoney;

class UIWonderRewardDlg : public tarn::ui::UIPopup {
public:
    struct Param : tarn::ui::UIParam {
        Param();

        QLXItemList ListItems;
        std::string Title;  // the localised "Congratulations"; empty hides the title row
        std::string Description;
        std::function<void()> OnCloseCallback;  // after the reward is claimed; may be empty
        std::optional<QLXItem> ItemPrice;       // carried
        std::string AnalyticSource;
        std::string AnalyticSink;  // carried
        int ItemName = 0;          // carried
        int IDWonder = 0;
        bool IsCompletedWonder = false;  // a completed wonder's reward (x5) rather than a turn's (x3)
        bool IsThemeClaim = false;       // announces an unlocked theme; nothing is paid
        bool ShowInterstitialAD = false;  // carried; no interstitial is shown
        bool IsGranted = false;          // the items were granted where they were earned
    };

    // Scene data.
    struct Widgets {
        host::Ref<host::GameObject> titleRow;
        host::Ref<host::Text> txtTitle;
        host::Ref<host::Text> txtDescription;
        host::Ref<UIListItem> listItem;
        host::Ref<host::Text> txtAmount;      // the multiplied amount on the multiplier button
        host::Ref<host::Text> txtMultiplier;  // "x3" or "x5"
        host::Ref<host::Text> txtVoucherPrice;
        host::Ref<UIIcon> icon;               // the voucher beside the price
        host::Ref<host::Button> btnClaim;
        host::Ref<host::Button> btnClaimAds;
        host::Ref<host::Button> btnThemeClaim;
        host::Ref<host::GameObject> backgroundLight;
        host::Ref<host::GameObject> fireworks;
        host::Ref<host::RectTransform> targetCoin;
        host::Ref<host::RectTransform> targetGem;
        host::Ref<host::RectTransform> targetEnergy;
        host::Ref<host::RectTransform> targetOther;
        host::Ref<UIMoney> money;
        host::Ref<host::GameObject> wonderContainer;
        host::Ref<host::GameObject> themeClaimContainer;
    };

    static constexpr const char* kTemplateName = "WonderRewardPopup";
    static host::GameObject* BuildTemplate();
    // The popup's template and the item and money-bar templates it copies.
    static void RegisterTemplates(host::Templates& templates);
    void Bind(const Widgets& widgets) { w_ = widgets; }
    const Widgets& Bound() const { return w_; }

    void OnShowing() override;
    void OnButtonClaimClick();
    void OnClaimAdsClick();
    void OnThemeClaimClick();
    void OnCloseClick() override;
    bool OnBackClick() override;

    // The parameter of the current showing; none when it came without one.
    const std::shared_ptr<Param>& CurrentParam() const { return param_; }
    // The flights of the last claim are over and the popup went on.
    bool IsDone() const { return done_; }
    // Showings with a parameter.
    int ShowCount() const { return showCount_; }

private:
    // The item icons at their own size (twice it for a theme claim), each showing afresh.
    void PlaceIcons(bool themeClaim);
    // Fireworks, the icons' flights, then Finish.
    host::Task<> FlyThenFinish();
    void Finish();
    static void ReportNotGranted();

    Widgets w_;
    std::shared_ptr<Param> param_;
    std::weak_ptr<Param> consumed_;
    std::vector<std::pair<host::Ref<host::RectTransform>, host::Vector2>> iconSizes_;  // each icon's own size
    bool acted_ = false;
    bool done_ = false;
    int showCount_ = 0;
};

}  // namespace velmo
