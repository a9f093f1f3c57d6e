#pragma once
// UIOxTabGroup: tabs that sit on buttons; the current tab is the one whose button cannot be pressed.

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace tarn::ui {

class UIOxTab;

class UIOxTabGroup : public host::Behaviour {
public:
    // The current tab, or none (also once it is destroyed).
    UIOxTab* Current() const { return current_.Get(); }

    // The previous tab's button can be pressed again; tab's cannot (none: no current tab).
    void ChangeTab(UIOxTab* tab);

private:
    host::Ref<UIOxTab> current_;
};

}  // namespace tarn::ui
