#include "game/Scripts/UI/MainMenu/Gacha/GachaButtonLock.h"

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Controllers/PlayerRoom.h"

namespace velmo {

void GachaButtonLock::Awake() {
    // Without player data (a bare scene) the gacha stays open, as it was before the lock came.
    if (PlayerDatabase* hub = PlayerDatabase::Instance()) _isLock = !hub->Room().IsCompletedRoom(kUnlockRoomId);
    if (host::GameObject* image = _imgLock.Get()) image->SetActive(_isLock);
}

void GachaButtonLock::SetLockImage(host::GameObject* image) {
    _imgLock = image;
    if (image) image->SetActive(_isLock);
}

}  // namespace velmo
