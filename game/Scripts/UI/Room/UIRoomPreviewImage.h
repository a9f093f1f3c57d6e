#pragma once
// UIRoomPreviewImage: a room's finished picture by room id (the atlas named by the id, its sprite of the
// same name), in the unlocked or the locked look, optionally mirrored.
//
//   picture->Setup(101001);
//   picture->ShowLockedEffect(false);   // grey, not mirrored
//
// Only the latest Setup writes, so a card reused for another room never shows the earlier room.

#include <cstdint>
#include <string_view>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/math/Vector3.h"
#include "host/render/Material.h"

namespace host {
class Image;
class RectTransform;
class Transform;
}  // namespace host

namespace velmo {

class UIRoomPreviewImage : public host::Behaviour {
public:
    // A new picture of that name under the parent: an image that keeps the sprite's aspect and takes no
    // touches, with this component on it; the caller places its rect.
    static UIRoomPreviewImage* Create(std::string_view name, host::Transform* parent);
    // Template data: the picture and the rect scaled for the mirror (its own when not set).
    void SetImage(host::Image* image, host::RectTransform* rect);

    host::Material unlockedMaterial;  // the host's default look
    host::Material lockedMaterial{host::Material::Effect::Locked};
    host::Vector3 originLocalScale{1, 1, 1};

    // A missing atlas keeps the sprite; an atlas without the room's sprite leaves the picture empty.
    host::Task<> Setup(int roomId);
    void RemoveAllEffect();
    void ShowLockedEffect(bool needFlip);
    void ShowBackWhiteEffect();
    void FlipX();

    host::Image* Image() const;
    host::RectTransform* Rect() const;

protected:
    void Awake() override;

private:
    static host::Task<> Load(host::Ref<UIRoomPreviewImage> self, std::uint64_t serial, int roomId);

    host::Ref<host::Image> image_;
    host::Ref<host::RectTransform> rect_;
    std::uint64_t serial_ = 0;
};

}  // namespace velmo
