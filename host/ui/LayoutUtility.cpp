/*
 * Settles the one min, preferred or flexible size a rect reports on an axis from its live layout
 * elements. Each getter passes Combined a function that reads the width for axis 0 and the height
 * otherwise.
 */
#include "host/ui/LayoutUtility.h"

#include <algorithm>
#include <functional>

#include "host/ui/LayoutInterfaces.h"

namespace host {

namespace {

float Combined(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& value) {
    float result = 0.0f;
    int bestPriority = -1000000;
    for (const auto& e : rect.uiComponents().elements) {
        if (!e.live()) continue;
        const int priority = e.item->layoutPriority();
        if (priority < bestPriority) continue;
        const float v = value(*e.item);
        // Skipped before it can raise bestPriority, so a lower priority still counts: -1 at
        // priority 1 and 50 at priority 0 give 50.
        if (v < 0.0f) continue;
        if (priority > bestPriority) {
            result = v;
            bestPriority = priority;
        } else if (v > result) {
            result = v;
        }
    }
    return result;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Combined(rect,
                    [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = Combined(rect, [axis](const ILayoutElement& e) {
        return axis == 0 ? e.preferredWidth() : e.preferredHeight();
    });
    // Min and preferred may come from different elements: min 80 with preferred 50 gives 80.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Combined(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); });
}

}  // namespace host
