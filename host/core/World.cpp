/*
 * Owns the game objects and takes their behaviours through the lifecycle. Changes of active state,
 * enabled state or components end in Refresh, which decides whether Awake is due and whether
 * callbacks go on or off; switching them on leads through the start queue to StartPass, and from
 * there to the update lists. Callbacks can destroy or disable what is being worked on, so queued
 * work is held as Refs, the update lists get null holes instead of shifting, and state flags are
 * set before the callback runs. Destroy only queues; EndOfFramePass does the work through
 * DestroyImmediate.
 */
#include "host/core/World.h"

#include <algorithm>

#include "host/core/Behaviour.h"
#include "host/core/Contained.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Time.h"
#include "host/core/Transform.h"

namespace host {

World::World() = default;

World::~World() {
    routines_.Clear();
    // Without callbacks: the engine has already run the orderly shutdown.
    roots_.clear();
    objects_.clear();
}

GameObject* World::CreateObject(std::string_view name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, name));
    GameObject* go = owned.get();
    // Remembers the slot in objects_, so Free can remove the object without searching.
    go->worldIndex_ = static_cast<int>(objects_.size());
    objects_.push_back(std::move(owned));
    go->Attach(std::make_unique<Transform>(), true);
    if (parent) {
        // Linked directly, without SetParent: the new object has no behaviours to refresh, but its
        // active flag must be taken from the parent here.
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    } else {
        AddRoot(*go->transform_);
    }
    TouchHierarchy();
    return go;
}

const std::vector<Transform*>& World::roots() const {
    if (rootsDirty_) {
        // Closing holes moves later roots down, so the indices are rewritten: A, null, C becomes A
        // at 0 and C at 1.
        std::erase(roots_, nullptr);
        for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->rootIndex_ = static_cast<int>(i);
        rootsDirty_ = false;
    }
    return roots_;
}

void World::AddRoot(Transform& t, int index) {
    if (t.rootIndex_ >= 0) return;
    roots();  // close the holes first, so indices are positions
    if (index < 0 || index >= static_cast<int>(roots_.size())) {
        t.rootIndex_ = static_cast<int>(roots_.size());
        roots_.push_back(&t);
    } else {
        roots_.insert(roots_.begin() + index, &t);
        for (std::size_t i = static_cast<std::size_t>(index); i < roots_.size(); ++i)
            roots_[i]->rootIndex_ = static_cast<int>(i);
    }
}

void World::RemoveRoot(Transform& t) {
    if (t.rootIndex_ < 0) return;
    roots_[static_cast<std::size_t>(t.rootIndex_)] = nullptr;
    t.rootIndex_ = -1;
    rootsDirty_ = true;
}

// ---- lifecycle ----

void World::OnComponentAdded(Component& component) {
    if (auto* b = dynamic_cast<Behaviour*>(&component)) Refresh(*b);
}

void World::OnEnabledChanged(Behaviour& b) { Refresh(b); }

// Brings one behaviour in line with its object's active state and its own enabled flag. Awake runs
// once, at the first refresh in an active object outside a build step, even for a disabled
// behaviour; OnEnable also needs enabled_.
void World::Refresh(Behaviour& b) {
    GameObject* go = b.gameObject();
    if (!go || b.IsBeingDestroyed()) return;
    if (!go->activeInHierarchy_) {
        if (b.callbacksEnabled_) SetCallbacksEnabled(b, false);
        // Routines stop here because the object is inactive; a behaviour that is merely disabled
        // keeps them.
        routines_.StopAll(b);
        return;
    }
    if (!b.awoken_) {
        if (buildDepth_ > 0) {
            buildQueue_.emplace_back(&b);
            return;
        }
        // Set before the call, so a refresh caused from inside Awake does not run Awake again.
        b.awoken_ = true;
        Ref<Behaviour> alive(&b);
        Contained(alive, [&] { b.Awake(); });
        if (!alive || b.IsBeingDestroyed() || !go->activeInHierarchy_) return;
    }
    const bool want = b.enabled_ && go->activeInHierarchy_;
    if (want != b.callbacksEnabled_) SetCallbacksEnabled(b, want);
}

