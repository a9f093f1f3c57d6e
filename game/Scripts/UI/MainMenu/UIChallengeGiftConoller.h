#pragma once
// UIChallengeGiftConoller: the row of milestone gifts along the daily challenge's slider, one gift for
// every two of today's rooms. Gifts are built from the template under this object as the count needs
// them and kept; those a smaller count does not use are hidden.
//
//   gifts->Setup(rooms / 2);

#include <string>
#include <vector>

#include "game/Scripts/UI/MainMenu/UIChallengeGift.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace velmo {

class UIChallengeGiftConoller : public host::Behaviour {
public:
    // Scene data: the gift template's name.
    std::string _templateGift;

    void Setup(int count);

    // The gifts made so far, shown or hidden.
    const std::vector<host::Ref<UIChallengeGift>>& Gifts() const { return _lstGift; }

private:
    std::vector<host::Ref<UIChallengeGift>> _lstGift;
};

}  // namespace velmo
