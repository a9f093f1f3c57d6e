#pragma once
// IFillShadowGameHint: what the tray and the puzzle ask of the room's hint controller: whether an item
// (id, colour, direction in the tray) is the one being hinted, so its icon is tinted; which silhouettes
// may be hinted; showing a hint on one and taking it away once it is filled. It carries the find-out aids
// too, which do nothing until a hint controller gives them.

#include <optional>
#include <vector>

#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "game/Scripts/GamePlay/SceneController/Room/IFindoutAids.h"

namespace velmo {

class IFillShadowGameHint : public IFindoutAids {
public:
    virtual bool IsUsingHint(int id, int color, int worldDirect) const = 0;
    // Up to `count` silhouettes a hint may point at; none until hints exist.
    virtual std::vector<QLXDecoShadow> GetListCanHintShadow(int /*count*/) { return {}; }
    // Shows the silhouette's real item in place, highlighted.
    virtual void ShowHint(const QLXDecoShadow& /*shadow*/) {}
    // The silhouette was filled: its hint, if any, goes.
    virtual void HideHint(const QLXDecoShadow& /*shadow*/) {}

    std::vector<UIDecoScrollItem::InfoPtr> GetListCanHintFindout(int /*count*/) override { return {}; }
    std::vector<std::optional<QLXDecoShadow>> ShowHintFindout(const std::vector<UIDecoScrollItem::InfoPtr>& /*list*/) override {
        return {};
    }
    host::Task<bool> AutoFind() override { return host::FromResult(true); }
};

}  // namespace velmo
