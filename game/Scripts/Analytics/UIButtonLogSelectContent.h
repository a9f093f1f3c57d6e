#pragma once
// UIButtonLogSelectContent: ties a button to the select-content log of what it opens (a list item's
// content type and id). The logging step sends nothing; list items still call Setup so each button
// names its content.
//
//   card->AddComponent<UIButtonLogSelectContent>()->Setup(ContentType::RoomList, "100000");

#include <string>

#include "game/Scripts/Analytics/LogSelectContentBase.h"
#include "host/core/Ref.h"
#include "host/ui/Button.h"

namespace velmo {

class UIButtonLogSelectContent : public LogSelectContentBase {
public:
    // Scene data; the button of the same object when unset.
    host::Ref<host::Button> _btn;

protected:
    // Adds the logging step as a click listener (an error line when there is no button).
    void Awake() override;

private:
    void LogSelectContent() const {}
};

}  // namespace velmo
