#pragma once
// NoticeHiveTab: the badge parts of one hive catalogue tab, kept for the screen that owns the tab; it does
// nothing by itself.

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

namespace host {
class Text;
}

namespace velmo {

class NoticeHiveTab : public host::Behaviour {
public:
    // Scene data.
    int tab = 0;
    host::Ref<host::GameObject> objNotice;
    host::Ref<host::Text> txtCount;
};

}  // namespace velmo
