#pragma once
// GestureSet: the registered gesture recognisers, driven at the input stage of every frame in this order:
//   1. Input turns the frame's raw events into touches (it runs before this service).
//   2. A finger that goes down on a UI object is kept from the recognisers for its whole life, unless the
//      object (or one of its parents) is in passThroughObjects.
//   3. Every recogniser whose gesture ended, failed or was cancelled last frame returns to possible.
//   4. Each recogniser, in registration order, follows the touches and reports its state changes.
//   5. Each recogniser, in registration order, releases or fails what it held for a required recogniser,
//      so a tap waiting for a double tap resolves in the frame the double tap fails.

#include <functional>
#include <memory>
#include <vector>

#include "host/core/EngineService.h"
#include "host/core/Ref.h"
#include "host/input/GestureRecognizer.h"

namespace host {

class Engine;
class GameObject;

class GestureSet : public EngineService {
public:
    explicit GestureSet(Engine& engine);
    static GestureSet& Instance();

    void AddGesture(std::shared_ptr<GestureRecognizer> gesture);
    void RemoveGesture(const std::shared_ptr<GestureRecognizer>& gesture);
    const std::vector<std::shared_ptr<GestureRecognizer>>& gestures() const { return gestures_; }

    // Whether the touch indicators are drawn.
    bool showTouches() const { return showTouches_; }
    void SetShowTouches(bool show) { showTouches_ = show; }

    // The UI object under a screen point, or nullptr; the UI event system provides it.
    using UiHitTest = std::function<GameObject*(Vector2 screenPoint)>;
    void SetUiHitTest(UiHitTest hitTest) { uiHitTest_ = std::move(hitTest); }
    std::vector<Ref<GameObject>>& passThroughObjects() { return passThrough_; }

    // Dots per inch used for the thresholds in inches: the screen's.
    float dpi() const;

    void OnFrameStage(FrameStage stage) override;

private:
    bool LetsThrough(const GameObject* hit) const;
    // The frame's touches that no UI object has taken.
    void FrameTouches(std::vector<Touch>& out);

    Engine& engine_;
    std::vector<std::shared_ptr<GestureRecognizer>> gestures_;
    std::vector<Ref<GameObject>> passThrough_;
    std::vector<int> blocked_;
    // The lists of a frame's pass, kept so that a frame allocates nothing.
    struct Scratch {
        std::vector<Touch> touches;
        std::vector<std::shared_ptr<GestureRecognizer>> gestures;
    };
    Scratch scratch_;
    UiHitTest uiHitTest_;
    bool showTouches_ = false;
};

}  // namespace host
