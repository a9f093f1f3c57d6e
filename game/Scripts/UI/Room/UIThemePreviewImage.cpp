#include "game/Scripts/UI/Room/UIThemePreviewImage.h"

#include <string>

#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"

namespace velmo {

void UIThemePreviewImage::Awake() {
    if (!image_) image_ = gameObject()->GetComponent<host::Image>();
}

void UIThemePreviewImage::Setup(const UIRoomTab::RoomTypeData& data) {
    ++serial_;
    host::Image* image = image_.Get();
    if (!image) return;
    // The composed picture sets the look of every room; the single picture starts from the plain look.
    image->SetMaterial(defaultMaterial);
    const VelmoAtlas* atlas = data.atlas.Get();
    const int themeId = data.RoomThemeRecord ? data.RoomThemeRecord->Id : 0;
    image->SetSprite(atlas ? atlas->GetSprite(std::to_string(themeId)) : host::Ref<host::Sprite>());
}

host::Task<> UIThemePreviewImage::Setup(int themeId) {
    return Load(host::Ref<UIThemePreviewImage>(this), ++serial_, themeId);
}

host::Task<> UIThemePreviewImage::Load(host::Ref<UIThemePreviewImage> self, std::uint64_t serial, int themeId) {
    const std::string name = std::to_string(themeId);
    const host::Ref<VelmoAtlas> atlas = co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(name);
    if (!self || self->serial_ != serial || !atlas) co_return;
    if (host::Image* image = self->image_.Get()) image->SetSprite(atlas->GetSprite(name));
}

void UIThemePreviewImage::RemoveAllEffects() {
    if (host::Image* image = image_.Get()) image->SetMaterial(defaultMaterial);
}

void UIThemePreviewImage::ShowBlackWhiteEffect() {
    if (host::Image* image = image_.Get()) image->SetMaterial(blackWhiteMaterial);
}

}  // namespace velmo
