#pragma once
// UIAction: what an animation fires at its start or its end: an event that templates and scene builders
// fill, a callback set by code, and the name of a sound effect.
//
//   behavior.OnFinished.SetAction([](host::GameObject* source) { Unlock(source); });
//   behavior.OnFinished.Invoke(gameObject(), true, true, true);   // sound, event, then the callback

#include <functional>
#include <string>

#include "host/core/Event.h"

namespace host {
class GameObject;
}

namespace tarn::ui {

class UIAction {
public:
    using Callback = std::function<void(host::GameObject* source)>;

    host::Event<> Event;
    // Does nothing until code sets one; an empty callback is skipped.
    Callback Action = [](host::GameObject*) {};
    // Empty: no sound.
    std::string AudioName;

    // Sound first, then the event, then the callback, each only when asked for.
    void Invoke(host::GameObject* source, bool invokeEvent, bool invokeAction, bool playSound) const;
    // Plays AudioName as a sound effect while an AudioManager is registered.
    void PlaySound() const;
    void InvokeStageEvent() const;
    void InvokeAction(host::GameObject* source) const;
    void SetAction(Callback callback);

    bool HasStageEvent() const;
    int StageEventListenerCount() const;

    // A new empty event and the do-nothing callback; AudioName stays.
    void Reset();
};

}  // namespace tarn::ui
