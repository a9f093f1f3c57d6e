#pragma once
// OtherPanel: the SDK demo's archive, resource, word-check, analytics, channel and cross-promotion
// buttons; each answer is logged. Once wired it shows its page 1.

#include "publisher-sdk/VeySDKDemo/DemoPanel.h"

namespace VeySDK {

class OtherPanel : public DemoPanel {
public:
    host::Ref<host::Button> Btn_GetObbDownloadUrl, Btn_BlockdWords, Btn_SaveGame, Btn_LoadGame, Btn_UmcustomEvent,
        Btn_UmcustomEvents, Btn_GetChannelvalue, Btn_ClearGameData, Btn_SelectmutualPush, Btn_CentermutualPush,
        Btn_HiddenMutualPush;

protected:
    void Wire() override;
};

}  // namespace VeySDK
