/*
 * Stores the sizes set by hand and marks layout for a rebuild; an object without a rect transform
 * just keeps the value.
 */
#include "host/ui/LayoutElement.h"

#include "host/core/GameObject.h"
#include "host/ui/LayoutRebuilder.h"
#include "host/ui/RectTransform.h"

namespace host {

void LayoutElement::SetIgnoreLayout(bool value) {
    ignoreLayout_ = value;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int value) {
    layoutPriority_ = value;
    SetDirty();
}

void LayoutElement::Change(float& field, float value) {
    // Setting an equal size again queues no rebuild.
    if (field == value) return;
    field = value;
    SetDirty();
}

void LayoutElement::SetDirty() {
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

}  // namespace host
