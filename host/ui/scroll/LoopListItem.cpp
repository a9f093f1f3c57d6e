/*
 * Gives a view's transform as a RectTransform, or nullptr when it is another kind.
 */
#include "host/ui/scroll/LoopListItem.h"

#include "host/core/GameObject.h"
#include "host/ui/RectTransform.h"

namespace host {

RectTransform* LoopListItem::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

}  // namespace host
