#pragma once
// AutoDeleteObject: removes its object a set time after the object is switched on: back to its pool when
// it has one, destroyed otherwise. A pending removal is dropped when the object is switched off, so an
// object returned early and taken again gets its full time anew.

#include "host/core/Behaviour.h"
#include "ui-framework/Utils/ObjectPool/OxObjectPool.h"

namespace tarn::utils {

class AutoDeleteObject : public host::Behaviour {
public:
    // The pool the object belongs to, if any; it must outlive the object.
    OxObjectPool<AutoDeleteObject>* ObjectPool = nullptr;
    // Seconds of game time; 0 or less: no timed removal.
    float _timeLife = 0.0f;

    virtual void Delete();
    // Drops pending removals, then removes now.
    virtual void ForceDelete();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tarn::utils
