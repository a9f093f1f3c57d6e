#pragma once
// ManualSingletonActor<T>: base of the managers that live as a component on a scene object. The first
// component of T to be created registers itself; a later one writes a warning and destroys only its own
// component. Instance() never creates anything.
//
//   class NoticeManager : public tarn::ManualSingletonActor<NoticeManager> { ... };
//   if (NoticeManager::IsInstanceValid()) NoticeManager::Instance()->Refresh();
//
// A deriving class with creation work of its own overrides Awake and calls the base Awake first.

#include <string>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "ui-framework/Utils/TypeName.h"

namespace tarn {

namespace detail {
// Once the engine is shutting down, managers are not looked up any more (and nothing is logged).
bool ApplicationIsQuitting();
void LogSingletonMissing(const std::string& typeName);
void LogSingletonDuplicate(const std::string& typeName);
}  // namespace detail

template <class T>
class ManualSingletonActor : public host::Behaviour {
public:
    // The registered instance; none with an error line when nothing is registered, and none without a line
    // once the application is quitting. Valid for the current frame: keep a Ref across frames.
    static T* Instance() {
        if (detail::ApplicationIsQuitting()) return nullptr;
        T* instance = instance_.Get();
        if (!instance) detail::LogSingletonMissing(utils::TypeName<T>());
        return instance;
    }

    // A live instance is registered (regardless of quitting; never logs).
    static bool IsInstanceValid() { return static_cast<bool>(instance_); }

protected:
    void Awake() override {
        if (instance_) {
            detail::LogSingletonDuplicate(utils::TypeName<T>());
            Destroy(this);
            return;
        }
        instance_ = host::Ref<T>(static_cast<T*>(this));
    }

    // This component is the registered one (a duplicate is not).
    bool IsRegisteredInstance() const { return instance_.Get() == this; }

    void OnDestroy() override {
        if (instance_.Get() == this) instance_.Reset();
    }

private:
    static inline host::Ref<T> instance_;
};

}  // namespace tarn
