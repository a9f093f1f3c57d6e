#pragma once
// A sample stage "Tour" written in the tutorial's step form, shown over the login scene: it points at a
// target (the Play button), waits a moment, and ends. Its texts come from a small table of its own.
//
//   TutorialSampleStage tour = TutorialSampleStage::Build(*manager, playButton->transform());
//   manager->ShowStep("TourLook");

#include <memory>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Tutorial/TutorialDoTextWithLingo.h"
#include "game/Scripts/Tutorial/TutorialManagerBuilder.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "host/core/Transform.h"
#include "host/text/LocalizationTable.h"
#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialAutoNextSetting.h"
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialHandTouchSetting.h"
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialOverlaySetting.h"
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialSkipSetting.h"

namespace velmo::testing {

struct TutorialSampleStage {
    static constexpr const char* kTerms =
        "Term\ten\tzh-CN\n"
        "Tutorial/txtSkip\tSkip\t跳过\n"
        "Tutorial/txtTourLook\tThis is where every room begins. Tap Got it to go on.\t每个房间都从这里开始。点击“知道了”继续。\n"
        "Tutorial/txtTourWait\tOne moment...\t稍等……\n"
        "Tutorial/txtTourEnd\tThat is the tour. Tap Done.\t导览结束，点击“完成”。\n";

    TutorialStep* look = nullptr;
    TutorialStep* wait = nullptr;
    TutorialStep* end = nullptr;
    host::Text* lookText = nullptr;
    host::Button* gotIt = nullptr;
    host::Button* done = nullptr;

    // The sample's texts in place of the game's table (before the manager is built, for the skip's label).
    static void UseTerms() {
        auto table = std::make_shared<host::LocalizationTable>();
        table->Load(kTerms);
        LingoLocalizationManager::UseTable(table);
    }

    // A button under the step's object that moves the step on.
    static host::Button* NextButton(TutorialStep& step, const char* label, host::Vector2 position) {
        host::Button* button = SceneLook::Button(label, label, step.transform(), SceneLook::kPrimary, 22);
        SceneLook::Place(button->gameObject(), {0.5f, 1}, position, {180, 60});
        button->onClick().Subscribe(&step, [s = host::Ref<TutorialStep>(&step)] {
            if (s) s->Next();
        });
        return button;
    }

    static TutorialSampleStage Build(TutorialManager& manager, host::Transform* target) {
        TutorialSampleStage tour;
        // Dim the screen, point at the target, say what it is, offer the skip (which goes on too).
        tour.look = manager.AddStep("TourLook", "Tour", "TourWait");
        auto* dim = tour.look->AddSetting<TutorialOverlaySetting>();
        dim->_overlay = manager.Overlay;
        auto* hand = tour.look->AddSetting<TutorialHandTouchSetting>();
        hand->_hand = manager.Hand;
        hand->Container = target;
        hand->EulerAngles = 20;
        auto* skip = tour.look->AddSetting<TutorialSkipSetting>();
        skip->_skip = manager.Skip;
        skip->_anchorPos = {0, 200};
        tour.lookText = TutorialManagerBuilder::AddText(*tour.look, "txtTourLook", {0.5f, 1}, {0, -150}, {460, 130})->_txt.Get();
        tour.gotIt = NextButton(*tour.look, "Got it", {0, -420});
        tour.look->OnSkip.Subscribe(tour.look, [s = host::Ref<TutorialStep>(tour.look)] {
            if (s) s->Next();
        });

        // A moment under the same overlay, then on by itself.
        tour.wait = manager.AddStep("TourWait", "Tour", "TourEnd");
        auto* later = tour.wait->AddSetting<TutorialAutoNextSetting>();
        later->_tutStep = tour.wait;
        later->Milisecond = 1000;
        TutorialManagerBuilder::AddText(*tour.wait, "txtTourWait", {0.5f, 1}, {0, -170}, {460, 100});

        // The end: the overlay goes with it, and Done ends the stage.
        tour.end = manager.AddStep("TourEnd", "Tour", "None");
        auto* lift = tour.end->AddSetting<TutorialOverlaySetting>();
        lift->_overlay = manager.Overlay;
        lift->IsHide = true;
        TutorialManagerBuilder::AddText(*tour.end, "txtTourEnd", {0.5f, 1}, {0, -170}, {460, 100});
        tour.done = NextButton(*tour.end, "Done", {0, -290});
        return tour;
    }
};

}  // namespace velmo::testing
