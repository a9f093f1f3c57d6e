#pragma once
// IHiveManager: the home world of the menu scene, as the other menu views see it: they hide it while they
// show. The world itself comes with the hive screens.
//
//   if (IHiveManager* hive = hiveRef.Get()) hive->SetVisible(false);

#include "host/core/Behaviour.h"

namespace velmo {

class IHiveManager : public host::Behaviour {
public:
    virtual void SetVisible(bool visible) = 0;
    virtual bool Visible() const = 0;
};

}  // namespace velmo
