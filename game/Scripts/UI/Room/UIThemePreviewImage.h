#pragma once
// UIThemePreviewImage: a theme's picture on its cards. For now every form shows the theme's single
// picture (the sprite named by the theme id in the theme's atlas); the picture composed of the theme's
// rooms comes with the theme scene.
//
//   preview->Setup(data);            // the card's theme record, with its atlas
//   preview->ShowBlackWhiteEffect(); // nothing done yet

#include <cstdint>

#include "game/Scripts/UI/MainMenu/UIRoomTab.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/render/Material.h"

namespace host {
class Image;
}  // namespace host

namespace velmo {

class UIThemePreviewImage : public host::Behaviour {
public:
    // Template data: the whole-theme picture (the object's own image when unset).
    void SetImage(host::Image* image) { image_ = image; }

    host::Material defaultMaterial;
    host::Material blackWhiteMaterial{host::Material::Effect::BlackAndWhite};

    // From the atlas the menu loaded with the theme; a missing atlas leaves the picture empty.
    void Setup(const UIRoomTab::RoomTypeData& data);
    // Loads the atlas named by the theme id first.
    host::Task<> Setup(int themeId);
    void RemoveAllEffects();
    void ShowBlackWhiteEffect();

    host::Image* Image() const { return image_.Get(); }

protected:
    void Awake() override;

private:
    static host::Task<> Load(host::Ref<UIThemePreviewImage> self, std::uint64_t serial, int themeId);

    host::Ref<host::Image> image_;
    std::uint64_t serial_ = 0;  // only the latest Setup writes
};

}  // namespace velmo
