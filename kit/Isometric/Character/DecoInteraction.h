#pragma once
// DecoInteraction: the places on a decoration where a character can sit or act. Taking a point moves the
// character onto it, turns it the point's way, gives it the point's sorting order and parents it under the
// decoration's sprite; leaving puts it back where it stood. An extra sprite can be drawn over the
// decoration, just above the points' orders.
//
//   interaction->Setup(&params, armrest);
//   if (auto point = interaction->GetEmptyPoint()) character->SetInteractPoint(point);
//
// Points are shared: a character keeps the point it holds after Setup rebuilt the list. A point holds its
// character as a Ref, so a destroyed character reads as none.

#include <memory>
#include <string>
#include <vector>

#include "host/assets/Sprite.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/core/Transform.h"
#include "host/math/Vector3.h"
#include "host/render/SpriteRenderer.h"

namespace velmo {

class Character;
class Deco;

// What one point is made from.
struct DecoInteractParam {
    std::string AnimTrigger;
    int Direct = 0;
    host::Vector3 LocalPos;  // from the decoration's iso position
};

class DecoInteraction : public host::Behaviour {
public:
    class Point {
    public:
        std::string Id;           // "x_y_z" of WorldPos
        std::string AnimTrigger;  // carried for the character's animation
        int Direct = 0;           // the way the character faces on the point
        host::Vector3 LocalPos;
        host::Vector3 WorldPos;
        host::Ref<host::Transform> Container;  // the decoration's sprite
        int SortingOrder = 0;

        // The character on the point, or none.
        Character* Char() const { return char_.Get(); }
        void SetChar(Character* character) { char_ = character; }
        // Where that character stood before it took the point.
        const host::Vector3& WorldStandingPos() const { return worldStandingPos_; }
        void SetWorldStandingPos(const host::Vector3& value) { worldStandingPos_ = value; }

        // False when the point is held or there is no character.
        bool Interact(Character* character);
        // Puts the character back where it stood; false when the point is free.
        bool UnInteract();

    private:
        host::Ref<Character> char_;
        host::Vector3 worldStandingPos_;
    };
    using PointList = std::vector<std::shared_ptr<Point>>;

    // Rebuilds the points (none keeps them and hides the extra sprite) and shows the extra sprite, made on
    // first use, or hides it when there is none.
    void Setup(const std::vector<DecoInteractParam>* params, host::Ref<host::Sprite> extra);
    // The first free point from the cursor on, which stays on it; none when all are held.
    std::shared_ptr<Point> GetEmptyPoint();
    const PointList& ListPoints() const { return lstPoints_; }

    host::SpriteRenderer* ExtraRenderer() const { return sprEx_.Get(); }
    Deco* GetDeco() const { return deco_.Get(); }

protected:
    void Awake() override;

private:
    host::Ref<Deco> deco_;
    PointList lstPoints_;
    host::Ref<host::SpriteRenderer> sprEx_;
    int index_ = 0;
};

}  // namespace velmo
