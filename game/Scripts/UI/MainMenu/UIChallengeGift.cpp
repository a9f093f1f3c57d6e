/*
 * Drives one gift icon on the challenge track: it works out whether the gift is locked, ready or
 * already taken, shows that by sprite and animation, and opens a preview or a claim when tapped.
 * Setup stores the position and derives the rest from it and from the player's challenge progress.
 * A tap relies on the status computed then, finds the gift's reward text by level and number, and
 * passes the parsed items to the reward popup. After a successful claim the popup's callbacks save
 * the milestone first and refresh the icon later. Positions count from 0, while saved milestones
 * and reward texts count from 1.
 */
#include "game/Scripts/UI/MainMenu/UIChallengeGift.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Analytics/ResourceSource.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXItemUtils.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Transform.h"
#include "host/text/Format.h"
#include "host/text/NumberParse.h"
#include "host/tween/Tweens.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace velmo {

namespace {

// The result has at least one element, even for an empty text, so callers may read front() without
// a check. A trailing separator yields an empty last part. The views point into the given text,
// which must outlive them.
std::vector<std::string_view> SplitOn(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t cut = text.find(separator, start);
        parts.push_back(text.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
        if (cut == std::string_view::npos) return parts;
        start = cut + 1;
    }
}

void ShowReward(std::shared_ptr<UIRewardDlg::Param> param) {
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Reward), std::move(param));
}

}  // namespace

// One text per level, level 1 first. Each part between semicolons starts with the gift number,
// followed by pairs of item id and count: "3_2_2_3_10_5_10" is gift 3 with the pairs 2_2, 3_10 and
// 5_10.
const std::vector<std::string> UIChallengeGift::REWARDS_BY_LEVEL = {
    "1_2_2_5_2;2_2_2_5_5;",
    "1_2_2_5_2;2_2_2_5_5;3_2_2_5_10;",
    "1_2_2_5_2;2_2_2_5_5;3_2_2_5_10;",
    "1_2_2_5_2;2_2_2_5_5;3_2_2_3_10_5_10;4_2_2_5_20;",
    "1_2_2_5_2;2_2_2_5_5;3_2_2_3_10_5_10;4_2_2_5_20;",
    "1_3_10_5_2;2_2_2_5_5;3_2_2_3_10_5_10;4_2_2_5_20;5_2_2_5_20_3_20;",
};

void UIChallengeGift::SetWidgets(host::Image* iconGift, host::Text* milestone) {
    _iconGift = iconGift;
    _txtMilestone = milestone;
}

// The order matters: the name, milestone and status are derived from the index stored first, and
// the sprite chosen at the end of SetupStatus needs the near-last and last flags.
void UIChallengeGift::Setup(int index, bool isNearLast, bool isLast) {
    SetupData(index, isNearLast, isLast);
    SetupName();
    SetupMilestone();
    SetupStatus();
}

void UIChallengeGift::SetupData(int index, bool isNearLast, bool isLast) {
    _index = index;
    _isNearLast = isNearLast;
    _isLast = isLast;
}

void UIChallengeGift::SetupName() { gameObject()->SetName(host::Format("Gift_Index_{0}", _index)); }

void UIChallengeGift::SetupMilestone() {
    if (host::Text* label = _txtMilestone.Get()) label->SetText(host::Format("{0}", Milestone()));
}

// Reads progress afresh on each call, so it must run again after rooms are completed or a gift is
// claimed. Without a player database, progress counts as 0 rooms and nothing as claimed.
void UIChallengeGift::SetupStatus() {
    int done = 0;
    bool claimed = false;
    if (PlayerDatabase::IsInstanceValid()) {
        const PlayerRoomChallenge& challenge = PlayerDatabase::Instance()->Challenge();
        done = challenge.GetTotalRoomCompleted();
        const std::vector<int>& received = challenge.GetListIndexRoomReceived();
        // Claimed gifts are listed by number counted from 1, so the gift at index 0 is looked up
        // as 1.
        claimed = std::find(received.begin(), received.end(), _index + 1) != received.end();
    }
    // The room count is tested first: a gift whose milestone is not reached is NotReceive even if
    // its number is in the claimed list.
    _status = done < Milestone() ? Status::NotReceive : claimed ? Status::Received : Status::Receivable;
    host::Transform* icon = _iconGift ? _iconGift->transform() : nullptr;
    if (_status == Status::Receivable) {
        // A punch that is already running is left alone, so repeated refreshes do not restart it.
        // Otherwise the old tween is dropped and the scale reset, so that the new one starts from
        // full size.
        if (icon && !punch_.IsPlaying()) {
            punch_.Kill();
            icon->SetLocalScale({1, 1, 1});
            punch_ = host::Tweens::PunchScale(icon, {0.2f, 0.2f, 0}, 1.0f, 5, 1).SetLoops(-1);
        }
    } else {
        // Pausing can stop the icon in the middle of a punch, hence the scale reset below. If the
        // gift becomes Receivable later, the paused tween is replaced by a new one.
        punch_.Pause();
        if (icon) icon->SetLocalScale({1, 1, 1});
    }
    SetupSprite();
}

