#pragma once
// UIAutoLoadAvatar: a place on a screen that shows a player avatar of one kind. The avatar is made from
// the kind's template under this element on first use, then kept.
//
//   auto* slot = go->AddComponent<UIAutoLoadAvatar>();
//   slot->type = UIAutoLoadAvatar::Type::Face;
//   UIAvatar* avatar = slot->Avatar();
//
// Only Face, Front and Full have a template; the other kinds show nothing (with one error line).

#include <optional>
#include <string_view>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Vector3.h"

namespace host {
class RectTransform;
}  // namespace host

namespace velmo {

class UIAvatar;

class UIAutoLoadAvatar : public host::Behaviour {
public:
    enum class Type { Face = 0, Front = 1, Full = 2, Real = 3, RealFront = 4, RealFrontMaskIn = 5, RealFrontMaskOut = 6 };

    Type type = Type::Face;
    int sortingLayer = 29;
    host::Vector3 localScale{100, 100, 1};
    bool useShadow = true;

    // The template of a kind; none for the kinds without one.
    static std::optional<std::string_view> TemplateOf(Type type);

    // The avatar under this element, made on first use; none for a kind without a template.
    UIAvatar* Avatar();
    host::RectTransform* rectTrans() const;

protected:
    void Awake() override;

private:
    host::Ref<host::RectTransform> rectTrans_;
    host::Ref<UIAvatar> avatar_;
    // A kind without a template is reported once, not on every ask.
    bool reportedMissing_ = false;
};

}  // namespace velmo
