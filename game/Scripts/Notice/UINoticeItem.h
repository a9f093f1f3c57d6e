#pragma once
// UINoticeItem: one badge object for one notice code, shown while the code's value is above 0.
//
//   auto* dot = card->AddComponent<UINoticeItem>();
//   dot->_notice = Notice::Room_Type_Reward; dot->_objNotice = badge;
//
// It starts hidden and subscribes when it starts; without a hub it writes the error
// "Notice Error: <code> ??? NoticeManager does not exist" and stays hidden. Destroying it unsubscribes.

#include "game/Scripts/Notice/Notice.h"
#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

namespace velmo {

class UINoticeItem : public host::Behaviour {
public:
    // Scene data.
    Notice _notice = Notice::Room_Theme_Reward;
    host::Ref<host::GameObject> _objNotice;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateNotice(Notice notice, int value);
};

}  // namespace velmo
