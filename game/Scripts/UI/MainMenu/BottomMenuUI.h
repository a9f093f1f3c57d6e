#pragma once
// BottomMenuUI: the menu's bottom bar. Its tab buttons switch the menu's views (each link pairs a tab with
// the name of the view it opens, the menu-tab names), it slides in and out, and its shop tab carries the
// sale badge of the hint-pack offer.
//
//   bottomMenu->Show("Shop");         // slide in, select the Shop tab and show its view
//   bottomMenu->ActiveTab("Room");    // only select the tab (the view is shown by the caller)
//
// The badge is refreshed only when the offer popup closes; the bar listens from its creation until it is
// disabled.

#include <string>
#include <vector>

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/core/Behaviour.h"

namespace host {
class GameObject;
}  // namespace host

namespace tarn::ui {
class UIAnimationComponent;
class UITabButton;
class UIViewManager;
}  // namespace tarn::ui

namespace velmo {

class BottomMenuUI : public host::Behaviour {
public:
    struct TabAndViewLink {
        host::Ref<tarn::ui::UITabButton> tab;
        std::string view;
    };

    // Slides in, then OnTabOpenView(curView).
    void Show(const std::string& curView);
    // Selects the view's tab (without its events) and shows the view; an unknown name logs and changes
    // nothing.
    void OnTabOpenView(const std::string& view);
    // Only selects the view's tab; silent for an unknown name.
    void ActiveTab(const std::string& view);
    // Slides out.
    void Hide();
    // Shows the sale badge while the hint-pack offer runs and not every hint pack is bought.
    void ShowNoticeSale();

    // Scene data.
    void SetViewManager(tarn::ui::UIViewManager* views);
    void SetNoticeSale(host::GameObject* badge);
    void AddLink(tarn::ui::UITabButton* tab, std::string view);
    const std::vector<TabAndViewLink>& Linkers() const { return linkers_; }
    host::GameObject* NoticeSale() const { return imgNoticeSale_.Get(); }

protected:
    // Takes the bar's animation and starts listening to the offer popup.
    void Awake() override;
    void OnDisable() override;

private:
    const TabAndViewLink* FindLink(const std::string& view) const;

    host::Ref<tarn::ui::UIViewManager> viewManager_;
    host::Ref<host::GameObject> imgNoticeSale_;
    std::vector<TabAndViewLink> linkers_;
    host::Ref<tarn::ui::UIAnimationComponent> animComp_;
    host::SubscriptionId saleSubscription_ = 0;
};

}  // namespace velmo
