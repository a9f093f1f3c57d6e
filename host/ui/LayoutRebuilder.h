#pragma once
// LayoutRebuilder: runs layout for a subtree. Changes that affect layout (a group's settings, a layout
// element, a text, a child coming or going) mark the outermost layout controller above them for a
// rebuild at the end of the frame (FrameStage::Layout); ForceRebuildLayoutImmediate rebuilds at once.

#include "host/ui/RectTransform.h"

namespace host {

class LayoutRebuilder {
public:
    // Lays out the subtree under (and including) the rect now: horizontal inputs bottom up, horizontal
    // controllers top down, then the same for the vertical axis.
    static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
    // Queues the outermost layout controller in the chain of ancestors of the rect.
    static void MarkLayoutForRebuild(RectTransform& rect);

    // Called by rect transforms.
    static void OnRectTransformDimensionsChange(RectTransform& rect);
    static void OnRectTransformParentChanged(RectTransform& rect);
};

}  // namespace host
