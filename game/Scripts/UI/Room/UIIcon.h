#pragma once
// UIIcon: shows the icon of an item by its id and ItemType. This is the least the shop needs until the
// item widgets land: it remembers what it was set up with and shows it on its image's name.
//
//   icon->Setup("2", ItemType::Gem, false);

#include <string>

#include "game/Scripts/Common/ItemType.h"
#include "host/core/Behaviour.h"
#include "host/core/Task.h"

namespace velmo {

class UIIcon : public host::Behaviour {
public:
    host::Task<> Setup(std::string id, ItemType type, bool setNativeSize);

    const std::string& Id() const { return id_; }
    ItemType Type() const { return type_; }
    bool NativeSize() const { return nativeSize_; }

private:
    std::string id_;
    ItemType type_ = ItemType::None;
    bool nativeSize_ = false;
};

}  // namespace velmo
