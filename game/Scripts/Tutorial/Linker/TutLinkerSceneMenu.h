#pragma once
// TutLinkerSceneMenu: the tutorial's way into the menu scene. When the scene starts it registers as
// "scene_menu" with the tutorial manager, so menu steps reach the menu's bars, room view and energy
// counter; when the menu opens for a tutorial big step it shows both bars on the Room view, shows
// "SecondRoomEnergy" and ends the scene change.
//
//   linker->TopMenuBar = topBar;  linker->BottomMenuUI = bottomMenu;   // the scene's builder
//   linker->Init(TutorialBigStepType::SecondRoom);                      // the menu, for a big step

#include "game/Scripts/Tutorial/TutorialBigStepType.h"
#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/scroll/LoopListView.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"

namespace velmo {

class BottomMenuUI;
class UIMainMenuRoomView;
class UIMainMenuTopBar;

class TutLinkerSceneMenu : public host::Behaviour {
public:
    static constexpr const char* kLinkerName = "scene_menu";
    static constexpr const char* kFirstStep = "SecondRoomEnergy";

    // Scene data.
    host::Ref<UIMainMenuTopBar> TopMenuBar;
    host::Ref<velmo::BottomMenuUI> BottomMenuUI;
    host::Ref<UIMainMenuRoomView> ViewRoomType;
    host::Ref<host::LoopListView> ScrollRoomType;
    // The money bar's energy counter.
    host::Ref<host::GameObject> ObjEnergy;

    // The linker the tutorial holds as "scene_menu"; none once its menu scene is gone.
    static TutLinkerSceneMenu* Current();

    // The same for every big step (the argument is not read): both bars, the Room view, the step
    // "SecondRoomEnergy", the end of the scene change.
    void Init(TutorialBigStepType bigStep);
    // The step Init was given; None before.
    TutorialBigStepType BigStep() const { return bigStep_; }

    // Without a bottom menu the Room view is shown through the view manager.
    void SetViewManager(tarn::ui::UIViewManager* views) { views_ = views; }

protected:
    void Start() override;

private:
    void Register();

    host::Ref<tarn::ui::UIViewManager> views_;
    TutorialBigStepType bigStep_ = TutorialBigStepType::None;
};

}  // namespace velmo
