/*
 * Turns pointer events, setter calls and canvas group changes into one visual state and paints it
 * on the target graphic. The setters, pointer handlers, OnEnable and Update all end in
 * RefreshState, which asks currentSelectionState for the state and calls ApplyState only when it
 * differs from the one last shown. The pair shownValid_ and shown_ remembers what was last
 * applied; a change to how a state looks must clear shownValid_ first, or the unchanged state
 * would skip the repaint.
 */
#include "host/ui/Selectable.h"

#include "host/core/GameObject.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Graphic.h"
#include "host/ui/Image.h"

namespace host {

Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      interactable_(other.interactable_),
      transition_(other.transition_),
      colors_(other.colors_),
      spriteState_(other.spriteState_) {
    Graphic* target = other.targetGraphic_.Get();
    // A target on the source's own object is left unset here, and Awake then looks one up on the
    // new object. Without this the copy would tint the source's graphic. A target on another
    // object stays shared.
    if (target && target->gameObject() != other.gameObject()) targetGraphic_ = target;
}

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(*transform());
}

void Selectable::SetTransition(Transition transition) {
    transition_ = transition;
    shownValid_ = false;
    RefreshState();
}

Graphic* Selectable::targetGraphic() const {
    return targetGraphic_.Get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    shownValid_ = false;
    RefreshState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    shownValid_ = false;
    RefreshState();
}

void Selectable::SetSpriteState(const SpriteState& state) {
    spriteState_ = state;
    shownValid_ = false;
    RefreshState();
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order sets the priority: a control that is not interactable shows Disabled even while it
    // is held. Sliding off and back on during one press goes Pressed, Normal, Pressed, since
    // pointerDown_ lasts until OnPointerUp.
    if (!IsInteractable()) return SelectionState::Disabled;
    // A finger that slid off while held shows the control at rest: lifting it there clicks nothing.
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    shownValid_ = false;
    RefreshState();
}

void Selectable::OnDisable() {
    // Drops a press or hover in progress, so the control comes back at rest when enabled again.
    pointerInside_ = pointerDown_ = false;
    if (Graphic* g = targetGraphic_.Get()) {
        // Hands the graphic back untinted and with its own sprite, whichever transition was in
        // use.
        g->SetTint(Color::white());
        if (auto* image = dynamic_cast<Image*>(g)) image->SetOverrideSprite(nullptr);
    }
    shownValid_ = false;
}

void Selectable::Update() {
    RefreshState();
}

void Selectable::RefreshState() {
    // Changes made while inactive are only stored; OnEnable clears shownValid_ and applies them.
    if (!isActiveAndEnabled()) return;
    const SelectionState state = currentSelectionState();
    if (shownValid_ && state == shown_) return;
    shown_ = state;
    shownValid_ = true;
    ApplyState(state);
}

void Selectable::ApplyState(SelectionState state) {
    Graphic* g = targetGraphic_.Get();
    // RefreshState has already recorded the state as shown by now, so SetTargetGraphic has to
    // clear shownValid_ for a target that arrives later.
    if (!g) return;
    if (transition_ == Transition::ColorTint) {
        Color c = colors_.normalColor;
        switch (state) {
            case SelectionState::Normal:
                c = colors_.normalColor;
                break;
            case SelectionState::Highlighted:
                c = colors_.highlightedColor;
                break;
            case SelectionState::Pressed:
                c = colors_.pressedColor;
                break;
            case SelectionState::Selected:
                c = colors_.selectedColor;
                break;
            case SelectionState::Disabled:
                c = colors_.disabledColor;
                break;
        }
        g->SetTint(c * colors_.colorMultiplier);
    } else if (transition_ == Transition::SpriteSwap) {
        auto* image = dynamic_cast<Image*>(g);
        if (!image) return;
        switch (state) {
            case SelectionState::Normal:
                image->SetOverrideSprite(nullptr);
                break;
            case SelectionState::Highlighted:
                image->SetOverrideSprite(spriteState_.highlightedSprite);
                break;
            case SelectionState::Pressed:
                image->SetOverrideSprite(spriteState_.pressedSprite);
                break;
            case SelectionState::Selected:
                image->SetOverrideSprite(spriteState_.selectedSprite);
                break;
            case SelectionState::Disabled:
                image->SetOverrideSprite(spriteState_.disabledSprite);
                break;
        }
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    // Recorded even when the control is not interactable; if it becomes so during the hold, the
    // next refresh shows Pressed.
    pointerDown_ = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    RefreshState();
}

}  // namespace host
