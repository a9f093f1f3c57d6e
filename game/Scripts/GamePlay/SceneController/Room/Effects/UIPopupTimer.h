#pragma once
// UIPopupTimer: the penalty text ("-5s") that rises where a wrong tap cost time. Each time its object is
// activated (the effect pool hands it out) the text starts at the popup's own place and rises to local
// height 1 in half a second.

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/math/Vector3.h"
#include "host/tween/Tween.h"
#include "host/ui/Text.h"

namespace velmo {

class UIPopupTimer : public host::Behaviour {
public:
    static constexpr float kRiseSeconds = 0.5f;
    static constexpr float kRiseTo = 1.0f;

    // Template data: the text's object and the text; either may be absent.
    void SetText(host::GameObject* objTimePenalty, host::Text* glyTimePenalty);

    // Shows "-<cost>s" on the object (and its text, if any) at the world point and starts its rise to local
    // height 1, ending any earlier rise of it.
    static host::Tween ShowRising(host::GameObject* object, host::Text* text, int cost, host::Vector3 from);

    // Starts the rise again from the popup's place now, with its cost (a pooled popup moved after it came
    // on).
    void Rise();

    // The penalty seconds shown.
    int Cost() const { return cost_; }
    void SetCost(int value) { cost_ = value; }

protected:
    void OnEnable() override;

private:
    host::Ref<host::GameObject> objTimePenalty_;
    host::Ref<host::Text> glyTimePenalty_;
    int cost_ = 0;
};

}  // namespace velmo
