/*
 * Shows a room's picture and switches its look by material and horizontal scale. Setup starts an
 * asynchronous load that writes only the sprite, while the effect methods write only the material
 * and the scale, so they can be called before the picture has arrived.
 */
#include "game/Scripts/UI/Room/UIRoomPreviewImage.h"

#include <string>

#include "host/core/GameObject.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"

namespace velmo {

UIRoomPreviewImage* UIRoomPreviewImage::Create(std::string_view name, host::Transform* parent) {
    host::Image* picture = host::DefaultControls::CreateImage(name, parent);
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    auto* preview = picture->gameObject()->AddComponent<UIRoomPreviewImage>();
    preview->SetImage(picture, picture->rectTransform());
    return preview;
}

void UIRoomPreviewImage::Awake() {
    // Fills in only what SetImage has not provided already.
    if (!image_) image_ = gameObject()->GetComponent<host::Image>();
    if (!rect_) rect_ = dynamic_cast<host::RectTransform*>(transform());
}

void UIRoomPreviewImage::SetImage(host::Image* image, host::RectTransform* rect) {
    image_ = image;
    rect_ = rect;
}

host::Image* UIRoomPreviewImage::Image() const { return image_.Get(); }
host::RectTransform* UIRoomPreviewImage::Rect() const { return rect_.Get(); }

host::Task<> UIRoomPreviewImage::Setup(int roomId) {
    // The number is raised before the load starts, which makes each earlier load still waiting out
    // of date.
    return Load(host::Ref<UIRoomPreviewImage>(this), ++serial_, roomId);
}

host::Task<> UIRoomPreviewImage::Load(host::Ref<UIRoomPreviewImage> self, std::uint64_t serial, int roomId) {
    const std::string name = std::to_string(roomId);
    const host::Ref<VelmoAtlas> atlas = co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(name);
    // The component may have been destroyed or set up again during the wait, so self is tested
    // before its serial is read.
    if (!self || self->serial_ != serial || !atlas) co_return;
    if (host::Image* image = self->image_.Get()) image->SetSprite(atlas->GetSprite(name));
}

void UIRoomPreviewImage::RemoveAllEffect() {
    if (host::RectTransform* rect = rect_.Get()) rect->SetLocalScale(originLocalScale);
    if (host::Image* image = image_.Get()) image->SetMaterial(unlockedMaterial);
}

void UIRoomPreviewImage::ShowLockedEffect(bool needFlip) {
    if (host::Image* image = image_.Get()) image->SetMaterial(lockedMaterial);
    // Passing false does not undo an earlier mirroring; RemoveAllEffect is what restores the
    // scale.
    if (needFlip) FlipX();
}

void UIRoomPreviewImage::ShowBackWhiteEffect() {
    if (host::Image* image = image_.Get()) image->SetMaterial(lockedMaterial);
}

// The scale is worked out from originLocalScale and not from the current one, so a second call
// leaves the picture mirrored: {1, 1, 1} gives {-1, 1, 1} both times.
void UIRoomPreviewImage::FlipX() {
    if (host::RectTransform* rect = rect_.Get())
        rect->SetLocalScale({-originLocalScale.x, originLocalScale.y, originLocalScale.z});
}

}  // namespace velmo
