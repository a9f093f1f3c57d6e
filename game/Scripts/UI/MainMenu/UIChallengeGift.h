#pragma once
// UIChallengeGift: one milestone gift on the daily challenge's slider. Gift i (from 0) opens once 2i + 2 of
// today's rooms are done; its reward is gift i + 1 of the challenge level's row in REWARDS_BY_LEVEL. A tap
// previews a gift not reached yet and claims one that is ready (once a day); a claimed gift shows open.
//
//   gift->Setup(0, false, false);   // "Gift_Index_0", milestone "2", its status and sprite
//   gift->OnReceiveClick();         // bound to the gift's button
//
// The claim is recorded together with its grant, so a quit at any moment neither loses it nor pays it
// twice.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/assets/Sprite.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/tween/Tween.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace velmo {

class UIChallengeGift : public host::Behaviour {
public:
    enum class Status { Receivable = 0, Received = 1, NotReceive = 2 };

    // Per challenge level (row L for level L, 1 to 6): "<gift>_<id>_<count>[_<id>_<count>...];" per gift.
    static const std::vector<std::string> REWARDS_BY_LEVEL;

    // Scene data. The sprite arrays hold the ordinary gift, the second-to-last and the last, in that order.
    void SetWidgets(host::Image* iconGift, host::Text* milestone);
    std::vector<host::Ref<host::Sprite>> _arrGift;
    std::vector<host::Ref<host::Sprite>> _arrGiftOpen;

    void Setup(int index, bool isNearLast, bool isLast);
    void SetupData(int index, bool isNearLast, bool isLast);
    void SetupName();
    void SetupMilestone();
    void SetupStatus();
    void SetupSprite();
    void OnReceiveClick();

    // The gift number to its item-list text ("2_2;5_2;") of level's row; empty (with one line) for a level
    // outside the table.
    static std::map<int, std::string> ParseRewardByLevel(int level);
    // The same of any text of the row's form; a part whose first field is no whole number is skipped.
    static std::map<int, std::string> SplitRewardMilestone(std::string_view text);

    int Index() const { return _index; }
    bool IsNearLast() const { return _isNearLast; }
    bool IsLast() const { return _isLast; }
    Status GetStatus() const { return _status; }
    int Milestone() const { return 2 * _index + 2; }
    host::Image* Icon() const { return _iconGift.Get(); }
    host::Text* MilestoneLabel() const { return _txtMilestone.Get(); }
    // The punch of a gift ready to claim is running.
    bool IsPunching() const { return punch_.IsPlaying(); }

private:
    void OpenClaim(int level, const std::string& reward);

    host::Ref<host::Image> _iconGift;
    host::Ref<host::Text> _txtMilestone;
    int _index = 0;
    bool _isNearLast = false;
    bool _isLast = false;
    Status _status = Status::NotReceive;
    host::Tween punch_;
    bool claiming_ = false;  // the claim popup is open for this gift
};

}  // namespace velmo
