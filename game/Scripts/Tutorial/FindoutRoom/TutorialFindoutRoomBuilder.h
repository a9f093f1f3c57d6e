#pragma once
// TutorialFindoutRoomBuilder: writes stage FindoutRoom under the tutorial's manager: in room 101000 in
// find-out mode, the bed found by a guided tap, the hint button shown, a hinted find, the clock shown
// (started by the player's Start), then the room played alone and, back in the menu, the tutorial reward.
// The room linker shows the first step; the last step's claim ends the stage. Texts are keys of category
// Tutorial.
//
//   TutorialSecondRoomBuilder::Build(*manager);
//   TutorialFindoutRoomBuilder::Build(*manager);

namespace velmo {

class TutorialManager;

class TutorialFindoutRoomBuilder {
public:
    static constexpr const char* kStage = "FindoutRoom";
    // The hinted find has no key among the step types: this one is the stage's own.
    static constexpr const char* kHintedFindStep = "FindoutRoomWaitHintFinish";
    // The tray positions the guided finds use. The room wants the first five items of its map, dealt four
    // at a time far to near, so the bed (the map's second item) is not where the map has it: it is the
    // nearest of the first four, the tray's last. A found item keeps its place with a tick until the four
    // are dealt anew, so the hinted find takes another item of the same four: the bookcase, the tray's
    // first.
    static constexpr int kBedIndex = 3;
    static constexpr int kHintedFindIndex = 0;
    // Before the hand shows on the item to find, in milliseconds.
    static constexpr int kHandDelay = 300;

    static void Build(TutorialManager& manager);
};

}  // namespace velmo
