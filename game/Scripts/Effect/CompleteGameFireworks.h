#pragma once
// CompleteGameFireworks: the sequence that closes a finished room. The in-room view closes, the sky
// fills the view behind the room, the room turns back to its first side and the camera zooms out to the
// whole room; half a second later the fireworks burst over it while the camera rises a little above the
// room's centre and stays locked; half a second after that the callback runs.
//
//   fireworks->Show([] { /* the completion view */ });   // returns at once
//
// The sequence runs once per call and nothing cancels it; after each wait it goes on only while its
// objects still exist.

#include <functional>

#include "game/Scripts/Effect/CompleteGameEffect.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/math/Vector3.h"
#include "kit/Utils/UI/AutoResizeSpriteRendererToScreen.h"

namespace velmo {

class UIViewRoomPlay;

class CompleteGameFireworks : public CompleteGameEffect {
public:
    static constexpr float kZoomSeconds = 0.5f;
    static constexpr int kWaitMs = 500;
    static constexpr float kFlySeconds = 0.5f;
    static constexpr host::Vector3 kSkyScale{10, 10, 0};

    // Scene data: the in-room view it closes, the sky and the fireworks object; any may be absent.
    void SetParts(UIViewRoomPlay* viewRoomPlay, AutoResizeSpriteRendererToScreen* skyBox, host::GameObject* fireworks);
    AutoResizeSpriteRendererToScreen* SkyBox() const { return _skyBox.Get(); }
    host::GameObject* Fireworks() const { return _objFireworks.Get(); }

    void Show(std::function<void()> callback) override;

private:
    static host::Task<> Sequence(host::Ref<CompleteGameFireworks> self, std::function<void()> callback);

    host::Ref<UIViewRoomPlay> _viewRoomPlay;
    host::Ref<AutoResizeSpriteRendererToScreen> _skyBox;
    host::Ref<host::GameObject> _objFireworks;
};

}  // namespace velmo
