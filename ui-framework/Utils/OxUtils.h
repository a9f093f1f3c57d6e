#pragma once
// OxUtils: general helpers of the framework. Templates are builder functions registered by name.

#include <string>
#include <string_view>

#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/physics/BoxCollider2D.h"
#include "host/render/SpriteRenderer.h"
#include "ui-framework/Utils/TypeName.h"

namespace tarn::utils {

class OxUtils {
public:
    // Builds the named template under `parent` (keeping world placement, then scale one, identity rotation
    // and position zero) and answers the T on its root. An empty name gives none; a root without a T is
    // destroyed and gives none with an error line.
    template <class T>
    static host::Ref<T> InstantiateObject(std::string_view templateName, host::Transform* parent) {
        if (templateName.empty()) return nullptr;
        host::GameObject* go = host::Engine::Current().templates().Instantiate(templateName, parent, true);
        if (!go) return nullptr;
        host::Transform* t = go->transform();
        t->SetLocalScale(host::Vector3::one());
        t->SetLocalRotation(host::Quaternion::identity());
        t->SetLocalPosition(host::Vector3::zero());
        T* component = go->GetComponent<T>();
        if (!component) {
            host::Debug::LogError("Template " + std::string(templateName) + " has no " + TypeName<T>());
            host::Object::Destroy(go);
            return nullptr;
        }
        return component;
    }

    // Fits the box to the renderer's drawn bounds; nothing when either is missing.
    static void ResizeBoxCollider2dFollowSpriteRenderer(host::BoxCollider2D* boxCollider,
                                                        const host::SpriteRenderer* sprRenderer);
};

}  // namespace tarn::utils
