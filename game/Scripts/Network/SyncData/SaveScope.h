#pragma once
// SaveScope: the one door for a change of the player's data that touches several records, or pairs a
// charge with a grant. Every record saved while a scope is open goes to the save store as one batch when
// the last open scope closes, and the store lands a batch whole: a kill at any moment leaves all of the
// change on disk or none of it.
//
//   {
//       SaveScope one;
//       if (!hub->Properties().SubtractGem(price, "Shop")) return;
//       hub->Energy().AddEnergy(amount, "Shop");
//   }  // both records go out here, together
//
// Scopes nest (the inner ones add to the outer batch). A scope never stays open across a wait: what other
// code saves meanwhile would join its batch and wait for it. Without a save loader nothing is batched.

#include "game/Scripts/Network/SyncData/CofferSaveLoader.h"
#include "host/core/Ref.h"

namespace velmo {

class SaveScope {
public:
    // Opens on the loader every record saves through (BaseModel::SaveLoader).
    SaveScope();
    ~SaveScope();
    SaveScope(const SaveScope&) = delete;
    SaveScope& operator=(const SaveScope&) = delete;

private:
    host::Ref<CofferSaveLoader> loader_;
};

}  // namespace velmo
