#pragma once
// SpriteMaterialSwitch: the on/off state of a look drawn by swapping a sprite renderer's material (the glow
// and colourless effects). It remembers the renderer's own material when the renderer is set, puts the
// look's material on for true and the own one back for false, and does nothing when asked for the state
// it holds.

#include <string>

#include "host/core/Ref.h"
#include "host/render/Material.h"
#include "host/render/SpriteRenderer.h"

namespace velmo {

class SpriteMaterialSwitch {
public:
    void SetTarget(host::SpriteRenderer* target);
    host::SpriteRenderer* Target() const { return target_.Get(); }
    bool IsShowing() const { return isShowing_; }

    // Without a renderer: the error line "<owner>: no sprite renderer", and the state stays.
    void Switch(bool show, const host::Material& look, const std::string& owner);

private:
    host::Ref<host::SpriteRenderer> target_;
    host::Material originMaterial_;
    bool isShowing_ = false;
};

}  // namespace velmo
