/*
 * Gives behaviours their enabled flag, routines, delayed calls and methods callable by name. The
 * behaviour itself holds only flags and two name tables; routines and delayed calls are handed to
 * the current engine's world with this behaviour as their owner. Those calls therefore need a
 * running engine, while registering methods and messages does not.
 */
#include "host/core/Behaviour.h"

#include "host/core/Contained.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/World.h"

namespace host {

// Only the enabled flag is carried over: the copy starts unawoken with empty name tables, so
// closures bound to the original do not come along.
Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

Behaviour::~Behaviour() = default;

// The defaults tell the world this behaviour has no per-frame work, so it leaves the update lists.
void Behaviour::Update() { wantsUpdate_ = false; }
void Behaviour::LateUpdate() { wantsLateUpdate_ = false; }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already changed when the world is told. Without an object there is nothing to
    // tell, and the flag is just remembered.
    if (gameObject()) Engine::Current().world().OnEnabledChanged(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    GameObject* go = gameObject();
    if (!go || !go->activeInHierarchy() || IsBeingDestroyed()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + (go ? go->name() : std::string()) +
                        "' is inactive!");
        // StopRoutine ignores this empty handle, so callers may pass it on unchecked.
        return {};
    }
    return Engine::Current().world().routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (handle) Engine::Current().world().routines().Stop(handle);
}

void Behaviour::StopAllRoutines() { Engine::Current().world().routines().StopAll(*this); }

// A repeat rate of -1 marks a call that does not repeat.
void Behaviour::Invoke(std::string_view methodName, float seconds) { InvokeRepeating(methodName, seconds, -1); }

void Behaviour::Invoke(std::function<void()> action, float seconds, std::string_view name) {
    InvokeRepeating(std::move(action), seconds, -1, name);
}

void Behaviour::InvokeRepeating(std::string_view methodName, float seconds, float repeatRate) {
    auto it = methods_.find(std::string(methodName));
    if (it == methods_.end()) {
        Debug::LogError("Trying to Invoke method: " + name() + "." + std::string(methodName) + " couldn't be called.");
        return;
    }
    // The function is copied, so registering the name anew does not alter calls already scheduled.
    // The name goes along so that CancelInvoke and IsInvoking can find the call.
    InvokeRepeating(it->second, seconds, repeatRate, methodName);
}

void Behaviour::InvokeRepeating(std::function<void()> action, float seconds, float repeatRate, std::string_view name) {
    Engine::Current().world().AddInvoke(*this, std::string(name), std::move(action), seconds, repeatRate);
}

// With true as the last argument the name is ignored and all calls of this behaviour are meant.
void Behaviour::CancelInvoke() { Engine::Current().world().CancelInvokes(*this, {}, true); }
void Behaviour::CancelInvoke(std::string_view name) { Engine::Current().world().CancelInvokes(*this, name, false); }
bool Behaviour::IsInvoking(std::string_view name) const {
    return Engine::Current().world().HasInvoke(*this, name, false);
}
bool Behaviour::IsInvoking() const { return Engine::Current().world().HasInvoke(*this, {}, true); }

void Behaviour::RegisterMethod(std::string name, std::function<void()> method) {
    // Registering a name again replaces the earlier method.
    methods_[std::move(name)] = std::move(method);
}

void Behaviour::RegisterMessage(std::string name, std::function<void(const std::string&)> handler) {
    messages_[std::move(name)] = std::move(handler);
}

bool Behaviour::ReceiveMessage(std::string_view name, const std::string& text) {
    const std::string key(name);
    // Message handlers come first, so a name in both tables never reaches the plain method. True
    // means a receiver was found, even if it threw: Contained logs the exception and its result is
    // not used.
    if (auto it = messages_.find(key); it != messages_.end()) {
        auto handler = it->second;  // the handler may re-register
        Contained(this, [&] { handler(text); });
        return true;
    }
    if (auto it = methods_.find(key); it != methods_.end()) {
        auto method = it->second;
        Contained(this, method);
        return true;
    }
    return false;
}

}  // namespace host
