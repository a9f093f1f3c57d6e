#pragma once
// UIInputBlockingPanel: the full-screen input blocker of a scene (fly-ins, the lose sequence, effects).
// Blocks are counted: each Show holds the blocker and each Hide gives one hold back, and so does each
// Show's own release after autoHideTime, so one user's end never lifts another's block.
//
//   UIInputBlockingPanel::Instance()->Show(false);   // input blocked
//   ...
//   UIInputBlockingPanel::Instance()->Hide();        // unblocked once nobody else holds it

#include <cstdint>
#include <deque>

#include "host/core/Ref.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace host {
class GameObject;
class Transform;
}  // namespace host

namespace velmo {

class UIInputBlockingPanel : public tarn::ManualSingletonActor<UIInputBlockingPanel> {
public:
    // Holds the scene's blocker, with the loading mark, for as long as it lives (a room loading before
    // the scene changes); gives it back however the wait ends. Nothing without a blocker.
    class LoadHold {
    public:
        LoadHold();
        ~LoadHold();
        LoadHold(const LoadHold&) = delete;
        LoadHold& operator=(const LoadHold&) = delete;

    private:
        host::Ref<UIInputBlockingPanel> panel_;
    };

    // The blocker as the scenes lay it out: a clear full-screen image over `parent` with a small loading
    // mark in its middle.
    static UIInputBlockingPanel* Create(host::Transform* parent);

    // Scene data: the image that takes the touches and the loading mark.
    void SetWidgets(host::GameObject* blockingImage, host::GameObject* loadingIcon);

    // One more hold; the loading mark shows when asked. The hold is given back after autoHideTime
    // seconds of real time unless a Hide gave it back first.
    void Show(bool showLoadingIcon);
    // Gives back the oldest hold; the blocker goes once none is left.
    void Hide();

    bool IsBlocking() const { return !holds_.empty(); }
    int Holds() const { return static_cast<int>(holds_.size()); }

    float autoHideTime = 7.0f;

protected:
    void Awake() override;

private:
    void Release(std::uint64_t hold);
    void Apply();

    host::Ref<host::GameObject> blockingImage_;
    host::Ref<host::GameObject> loadingIcon_;
    std::deque<std::uint64_t> holds_;  // oldest first: its release is due first
    std::uint64_t nextHold_ = 1;
    bool loadingIconAsked_ = false;
};

}  // namespace velmo
