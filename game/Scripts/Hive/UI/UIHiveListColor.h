#pragma once
// UIHiveListColor: the colour picker of the hive's edit mode, for the selected decoration or group. For
// now only what editing calls: showing and hiding it, and its answer to a change of the selection.

#include "host/core/Behaviour.h"

namespace velmo {

class UIHiveListColor : public host::Behaviour {
public:
    virtual void Show();
    virtual void Hide();
    // Bound to the edit manager's OnChangeCurrentEvent.
    virtual void OnEditCurrentChangeEvent();
};

}  // namespace velmo
