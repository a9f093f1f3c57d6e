#pragma once
// FromAndroid: the types of the messages the channel SDK in the Android activity sends to the game's
// receiver (VeySDKCallback). Type 11 has no name and does nothing.

namespace VeySDK {

struct FromAndroid {
    static constexpr int InitSDKSuccessful = 0;
    static constexpr int InitSDKFail = 1;
    static constexpr int LoginSuccess = 2;
    static constexpr int LoginFail = 3;
    static constexpr int Exit = 4;
    static constexpr int PayResult = 5;
    static constexpr int onRedeemResult = 6;
    static constexpr int onResult = 7;
    static constexpr int onResourceResult = 8;
    static constexpr int LogOut = 9;
    static constexpr int onSwitchAccount = 10;
    static constexpr int getGameArchive = 12;
    static constexpr int OnSelectResult = 13;
    static constexpr int onAdResult = 14;
    static constexpr int ThirdResult = 15;
};

}  // namespace VeySDK
