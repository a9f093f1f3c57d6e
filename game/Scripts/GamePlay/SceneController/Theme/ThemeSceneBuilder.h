#pragma once
// ThemeSceneBuilder: the theme scene ("scene_theme") as code: the theme's name and a back arrow on the
// paper background, and the scene's controller.
//
//   ThemeSceneBuilder::Register(engine);   // at start-up; "scene_theme" then loads through ChangeScene

#include "host/core/Engine.h"

namespace host {
class Button;
}  // namespace host

namespace velmo {

class UISceneTheme;

class ThemeSceneBuilder {
public:
    static constexpr const char* kSceneName = "scene_theme";

    struct Objects {
        UISceneTheme* scene = nullptr;
        host::Button* back = nullptr;
    };

    static void Register(host::Engine& engine);
    static Objects Build();
};

}  // namespace velmo
