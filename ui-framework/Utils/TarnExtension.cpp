/*
 * Collects children one level down, without grandchildren, either as game objects reached through
 * the transform or as the transforms themselves; a null argument gives an empty vector.
 */
#include "ui-framework/Utils/TarnExtension.h"

#include "host/core/GameObject.h"
#include "host/core/Transform.h"

namespace tarn::utils {

std::vector<host::GameObject*> TarnExtension::GetAllChilds(const host::GameObject* go) {
    std::vector<host::GameObject*> out;
    if (!go) return out;
    for (host::Transform* child : go->transform()->children()) out.push_back(child->gameObject());
    return out;
}

std::vector<host::Transform*> TarnExtension::GetAllChilds(const host::Transform* trans) {
    return trans ? trans->children() : std::vector<host::Transform*>{};
}

}  // namespace tarn::utils
