#pragma once
// Input: the frame's touches, mouse and keys. The backend (or a test) injects raw events through the same
// calls; at the input stage of the next frame they become that frame's state, which stays fixed until the
// frame after. Touch positions are in pixels with y up.
//
//   Input::InjectTouch(0, {100, 200}, TouchPhase::Began);
//   engine.Step(dt);
//   Input::touchCount();   // 1, GetTouch(0).phase == Began
//
// A touch changes phase at most once per frame: a Began and an Ended injected before the same frame are
// seen over two frames, so nobody misses the press. Moves within one frame merge into one.

#include <array>
#include <cstdint>
#include <vector>

#include "host/core/EngineService.h"
#include "host/input/KeyCode.h"
#include "host/input/Touch.h"
#include "host/math/Vector3.h"

namespace host {

class Input : public EngineService {
public:
    static constexpr int kMouseButtons = 3;

    // ---- queries (the current engine) ----
    static int touchCount();
    // The i-th touch of this frame, in the order the fingers went down; throws out_of_range past the end.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // The pointer in pixels (z 0).
    static Vector3 mousePosition();
    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // ---- injection (the backend, or a test) ----
    static void InjectTouch(int fingerId, Vector2 position, TouchPhase phase);
    static void InjectKey(KeyCode key, bool down);
    static void InjectMousePosition(Vector2 position);
    static void InjectMouseButton(int button, bool down);

    // The service of the current engine.
    static Input& Instance();

    void OnFrameStage(FrameStage stage) override;

private:
    struct TouchEvent {
        int fingerId;
        Vector2 position;
        TouchPhase phase;
    };
    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    struct ButtonEvent {
        int button;
        bool down;
    };

    void ApplyFrame();
    void ApplyTouches();
    Touch* FindTouch(int fingerId);
    static int KeyIndex(KeyCode key);

    static constexpr int kKeyCount = static_cast<int>(KeyCode::Home) + 1;

    std::vector<TouchEvent> pendingTouches_;
    std::vector<KeyEvent> pendingKeys_;
    std::vector<ButtonEvent> pendingButtons_;
    Vector2 pendingMouse_;

    std::vector<Touch> touches_;
    // ApplyTouches' working lists, kept between frames.
    std::vector<TouchEvent> carriedTouches_;
    std::vector<int> changedFingers_;
    std::vector<int> deferredFingers_;
    std::array<bool, kKeyCount> keys_{};
    std::array<bool, kKeyCount> keysDown_{};
    std::array<bool, kKeyCount> keysUp_{};
    std::array<bool, kMouseButtons> buttons_{};
    std::array<bool, kMouseButtons> buttonsDown_{};
    std::array<bool, kMouseButtons> buttonsUp_{};
    Vector2 mouse_;
};

}  // namespace host
