#pragma once
// UITabEffect: the look of a clickable tab in its normal and its selected state. Every target is
// optional; a missing one is skipped.

#include "host/assets/Sprite.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Color.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"

namespace host {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace host

namespace tarn::ui {

class UITabEffect : public host::Behaviour {
public:
    host::Ref<host::Image> img;
    host::Color normalImgColor = host::Color::black();
    host::Color selectedImgColor = host::Color::black();

    host::Ref<host::Text> text;
    host::Color normalTextColor = host::Color::black();
    host::Color selectedTextColor = host::Color::black();

    // Anchored positions.
    host::Ref<host::RectTransform> moveObj;
    host::Vector2 normalPos{0, 0};
    host::Vector2 selectedPos{0, 0};

    // Local scales.
    host::Ref<host::Transform> scaleObj;
    host::Vector3 normalScale{1, 1, 1};
    host::Vector3 selectedScale{1, 1, 1};

    host::Ref<host::Image> imgSpr;
    host::Ref<host::Sprite> normalSprite;
    host::Ref<host::Sprite> selectedSprite;

    // The selected values when selected, else the normal ones.
    void Play(bool selected);
};

}  // namespace tarn::ui
