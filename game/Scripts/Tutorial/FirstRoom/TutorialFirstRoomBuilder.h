#pragma once
// TutorialFirstRoomBuilder: writes stage FirstRoom, the first room's eleven steps, under the tutorial's
// manager: drag the bed, turn the room, drag the bookcase, scroll the tray to the picture, drag it, open
// and close the finished-room preview, use a hint, finish the room alone, continue, claim the reward.
// The room linker shows the first step; the reward's claim leaves for the menu, whose linker shows the
// next stage's first step. Texts are keys of category Tutorial.
//
//   TutorialManager* manager = TutorialManagerBuilder::Build(process->transform());
//   TutorialFirstRoomBuilder::Build(*manager);

namespace velmo {

class TutorialManager;

class TutorialFirstRoomBuilder {
public:
    static constexpr const char* kStage = "FirstRoom";
    // The tray positions the steps use, each read when its step shows: a placed item leaves the tray and
    // the list of silhouettes left, so the positions after it move down by one.
    // The bed starts at 1 and nothing is placed before it.
    static constexpr int kBedIndex = 1;
    // The bookcase started at 2; with the bed gone it is at 1, and the turn hints its silhouette.
    static constexpr int kRotateHintIndex = 1;
    static constexpr int kBookcaseIndex = 1;
    // The picture started at 9; with the bed and the bookcase gone it is at 7, the item the scroll must
    // bring into view for the next step to drag.
    static constexpr int kScrollHintIndex = 7;
    static constexpr int kPictureIndex = 7;

    static void Build(TutorialManager& manager);
};

}  // namespace velmo
