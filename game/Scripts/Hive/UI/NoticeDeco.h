#pragma once
// NoticeDeco: the new badge of one catalogue decoration entry: shown for a decoration that arrived (from a
// gacha draw) since the catalogue last listed it.
//
//   notice->SetDecoId("1011001", info.IsNew);   // the entry's set-up
//
// Each activation asks the notice hub again, which clears the decoration's new flag; so the entry sets
// its badge after it is active. It listens to the hub's OnChangeNewItem while it lives, when there is a hub.

#include <optional>
#include <string>

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

namespace velmo {

class NoticeDeco : public host::Behaviour {
public:
    // Scene data.
    void SetBadge(host::GameObject* badge) { _objNotice = badge; }
    host::GameObject* Badge() const { return _objNotice.Get(); }

    const std::optional<std::string>& DecoId() const { return _decoId; }
    // The entry's decoration; the badge shows exactly when isNewDeco.
    void SetDecoId(std::string decoId, bool isNewDeco);
    // The hub's news about a decoration: shown when it is this entry's and new, hidden when it is this
    // entry's and no longer new; news about another decoration leaves the badge as it is.
    void ChangeItem(const std::string& decoId, bool isEnable);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowBadge(bool shown) const;

    host::Ref<host::GameObject> _objNotice;
    std::optional<std::string> _decoId;
};

}  // namespace velmo
