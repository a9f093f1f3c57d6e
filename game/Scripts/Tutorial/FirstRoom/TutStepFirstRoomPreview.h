#pragma once
// TutStepFirstRoomPreview: the first-room step that teaches the finished-room preview: the real preview
// button comes back with the step's copy over it; tapping the copy opens the preview and moves on.
//
//   auto* preview = step->gameObject()->AddComponent<TutStepFirstRoomPreview>();
//   preview->_stepComp = step;  preview->_fakeBtnPreview = copy->gameObject();  preview->Bind();

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

namespace velmo {

class TutLinkerSceneRoom;
class TutorialStep;

class TutStepFirstRoomPreview : public host::Behaviour {
public:
    host::Ref<TutorialStep> _stepComp;
    // A scene object with a button, drawn over the real preview button.
    host::Ref<host::GameObject> _fakeBtnPreview;
    host::Ref<TutLinkerSceneRoom> _linker;

    void Bind();
    void Showing();
    void OnFirstRoomPreviewButtonClick();
};

}  // namespace velmo
