#pragma once
// GameObject: a named node of the object world with a Transform, ordered children and components.
// The world owns every game object; hold a Ref, not a pointer, across frames.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/core/Component.h"
#include "host/core/Object.h"
#include "host/core/Transform.h"

namespace host {

class World;

class GameObject final : public Object {
public:
    // Creates an active object at the root, or under a parent (local placement reset).
    static GameObject* Create(std::string_view name = "GameObject", Transform* parent = nullptr);

    GameObject(const GameObject&) = delete;
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // 0-31; 5 is "UI".
    int layer() const { return layer_; }
    void SetLayer(int layer);
    // The registered template this object was built from, if any.
    const std::string& templateName() const { return templateName_; }
    void SetTemplateName(std::string name) { templateName_ = std::move(name); }
    bool IsDontDestroyOnLoad() const;

    // Adds a component. A transform type (such as the UI's rect transform) replaces the current transform,
    // keeping its placement and hierarchy.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its subtree depth-first in hierarchy order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then each parent.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // An active object by name, or by path from a root ("Panel/AD/Close"); nullptr when none.
    static GameObject* Find(std::string_view nameOrPath);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Calls a message registered by a behaviour on this object; false when none took it.
    bool SendMessage(std::string_view method, const std::string& text = {});

    // Visits components: this object, then the subtree in hierarchy order; stop by returning false.
    void VisitComponentsInChildren(bool includeInactive, const std::function<bool(Component*)>& visit) const;
    static void VisitAllComponents(bool includeInactive, const std::function<bool(Component*)>& visit);

private:
    friend class World;
    GameObject(World& world, std::string_view name);
    Component* Attach(std::unique_ptr<Component> component, bool isTransform);

    World* world_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string templateName_;
    int layer_ = 0;
    int worldIndex_ = -1;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool pendingDestroy_ = false;
    bool dontDestroyOnLoad_ = false;
};

// ---- templates ----

namespace detail {
template <class T>
Component* CloneComponent(const Component& source, GameObject& target) {
    // A derived transform (the UI's rect transform) is copied too, replacing the plain one.
    if constexpr (std::is_copy_constructible_v<T> && !std::is_same_v<Transform, T>) {
        return target.AddComponent<T>(static_cast<const T&>(source));
    } else {
        (void)source;
        (void)target;
        return nullptr;
    }
}
}  // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    raw->cloner_ = &detail::CloneComponent<T>;
    Attach(std::move(owned), std::is_base_of_v<Transform, T>);
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsBeingDestroyed()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsBeingDestroyed()) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitComponentsInChildren(includeInactive, [&](Component* c) {
        found = dynamic_cast<T*>(c);
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitComponentsInChildren(includeInactive, [&](Component* c) {
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return true;
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (Transform* t = transform_; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    VisitAllComponents(includeInactive, [&](Component* c) {
        found = dynamic_cast<T*>(c);
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    VisitAllComponents(includeInactive, [&](Component* c) {
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return true;
    });
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace host
