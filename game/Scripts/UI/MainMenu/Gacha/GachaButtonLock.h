#pragma once
// GachaButtonLock: the lock on the shop's gacha tab button. The gacha opens once the second tutorial
// room (101001) is completed; the lock decides that once, when it is created (the menu scene is built
// again after every room), and shows its lock image exactly while locked.
//
//   if (lock->IsLock()) UIManager::ShowPopup("GachaLock", param);

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

namespace velmo {

class GachaButtonLock : public host::Behaviour {
public:
    // The room whose completion opens the gacha.
    static constexpr int kUnlockRoomId = 101001;

    bool IsLock() const { return _isLock; }

    // Scene data: the lock image, shown or hidden at once by the lock decided at creation.
    void SetLockImage(host::GameObject* image);
    host::GameObject* LockImage() const { return _imgLock.Get(); }

protected:
    void Awake() override;

private:
    host::Ref<host::GameObject> _imgLock;
    bool _isLock = false;
};

}  // namespace velmo
