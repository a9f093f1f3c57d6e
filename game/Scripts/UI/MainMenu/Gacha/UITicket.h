#pragma once
// UITicket: the ticket balance on the gacha screens, a pill with the ticket icon and the count
// ("###,###,##0"). A change counts from the old balance to the new one over a second while the icon
// punches.
//
//   UITicket* ticket = UITicket::Build(tab->transform());

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/tween/Tween.h"

namespace host {
class RectTransform;
class Text;
class Transform;
}  // namespace host

namespace tarn::ui {
class UIAnimationComponent;
}

namespace velmo {

class PlayerDatabase;

class UITicket : public host::Behaviour {
public:
    static constexpr float kCountSeconds = 1.0f;

    // The counter under `parent`: 132 x 44, its icon on the left.
    static UITicket* Build(host::Transform* parent);
    // Scene data.
    void Bind(host::RectTransform* rect, host::Text* label, tarn::ui::UIAnimationComponent* punch);

    // Shows the balance now.
    void Setup();
    // The handler of the ticket balance's change.
    void ChangeTicket(int oldTicket, int newTicket);

    host::RectTransform* RectTranTicket() const { return _rectTranTicket.Get(); }
    host::Text* Label() const { return _lblTicket.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Show(float value);

    host::Ref<host::RectTransform> _rectTranTicket;
    host::Ref<host::Text> _lblTicket;
    host::Ref<tarn::ui::UIAnimationComponent> _animCompPunchTicket;
    host::Ref<PlayerDatabase> hub_;
    host::SubscriptionId ticketSub_ = 0;
    host::Tween tween_;
    float shown_ = 0;
};

}  // namespace velmo
