#include "ui-framework/UI/Scripts/Utils/RectTransformExtensions.h"

#include "host/ui/RectTransform.h"

namespace tarn {

void RectTransformExtensions::FullScreen(host::RectTransform& t, bool resetScaleToOne) {
    if (resetScaleToOne) t.SetLocalScale({1, 1, 1});
    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({1, 1});
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta({0, 0});
    t.SetAnchoredPosition3D({0, 0, 0});
    t.SetLocalPosition({0, 0, 0});
}

}  // namespace tarn
