#pragma once
// CheatTestOverlay: the developer build's test overlay, shown over every scene while
// CheatSetting::IsTestMode is set and rebuilt each frame: a "SIGN_IN Guest" button that does nothing, a
// "Push Noti" button that schedules a test notification 180 seconds ahead, and the last scheduled
// delivery of each notification kind as "{kind}: {time}" lines stacked upwards from 20 pixels above the
// bottom of the screen, 30 pixels apart. Only the buttons and nothing else take taps.
//
//   CheatTestOverlay::Build(process->transform());  // kept with the process
//   CheatSetting::IsTestMode = true;                  // shown from the next frame

#include <string>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

namespace host {
class Text;
class Transform;
}  // namespace host

namespace velmo {

class CheatTestOverlay : public host::Behaviour {
public:
    static constexpr const char* kName = "CheatTestOverlay";
    static constexpr float kFirstLineBottom = 20;
    static constexpr float kLineSpacing = 30;

    // Its own canvas over everything else under parent, hidden until test mode.
    static CheatTestOverlay* Build(host::Transform* parent);

    void OnSignInGuestClick() {}
    void OnPushNotiClick();

    bool IsShown() const;
    // The lines drawn, bottom first.
    const std::vector<std::string>& Lines() const { return shown_; }

protected:
    void Update() override;

private:
    // The cached notification texts, in kind order.
    static std::vector<std::string> CachedLines();
    void ShowLines(std::vector<std::string> lines);

    host::Ref<host::GameObject> content_;
    host::Ref<host::Transform> lineParent_;
    std::vector<host::Ref<host::GameObject>> lineObjects_;
    std::vector<std::string> shown_;
};

}  // namespace velmo