void World::SetCallbacksEnabled(Behaviour& b, bool on) {
    b.callbacksEnabled_ = on;
    if (on) {
        Ref<Behaviour> alive(&b);
        Contained(alive, [&] { b.OnEnable(); });
        // OnEnable may have switched the behaviour off again; going on would put a disabled one
        // into the update lists.
        if (!alive || !b.callbacksEnabled_) return;
        if (b.started_) {
            AddToLists(b);
        } else if (!b.startQueued_) {
            // One queue entry is enough: disabling and enabling again before StartPass finds this
            // flag still set.
            b.startQueued_ = true;
            startQueue_.emplace_back(&b);
        }
    } else {
        // Done before the callback: if OnDisable enables the behaviour again, a later removal
        // would take it out of the lists it had just rejoined.
        RemoveFromLists(b);
        Contained(&b, [&] { b.OnDisable(); });
    }
}

void World::OnActiveChanged(GameObject& object) {
    // First settle every flag of the subtree, then run the callbacks, so a callback sees the final state.
    std::vector<Ref<GameObject>> changed;
    std::vector<std::pair<GameObject*, bool>> stack;
    const Transform* parent = object.transform_->parent();
    stack.emplace_back(&object, parent ? parent->gameObject()->activeInHierarchy_ : true);
    while (!stack.empty()) {
        auto [go, parentActive] = stack.back();
        stack.pop_back();
        const bool now = parentActive && go->activeSelf_;
        if (now == go->activeInHierarchy_ && go != &object) continue;  // nothing below changes either
        if (now != go->activeInHierarchy_) {
            go->activeInHierarchy_ = now;
            changed.emplace_back(go);
        }
        const auto& kids = go->transform_->children();
        // Pushed in reverse so the stack pops children in sibling order; callbacks then run parent
        // first, followed by the first child's subtree.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.emplace_back((*it)->gameObject(), now);
    }
    for (auto& ref : changed) {
        GameObject* go = ref.Get();
        if (!go || go->destroying_) continue;
        std::vector<Ref<Behaviour>> behaviours;
        for (auto* b : go->GetComponents<Behaviour>()) behaviours.emplace_back(b);
        for (auto& rb : behaviours)
            if (Behaviour* b = rb.Get()) Refresh(*b);
    }
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
    // Without an open step this does nothing; of nested steps only the outermost one empties the
    // queue.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    while (!buildQueue_.empty()) {
        // The batch is moved out so that an Awake opening its own build step can fill and empty
        // buildQueue_ without disturbing this loop.
        auto queue = std::move(buildQueue_);
        buildQueue_.clear();
        for (auto& ref : queue)
            if (Behaviour* b = ref.Get()) Refresh(*b);
    }
}

void World::AddToLists(Behaviour& b) {
    if (b.wantsUpdate_ && b.updateIndex_ < 0) {
        b.updateIndex_ = static_cast<int>(updateList_.size());
        updateList_.push_back(&b);
    }
    if (b.wantsLateUpdate_ && b.lateUpdateIndex_ < 0) {
        b.lateUpdateIndex_ = static_cast<int>(lateUpdateList_.size());
        lateUpdateList_.push_back(&b);
    }
}

void World::RemoveFromLists(Behaviour& b) {
    if (b.updateIndex_ >= 0) {
        // A hole is left because UpdatePass may be walking the list; erasing would shift the next
        // behaviour into a slot already passed, and it would miss its Update.
        updateList_[static_cast<std::size_t>(b.updateIndex_)] = nullptr;
        b.updateIndex_ = -1;
        listsDirty_ = true;
    }
    if (b.lateUpdateIndex_ >= 0) {
        lateUpdateList_[static_cast<std::size_t>(b.lateUpdateIndex_)] = nullptr;
        b.lateUpdateIndex_ = -1;
        listsDirty_ = true;
    }
}

void World::CompactLists() {
    if (!listsDirty_) return;
    auto compact = [](std::vector<Behaviour*>& list, int Behaviour::*index) {
        std::erase(list, nullptr);
        for (std::size_t i = 0; i < list.size(); ++i) list[i]->*index = static_cast<int>(i);
    };
    compact(updateList_, &Behaviour::updateIndex_);
    compact(lateUpdateList_, &Behaviour::lateUpdateIndex_);
    listsDirty_ = false;
}

