#pragma once
// UIRewardDlg: the game's one general reward popup "Reward". Every screen that hands the player something
// opens it with a Param; the view type says whether it only shows what the caller granted
// (Congratulation), previews a reward (Preview), grants it on a claim (Claim), sells it for a price (Buy)
// or grants it with a voucher-paid multiplier (ClaimAndAds).
//
//   auto param = std::make_shared<UIRewardDlg::Param>();
//   param->Type = UIRewardDlg::ViewType::Claim;
//   param->ListItems = reward;
//   param->AnalyticSource = "ThemeReward";
//   param->OnCloseCallback = [id](bool granted) { if (granted) RecordClaim(id); };
//   tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Reward), param);
//
// The outcome: OnCloseCallback runs whenever a button closes the popup and is told whether this showing
// granted ListItems; OnGranted runs just before, and only, when it did. A caller that records a claim records it only when told true; a caller that only goes
// on may ignore it (a callback without the argument is taken as well). A grant the data hub would refuse is
// refused whole before anything is charged, with one log line and an error alert; a charge whose grant
// still fails is given back. Each paying or granting button acts once per showing.

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/Scripts/Common/QLXItem.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace host {
class Button;
class GameObject;
class RectTransform;
class Templates;
class Text;
}  // namespace host

namespace tarn::ui {
class UIOxToggle;
}

namespace velmo {

class UIIcon;
class UIItem;
class UIListItem;
class UIMoney;

class UIRewardDlg : public tarn::ui::UIPopup {
public:
    // Which view the popup shows.
    enum class ViewType { Congratulation = 0, Preview = 1, Claim = 2, Buy = 3, ClaimAndAds = 4 };

    // The close callback: told whether this showing granted the items (false for the views that never
    // grant). Takes a callable of (bool) or of no argument.
    class CloseCallback {
    public:
        CloseCallback() = default;
        CloseCallback(std::nullptr_t) {}  // NOLINT: as an empty std::function
        template <class F>
        requires std::invocable<F&, bool> CloseCallback(F f) : run_(std::move(f)) {}  // NOLINT
        template <class F>
        requires(std::invocable<F&> && !std::invocable<F&, bool>) CloseCallback(F f)  // NOLINT
            : run_([f = std::move(f)](bool) mutable { f(); }) {}

        explicit operator bool() const { return static_cast<bool>(run_); }
        void operator()(bool granted) const { run_(granted); }

    private:
        std::function<void(bool)> run_;
    };

    struct Param : tarn::ui::UIParam {
        Param();

        ViewType Type = ViewType::Congratulation;
        QLXItemList ListItems;  // shown, and granted where the view grants
        std::string Title;      // the localised "Congratulations"; empty hides the title row
        std::string Description;
        CloseCallback OnCloseCallback;     // may be empty
        // Runs once the grant went through, before the hide: what must be on disk with the reward is
        // written here, not in the close callback. May be empty.
        std::function<void()> OnGranted;
        // A reward that must be claimed: the back key and a tap beside the popup leave it open.
        bool CloseOnlyByButtons = false;
        std::optional<QLXItem> ItemPrice;  // the Buy view's price; may be none
        std::string AnalyticSource;        // source text of every grant
        std::string AnalyticSink;          // sink text of the Buy view's payment
        int ItemName = 0;                  // the Buy view's offer number: suffix of source and sink, event id
        int IDWonder = 0;                  // the multiplier view's wonder
        bool IsCompletedWonder = false;    // x5 for a completed wonder, else x3 for a turn
    };

    // Scene data; any of them may be none.
    struct Widgets {
        host::Ref<host::GameObject> titleRow;
        host::Ref<host::Text> txtTitle;
        host::Ref<host::Text> txtDescription;
        host::Ref<UIListItem> listItem;
        host::Ref<UIItem> itemPrice;
        host::Ref<host::Text> txtVoucherPrice;
        host::Ref<UIIcon> voucherIcon;  // beside the voucher price
        host::Ref<host::GameObject> badgeCompletedWonder;
        host::Ref<host::GameObject> badgeTurn;
        host::Ref<host::GameObject> backgroundLight;
        host::Ref<host::GameObject> fireworks;
        // The five rows of one toggle group, then the two outside it.
        host::Ref<tarn::ui::UIOxToggle> rowOk;
        host::Ref<tarn::ui::UIOxToggle> rowClose;
        host::Ref<tarn::ui::UIOxToggle> rowClaim;
        host::Ref<tarn::ui::UIOxToggle> rowBuy;
        host::Ref<tarn::ui::UIOxToggle> rowClaimAndAds;
        host::Ref<host::GameObject> rowRewardDeco;
        host::Ref<host::GameObject> rowX;
        host::Ref<host::Button> btnOk;
        host::Ref<host::Button> btnClose;
        host::Ref<host::Button> btnClaim;
        host::Ref<host::Button> btnBuy;
        host::Ref<host::Button> btnClaimPlain;       // the plain claim of the ClaimAndAds row
        host::Ref<host::Button> btnClaimMultiplied;  // its voucher-paid multiplier
        host::Ref<host::RectTransform> targetCoin;
        host::Ref<host::RectTransform> targetGem;
        host::Ref<host::RectTransform> targetEnergy;
        host::Ref<host::RectTransform> targetVoucher;
        host::Ref<host::RectTransform> targetOther;
        host::Ref<UIMoney> money;
    };

    // The popup's template for the portrait window, registered under kTemplateName and linked to "Reward".
    static constexpr const char* kTemplateName = "Reward";
    static host::GameObject* BuildTemplate();
    // The popup's template and the item and money-bar templates it copies.
    static void RegisterTemplates(host::Templates& templates);

    void Bind(const Widgets& widgets);

    void OnShowing() override;
    // A second opening while shown takes its parameter too.
    void OnShown() override;

    // The buttons.
    void OnButtonOkClick();
    void OnButtonCloseClick();
    void OnButtonClaimClick();
    void OnButtonBuyClick();
    void OnClaimAdsClick();

    // The back key; kept for a showing that closes only by its buttons.
    bool OnBackClick() override;

    // Flies each shown reward icon to its counter, without waiting for the flights.
    void ShowDoJumpEffect();

    // The parameter of the current showing; none when it came without one.
    const std::shared_ptr<Param>& CurrentParam() const { return param_; }
    const Widgets& Bound() const { return bound_; }

private:
    void Configure(const Param& param);
    // A showing with nothing to show closes as soon as its show has ended.
    host::Routine HideOnceShown();
    // Whether the hub would grant the whole list; when not, one log line and an error alert.
    bool CanGrant(const QLXItemList& items);
    void ReportNotGranted();
    // The items granted, then the effects; false, reported, when they were not.
    bool Grant(const QLXItemList& items, const std::string& source);
    // Hides, then runs the close callback with the outcome.
    void Close(bool granted);
    void SetInteractable(host::Button* button, bool interactable);

    Widgets bound_;
    std::shared_ptr<Param> param_;
    std::weak_ptr<Param> consumed_;  // the last parameter a showing took
    bool acted_ = false;             // a granting, paying or closing button acted in this showing
};

}  // namespace velmo
