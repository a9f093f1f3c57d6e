#include "game/Scripts/UI/PackageInShop/UISpecialHintPopop.h"

namespace velmo {

host::Event<>& UISpecialHintPopop::OnShowNotice() {
    static host::Event<> event;
    return event;
}

}  // namespace velmo
