/*
 * Switches the menu by looking a view name up in a list of tab and view pairs. Show slides the bar
 * in and hands over to OnTabOpenView, which selects the tab and then asks the view manager for the
 * view. The links, the view manager and the badge are handed in from outside, and a missing one
 * skips only its own step. The badge is worked out from the player's purchases and an offer start
 * kept in the preferences.
 */
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"

#include <utility>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/PackageInShop/UISpecialHintPopop.h"
#include "game/Scripts/Utils/QLXMathUtil.h"
#include "game/Scripts/Utils/QLXTimeUtil.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/storage/PlayerPrefs.h"
#include "host/text/NumberParse.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"
#include "ui-framework/UI/Scripts/UITab/UITabButton.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"

namespace velmo {

namespace {

// One day: 24 * 60 * 60.
constexpr std::int64_t kOfferSeconds = 86400;

// Without player data the packs count as not bought, so the stored offer start alone decides about
// the badge.
bool AllHintPacksBought() {
    if (!PlayerDatabase::IsInstanceValid()) return false;
    const PlayerIAP& iap = PlayerDatabase::Instance()->IAP();
    return iap.GetPurchasedHintPack1() && iap.GetPurchasedHintPack2() && iap.GetPurchasedHintPack3();
}

// The offer's start as the preference holds it; none when there is no offer or the text is no number.
std::optional<std::int64_t> HintOfferStart() {
    const std::string text = host::PlayerPrefs::GetString(QLXDefine::KeyHintOffer);
    if (text.empty()) return std::nullopt;
    const std::optional<std::int64_t> start = host::NumberParse::Long(text);
    if (!start) host::Debug::LogError("Hint offer start is not a number: " + text);
    return start;
}

}  // namespace

void BottomMenuUI::Awake() {
    animComp_ = GetComponent<tarn::ui::UIAnimationComponent>();
    saleSubscription_ = UISpecialHintPopop::OnShowNotice().Subscribe(this, [this] { ShowNoticeSale(); });
}

void BottomMenuUI::OnDisable() {
    // Zero marks that no subscription is held, so a second disable leaves the event alone.
    if (saleSubscription_ == 0) return;
    UISpecialHintPopop::OnShowNotice().Unsubscribe(saleSubscription_);
    saleSubscription_ = 0;
}

void BottomMenuUI::Show(const std::string& curView) {
    host::Debug::Log("Show Bottom Menu");
    if (tarn::ui::UIAnimationComponent* anim = animComp_.Get()) anim->Show();
    OnTabOpenView(curView);
}

void BottomMenuUI::OnTabOpenView(const std::string& view) {
    host::Debug::Log("OnTabOpenView " + view);
    const TabAndViewLink* link = FindLink(view);
    if (!link) {
        host::Debug::LogError("Cannot find view " + view);
        return;
    }
    if (tarn::ui::UITabButton* tab = link->tab.Get()) tab->ActiveMe();
    if (tarn::ui::UIViewManager* views = viewManager_.Get()) views->ShowView(view, {}, false);
}

void BottomMenuUI::ActiveTab(const std::string& view) {
    if (const TabAndViewLink* link = FindLink(view))
        if (tarn::ui::UITabButton* tab = link->tab.Get()) tab->ActiveMe();
}

void BottomMenuUI::Hide() {
    host::Debug::Log("Hide Bottom Menu");
    if (tarn::ui::UIAnimationComponent* anim = animComp_.Get()) anim->Hide();
}

void BottomMenuUI::ShowNoticeSale() {
    host::GameObject* badge = imgNoticeSale_.Get();
    if (!badge) return;
    bool show = false;
    // Purchases are checked first: once every pack is bought, the preference is not read and a bad
    // value in it is not logged.
    if (!AllHintPacksBought()) {
        if (const std::optional<std::int64_t> start = HintOfferStart())
            show = QLXMathUtil::SaturatingSub(QLXTimeUtil::UtcSecondNow(), *start) <= kOfferSeconds;
    }
    // Set in both cases, so a refresh also takes down a badge whose offer has ended.
    badge->SetActive(show);
}

void BottomMenuUI::SetViewManager(tarn::ui::UIViewManager* views) { viewManager_ = views; }

void BottomMenuUI::SetNoticeSale(host::GameObject* badge) { imgNoticeSale_ = badge; }

void BottomMenuUI::AddLink(tarn::ui::UITabButton* tab, std::string view) {
    linkers_.push_back(TabAndViewLink{host::Ref<tarn::ui::UITabButton>(tab), std::move(view)});
}

// The first match wins, so a second link with the same view name is not reached. The pointer leads
// into linkers_ and can dangle after the next AddLink; use it at once and do not keep it.
const BottomMenuUI::TabAndViewLink* BottomMenuUI::FindLink(const std::string& view) const {
    for (const TabAndViewLink& link : linkers_)
        if (link.view == view) return &link;
    return nullptr;
}

}  // namespace velmo
