#pragma once
// GlobalData: put on an object that must outlive scene changes. The first object of a name is kept for
// the rest of the run; any later object of the same name destroys itself when it is created, so a scene
// loaded twice does not make a second copy. Names stay taken even after a kept object is destroyed.

#include <map>
#include <string>

#include "host/assets/Texture2D.h"
#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

namespace tarn::utils {

class GlobalData : public host::Behaviour {
public:
    // The kept objects by name (of the current engine).
    static std::map<std::string, host::Ref<host::GameObject>>& cache();
    // Avatar textures by social account id; kept for callers, the game itself stores nothing here.
    static std::map<std::string, host::Ref<host::Texture2D>>& cacheAvatarFbId();

protected:
    void Awake() override;
};

}  // namespace tarn::utils