// Repeats until the queue is empty, so behaviours enabled by a Start get their own Start in the
// same pass.
void World::StartPass() {
    while (!startQueue_.empty()) {
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        for (auto& ref : queue) {
            Behaviour* b = ref.Get();
            if (!b) continue;
            b->startQueued_ = false;
            if (b->started_ || !b->callbacksEnabled_) continue;  // a later enable queues it again
            // Set before Start, so a disable and enable inside it leads straight to the update
            // lists and does not queue a second Start.
            b->started_ = true;
            Contained(ref, [&] { b->Start(); });
            if (ref && b->callbacksEnabled_) AddToLists(*b);
        }
    }
}

void World::UpdatePass() {
    // The size is read again each round, so a behaviour listed by an Update still runs in this
    // pass.
    for (std::size_t i = 0; i < updateList_.size(); ++i) {
        Behaviour* b = updateList_[i];
        if (!b) continue;
        // No Ref per call on this hot path: a behaviour still in its slot after the throw is alive.
        try {
            b->Update();
        } catch (...) {
            LogCurrentException(updateList_[i] == b ? b : nullptr);
        }
        if (updateList_[i] == b && !b->wantsUpdate_) {  // still here and has no Update of its own
            updateList_[i] = nullptr;
            b->updateIndex_ = -1;
            listsDirty_ = true;
        }
    }
    CompactLists();
}

void World::LateUpdatePass() {
    for (std::size_t i = 0; i < lateUpdateList_.size(); ++i) {
        Behaviour* b = lateUpdateList_[i];
        if (!b) continue;
        try {
            b->LateUpdate();
        } catch (...) {
            // Once the slot no longer holds b, the object may be freed, so the exception is logged
            // without it.
            LogCurrentException(lateUpdateList_[i] == b ? b : nullptr);
        }
        if (lateUpdateList_[i] == b && !b->wantsLateUpdate_) {
            lateUpdateList_[i] = nullptr;
            b->lateUpdateIndex_ = -1;
            listsDirty_ = true;
        }
    }
    CompactLists();
}

// ---- delayed calls ----

void World::AddInvoke(Behaviour& owner, std::string name, std::function<void()> action, double delay, double repeat) {
    // A negative delay counts as 0; at game time 10 a delay of 2.5 makes the call due at 12.5. A
    // repeat of 0 or less means one call.
    invokes_.push_back(Invocation{Ref<Behaviour>(&owner), &owner, std::move(name), std::move(action),
                                  Time::timeAsDouble() + std::max(0.0, delay), repeat});
}

void World::CancelInvokes(const Behaviour& owner, std::string_view name, bool all) {
    // Only marks the entries, as InvokePass may be going through the list by index; it erases them
    // at its end.
    for (auto& inv : invokes_)
        if (inv.ownerKey == &owner && (all || inv.name == name)) inv.cancelled = true;
}

bool World::HasInvoke(const Behaviour& owner, std::string_view name, bool any) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const Invocation& inv) {
        return !inv.cancelled && inv.ownerKey == &owner && inv.owner && (any || inv.name == name);
    });
}

void World::InvokePass() {
    const double now = Time::timeAsDouble();
    // Calls added during the pass lie beyond this count and wait for the next pass, even with no
    // delay.
    const std::size_t count = invokes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (invokes_[i].cancelled || invokes_[i].due > now) continue;
        if (!invokes_[i].owner) {
            invokes_[i].cancelled = true;
            continue;
        }
        auto action = invokes_[i].action;
        Ref<Behaviour> owner = invokes_[i].owner;  // the action may add calls and move the list
        // The next due time steps from the old one, not from now, so the rhythm does not drift:
        // due 1.0, repeat 0.5 and now 1.2 gives 1.5. A call that is far behind still runs once per
        // pass.
        if (invokes_[i].repeat > 0)
            invokes_[i].due += invokes_[i].repeat;
        else
            invokes_[i].cancelled = true;
        Contained(owner, action);
    }
    std::erase_if(invokes_, [](const Invocation& inv) { return inv.cancelled || !inv.owner; });
}

// ---- destruction ----

void World::Destroy(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->pendingDestroy_ || go->destroying_) return;
        go->pendingDestroy_ = true;
    } else if (dynamic_cast<Transform*>(object)) {
        Debug::LogError("Destroying the transform component is not permitted. Destroy the game object instead.");
        return;
    }
    destroyQueue_.emplace_back(object);
}

void World::DestroyImmediate(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (!go->destroying_) DestroyTree(*go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("Destroying the transform component is not permitted. Destroy the game object instead.");
            return;
        }
        if (!c->destroyed_) DestroyComponent(*c);
    }
}

