#pragma once
// BackButtonController: the device's back key for every scene, one per process. For now only the switch
// that keeps the key off while a tutorial room or a result must not be interrupted.
//
//   BackButtonController::Instance()->CanBack = false;   // entering a tutorial room

#include "ui-framework/Utils/ManualSingletonActor.h"

namespace velmo {

class BackButtonController : public tarn::ManualSingletonActor<BackButtonController> {
public:
    // When false the back key is ignored.
    bool CanBack = true;
};

}  // namespace velmo
