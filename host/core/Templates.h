#pragma once
// Templates: builder functions registered by name (popups, views, list items, effects, scene objects).
// Instantiating one builds it inside a build step, so every Awake sees the whole new tree.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {

class GameObject;
class Transform;

class Templates {
public:
    // A builder makes its object tree at the root and returns the root object.
    using Builder = std::function<GameObject*()>;

    void Register(std::string name, Builder builder);
    bool Has(std::string_view name) const;
    std::vector<std::string> Names() const;

    // Builds the named template (nullptr and an error line when none is registered).
    GameObject* Instantiate(std::string_view name, Transform* parent = nullptr, bool keepWorld = false);
    // Clones an object: one built from a template is built again and takes the original's placement;
    // any other is copied component by component (references between components are not remapped).
    GameObject* Clone(const GameObject* original, Transform* parent = nullptr, bool keepWorld = false);

private:
    std::unordered_map<std::string, Builder> builders_;
};

}  // namespace host
