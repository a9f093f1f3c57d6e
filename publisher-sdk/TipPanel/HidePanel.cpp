/*
 * Runs one named delayed call per panel: showing the panel starts it and hiding the panel cancels
 * it.
 */
#include "publisher-sdk/TipPanel/HidePanel.h"

#include "host/core/GameObject.h"

namespace {
constexpr const char* kHideCall = "DeActive";
}  // namespace

void HidePanel::DeActive() { gameObject()->SetActive(false); }

void HidePanel::Restart() {
    // Cancelling first keeps an older call from cutting the new delay short: with 2 s set, a
    // restart at 1.5 s hides at 3.5 s, not at 2 s.
    CancelInvoke(kHideCall);
    if (hideAfter_ > 0 && isActiveAndEnabled()) Invoke([this] { DeActive(); }, hideAfter_, kHideCall);
}

void HidePanel::OnEnable() { Restart(); }

void HidePanel::OnDisable() { CancelInvoke(kHideCall); }
