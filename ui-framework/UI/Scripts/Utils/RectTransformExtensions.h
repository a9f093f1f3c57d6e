#pragma once
// RectTransformExtensions: layout shortcuts on a rect transform.

namespace host {
class RectTransform;
}

namespace tarn {

class RectTransformExtensions {
public:
    // Stretches t over its parent: anchors (0, 0)-(1, 1), centred pivot, no size delta, no offset; with
    // resetScaleToOne the local scale becomes (1, 1, 1) first.
    static void FullScreen(host::RectTransform& t, bool resetScaleToOne);
};

}  // namespace tarn
