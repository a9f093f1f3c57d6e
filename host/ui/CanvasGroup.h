#pragma once
// CanvasGroup: settings for a subtree. Alpha multiplies down the tree; interactable false makes every
// control below inert; blocksRaycasts false lets the pointer pass through every graphic below. A group
// with ignoreParentGroups stops the groups above it from having a say. Disabled groups count for nothing.

#include "host/core/Behaviour.h"

namespace host {

class CanvasGroup : public Behaviour {
public:
    float alpha() const { return alpha_; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // The combined effect of the groups on an object and above it.
    static float GetGroupAlpha(const Transform& at);
    static bool AllowsInteraction(const Transform& at);
    static bool AllowsRaycasts(const Transform& at);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace host