void UIChallengeGift::SetupSprite() {
    host::Image* icon = _iconGift.Get();
    if (!icon) return;
    const std::vector<host::Ref<host::Sprite>>& sprites = _status == Status::Received ? _arrGiftOpen : _arrGift;
    // Element 1 is the gift near the end, 2 the last and 0 any other; when both flags are set,
    // near-last wins. If the list has no such element, the current sprite stays.
    const std::size_t element = _isNearLast ? 1 : _isLast ? 2 : 0;
    if (element >= sprites.size()) return;
    icon->SetSprite(sprites[element]);
    // Has to follow SetSprite, because the size is taken from the sprite just assigned.
    icon->SetNativeSize();
}

// Levels count from 1 and the table from 0, so level 1 reads element 0. With six entries, level 7
// logs an error and returns an empty map, which the caller treats as having no gift.
std::map<int, std::string> UIChallengeGift::ParseRewardByLevel(int level) {
    if (level < 1 || level > static_cast<int>(REWARDS_BY_LEVEL.size())) {
        host::Debug::LogError(host::Format("No challenge gifts for level {0}", level));
        return {};
    }
    return SplitRewardMilestone(REWARDS_BY_LEVEL[static_cast<std::size_t>(level - 1)]);
}

// Maps each gift number to its reward text with the number removed: "1_2_2_5_2;" becomes key 1
// with "2_2;5_2;", the form later passed to ParseStringToListItem. Parts that do not begin with a
// number are skipped.
std::map<int, std::string> UIChallengeGift::SplitRewardMilestone(std::string_view text) {
    std::map<int, std::string> rewards;
    for (std::string_view part : SplitOn(text, ';')) {
        const std::vector<std::string_view> fields = SplitOn(part, '_');
        const std::optional<int> gift = host::NumberParse::Int(fields.front());
        if (!gift) continue;
        std::string reward;
        // An id without its count is left out.
        for (std::size_t k = 1; k + 1 < fields.size(); k += 2)
            reward.append(fields[k]).append("_").append(fields[k + 1]).append(";");
        rewards.emplace(*gift, std::move(reward));  // a gift written twice keeps its first reward
    }
    return rewards;
}

// While a claim popup is open, claiming_ makes further taps do nothing, so the same gift cannot be
// opened for claiming twice.
void UIChallengeGift::OnReceiveClick() {
    if (!PlayerDatabase::IsInstanceValid() || claiming_) return;
    // Capped so that a player beyond the last configured level keeps using the highest row.
    const int level = std::min(PlayerDatabase::Instance()->Challenge().GetCurrentLevel(),
                               PlayerRoomChallenge::HighestLevelRow);
    const ConfigLevelChallengeRecord* row = ConfigManager::ConfigLevelChallenge().GetById(level);
    if (!row) return;
    const std::map<int, std::string> rewards = ParseRewardByLevel(row->Level);
    const auto found = rewards.find(_index + 1);
    if (found == rewards.end()) {
        host::Debug::LogError(host::Format("Challenge level {0} has no gift {1}", row->Level, _index + 1));
        return;
    }
    // This is the status from the last SetupStatus; progress made since then is not seen until the
    // next refresh.
    switch (_status) {
        case Status::NotReceive: {
            auto param = std::make_shared<UIRewardDlg::Param>();
            param->Type = UIRewardDlg::ViewType::Preview;
            param->Title = LingoLocalizationManager::GetString("txtRewardReview", LocalizationCategory::ConfigWonderName);
            param->ListItems = QLXItemUtils::ParseStringToListItem(found->second).value_or(QLXItemList{});
            ShowReward(std::move(param));
            break;
        }
        case Status::Receivable:
            OpenClaim(level, found->second);
            break;
        case Status::Received:
            break;
    }
}

// Marks nothing as received on its own: the milestone is saved from OnGranted, and the icon
// changes only in the close callback. The event's level value joins level and gift number, so
// index 0 at level 3 is logged as "3_1".
void UIChallengeGift::OpenClaim(int level, const std::string& reward) {
    host::Debug::LogError("Reward: " + reward);
    QLX::AnalyticsManager::LogEvent(AnalyticEventID::reward_challenge, AnalyticParam::level,
                                    host::Format("{0}_{1}", level, _index + 1));
    auto param = std::make_shared<UIRewardDlg::Param>();
    param->Type = UIRewardDlg::ViewType::Claim;
    param->ListItems = QLXItemUtils::ParseStringToListItem(reward).value_or(QLXItemList{});
    param->AnalyticSource = QLXUtil::EnumName(ResourceSource::Challenge);
    // Copied as a plain number so that saving the milestone does not depend on this object still
    // existing when the grant happens.
    const int milestone = _index + 1;
    // Written with the grant: a quit before the popup hides keeps the claim as well as the items.
    param->OnGranted = [milestone] {
        if (PlayerDatabase::IsInstanceValid()) PlayerDatabase::Instance()->Challenge().SaveMilestoneReceive(milestone);
    };
    const host::Ref<UIChallengeGift> self(this);
    param->OnCloseCallback = [self](bool granted) {
        UIChallengeGift* gift = self.Get();
        if (!gift) return;
        // Cleared whether or not the grant succeeded, so that a failed claim can be tried again.
        // The refresh below finds the milestone already saved by OnGranted and moves the icon to
        // Received.
        gift->claiming_ = false;
        if (granted) gift->SetupStatus();
    };
    // Set before the popup is shown, so that a close callback can only clear it afterwards; in the
    // other order an early close would leave the gift blocked.
    claiming_ = true;
    ShowReward(std::move(param));
}

}  // namespace velmo
