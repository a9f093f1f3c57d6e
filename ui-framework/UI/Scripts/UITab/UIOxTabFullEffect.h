#pragma once
// UIOxTabFullEffect: a tab look in two sets of values, normal and disabled (the current tab). Every
// target is optional; a missing one is skipped. EffectObj (a marker, a glow) shows only in the disabled
// look.

#include "host/assets/Sprite.h"
#include "host/core/Ref.h"
#include "host/math/Color.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "ui-framework/UI/Scripts/UITab/UIOxTabBaseEffect.h"

namespace host {
class GameObject;
class Image;
class Outline;
class RectTransform;
class Text;
class Transform;
}  // namespace host

namespace tarn::ui {

class UIOxTabFullEffect : public UIOxTabBaseEffect {
public:
    host::Ref<host::Image> img;
    host::Color imgNormalColor = host::Color::white();
    host::Color imgDisableColor = host::Color::white();

    host::Ref<host::Text> lbl;
    host::Color lblNormalColor = host::Color::white();
    host::Color lblDisableColor = host::Color::white();

    host::Ref<host::Outline> outline;
    host::Color outNormalColor = host::Color::black();
    host::Color outDisableColor = host::Color::black();

    // Anchored positions.
    host::Ref<host::RectTransform> rectTrans;
    host::Vector2 localPosNormal{0, 0};
    host::Vector2 localPosDiable{0, 0};

    // Local scales.
    host::Ref<host::Transform> trans;
    host::Vector3 scaleNormal{1, 1, 1};
    host::Vector3 scaleDisable{1, 1, 1};

    host::Ref<host::Image> imgSpr;
    host::Ref<host::Sprite> imgSprNormal;
    host::Ref<host::Sprite> imgSprDisble;

    host::Ref<host::GameObject> EffectObj;

    void Enable() override;
    void Disable() override;

private:
    void Apply(bool disabled);
};

}  // namespace tarn::ui
