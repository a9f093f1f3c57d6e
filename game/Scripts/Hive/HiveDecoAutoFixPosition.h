#pragma once
// HiveDecoAutoFixPosition: a decoration component kept for scene data. Fix looks at the decoration and
// the room being edited and changes nothing.

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace velmo {

class Deco;
class HiveEditManager;

class HiveDecoAutoFixPosition : public host::Behaviour {
public:
    void SetEditManager(HiveEditManager* manager);
    void SetDeco(Deco* deco);
    void Fix() const;

private:
    host::Ref<HiveEditManager> _editManager;
    host::Ref<Deco> _deco;
};

}  // namespace velmo
