#pragma once
// ContentSizeFitter: sizes its own rect to the layout size of its content (the layout elements on the
// same object, such as a text or a layout group), per axis: its min or preferred size, or left alone.

#include "host/core/Behaviour.h"
#include "host/ui/LayoutInterfaces.h"

namespace host {

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace host
