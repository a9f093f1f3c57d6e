#pragma once
// SingletonActorBehaviour<T>: base of a component a scene holds once and code reaches through Instance():
// the live registered T, else the first active T in the loaded scenes, else a new object named after T
// carrying a fresh T (with the error line "<T>is nothing"). A second T destroys its own component when it
// is created. The base keeps nothing across scene loads: whoever must survive one keeps its object.
//
//   class GameSetting : public SingletonActorBehaviour<GameSetting> { ... };
//   if (GameSetting::Instance()->IsNoAd()) GrantAtOnce();
//
// A deriving class with creation work of its own overrides Awake and starts with
// `if (!CheckInstance()) return;`.

#include <string>

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "ui-framework/Utils/TypeName.h"

namespace detail {
void LogSingletonNothing(const std::string& typeName);
}  // namespace detail

template <class T>
class SingletonActorBehaviour : public host::Behaviour {
public:
    // Never none. Valid for the current frame: keep a Ref across frames.
    static T* Instance() {
        if (T* live = Live()) return live;
        if (T* found = host::GameObject::FindObjectOfType<T>()) {
            instance_ = host::Ref<T>(found);
            return found;
        }
        const std::string& name = tarn::utils::TypeName<T>();
        detail::LogSingletonNothing(name);
        creating_ = true;
        T* made = host::GameObject::Create(name)->AddComponent<T>();
        creating_ = false;
        instance_ = host::Ref<T>(made);
        return made;
    }

protected:
    // The creation hook.
    void Awake() override { CheckInstance(); }

    // Registers the first T found if none is yet; destroys this component (only) when it is not the one.
    bool CheckInstance() {
        if (creating_) return true;  // the T that Instance() is making right now
        if (Instance() == this) return true;
        Destroy(this);
        return false;
    }

private:
    // A component queued for destruction already counts as none.
    static T* Live() {
        T* t = instance_.Get();
        return t && !t->IsBeingDestroyed() ? t : nullptr;
    }

    static inline host::Ref<T> instance_;
    static inline bool creating_ = false;
};
