/*
 * Holds an object's components and answers searches over the object tree. Attach takes ownership
 * of each new component and keeps the transform at index 0, which the destructor relies on to
 * release it last. Component searches over a subtree run through VisitComponentsInChildren, whose
 * visitor returns false to end the walk, and scene-wide searches repeat that walk from the roots.
 * Creation, hierarchy changes and activity changes are passed to the world, and the static
 * functions use the current engine's world.
 */
#include "host/core/GameObject.h"

#include "host/core/Behaviour.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/World.h"

namespace host {

GameObject::GameObject(World& world, std::string_view name) : world_(&world) { SetName(name); }

GameObject::~GameObject() {
    // Components go in reverse order, the transform last.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string_view name, Transform* parent) {
    return Engine::Current().world().CreateObject(name, parent);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, bool isTransform) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    if (isTransform) {
        auto* t = static_cast<Transform*>(raw);
        if (transform_) {
            // The replacement must take over the hierarchy first, because the assignment to
            // components_[0] destroys the old transform. Reusing index 0 leaves the order of the
            // other components unchanged.
            t->AdoptHierarchyFrom(*transform_);
            components_[0] = std::move(component);
        } else {
            components_.insert(components_.begin(), std::move(component));
        }
        transform_ = t;
        world_->TouchHierarchy();
        return raw;
    }
    components_.push_back(std::move(component));
    world_->OnComponentAdded(*raw);
    return raw;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->OnActiveChanged(*this);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    layer_ = layer;
}

bool GameObject::IsDontDestroyOnLoad() const {
    const Transform* r = transform_->root();
    return r->gameObject()->dontDestroyOnLoad_;
}

bool GameObject::SendMessage(std::string_view method, const std::string& text) {
    bool taken = false;
    for (auto* b : GetComponents<Behaviour>()) {
        Ref<Behaviour> alive(b);
        if (alive && b->ReceiveMessage(method, text)) taken = true;
    }
    return taken;
}

void GameObject::VisitComponentsInChildren(bool includeInactive, const std::function<bool(Component*)>& visit) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
        if (!c->IsBeingDestroyed() && !visit(c.get())) return;
    // Depth-first, stopping as soon as a visit says so.
    std::vector<const Transform*> stack;
    // Children are pushed in reverse because the stack pops from the back: for children A and B, B
    // is pushed, then A, so A and its whole subtree are visited before B.
    for (auto it = transform_->children().rbegin(); it != transform_->children().rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        const GameObject* go = t->gameObject();
        // Skipping here also skips the whole subtree, as children are pushed only after this
        // check.
        if (!includeInactive && !go->activeInHierarchy_) continue;
        for (const auto& c : go->components_)
            if (!c->IsBeingDestroyed() && !visit(c.get())) return;
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
    }
}

void GameObject::VisitAllComponents(bool includeInactive, const std::function<bool(Component*)>& visit) {
    bool stop = false;
    const auto roots = Engine::Current().world().roots();
    for (Transform* r : roots) {
        r->gameObject()->VisitComponentsInChildren(includeInactive, [&](Component* c) {
            // Returning false ends only the current root's walk; stop carries that decision to the
            // loop over the roots.
            if (!visit(c)) stop = true;
            return !stop;
        });
        if (stop) return;
    }
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    const auto& roots = Engine::Current().world().roots();
    std::string_view path = nameOrPath;
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.find('/') != std::string_view::npos) {
        const auto slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        // "Panel/AD/Close" is split into the root name "Panel" and the rest, "AD/Close". A root
        // without an active match does not end the search, as another root may share its name.
        for (Transform* r : roots) {
            if (r->gameObject()->name() != first) continue;
            Transform* t = r->Find(path.substr(slash + 1));
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    for (Transform* r : roots) {
        r->gameObject()->VisitComponentsInChildren(false, [&](Component* c) {
            // Testing only transforms checks each object's name once, however many components it
            // has.
            if (dynamic_cast<Transform*>(c) && c->gameObject()->name() == path) found = c->gameObject();
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

}  // namespace host
