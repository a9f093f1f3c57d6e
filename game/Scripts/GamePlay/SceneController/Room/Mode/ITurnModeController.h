#pragma once
// ITurnModeController: a controller that deals a fill room in turns (deco turns, shadow turns, shadow
// turns with a limited tray). The mode object starts it with the room and hands it every filled
// silhouette; the puzzle wins only once it has nothing left to deal.

#include <vector>

#include "game/Scripts/Configs/Room/ConfigRoomRecord.h"
#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace velmo {

class FillShadowGame;
class FillShadowGameMode;
class UIDecoScroll;

class ITurnModeController : public host::Behaviour {
public:
    // Scene data: the mode object (and through it the puzzle) and the tray the controller deals into.
    void SetScene(FillShadowGameMode* mode, UIDecoScroll* tray);

    // The first deal, over every silhouette of the room.
    virtual void Init(const ConfigRoomRecord& record, const std::vector<QLXDecoShadow>& shadows) = 0;
    // The next deal when one is due.
    virtual void OnFillShadowSuccess(const QLXDecoShadow& shadow) = 0;
    virtual bool IsCompleteAllTurns() const = 0;
    // The silhouettes of the current turn, for the automatic filling; empty where the mode has no turns
    // of silhouettes.
    virtual std::vector<QLXDecoShadow> LstShadowNeedFill() const { return {}; }

protected:
    // None when the scene has none.
    FillShadowGame* Puzzle() const;
    UIDecoScroll* Tray() const;

private:
    host::Ref<FillShadowGameMode> mode_;
    host::Ref<UIDecoScroll> tray_;
};

}  // namespace velmo
