#pragma once
// UIButtonPointerHandler: takes the event system's pointer events for UIButton. UIButton's behaviours
// are named after the events (OnPointerDown, ...), so the handlers live here and pass each event on.

#include "host/ui/EventHandlers.h"
#include "ui-framework/UI/Scripts/Base/UIBaseComponent.h"

namespace tarn::ui {

class UIButtonPointerHandler : public UIBaseComponent,
                               public host::IPointerDownHandler,
                               public host::IPointerUpHandler,
                               public host::IPointerExitHandler,
                               public host::IPointerClickHandler,
                               public host::IPointerEnterHandler {
public:
    void OnPointerDown(host::PointerEventData&) final { PointerDown(); }
    void OnPointerUp(host::PointerEventData&) final { PointerUp(); }
    void OnPointerExit(host::PointerEventData&) final { PointerExit(); }
    void OnPointerClick(host::PointerEventData&) final { PointerClick(); }
    void OnPointerEnter(host::PointerEventData&) final { PointerEnter(); }

protected:
    virtual void PointerDown() = 0;
    virtual void PointerUp() = 0;
    virtual void PointerExit() = 0;
    virtual void PointerClick() = 0;
    virtual void PointerEnter() = 0;
};

}  // namespace tarn::ui
