/*
 * Turns a decoration's parameters into points that characters can occupy, and hands out the free
 * ones. Awake must have found the decoration before Setup can build anything. Setup replaces the
 * list and rewinds the cursor that GetEmptyPoint advances, while Interact and UnInteract work as a
 * pair around the standing position kept in the point.
 */
#include "kit/Isometric/Character/DecoInteraction.h"

#include <algorithm>

#include "host/core/GameObject.h"
#include "host/text/Format.h"
#include "kit/Isometric/Character/Character.h"
#include "kit/Isometric/Deco/Scripts/Base/Deco.h"
#include "kit/Isometric/IsoTools/IsoUtils.h"

namespace velmo {

namespace {

void Show(host::SpriteRenderer* renderer, bool shown) {
    if (renderer) renderer->gameObject()->SetActive(shown);
}

}  // namespace

bool DecoInteraction::Point::Interact(Character* character) {
    if (Char() || !character) return false;
    char_ = character;
    // Read before the move below overwrites it; UnInteract has no other record of the way back.
    worldStandingPos_ = character->Position();
    character->SetPosition(WorldPos);
    character->SetSortingLayerOrder(SortingOrder);
    character->SetWorldDirect(Direct);
    // Comes after SetPosition, which may itself parent the character under a room piece or under
    // nothing.
    character->transform()->SetParent(Container.Get());
    return true;
}

bool DecoInteraction::Point::UnInteract() {
    Character* character = Char();
    if (!character) return false;
    character->SetPosition(worldStandingPos_);
    char_.Reset();
    return true;
}

void DecoInteraction::Awake() {
    deco_ = GetComponent<Deco>();
}

void DecoInteraction::Setup(const std::vector<DecoInteractParam>* params, host::Ref<host::Sprite> extra) {
    if (!params) {
        Show(sprEx_.Get(), false);
        return;
    }
    Deco* deco = deco_.Get();
    lstPoints_.clear();
    index_ = 0;
    // Without a decoration the old points are already gone and the extra sprite is left as it was.
    if (!deco) return;
    const host::Vector3 b = deco->Position();
    const int n = IsoUtils::TruncateToInt(deco->Size().x + deco->Size().y);
    host::SpriteRenderer* sprite = deco->Spr();
    host::Transform* container = sprite ? sprite->transform() : deco->transform();
    for (const DecoInteractParam& param : *params) {
        auto point = std::make_shared<Point>();
        point->WorldPos = b + param.LocalPos;
        point->Id = host::Format("{0}_{1}_{2}", point->WorldPos.x, point->WorldPos.y, point->WorldPos.z);
        point->AnimTrigger = param.AnimTrigger;
        point->Direct = param.Direct;
        point->LocalPos = param.LocalPos;
        point->Container = container;
        // The smaller local coordinate lowers the order. For a decoration of size (3, 2), n is 5:
        // a point at (1, 2) gets 5 - 1 = 4 and one at (0, 1) gets 5, both under the extra sprite's
        // n + 1 = 6.
        point->SortingOrder = n - IsoUtils::TruncateToInt(std::min(param.LocalPos.x, param.LocalPos.y));
        lstPoints_.push_back(std::move(point));
    }
    if (!extra) {
        Show(sprEx_.Get(), false);
        return;
    }
    if (!sprEx_) {
        host::GameObject* object = host::GameObject::Create(deco->name() + "_ex", container);
        object->transform()->SetLocalPosition({0, 0, 0});
        object->transform()->SetLocalEulerAngles({0, 0, 0});
        object->transform()->SetLocalScale({1, 1, 1});
        auto* renderer = object->AddComponent<host::SpriteRenderer>();
        renderer->SetSortingOrder(n + 1);
        sprEx_ = renderer;
    }
    Show(sprEx_.Get(), true);
    sprEx_->SetSprite(extra);
}

std::shared_ptr<DecoInteraction::Point> DecoInteraction::GetEmptyPoint() {
    const int count = static_cast<int>(lstPoints_.size());
    if (count == 0 || index_ >= count) return nullptr;
    // One lap at most. With three points, the cursor on 1 and points 1 and 2 held, it wraps to 0
    // and returns that point if free. Nothing is reserved, so a second call before Interact
    // returns the same point.
    for (int tries = 0; tries < count; ++tries) {
        if (!lstPoints_[static_cast<std::size_t>(index_)]->Char())
            return lstPoints_[static_cast<std::size_t>(index_)];
        index_ = (index_ + 1) % count;
    }
    return nullptr;
}

}  // namespace velmo
