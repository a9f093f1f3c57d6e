#pragma once
// TutorialStep: one step of the tutorial: its own key (Step), the stage it belongs to (BigStep), the key
// shown after it (NextStep), the effects shown with it (ListSettings) and five event lists the game's
// step behaviours bind to. The manager shows one step at a time (TutorialManager::ShowStep); a step is
// on screen while its object is on, and its toggle switches that object.
//
// How a stage is written: one builder function in the game layer makes the stage's steps in order with
// TutorialManager::AddStep (which files each step in ListSteps and parks its object, off, under the
// manager), puts the step's own objects (a text panel, a button) under the step's object, lists its
// settings, and binds the behaviours' handlers to the step's events and buttons. A setting that moves on
// by itself (TutorialAutoNextSetting) lives on its own step's object, with that step as _tutStep, so the
// step's hide switches it off. The last step of a stage points NextStep at a key no step carries.
//
//   // Three steps of stage "Tour": a tap on the panel, a wait, and the end.
//   TutorialStep* look = manager.AddStep("TourLook", "Tour", "TourWait");
//   auto* text = look->AddSetting<TutorialDoTextWithLingo>();   // on the step's object, listed
//   text->_txt = panelLabel;  text->_key = "txtTourLook";     // a label under the step's object
//   panelButton->onClick().Subscribe(look, [step = host::Ref<TutorialStep>(look)] { if (step) step->Next(); });
//
//   TutorialStep* wait = manager.AddStep("TourWait", "Tour", "TourEnd");
//   auto* next = wait->AddSetting<TutorialAutoNextSetting>();
//   next->_tutStep = wait;  next->Milisecond = 1500;
//
//   TutorialStep* end = manager.AddStep("TourEnd", "Tour", "None");   // Next ends stage "Tour"
//   auto* behaviour = end->gameObject()->AddComponent<TourEndBehaviour>();
//   end->OnShown.Subscribe(behaviour, [b = host::Ref<TourEndBehaviour>(behaviour)] { if (b) b->Shown(); });
//   end->OnSkip.Subscribe(behaviour, [b = host::Ref<TourEndBehaviour>(behaviour)] { if (b) b->Skip(); });
//
// Fields are set by the builder and left alone afterwards.

#include <optional>
#include <string>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "tutorial-base/Tutorial/Basic/TutorialStepSetting.h"
#include "ui-framework/Utils/ObjectToggle/OxToggle.h"

namespace velmo {

class TutorialManager;

class TutorialStep : public host::Behaviour {
public:
    host::Ref<TutorialManager> Manager;
    // The stage's key, a name of TutorialBigStepType, or "None" for a step of no stage.
    std::string BigStep = "None";
    std::string Step;
    // The key Next shows; a key no step carries ends the chain.
    std::string NextStep;
    // Whether leaving this step through ShowStep goes on to the step asked for.
    bool AutoNext = true;
    // Switches the step's object (and so its own objects and settings) on with the step and off after it.
    host::Ref<tarn::utils::OxToggle> OxToggle;
    // Shown and hidden with the step, in order; may be absent.
    std::optional<std::vector<host::Ref<TutorialStepSetting>>> ListSettings;

    host::Event<> OnShowing;
    host::Event<> OnShown;
    host::Event<> OnHiding;
    host::Event<> OnHidden;
    host::Event<> OnSkip;

    // OnShowing, the toggle shown, each setting's Show, OnShown.
    virtual void Show();
    // OnHiding, each setting's Hide, the toggle hidden, OnHidden.
    virtual void Hide();
    // The manager's ShowStep(NextStep); one error line when the step has no manager.
    virtual void Next();
    // OnSkip: the skip button's press, handled by the step's behaviour.
    virtual void Skip();

    // A new setting of type T on the step's own object, at the end of ListSettings.
    template <class T>
    T* AddSetting() {
        T* setting = gameObject()->AddComponent<T>();
        if (!ListSettings) ListSettings.emplace();
        ListSettings->emplace_back(setting);
        return setting;
    }
};

}  // namespace velmo
