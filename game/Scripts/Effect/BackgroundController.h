#pragma once
// BackgroundController: the picture behind a room and the soft light over it, chosen by the room's
// background number. Background 0 has no light; background i is lit by light i - 1.
//
//   background->Setup(record.BackgroundID);
//
// The sprites arrive with the scene's background atlas; a Setup made before they did is applied then.

#include <optional>
#include <string>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/assets/Sprite.h"
#include "host/ui/Image.h"

namespace velmo {

class BackgroundController : public host::Behaviour {
public:
    // Scene data: the two images and their sprite lists (in number order).
    void SetImages(host::Image* background, host::Image* light);
    void SetSprites(std::vector<host::Ref<host::Sprite>> backgrounds, std::vector<host::Ref<host::Sprite>> lights);
    host::Image* ImgBackground() const { return imgBackground_.Get(); }
    host::Image* ImgLight() const { return imgLight_.Get(); }
    // Scene data: the atlas bundle whose sprites "bg_0", "bg_1", ... and "light_0", ... fill the lists
    // once it has loaded (the numbers counted up while they exist).
    void SetSpriteBundle(std::string bundle) { spriteBundle_ = std::move(bundle); }

    // The background and light of the number. One the lists lack falls back to background 1 and light 0,
    // the light keeping its visibility; a list too short for that too leaves its image as it is.
    void Setup(int index);

protected:
    void Start() override;

private:
    void Apply(int index);

    host::Ref<host::Image> imgBackground_;
    host::Ref<host::Image> imgLight_;
    std::vector<host::Ref<host::Sprite>> lstBackground_;
    std::vector<host::Ref<host::Sprite>> lstLight_;
    std::optional<int> index_;  // the last Setup
    std::string spriteBundle_;
};

}  // namespace velmo
