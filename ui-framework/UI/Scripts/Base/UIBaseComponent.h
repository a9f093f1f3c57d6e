#pragma once
// UIBaseComponent: the base of every animated UI element (views, popups, animated components, buttons).
// It keeps what the element looked like when it was created, so show, hide and loop animations can run
// from those values and put the element back, and it offers sibling-order moves and the back-button hook.
//
// The start values are taken in Awake. Build UI inside a BuildScope (templates and scene builds are) so
// Awake sees the laid-out element; a component added outside one to an active object wakes at once.

#include <functional>
#include <string_view>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Vector3.h"

namespace host {
class CanvasGroup;
class RectTransform;
}  // namespace host

namespace tarn::ui {

class UIBaseComponent : public host::Behaviour {
public:
    // Anchored 3D position, local Euler angles, local scale and canvas-group alpha to return to.
    host::Vector3 StartPosition{0, 0, 0};
    host::Vector3 StartRotation{0, 0, 0};
    host::Vector3 StartScale{1, 1, 1};
    float StartAlpha = 1.0f;

    // The element's own rect transform (none on a plain transform), looked up on first use and kept.
    host::RectTransform* RectTransform();

    // The index among the parent's children; setting it moves the element there (past the end: last).
    int OrderInParent();
    void SetOrderInParent(int index);
    void BringForward();
    void BringBackward();
    // Last child: drawn above its siblings.
    void MoveToTop();
    void MoveToBack();

    // Sets the flags of the canvas group on the rect transform; nothing without one.
    void ResetCanvasGroup(bool interactable, bool blocksRaycasts);

    // Makes the group interactable again, then position, rotation, scale and alpha, in that order.
    virtual void ResetToStartValues();
    virtual void ResetPosition();
    virtual void ResetRotation();
    virtual void ResetScale();
    // Only with a canvas group.
    virtual void ResetAlpha();
    virtual void UpdateStartValues();
    virtual void UpdateStartPosition();
    virtual void UpdateStartRotation();
    virtual void UpdateStartScale();
    // The group's alpha, or 1 without a canvas group.
    virtual void UpdateStartAlpha();

    // The back button reached this element; true means it was handled.
    virtual bool OnBackClick();

protected:
    void Awake() override;

    // A component of the element's own object, looked up on first use and kept in `cache`; none when
    // absent. (The .cpp that calls it includes host/core/GameObject.h.)
    template <class T>
    T* OwnComponent(host::Ref<T>& cache) const {
        if (!cache) cache = host::Ref<T>(GetComponent<T>());
        return cache.Get();
    }
    // Runs a hook of a screen; an exception it throws is written as an error line and goes no further,
    // so the state change that follows the hook still happens.
    void RunHookLogged(const std::function<void()>& hook, std::string_view hookName) const;

private:
    host::CanvasGroup* Group();

    host::Ref<host::RectTransform> rectTransform_;
};

}  // namespace tarn::ui