void World::EndOfFramePass() {
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : queue)
            if (Object* o = ref.Get()) DestroyImmediate(o);
    }
}

// Takes the children first, then this object's behaviours: their OnDisable calls all come before
// the first OnDestroy, which goes only to those that had Awake. The object is freed last.
void World::DestroyTree(GameObject& object) {
    object.destroying_ = true;
    std::vector<Ref<Transform>> kids(object.transform_->children().begin(), object.transform_->children().end());
    for (auto& ref : kids) {
        Transform* child = ref.Get();
        if (child && !child->gameObject()->destroying_) DestroyTree(*child->gameObject());
    }
    std::vector<Ref<Behaviour>> behaviours;
    for (auto* b : object.GetComponents<Behaviour>()) behaviours.emplace_back(b);
    for (auto& rb : behaviours) {
        Behaviour* b = rb.Get();
        if (!b) continue;
        if (b->callbacksEnabled_) SetCallbacksEnabled(*b, false);
        routines_.StopAll(*b);
        CancelInvokes(*b, {}, true);
    }
    for (auto& rb : behaviours) {
        Behaviour* b = rb.Get();
        if (b && b->awoken_) Contained(rb, [&] { b->OnDestroy(); });
    }
    // Children created during the callbacks go too.
    while (!object.transform_->children().empty()) {
        Transform* child = object.transform_->children().back();
        if (child->gameObject()->destroying_) {
            // This child's own DestroyTree is still running further up the call stack and will
            // free it, so it is only unlinked here.
            child->parent_ = nullptr;
            object.transform_->children_.pop_back();
            continue;
        }
        DestroyTree(*child->gameObject());
    }
    for (auto& c : object.components_) c->destroyed_ = true;
    Free(object);
}

void World::DestroyComponent(Component& component) {
    GameObject* go = component.gameObject_;
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        Ref<Behaviour> alive(b);
        if (b->callbacksEnabled_) SetCallbacksEnabled(*b, false);
        routines_.StopAll(*b);
        CancelInvokes(*b, {}, true);
        if (alive && b->awoken_) Contained(alive, [&] { b->OnDestroy(); });
        // A callback may already have got the component destroyed, and then the reference must not
        // be touched.
        if (!alive) return;
    }
    component.destroyed_ = true;
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    if (it != list.end()) list.erase(it);
}

void World::Free(GameObject& object) {
    Transform* t = object.transform_;
    if (t->parent_) {
        std::erase(t->parent_->children_, t);
        t->parent_ = nullptr;
    } else {
        RemoveRoot(*t);
    }
    TouchHierarchy();
    const auto index = static_cast<std::size_t>(object.worldIndex_);
    // The last object fills the gap, so nothing shifts: freeing slot 1 of 4 moves the object from
    // slot 3 to 1, and its worldIndex_ must follow.
    if (index != objects_.size() - 1) {
        std::swap(objects_[index], objects_.back());
        objects_[index]->worldIndex_ = static_cast<int>(index);
    }
    objects_.pop_back();
}

void World::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    if (!go) return;
    // The mark goes on the root because DestroyAll decides by roots; keeping a child therefore
    // keeps its whole tree.
    go->transform_->root()->gameObject()->dontDestroyOnLoad_ = true;
}

void World::DestroyAll(bool keepDontDestroyOnLoad) {
    // Works on a copy, since destroying a root changes roots_; roots that callbacks add meanwhile
    // are not visited.
    std::vector<Ref<Transform>> all(roots().begin(), roots().end());
    for (auto& ref : all) {
        Transform* r = ref.Get();
        if (!r) continue;
        GameObject* go = r->gameObject();
        if (keepDontDestroyOnLoad && go->dontDestroyOnLoad_) continue;
        if (!go->destroying_) DestroyTree(*go);
    }
}

void World::QuitPass() {
    // Collected before the first call, since an OnApplicationQuit may change the tree being
    // visited. Behaviours that never had Awake are left out.
    std::vector<Ref<Behaviour>> all;
    for (Transform* r : roots())
        r->gameObject()->VisitComponentsInChildren(true, [&](Component* c) {
            if (auto* b = dynamic_cast<Behaviour*>(c); b && b->awoken_) all.emplace_back(b);
            return true;
        });
    for (auto& rb : all)
        if (Behaviour* b = rb.Get()) Contained(rb, [&] { b->OnApplicationQuit(); });
}

}  // namespace host
