#pragma once
// RoomEffectsBuilder: the room scene's effects as code: the templates of the pooled effects (the puff,
// the wrong-tap cross, the penalty text) and the end-of-room objects (the fireworks with the sky behind
// the room, the flash), wired into the puzzle's effects. Their sprites come from the "room_effects" atlas,
// named like the objects that draw them: "puff", "cross", "flash", "firework" and "sky".
//
//   RoomEffectsBuilder::RegisterTemplates(engine.templates());   // with the scene's other templates
//   RoomEffectsBuilder::Build(effects, parts);                    // inside the scene's build

#include "host/core/Templates.h"

namespace host {
class Camera;
}

namespace velmo {

class AreaManager;
class FillShadowGame;
class FillShadowGameEffect;
class FillShadowGameScreenBound;
class OxPanZoom;
class ScreenBounding;
class UIViewRoomPlay;
class CompleteGameFireworks;

class RoomEffectsBuilder {
public:
    static constexpr const char* kSmokeTemplate = "RoomSmokePuff";
    static constexpr const char* kWrongTapTemplate = "RoomWrongTapCross";
    static constexpr const char* kTimePopupTemplate = "RoomPenaltyText";
    static constexpr const char* kSpriteBundle = "room_effects";
    // The sorting layer over the room's decorations.
    static constexpr const char* kSortingLayer = "Effect";
    // A penalty text lives long enough for its rise to finish.
    static constexpr float kTimePopupSeconds = 1.0f;

    struct Parts {
        host::Camera* mainCamera = nullptr;
        AreaManager* areaManager = nullptr;
        FillShadowGame* game = nullptr;
        FillShadowGameScreenBound* screenBound = nullptr;
        ScreenBounding* screenBounding = nullptr;
        OxPanZoom* panZoom = nullptr;
        UIViewRoomPlay* roomPlay = nullptr;
    };

    static void RegisterTemplates(host::Templates& templates);
    // Makes the container, the fireworks and the flash and hands them to the effects; returns the
    // fireworks.
    static CompleteGameFireworks* Build(FillShadowGameEffect* effects, const Parts& parts);
};

}  // namespace velmo
