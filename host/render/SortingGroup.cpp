#include "host/render/SortingGroup.h"

#include "host/core/Engine.h"
#include "host/render/FrameRenderer.h"
#include "host/render/SortingLayer.h"

namespace host {

// A group that comes or goes changes how its subtree sorts.
void SortingGroup::OnEnable() { Engine::Current().Service<FrameRenderer>().TouchGroups(); }
void SortingGroup::OnDisable() { Engine::Current().Service<FrameRenderer>().TouchGroups(); }

int SortingGroup::sortingLayerValue() const {
    return SortingLayer::CachedValue(sortingLayerName_, layerValue_);
}

}  // namespace host
