/*
 * Maps the slot's kind to a template name and builds that template under the slot when Avatar() is
 * first asked for. Awake only keeps the slot's own rectangle, so building does not depend on it.
 * Once an avatar is kept, a later change of type has no effect while it lives.
 */
#include "game/Scripts/UI/Avatar/UIAutoLoadAvatar.h"

#include <string>

#include "game/Scripts/UI/Avatar/UIAvatar.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"
#include "host/ui/RectTransform.h"

namespace velmo {

std::optional<std::string_view> UIAutoLoadAvatar::TemplateOf(Type type) {
    switch (type) {
        case Type::Face: return UIAvatar::kFaceTemplate;
        case Type::Front: return UIAvatar::kFrontTemplate;
        case Type::Full: return UIAvatar::kFullTemplate;
        default: return std::nullopt;
    }
}

void UIAutoLoadAvatar::Awake() { rectTrans_ = dynamic_cast<host::RectTransform*>(transform()); }

host::RectTransform* UIAutoLoadAvatar::rectTrans() const { return rectTrans_.Get(); }

UIAvatar* UIAutoLoadAvatar::Avatar() {
    // Empty before the first build and again once the avatar is destroyed; both cases go on to
    // build one.
    if (UIAvatar* avatar = avatar_.Get()) return avatar;
    const std::optional<std::string_view> name = TemplateOf(type);
    if (!name) {
        if (!reportedMissing_)
            host::Debug::LogError("No avatar template for type " + std::to_string(static_cast<int>(type)));
        reportedMissing_ = true;
        return nullptr;
    }
    host::GameObject* go = host::Engine::Current().templates().Instantiate(*name, transform());
    UIAvatar* avatar = go ? go->GetComponent<UIAvatar>() : nullptr;
    if (!avatar) return nullptr;
    // Both values are relative to the slot, so they can only be set after the avatar is parented
    // to it.
    go->transform()->SetLocalScale({1, 1, 1});
    if (auto* rect = dynamic_cast<host::RectTransform*>(go->transform())) rect->SetAnchoredPosition({0, 0});
    avatar_ = avatar;
    return avatar;
}

}  // namespace velmo
