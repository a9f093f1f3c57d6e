#pragma once
// SortingGroup: draws the renderers of its subtree together, at the group's sorting layer and order; inside
// the group they sort among themselves as usual.

#include <string>

#include "host/core/Behaviour.h"

namespace host {

class SortingGroup : public Behaviour {
public:
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) {
        sortingLayerName_ = std::move(name);
        layerValue_ = -1;
    }
    // The layer's place in the sorting layer table.
    int sortingLayerValue() const;
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    mutable int layerValue_ = -1;  // cached place; the table only grows, so it stays right once found
};

}  // namespace host
