#pragma once
// UIAvatar: a player avatar made from one of the three built-in avatar templates ("Avatar/AvatarFace",
// "Avatar/Avatar", "Avatar/AvatarFull"). It holds only its own rectangle.
//
//   UIAvatar::RegisterTemplates(engine.templates());   // at start-up, before any avatar is made

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace host {
class RectTransform;
class Templates;
}  // namespace host

namespace velmo {

class UIAvatar : public host::Behaviour {
public:
    static constexpr const char* kFaceTemplate = "Avatar/AvatarFace";
    static constexpr const char* kFrontTemplate = "Avatar/Avatar";
    static constexpr const char* kFullTemplate = "Avatar/AvatarFull";

    static void RegisterTemplates(host::Templates& templates);

    host::RectTransform* rectTrans() const;

protected:
    void Awake() override;

private:
    host::Ref<host::RectTransform> rectTrans_;
};

}  // namespace velmo
