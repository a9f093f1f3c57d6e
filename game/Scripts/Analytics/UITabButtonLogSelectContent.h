#pragma once
// UITabButtonLogSelectContent: ties a tab to the select-content log of the view it opens. Like
// UIButtonLogSelectContent, its logging step sends nothing.

#include <string>

#include "game/Scripts/Analytics/LogSelectContentBase.h"
#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/UITab/UITabButton.h"

namespace velmo {

class UITabButtonLogSelectContent : public LogSelectContentBase {
public:
    // Scene data; the tab of the same object when unset.
    host::Ref<tarn::ui::UITabButton> _btn;

protected:
    // Adds the logging step to the tab's selected event (an error line when there is no tab).
    void Awake() override;

private:
    void LogSelectContent() const;
};

}  // namespace velmo
