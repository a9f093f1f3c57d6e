/*
 * Turns a room theme's configured reward text into the parameters of the shared reward popup,
 * either as a claim or as a preview. No state is kept here: the theme is looked up by id on each
 * call. Opening a claim records nothing by itself; the caller passes a callback, and that callback
 * is the place to call Record. The rating decision is separate and depends on a stored preference
 * key and on the theme's position in the config table.
 */
#include "game/Scripts/UI/MainMenu/ThemeRewardClaim.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Common/QLXItemUtils.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "host/storage/PlayerPrefs.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace velmo {

namespace {

// A reward text that cannot be parsed becomes an empty list, so callers need no check of their
// own.
QLXItemList RewardOf(const ConfigRoomThemeRecord& theme) {
    return QLXItemUtils::ParseStringToListItem(theme.CompletedReward).value_or(QLXItemList{});
}

void ShowReward(std::shared_ptr<UIRewardDlg::Param> param) {
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Reward), std::move(param));
}

}  // namespace

// onGranted is called when the popup closes and reports a successful grant, not when the claim is
// opened. It may be empty.
void ThemeRewardClaim::OpenClaim(int themeId, std::function<void()> onGranted) {
    const ConfigRoomThemeRecord* theme = ConfigManager::ConfigRoomTheme().GetById(themeId);
    auto param = std::make_shared<UIRewardDlg::Param>();
    param->Title = LingoLocalizationManager::GetString("Congratulations", LocalizationCategory::NONE);
    param->Type = UIRewardDlg::ViewType::Claim;
    if (theme) param->ListItems = RewardOf(*theme);
    param->AnalyticSource = "CompeleteRoomTheme";
    // A claim the popup could not grant must not be marked claimed: the reward would be lost.
    param->OnCloseCallback = [onGranted = std::move(onGranted)](bool granted) {
        if (granted && onGranted) onGranted();
    };
    ShowReward(std::move(param));
}

bool ThemeRewardClaim::OpenPreview(int themeId) {
    const ConfigRoomThemeRecord* theme = ConfigManager::ConfigRoomTheme().GetById(themeId);
    if (!theme) return false;
    auto param = std::make_shared<UIRewardDlg::Param>();
    param->Type = UIRewardDlg::ViewType::Preview;
    param->Title = LingoLocalizationManager::GetString("txtThemeReward", LocalizationCategory::RewardPopup);
    param->ListItems = RewardOf(*theme);
    ShowReward(std::move(param));
    return true;
}

// The event is logged even when there is no player database to mark the claim in.
void ThemeRewardClaim::Record(int themeId) {
    if (PlayerDatabase::IsInstanceValid()) PlayerDatabase::Instance()->Room().ClaimRoomThemeReward(themeId);
    QLX::AnalyticsManager::LogEvent(AnalyticEventID::complete_theme, AnalyticParam::id, std::to_string(themeId));
}

bool ThemeRewardClaim::AsksForRating(int themeId) {
    // Only the presence of the key counts, its value is not read.
    if (host::PlayerPrefs::HasKey(QLXDefine::KeyRateUs)) return false;
    const auto& rows = ConfigManager::ConfigRoomTheme().Records();
    const auto at = std::find_if(rows.begin(), rows.end(), [&](const ConfigRoomThemeRecord& row) { return row.Id == themeId; });
    if (at == rows.end()) return false;
    // The test uses the zero-based position in the table, not the Id. Positions 0, 1, 2, 3 give
    // no, yes, no, yes, so inserting or reordering rows changes which themes ask.
    return (at - rows.begin()) % 2 == 1;
}

void ThemeRewardClaim::RatingRequest(int themeId) {
    if (AsksForRating(themeId)) VeySDK::VeySDKManager::Instance()->setOpenforum();
}

}  // namespace velmo
