/*
 * Builds objects from named builder functions and duplicates existing ones. Clone reruns the
 * builder when the original carries a registered template name, and otherwise copies the hierarchy
 * with CopyTree. On the builder route only the root's name, active flag and placement are taken
 * from the original, so other changes made since it was built are not carried over.
 */
#include "host/core/Templates.h"

#include <typeinfo>

#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/World.h"

namespace host {

// Registering a name again replaces its builder.
void Templates::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool Templates::Has(std::string_view name) const { return builders_.count(std::string(name)) > 0; }

std::vector<std::string> Templates::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, _] : builders_) out.push_back(name);
    return out;
}

GameObject* Templates::Instantiate(std::string_view name, Transform* parent, bool keepWorld) {
    auto it = builders_.find(std::string(name));
    if (it == builders_.end()) {
        Debug::LogError("No template named " + std::string(name));
        return nullptr;
    }
    auto builder = it->second;  // the builder may register more templates
    BuildScope scope(Engine::Current().world());
    GameObject* go = builder();
    if (!go) return nullptr;
    go->SetTemplateName(std::string(name));
    if (parent) go->transform()->SetParent(parent, keepWorld);
    return go;
}

namespace {

GameObject* CopyTree(const GameObject& source, Transform* parent) {
    GameObject* copy = GameObject::Create(source.name(), parent);
    const Transform& shape = *source.transform();
    // A transform of a derived type is cloned first, and copy->transform() is read only
    // afterwards, so placement goes to the transform the copy then has.
    if (typeid(shape) != typeid(Transform)) shape.CloneInto(*copy);
    Transform* t = copy->transform();
    t->CopyPlacementFrom(*source.transform());
    copy->SetLayer(source.layer());
    copy->SetActive(source.activeSelf());
    copy->SetTemplateName(source.templateName());
    for (const auto& c : source.components()) {
        // The transform was handled above; cloning it here would repeat that work.
        if (c.get() == source.transform() || c->IsBeingDestroyed()) continue;
        c->CloneInto(*copy);
    }
    // Each child is created under the new transform, so the copy keeps the nesting and child order
    // is followed.
    for (Transform* child : source.transform()->children()) CopyTree(*child->gameObject(), t);
    return copy;
}

}  // namespace

GameObject* Templates::Clone(const GameObject* original, Transform* parent, bool keepWorld) {
    if (!IsAlive(original)) {
        Debug::LogError("The object you want to instantiate is null.");
        return nullptr;
    }
    GameObject* copy = nullptr;
    {
        BuildScope scope(Engine::Current().world());
        // An original whose template is not registered here falls through to the tree copy.
        if (!original->templateName().empty() && Has(original->templateName())) {
            copy = builders_.at(original->templateName())();
            if (!copy) return nullptr;
            copy->SetTemplateName(original->templateName());
            copy->SetName(original->name());
            copy->SetActive(original->activeSelf());
        } else {
            copy = CopyTree(*original, nullptr);
        }
        Transform* t = copy->transform();
        if (keepWorld) {
            // With no parent, local values equal world values, so the original's world placement
            // can be written directly and SetParent then keeps it. An original at local x 1 under
            // a plain parent at x 5 gives a copy at world x 6; without keepWorld the copy gets
            // local x 1 under its new parent.
            t->SetLocalPositionAndRotation(original->transform()->position(), original->transform()->rotation());
            t->SetLocalScale(original->transform()->lossyScale());
        } else {
            t->CopyPlacementFrom(*original->transform());
        }
        if (parent) t->SetParent(parent, keepWorld);
    }
    // Only the root gets the suffix, and cloning a clone adds it again.
    copy->SetName(original->name() + "(Clone)");
    return copy;
}

}  // namespace host
