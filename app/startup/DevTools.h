#pragma once
// DevTools: the developer tools of a developer build, put into the started game; the build players get
// links the empty form, so nothing of the tools is in it (CMake's VELMO_DEV_TOOLS picks the form).

namespace host {
class Engine;
}

namespace velmo {

class VelmoSceneManager;

class DevTools {
public:
    // After the start-up objects are built.
    static void Install(host::Engine& engine, VelmoSceneManager& scenes);
};

}  // namespace velmo
