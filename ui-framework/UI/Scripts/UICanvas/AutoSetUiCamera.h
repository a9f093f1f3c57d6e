#pragma once
// AutoSetUiCamera: gives one canvas the UI manager's camera when the canvas has none, once, when the
// component is created.

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace host {
class Canvas;
}

namespace tarn::ui {

class AutoSetUiCamera : public host::Behaviour {
public:
    // Scene data; the canvas on the same object when left empty.
    host::Ref<host::Canvas> canvas;

    void Setup();

protected:
    void Awake() override;
};

}  // namespace tarn::ui
