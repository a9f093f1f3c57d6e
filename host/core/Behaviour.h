#pragma once
// Behaviour: a component with an enabled flag and the lifecycle hooks, in this order:
//   Awake       when created on an active object, else at the object's first activation;
//   OnEnable    at every change to active-and-enabled;
//   Start       once, after every Awake of its build step, before its first Update;
//   Update, LateUpdate  each frame while active and enabled;
//   OnDisable   at every change away (also before destruction);
//   OnDestroy   when destroyed (only if it was awoken);
//   OnApplicationQuit  when the engine shuts down.
// Routines started on a behaviour end when its object is deactivated or the behaviour is destroyed.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/core/Component.h"
#include "host/core/Routine.h"

namespace host {

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and awoken.
    bool isActiveAndEnabled() const { return callbacksEnabled_; }

    // Runs the routine synchronously up to its first wait. On an inactive object it logs an error and the
    // routine never runs (the handle is none).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed calls on game time; they stop when the behaviour is destroyed.
    void Invoke(std::string_view methodName, float seconds);
    void Invoke(std::function<void()> action, float seconds, std::string_view name = {});
    void InvokeRepeating(std::string_view methodName, float seconds, float repeatRate);
    void InvokeRepeating(std::function<void()> action, float seconds, float repeatRate, std::string_view name = {});
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Methods callable by name: Invoke by name, and SendMessage (which passes a text).
    void RegisterMethod(std::string name, std::function<void()> method);
    void RegisterMessage(std::string name, std::function<void(const std::string&)> handler);
    // Calls the registered message handler (or a registered method, ignoring the text); false when none.
    bool ReceiveMessage(std::string_view name, const std::string& text);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool callbacksEnabled_ = false;
    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
    bool startQueued_ = false;
    int updateIndex_ = -1;
    int lateUpdateIndex_ = -1;
    std::unordered_map<std::string, std::function<void()>> methods_;
    std::unordered_map<std::string, std::function<void(const std::string&)>> messages_;
};

}  // namespace host
