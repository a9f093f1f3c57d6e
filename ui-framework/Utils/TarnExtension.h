#pragma once
// TarnExtension: the direct children of an object, as a new list in order.

#include <vector>

namespace host {
class GameObject;
class Transform;
}  // namespace host

namespace tarn::utils {

class TarnExtension {
public:
    static std::vector<host::GameObject*> GetAllChilds(const host::GameObject* go);
    static std::vector<host::Transform*> GetAllChilds(const host::Transform* trans);
};

}  // namespace tarn::utils
