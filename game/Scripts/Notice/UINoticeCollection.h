#pragma once
// UINoticeCollection: one badge object shown while any of its notice codes has a value above 0.
//
//   auto* dot = tab->AddComponent<UINoticeCollection>();
//   dot->objNotice = badge; dot->notices = {Notice::Room_Challenge, Notice::Wonder_Unlock};
//
// It starts hidden, subscribes when it starts and unsubscribes when destroyed; without a hub it stays
// hidden.

#include <map>
#include <vector>

#include "game/Scripts/Notice/Notice.h"
#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

namespace velmo {

class UINoticeCollection : public host::Behaviour {
public:
    // Scene data.
    std::vector<Notice> notices;
    host::Ref<host::GameObject> objNotice;

    // Every code of notices; nothing without a hub.
    void Register();
    void Unregister();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateNotice(Notice notice, int value);

    std::map<Notice, int> poolNotices_;
};

}  // namespace velmo
