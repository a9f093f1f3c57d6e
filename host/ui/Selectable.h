#pragma once
// Selectable: the base of the controls (Button, Toggle, Slider, Scrollbar). It follows the pointer to a
// state (normal, highlighted while the pointer is over it, pressed while it is held with the pointer over
// it, disabled when not interactable) and shows the state on its target graphic: a colour tint or a sprite
// swap. It is interactable when its own flag is on and no canvas group above says otherwise.

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/ui/ColorBlock.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/SpriteState.h"

namespace host {

class Graphic;

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Selectable() = default;
    // A copy whose target graphic was on the source's own object takes its own object's graphic.
    Selectable(const Selectable& other);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // The own flag and every canvas group above.
    bool IsInteractable() const;
    Transition transition() const { return transition_; }
    void SetTransition(Transition transition);
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& spriteState() const { return spriteState_; }
    void SetSpriteState(const SpriteState& state);

    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows changes of canvas groups.
    void Update() override;
    void RefreshState();

private:
    void ApplyState(SelectionState state);

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    Ref<Graphic> targetGraphic_;
    ColorBlock colors_;
    SpriteState spriteState_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool shownValid_ = false;
    SelectionState shown_ = SelectionState::Normal;
};

}  // namespace host
