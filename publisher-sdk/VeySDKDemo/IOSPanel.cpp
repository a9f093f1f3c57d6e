/*
 * Wires two achievement buttons to VeySDKManager, looked up on each click; the progress button
 * sends fixed sample values.
 */
#include "publisher-sdk/VeySDKDemo/IOSPanel.h"

#include "publisher-sdk/VeySDKManager/VeySDKManager.h"

namespace VeySDK {

void IOSPanel::Wire() {
    On(Btn_ShowAchievementUI, [] { VeySDKManager::Instance()->ShowAchievementUI(); });
    On(Btn_SetAchievementProgress, [] { VeySDKManager::Instance()->SetAchievementProgress("achievementId", 1); });
}

}  // namespace VeySDK
