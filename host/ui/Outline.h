#pragma once
// Outline: draws the graphic's mesh four more times behind it, shifted by effectDistance to each
// diagonal, in effectColor (its alpha times the vertex alpha when useGraphicAlpha).

#include "host/core/Behaviour.h"
#include "host/math/Color.h"
#include "host/math/Vector2.h"
#include "host/ui/UIInterfaces.h"

namespace host {

class Outline : public Behaviour, public IMeshModifier {
public:
    Color effectColor() const { return effectColor_; }
    void SetEffectColor(Color color) { effectColor_ = color; }
    Vector2 effectDistance() const { return effectDistance_; }
    // Each component is kept within [-600, 600].
    void SetEffectDistance(Vector2 distance);
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool value) { useGraphicAlpha_ = value; }

    void ModifyMesh(UIMesh& mesh) override;

private:
    Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance_{1.0f, -1.0f};
    bool useGraphicAlpha_ = true;
};

}  // namespace host
