#include "game/Scripts/UI/Room/UIIcon.h"

namespace velmo {

host::Task<> UIIcon::Setup(std::string id, ItemType type, bool setNativeSize) {
    id_ = std::move(id);
    type_ = type;
    nativeSize_ = setNativeSize;
    return host::CompletedTask();
}

}  // namespace velmo
