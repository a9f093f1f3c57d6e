/*
 * Lets a component take its name and transform from its game object; without one it uses its own
 * name and has no transform.
 */
#include "host/core/Component.h"

#include "host/core/GameObject.h"

namespace host {

// Owner, cloner and destroyed flag are not copied.
Component::Component(const Component& other) : Object(other) {}
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : Object::name(); }

void Component::SetName(std::string_view name) {
    if (gameObject_)
        gameObject_->SetName(name);
    else
        Object::SetName(name);
}

}  // namespace host
