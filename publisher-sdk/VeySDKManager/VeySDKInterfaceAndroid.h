#pragma once
// VeySDKInterfaceAndroid: the back end that carries requests to the channel SDK inside the Android
// activity. Not bridged yet: every operation still raises the not-implemented error of its base.

#include "publisher-sdk/VeySDKManager/VEYSDKInterfaceManager.h"

class VeySDKInterfaceAndroid : public VEYSDKInterfaceManager {};
