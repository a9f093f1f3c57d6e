#pragma once
// CompleteGameEffect: the base of the effects that close a finished room. Show switches the effect's
// object on and calls back at once; Hide switches it off. The fireworks override Show with their
// sequence.

#include <functional>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace velmo {

class AreaManager;
class FillShadowGame;
class FillShadowGameScreenBound;
class OxPanZoom;
class ScreenBounding;

enum class CompleteGameEffectType { None = 0, Fireworks = 1 };

class CompleteGameEffect : public host::Behaviour {
public:
    // The room scene's objects the effect turns, centres and zooms; any may be absent.
    struct Scene {
        host::Ref<AreaManager> areaManager;
        host::Ref<FillShadowGame> fillShadowGame;
        host::Ref<FillShadowGameScreenBound> boundController;
        host::Ref<ScreenBounding> screenBound;
        host::Ref<OxPanZoom> oxPanZoom;
    };
    void SetScene(Scene scene) { scene_ = std::move(scene); }
    const Scene& scene() const { return scene_; }

    virtual void Show(std::function<void()> callback);
    void Hide();

protected:
    Scene scene_;
};

}  // namespace velmo
