#pragma once
// GlobalObject<T>: the base of a process-wide plain object made on first use. Instance() makes the T,
// calls its Init and hands it to GlobalObjectManager, which keeps it; Release forgets it as the instance.
//
//   class EventManager : public GlobalObject<EventManager> { ... };
//   GlobalObject<EventManager>::Instance().DispatchClientEvent(ClientEventType::OpenBanner);

#include <memory>

#include "publisher-sdk/Eventmanager/GlobalObjectManager.h"
#include "publisher-sdk/Eventmanager/IGlobalObject.h"

namespace VeySDK {

template <class T>
class GlobalObject : public IGlobalObject {
public:
    static T& Instance() {
        if (!_instance) {
            auto made = std::make_unique<T>();
            _instance = made.get();
            made->Init();
            GlobalObjectManager::Retain(std::move(made));
        }
        return *_instance;
    }

    virtual void Init() {}
    void Active() override {}
    void Release() override { _instance = nullptr; }

private:
    static inline T* _instance = nullptr;  // kept by GlobalObjectManager
};

}  // namespace VeySDK
