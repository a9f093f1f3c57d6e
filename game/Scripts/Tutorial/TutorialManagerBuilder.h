#pragma once
// TutorialManagerBuilder: makes the tutorial as the game shows it: the manager on a canvas of its own
// (above the popups' canvas, below the loading overlay) with, bottom to top, the black overlay over the
// whole canvas, the steps' container, the pointing hand with its two ripple rings and its tap
// animation, and the skip button reading "Skip". The hand's pictures come from the "tutorial" atlas.
// The start-up objects build it once, kept across scene loads; the stages' builders then add their
// steps, each step's text in a panel made by AddTextPanel.
//
//   TutorialManager* manager = TutorialManagerBuilder::Build(process->transform());
//   host::Text* label = TutorialManagerBuilder::AddTextPanel(*step, {0.5f, 1}, {0, -260}, {440, 120});

#include <string>

#include "host/math/Vector2.h"

namespace host {
class Text;
class Transform;
}  // namespace host

namespace velmo {

class TutorialManager;
class TutorialStep;
class TutorialDoTextWithLingo;
class TutorialOverlaySetting;

class TutorialManagerBuilder {
public:
    static constexpr int kSortingOrder = 860;
    static constexpr const char* kAtlasName = "tutorial";
    static constexpr const char* kSkipKey = "txtSkip";  // in category Tutorial

    static TutorialManager* Build(host::Transform* parent);
    // A panel in the look's panel colours under the step's object, anchored at one point of the screen
    // with its centre at position from there, holding a wrapped body-size label; the label.
    static host::Text* AddTextPanel(TutorialStep& step, host::Vector2 anchor, host::Vector2 position,
                                    host::Vector2 size);
    // The manager's overlay dimming the screen while the step shows and keeping taps off all but the
    // step's own controls, taken away when it hides.
    static TutorialOverlaySetting* AddOverlay(TutorialManager& manager, TutorialStep& step);
    // The panel with a text of that key (category Tutorial) typed in whenever the step shows.
    static TutorialDoTextWithLingo* AddText(TutorialStep& step, const std::string& key, host::Vector2 anchor,
                                            host::Vector2 position, host::Vector2 size);
};

}  // namespace velmo
