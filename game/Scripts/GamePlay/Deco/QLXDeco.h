#pragma once
// QLXDeco: a decoration of a played room. It draws either as itself or as its silhouette, the flat shape
// the player fills by dropping the matching item on it, and carries the glow, colourless and hint looks.
//
//   deco->ShowShadow(shadowAtlas, colour);   // the room map loader, for every deco still to fill
//   deco->HideShadow();                      // filled, or shown by a hint
//
// Only Refresh is overridden, so turns and re-applies of the base keep the silhouette drawn.

#include "game/Scripts/Effect/SpriteColorlessEffect.h"
#include "game/Scripts/Effect/SpriteGlowEffect.h"
#include "host/assets/Sprite.h"
#include "host/core/Ref.h"
#include "host/math/Color.h"
#include "kit/Isometric/Deco/Scripts/Base/Deco.h"

namespace velmo {

class VelmoAtlas;

class QLXDeco : public Deco {
public:
    // ---- silhouette ----
    // Draws the silhouette named by the iso size from the atlas, tinted. A static deco is left alone. A
    // floor deco longer in y than in x draws it mirrored (silhouettes are named larger side first). A
    // deco standing two pieces deep on a QLXDeco still drawn as its silhouette starts hidden. Without a
    // silhouette of its size the nearest footprint of its kind stands in, with one log line.
    void ShowShadow(const VelmoAtlas* shadowAtlas, const host::Color& colour);
    // Back to its own sprite, unmirrored, shown and opaque white. A static deco is left alone.
    void HideShadow();
    // The base refresh, then the silhouette again while it is shown.
    void Refresh() override;
    // In the two back views the walls stand between the camera and the floor: a placed wall (a deco with a wall
    // area: the wallpaper) and everything hung on one, silhouettes too, draw nothing there, so the room stays playable and a
    // wall silhouette only ever shows on a wall's inner face.
    bool IsHiddenByBackView() const;

    bool IsShowingShadow() const { return isShowingShadow_; }
    void SetIsShowingShadow(bool value) { isShowingShadow_ = value; }
    host::Ref<host::Sprite> SprShadow() const { return sprShadow_; }
    host::Color SprShadowColor() const { return sprShadowColor_; }

    // ---- the deco's object ----
    void SetActive();
    void SetInActive();

    // ---- looks ----
    // Template data: the effect components; either may be absent.
    void SetEffects(SpriteGlowEffect* glow, SpriteColorlessEffect* colorless);
    SpriteGlowEffect* GlowEffect() const { return glowEffect_.Get(); }
    SpriteColorlessEffect* ColorlessEffect() const { return colorlessEffect_.Get(); }
    void SetGlowEffect(bool show);
    void SetColorlessEffect(bool show);
    // The sprite's object goes to the editing layer (drawn above the room) and glows, or back.
    void SetEnableHintEffect(bool value);

protected:
    // The remote switch that hides every silhouette sprite.
    virtual bool TurnOffShadow() const;

private:
    bool IsStatic() const;

    host::Ref<SpriteGlowEffect> glowEffect_;
    host::Ref<SpriteColorlessEffect> colorlessEffect_;
    host::Ref<host::Sprite> sprShadow_;
    host::Color sprShadowColor_{0, 0, 0, 1};
    bool isShowingShadow_ = false;
};

}  // namespace velmo
