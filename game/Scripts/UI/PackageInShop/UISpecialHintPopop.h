#pragma once
// UISpecialHintPopop: the popup "SpecialHintPack", the hint packs offered in turn while the window
// "time_offer_hint" is open: the first until it is bought, then the second, then the third (the second again
// while "flag_show_again" is 1); none once the second and third are bought. It shows the pack's gems,
// energy, hint points and helps, and its backdrop and title by pack.
//
//   UISpecialHintPopop::OnShowNotice().Subscribe(this, [this] { ShowNoticeSale(); });
//
// Leaving it with its exit button raises OnShowNotice, on which the bottom menu refreshes its sale badge;
// closing it by a purchase does not.

#include "game/Scripts/UI/PackageInShop/UITimedOfferPopup.h"
#include "host/core/Event.h"

namespace velmo {

class UISpecialHintPopop : public UITimedOfferPopup {
public:
    static constexpr const char* kTemplateName = "SpecialHintPackPopup";

    // Raised when the player leaves the offer without buying.
    static host::Event<>& OnShowNotice();

    static host::GameObject* BuildTemplate();

    // The exit button: the popup closes, then OnShowNotice.
    void OnExitClick();

    // One look per hint pack.
    Look _bgHint1, _bgHint2, _bgHint3;

protected:
    std::optional<ConfigShopRecord> ChooseRecord() override;
    std::string WindowKey() const override;
    void OnCloseButton() override { OnExitClick(); }
};

}  // namespace velmo
