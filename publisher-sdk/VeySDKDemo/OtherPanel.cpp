/*
 * Wires each button to a sample request on VeySDKManager and then opens the first page through the
 * EventManager. Answers that come back are only logged, so the panel keeps no state of its own.
 */
#include "publisher-sdk/VeySDKDemo/OtherPanel.h"

#include "host/core/Debug.h"
#include "publisher-sdk/Eventmanager/EventManager.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"

namespace VeySDK {

void OtherPanel::Wire() {
    auto sdk = [] { return VeySDKManager::Instance(); };
    // Makes a callback that owns its prefix, since the answer may come after Wire has returned and
    // its locals are gone.
    auto logged = [](std::string prefix) {
        return [prefix = std::move(prefix)](const std::string& answer) { host::Debug::Log(prefix + answer); };
    };
    On(Btn_GetObbDownloadUrl, [sdk, logged] { sdk()->getGameObbRes("1.0.1", logged("url地址：")); });
    On(Btn_BlockdWords, [sdk] {
        sdk()->GetBlockedWords("sb", [](bool reqSuccess, bool isContain) {
            host::Debug::Log(std::string("查询是否成功：") + (reqSuccess ? "True" : "False") +
                             "      是否包括敏感词：" + (isContain ? "True" : "False"));
        });
    });
    // Save, load and clear all pass the same version "1", so they act on the same archive;
    // changing it in one button would part that button from the others.
    On(Btn_SaveGame, [sdk, logged] {
        sdk()->SetGameArchive("1", "存档的游戏数据/Game data to be archived", logged("存档数据"));
    });
    On(Btn_LoadGame, [sdk, logged] { sdk()->GetGameArchive("1", logged("读档数据")); });
    On(Btn_ClearGameData, [sdk, logged] { sdk()->ClearGameArchive("1", logged("删除存档数据")); });
    On(Btn_UmcustomEvent, [sdk] { sdk()->UmCustomeEvent("eventname"); });
    On(Btn_UmcustomEvents, [sdk] { sdk()->UmCustomeEventDictionary("shop", {{"coin", "3"}, {"level", "54"}}); });
    On(Btn_GetChannelvalue, [sdk] { sdk()->RequestChannelValue(); });
    On(Btn_SelectmutualPush, [sdk] { sdk()->SelectmutualPush(); });
    On(Btn_CentermutualPush, [sdk] { sdk()->CentermutualPush(); });
    On(Btn_HiddenMutualPush, [sdk] { sdk()->HiddenMutualPush(); });
    // Pages hide themselves when they wake, so without this event none would show until a tab was
    // clicked. The argument has to be an int, because the listeners reject any other type.
    GlobalObject<EventManager>::Instance().DispatchClientEvent(ClientEventType::ShowPagePanel, {1});
}

}  // namespace VeySDK
