#pragma once
// LayoutElement: sizes set by hand for the layout group above, overriding what the graphics on the
// object report (priority 1). -1 leaves a value to the others. ignoreLayout takes the object out of its
// parent's group.

#include "host/core/Behaviour.h"
#include "host/ui/LayoutInterfaces.h"

namespace host {

class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool value);
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float value) { Change(minWidth_, value); }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float value) { Change(minHeight_, value); }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float value) { Change(preferredWidth_, value); }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float value) { Change(preferredHeight_, value); }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float value) { Change(flexibleWidth_, value); }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float value) { Change(flexibleHeight_, value); }
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int value);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Change(float& field, float value);
    void SetDirty();

    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    int layoutPriority_ = 1;
};

}  // namespace host
