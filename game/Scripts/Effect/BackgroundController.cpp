/*
 * Puts the background and light sprites for a room's number on two images. The number and the
 * sprites may come in either order: Setup remembers the number, SetSprites applies a remembered
 * one, and both end in Apply. Start fills the lists from an atlas when a bundle is named.
 */
#include "game/Scripts/Effect/BackgroundController.h"

#include <string>

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"

namespace velmo {

namespace {

// Gives null for an index outside the list, negatives included, so Apply need only test the
// pointer.
host::Sprite* At(const std::vector<host::Ref<host::Sprite>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].Get();
}

// The atlas's sprites prefix0, prefix1, ... up to the first missing number.
std::vector<host::Ref<host::Sprite>> Numbered(const VelmoAtlas& atlas, const std::string& prefix) {
    std::vector<host::Ref<host::Sprite>> sprites;
    // The size of the list is the next number to ask for: with bg_0, bg_1 and bg_3 in the atlas,
    // the search stops at bg_2 and returns two sprites.
    while (host::Ref<host::Sprite> sprite = atlas.GetSprite(prefix + std::to_string(sprites.size())))
        sprites.push_back(sprite);
    return sprites;
}

}  // namespace

void BackgroundController::Start() {
    if (spriteBundle_.empty()) return;
    // The load can end after this component is gone, so the callback holds a Ref it can test
    // instead of a bare pointer.
    const host::Ref<BackgroundController> self(this);
    StartRoutine(VelmoResourceManager::StreamingAssetKit().LoadAtlasConroutine(
        spriteBundle_, [self](host::Ref<VelmoAtlas> atlas) {
            if (!self || !atlas) return;
            self->SetSprites(Numbered(*atlas, "bg_"), Numbered(*atlas, "light_"));
        }));
}

void BackgroundController::SetImages(host::Image* background, host::Image* light) {
    imgBackground_ = background;
    imgLight_ = light;
}

void BackgroundController::SetSprites(std::vector<host::Ref<host::Sprite>> backgrounds,
                                      std::vector<host::Ref<host::Sprite>> lights) {
    lstBackground_ = std::move(backgrounds);
    lstLight_ = std::move(lights);
    if (index_) Apply(*index_);
}

void BackgroundController::Setup(int index) {
    // Stored before the early return, because SetSprites needs it to apply a choice made before
    // the lists were filled.
    index_ = index;
    // Before the sprites arrive there is nothing to check the number against.
    if (lstBackground_.empty() && lstLight_.empty()) return;
    Apply(index);
}

void BackgroundController::Apply(int index) {
    host::Image* background = imgBackground_.Get();
    host::Image* light = imgLight_.Get();
    host::Sprite* ownBackground = At(lstBackground_, index);
    // Lights run one behind backgrounds: background 3 takes light 2.
    host::Sprite* ownLight = index == 0 ? nullptr : At(lstLight_, index - 1);
    // Both sprites must be found before either image changes, so a background without its light
    // goes to the fallback pair and is not shown with the previous room's light.
    if (ownBackground && (index == 0 || ownLight)) {
        if (background) background->SetSprite(host::Ref<host::Sprite>(ownBackground));
        if (light) {
            if (index == 0) {
                light->gameObject()->SetActive(false);
            } else {
                light->SetSprite(host::Ref<host::Sprite>(ownLight));
                light->gameObject()->SetActive(true);
            }
        }
        return;
    }
    // A number the lists lack: the fallback pair, where the lists have it; the light keeps its visibility.
    host::Debug::LogError("Background " + std::to_string(index) + " not found, using background 1");
    if (host::Sprite* fallback = At(lstBackground_, 1); fallback && background)
        background->SetSprite(host::Ref<host::Sprite>(fallback));
    if (host::Sprite* fallback = At(lstLight_, 0); fallback && light) light->SetSprite(host::Ref<host::Sprite>(fallback));
}

}  // namespace velmo
