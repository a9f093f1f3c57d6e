#pragma once
// DecoEdit: picks one decoration up, drags it, drops it where the placement world accepts it, and turns
// it; after each drop or turn ListOverlaps tells which decorations are in the way. Without an area manager
// dropping and turning do nothing. The home editor's editing classes derive from it.

#include <optional>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Vector3.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"

namespace velmo {

class Deco;

class DecoEdit : public host::Behaviour {
public:
    // Unplaces the decoration; its own pieces stay filed and what stands on them travels with it.
    virtual void StartMove();
    // Moves the scene object only; the iso position is left for the drop.
    virtual void Move(const host::Vector3& worldPos);
    // Takes the iso position under the object (x and y rounded, halves to even) and places it there.
    virtual void EndMove();
    // Turns by delta steps (one correction into 0..3), unplaces and places again; no rounding.
    virtual void Rotate(int delta);

    // The living decorations that blocked the last drop or turn; none when nothing blocked.
    std::optional<std::vector<Deco*>> ListOverlaps() const;

    AreaManager* GetAreaManager() const;
    void SetAreaManager(AreaManager* manager);
    Deco* GetDeco() const;
    void SetDeco(Deco* deco);

protected:
    // Looks the decoration up on the same object when none was set.
    void Start() override;
    // Asks the placement world and applies its answer; a none answer changes nothing.
    void Place(Deco& deco, AreaManager& manager);
    // Applies one answer of the placement world: its blockers kept as ListOverlaps, the decoration on its
    // piece (unplaced without one).
    void ApplyPlacement(Deco& deco, const AreaManager::MoveData& data);

private:

    host::Ref<AreaManager> areaManager_;
    host::Ref<Deco> deco_;
    std::optional<std::vector<host::Ref<Deco>>> lstOverlaps_;
};

}  // namespace velmo
