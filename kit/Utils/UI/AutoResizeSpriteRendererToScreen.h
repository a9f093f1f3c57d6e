#pragma once
// AutoResizeSpriteRendererToScreen: stretches a sprite renderer so that its sprite spans the view of an
// orthographic camera: its height (the default), its width, or both. While auto fit is on it refits every
// frame, which costs one size and one sprite comparison while neither changed.
//
// The scale's z becomes 0. On a screen of no height (a minimised window) or with a sprite of no extent the
// fit is skipped and tried again on the next call, never giving an endless scale.

#include "host/assets/Sprite.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/render/Camera.h"
#include "host/render/SpriteRenderer.h"

namespace velmo {

class AutoResizeSpriteRendererToScreen : public host::Behaviour {
public:
    // Scene data.
    host::Ref<host::Camera> cam;
    host::Ref<host::SpriteRenderer> sprRenderer;
    bool fitWidth = false;
    bool fitHeight = true;
    float loopTime = 0.1f;      // seconds between fits of AutoFit
    bool followCamera = false;  // move onto the camera before fitting
    bool autoFit = true;        // fit every frame

    // Fits once; nothing without a camera or a renderer, or while size and sprite are those of the last fit.
    void Fit();
    // Fits every loop time seconds for as long as it runs (StartRoutine(AutoFit())).
    host::Routine AutoFit();

    float LastOrthographicSize() const { return lastOrthographicSize_; }

protected:
    void Update() override;

private:
    float lastOrthographicSize_ = 0.0f;
    host::Ref<host::Sprite> lastSprite_;
};

}  // namespace velmo
