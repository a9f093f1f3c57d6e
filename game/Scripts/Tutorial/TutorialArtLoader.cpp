/*
 * Loads the tutorial atlas in a routine and, when it arrives, gives the hand and ripple images
 * their sprites.
 */
#include "game/Scripts/Tutorial/TutorialArtLoader.h"

#include "game/Scripts/Tutorial/TutorialManagerBuilder.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"

namespace velmo {

void TutorialArtLoader::Start() {
    VelmoResourceManager::AddNerverUnloadAtlas(TutorialManagerBuilder::kAtlasName);
    StartRoutine(VelmoResourceManager::StreamingAssetKit().LoadAtlasConroutine(
        TutorialManagerBuilder::kAtlasName, [self = host::Ref<TutorialArtLoader>(this)](host::Ref<VelmoAtlas> atlas) {
            // The load may end after this component is gone, or without an atlas.
            if (!self || !atlas) return;
            if (host::Image* image = self->hand.Get()) {
                image->SetSprite(atlas->GetSprite("hand"));
                // The builder creates these images with alpha 0, so setting opaque white is what
                // makes them visible.
                image->SetColor({1, 1, 1, 1});
            }
            for (const host::Ref<host::Image>& ref : self->ripples)
                if (host::Image* image = ref.Get()) {
                    image->SetSprite(atlas->GetSprite("ripple"));
                    image->SetColor({1, 1, 1, 1});
                }
        }));
}

}  // namespace velmo
