#pragma once
// QLXDecoShadow: one silhouette of a room waiting to be filled. It pairs a deco of the room with the id and
// colour the dropped item must have, and holds the fit test of a dragged deco.
//
//   QLXDecoShadow shadow(deco, info.Id, info.Color, deco->Spr()->sprite(), deco->Group());
//   if (shadow.IsFit(dragged)) ...   // dragged now stands on the silhouette
//
// The deco is held weakly: once it is gone (a cleared room) Deco() is none and nothing fits.

#include "game/Scripts/GamePlay/Deco/QLXDeco.h"
#include "game/Scripts/Utils/IDecoShadow.h"
#include "host/assets/Sprite.h"
#include "host/core/Ref.h"

namespace velmo {

class QLXDecoShadow : public IDecoShadow {
public:
    // Symmetric and BackLikeFront come from the id's ConfigDeco row; both false without one.
    QLXDecoShadow(QLXDeco* deco, int id, int color, host::Ref<host::Sprite> spr, int group);

    // The room's deco this silhouette stands for; none once it is gone.
    QLXDeco* Deco() const { return deco_.Get(); }

    // The fit test of a dragged deco. On the way the dragged deco may be turned to the silhouette's
    // direction and re-applied, even when it then lies too far; on success it is moved onto the silhouette.
    bool IsFit(QLXDeco* deco) const;
    // A tray item: same id and colour, and both front views or both back views (unless the back looks
    // like the front). A negative direction counts as a back view.
    bool IsFitWithUIItem(int id, int color, int worldDirect) const;
    // Equal, or symmetric; with a back like the front also 0 with 2 and 1 with 3.
    bool CheckSameDirect(int a, int b) const;
    // With a back like the front always; else both front views or both back views.
    bool CheckSameMainDirect(int a, int b) const;
    bool isFitFindout(int id, int color) const;

    // ---- the deco rules' view (the deco's own values; zero once it is gone) ----
    int DecoInfoId() const override;
    host::Vector3 DecoIsoPosition() const override;
    host::Vector3 DecoFLIsoSize() const override;
    bool DecoIsWallHang() const override;

    int Id = 0;
    int Color = 0;
    host::Ref<host::Sprite> Spr;  // the deco's own sprite when the room was read: the tray's icon
    bool Symmetric = false;       // a floor deco with a square footprint
    bool BackLikeFront = false;
    int Group = 0;

private:
    host::Ref<QLXDeco> deco_;
};

}  // namespace velmo
