#pragma once
// FirebaseManager: holds what the remote-data service would bring: a cloud gift (its items, title and
// description), a special offer, the message token and the install campaign source, and whether remote
// configuration is there. No remote service is wired, so it stays empty and nothing raises its event; the
// menu's cloud-gift hook reads the gift.
//
//   FirebaseManager* cloud = FirebaseManager::IsInstanceValid() ? FirebaseManager::Instance() : nullptr;

#include <string>

#include "game/Scripts/Firebase/FirebaseSpecialOfferData.h"
#include "host/core/Event.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace velmo {

// What a remote message carries, and the keys of its members.
enum class FirebaseDataType { None = 0, SpecialOffer = 1, Gift = 2 };
enum class FirebaseDataKey {
    Type = 0,
    OfferId = 1,
    End = 2,
    Sale = 3,
    Reward = 4,
    Days = 5,
    Title = 6,
    Description = 7
};

class FirebaseManager : public tarn::ManualSingletonActor<FirebaseManager> {
public:
    // The service is up (process-wide: it outlives the scenes); never set on this platform.
    static inline bool IsAvalable = false;

    host::Event<> OnInitializeComplete;

    FirebaseSpecialOfferData SpecialOfferData;
    std::string GiftData;  // item-list text
    std::string GiftTitle;
    std::string GiftDesc;
    std::string MessageToken;
    bool IsRemoteConfigAvailable = false;

    const std::string& UtmSource() const { return utmSource; }

private:
    std::string utmSource;
};

}  // namespace velmo
