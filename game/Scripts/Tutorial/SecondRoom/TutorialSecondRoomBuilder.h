#pragma once
// TutorialSecondRoomBuilder: writes stage SecondRoom under the tutorial's manager: in the menu, the energy
// counter shown and explained (the player moves on with the step's "Got it"), then a card of room 101001
// whose join pays the room's energy and opens it; the room's time-out shown while it loads; then the room
// played to its end and, back in the menu, the tutorial reward. The menu linker shows the first step, the
// room linker the last; the last step's claim ends the stage. Texts are keys of category Tutorial.
//
//   TutorialFirstRoomBuilder::Build(*manager);
//   TutorialSecondRoomBuilder::Build(*manager);

namespace velmo {

class TutorialManager;

class TutorialSecondRoomBuilder {
public:
    static constexpr const char* kStage = "SecondRoom";

    static void Build(TutorialManager& manager);
};

}  // namespace velmo
