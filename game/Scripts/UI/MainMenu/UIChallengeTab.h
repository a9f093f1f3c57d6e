#pragma once
// UIChallengeTab: the room view's Challenge tab. For now it only says the daily challenges are coming;
// the rooms and gifts of the day come with the challenge screens.

#include "host/core/Behaviour.h"

namespace velmo {

class UIChallengeTab : public host::Behaviour {
public:
    void Show();
    void Hide();
};

}  // namespace velmo
