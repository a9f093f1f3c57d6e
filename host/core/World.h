#pragma once
// World: owns every game object and runs the lifecycle: deferred Awakes of a build step, Start before the
// first Update, the update lists, delayed calls, and destruction at the end of the frame.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Ref.h"
#include "host/core/RoutineScheduler.h"

namespace host {

class Behaviour;
class Component;
class GameObject;
class Object;
class Transform;

class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    GameObject* CreateObject(std::string_view name, Transform* parent);
    // Root transforms in order.
    const std::vector<Transform*>& roots() const;
    std::size_t ObjectCount() const { return objects_.size(); }

    void Destroy(Object* object);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(Object* object);
    // Destroys every root, or every root not kept across scene loads, at once.
    void DestroyAll(bool keepDontDestroyOnLoad);

    // While a build step is open, Awake and OnEnable wait until it closes (so every Awake of a template or
    // scene sees the whole tree). Steps nest.
    void BeginBuild();
    void EndBuild();
    bool IsBuilding() const { return buildDepth_ > 0; }

    // The frame's passes, run by the engine.
    void StartPass();
    void UpdatePass();
    void LateUpdatePass();
    void InvokePass();
    void EndOfFramePass();
    void QuitPass();

    RoutineScheduler& routines() { return routines_; }

    // Delayed calls of a behaviour (game time).
    void AddInvoke(Behaviour& owner, std::string name, std::function<void()> action, double delay, double repeat);
    void CancelInvokes(const Behaviour& owner, std::string_view name, bool all);
    bool HasInvoke(const Behaviour& owner, std::string_view name, bool any) const;

    // Grows with every change of parent or sibling order; renderers and raycasters cache by it.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    void TouchHierarchy() { ++hierarchyVersion_; }

    // Called by objects on changes of their state.
    void OnComponentAdded(Component& component);
    void OnActiveChanged(GameObject& object);
    void OnEnabledChanged(Behaviour& behaviour);
    void AddRoot(Transform& t, int index = -1);
    void RemoveRoot(Transform& t);

private:
    friend class GameObject;
    void Refresh(Behaviour& b);
    void RefreshTree(GameObject& object);
    void SetCallbacksEnabled(Behaviour& b, bool on);
    void DestroyTree(GameObject& object);
    void DestroyComponent(Component& component);
    void Free(GameObject& object);
    void AddToLists(Behaviour& b);
    void RemoveFromLists(Behaviour& b);
    void CompactLists();

    std::vector<std::unique_ptr<GameObject>> objects_;
    // Removed roots leave a hole that roots() closes, so destroying many roots stays linear.
    mutable std::vector<Transform*> roots_;
    mutable bool rootsDirty_ = false;
    std::vector<Behaviour*> updateList_;
    std::vector<Behaviour*> lateUpdateList_;
    bool listsDirty_ = false;
    std::vector<Ref<Behaviour>> startQueue_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<Ref<Behaviour>> buildQueue_;
    int buildDepth_ = 0;
    RoutineScheduler routines_;
    struct Invocation {
        Ref<Behaviour> owner;
        const Behaviour* ownerKey;
        std::string name;
        std::function<void()> action;
        double due;
        double repeat;
        bool cancelled = false;
    };
    std::vector<Invocation> invokes_;
    std::uint64_t hierarchyVersion_ = 0;
};

// Opens a build step for its lifetime.
class BuildScope {
public:
    explicit BuildScope(World& world) : world_(world) { world_.BeginBuild(); }
    ~BuildScope() { world_.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    World& world_;
};

}  // namespace host
