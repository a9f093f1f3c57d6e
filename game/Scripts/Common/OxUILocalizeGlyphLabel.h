#pragma once
// OxUILocalizeGlyphLabel: a text label that shows one fixed term, untouched (no key fallback, no
// formatting), and follows the language while it is enabled. Without a label of its own it drives the
// Text on its object.
//
//   auto* label = go->AddComponent<OxUILocalizeGlyphLabel>();
//   label->SetTerm("SceneMenu/txtPlay");

#include <string>

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/ui/Text.h"

namespace velmo {

class OxUILocalizeGlyphLabel : public host::Behaviour {
public:
    // Shows the new term at once when enabled.
    void SetTerm(std::string newTerm);
    const std::string& Term() const { return term; }

    // Scene data.
    std::string term;
    host::Ref<host::Text> lbl;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    host::SubscriptionId languageSubscription_ = 0;
};

}  // namespace velmo
