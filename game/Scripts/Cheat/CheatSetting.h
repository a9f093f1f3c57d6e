#pragma once
// CheatSetting: the hidden tap target of the developer build. Seven taps (`_toggleCount`) open the cheat
// popup "Cheat" and start the count again; fewer do nothing. The count lives with the component, so it is
// lost with its scene. The test object is hidden when the component starts.
//
//   auto* cheat = target->AddComponent<CheatSetting>();
//   button->onClick.AddListener([cheat] { cheat->OnToggleTestModeClick(); });
//
// IsTestMode switches the test overlay on; nothing in the game sets it, the cheat popup's button does.

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

namespace velmo {

class CheatSetting : public host::Behaviour {
public:
    static bool IsTestMode;

    host::Ref<host::GameObject> _objTest;
    int _toggleCount = 7;

    void OnToggleTestModeClick();
    int CurrentCount() const { return _curCount; }

protected:
    void Start() override;

private:
    int _curCount = 0;
};

}  // namespace velmo
