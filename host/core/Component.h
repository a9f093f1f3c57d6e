#pragma once
// Component: a part of a game object. Its name is its object's name. Destroying a component leaves its
// object in place.

#include <string>
#include <vector>

#include "host/core/Object.h"

namespace host {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    // A copy belongs to no object until it is added to one.
    Component(const Component& other);
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Adds a copy of this component to another object; nullptr for a type that cannot be copied.
    Component* CloneInto(GameObject& target) const { return cloner_ ? cloner_(*this, target) : nullptr; }

    // True from the moment Destroy takes effect until the component is freed.
    bool IsBeingDestroyed() const { return destroyed_; }

    // A component's name is its object's name.
    const std::string& name() const override;
    void SetName(std::string_view name) override;

private:
    friend class GameObject;
    friend class World;
    using Cloner = Component* (*)(const Component&, GameObject&);
    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    bool destroyed_ = false;
};

}  // namespace host
