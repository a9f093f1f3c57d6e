#pragma once
// UISceneTheme: the theme scene's controller. For now the scene shows the theme's name in its view, whose
// back arrow returns to the menu's Room tab; the theme's rooms on its map come later. The scene change
// ends as soon as the scene opens.
//
//   VelmoSceneManager::Instance()->ChangeScene("scene_theme", tip, UISceneTheme::Param{520010, mapJson});

#include <string>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace host {
class Text;
}  // namespace host

namespace velmo {

class UIViewThemeReview;

class UISceneTheme : public host::Behaviour {
public:
    struct Param {
        int RoomThemeId = 0;
        std::string MapThemeJson;  // the theme map text of the theme's atlas; may be empty
    };

    // Scene data.
    void SetTitle(host::Text* title) { title_ = title; }
    void SetView(UIViewThemeReview* view);

    int ThemeId() const { return param_.RoomThemeId; }
    const Param& OpenedWith() const { return param_; }

protected:
    void Start() override;

private:
    host::Ref<host::Text> title_;
    host::Ref<UIViewThemeReview> view_;
    Param param_;
};

}  // namespace velmo
