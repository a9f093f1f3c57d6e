#pragma once
// GachaCard: what every gacha card shares, a decoration's or a voucher's: a front and a back face turned
// about the vertical axis, an optional still back face, the two reveal effects, and the flip.
//
//   card->ChangeCardState(true);   // its back shown at once
//   card->Show();                  // back face away in 0.15 s, front face in in 0.15 s, then AfterFlip
//
// The card kinds derive from it and say, in AfterFlip, which effect their front shows. The template pieces
// (faces, back, effects, grid) are built here too, so every card looks and turns alike.

#include <functional>
#include <string_view>

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/math/Color.h"
#include "host/math/Vector2.h"

namespace host {
class Image;
class Transform;
}  // namespace host

namespace velmo {

class GachaCard : public host::Behaviour {
public:
    enum class CardState { Front = 0, Back = 1 };

    // Scene data of the turning part.
    struct Faces {
        host::Ref<host::GameObject> frontSideObj, backSideObj;
        host::Ref<host::GameObject> backSideStaticObj;  // optional
        host::Ref<host::GameObject> fxLightObj, fxBubbleObj;
    };
    void SetFaces(Faces faces) { faces_ = std::move(faces); }
    const Faces& faces() const { return faces_; }

    // Back (true) or front (false) at once.
    void ChangeCardState(bool isAnimating);
    // The flip to the front, unless one runs.
    void Show();
    // Both reveal effects hidden (a card shown faced without its flip).
    void ShowLight();
    // From the still back face to both faces, the back one shown, ready for Show.
    void FlipUp();
    // Back to the still back face (only a card that has one).
    void FlipDown();
    CardState GetState() const { return state_; }
    bool IsFlipping() const { return isActive_; }

    float animTime = 0.15f;  // each half of the flip

    // ---- template pieces ----
    // The card's root of that size under `parent`: the front face (paper), its light and bubble effects
    // and the back face; the still back face too when asked. The caller adds the card component.
    struct Built {
        host::GameObject* root = nullptr;
        host::Image* front = nullptr;
        Faces faces;
    };
    static Built BuildFaces(host::Transform* parent, float width, float height, bool stillBack);
    // A face stretched over its parent in that colour, taking no clicks.
    static host::Image* Face(std::string_view name, host::Transform* parent, host::Color color);
    // Marks and tags are laid out for a card 110 px across and scale with it, within what still reads.
    static float Scale(float width);
    // `count` cards made by `make` (under the transform it is given) in a new object of `parent` sized to
    // hold them, placed in lines of `columns`, `gap` apart, left to right and top to bottom.
    static host::GameObject* LayOutGrid(host::Transform* parent, int count, int columns, host::Vector2 cardSize,
                                        host::Vector2 gap, const std::function<host::GameObject*(host::Transform*)>& make);

protected:
    // The end of the flip, the front facing: the derived card shows its effect.
    virtual void AfterFlip() {}
    void SetEffects(bool light, bool bubble);

private:
    host::Routine Flip();

    Faces faces_;
    bool isActive_ = false;
    CardState state_ = CardState::Back;
};

}  // namespace velmo
