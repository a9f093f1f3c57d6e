#pragma once
// UISpecialHintPopop: the timed hint-pack offer popup "SpecialHintPack". For now only its closing event,
// which the bottom menu listens to for its sale badge.
//
//   UISpecialHintPopop::OnShowNotice().Subscribe(this, [this] { ShowNoticeSale(); });

#include "host/core/Event.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace velmo {

class UISpecialHintPopop : public tarn::ui::UIPopup {
public:
    // Raised when the player leaves the offer without buying.
    static host::Event<>& OnShowNotice();
};

}  // namespace velmo
