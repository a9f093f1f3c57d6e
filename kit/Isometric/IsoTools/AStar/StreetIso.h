#pragma once
// StreetIso: marks a street cell for the path-finding grid. The cell under isoComp (the IsoObject on the
// same scene object, found once when the component is created) stands for the position of realIso.

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "kit/Isometric/IsoTools/IsoObject.h"

namespace velmo {

class StreetIso : public host::Behaviour {
public:
    IsoObject* isoComp() const { return isoComp_.Get(); }
    IsoObject* realIso() const { return realIso_.Get(); }
    // Scene data.
    void SetRealIso(IsoObject* iso) { realIso_ = iso; }

protected:
    void Awake() override;

private:
    host::Ref<IsoObject> isoComp_;
    host::Ref<IsoObject> realIso_;
};

}  // namespace velmo
