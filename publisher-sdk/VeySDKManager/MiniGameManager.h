#pragma once
// MiniGameManager: the back end of mini-game channels, forwarding to the platform's own back end. Not
// written yet: every operation still raises the not-implemented error of its base.

#include "publisher-sdk/VeySDKManager/VEYSDKInterfaceManager.h"

class MiniGameManager : public VEYSDKInterfaceManager {};
