#include "publisher-sdk/VeySDKManager/VeySDKCallback.h"

#include "host/core/GameObject.h"
#include "host/core/Ref.h"

namespace {
host::Ref<VeySDKCallback>& Registered() {
    static host::Ref<VeySDKCallback> receiver;
    return receiver;
}
}  // namespace

VeySDKCallback* VeySDKCallback::InitCallback() {
    if (VeySDKCallback* live = Registered().Get()) return live;
    host::GameObject* go = host::GameObject::Create("VeyReceive");
    host::Object::DontDestroyOnLoad(go);
    auto* receiver = go->AddComponent<VeySDKCallback>();
    Registered() = host::Ref<VeySDKCallback>(receiver);
    return receiver;
}
