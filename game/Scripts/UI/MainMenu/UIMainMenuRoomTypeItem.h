#pragma once
// UIMainMenuRoomTypeItem: one theme card of the Room tab: name, colours, picture, progress meter, reward
// box, a visit button once every room is done, and an expandable area with the theme's room cards in two
// columns. The card is a list view reused for other themes, so every setup sets every part.
//
//   card->Setup(&roomTypeData);   // by the Room tab's item provider, and again after a claim

#include "game/Scripts/Analytics/UIButtonLogSelectContent.h"
#include "game/Scripts/UI/MainMenu/UIProcessMeter.h"
#include "game/Scripts/UI/MainMenu/UIRewardBox.h"
#include "game/Scripts/UI/Room/UIThemePreviewImage.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include <functional>
#include <string>
#include <vector>

#include "game/Scripts/UI/MainMenu/UIMainMenuColor.h"
#include "game/Scripts/UI/MainMenu/UIRoomTab.h"
#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"

namespace host {
class Transform;
}  // namespace host

namespace velmo {

class UIMainMenuRoomItem;

class UIMainMenuRoomTypeItem : public host::Behaviour {
public:
    // Template data.
    struct Widgets {
        host::RectTransform* Rect = nullptr;  // the card's own rect when none
        host::Text* ThemeName = nullptr;
        UIThemePreviewImage* ThemeReview = nullptr;
        UIRewardBox* RewardBox = nullptr;
        UIMainMenuColor::CardImages Images;
        host::GameObject* RoomExpandArea = nullptr;
        host::RectTransform* IconExpandArrow = nullptr;
        host::GameObject* ExpandLocked = nullptr;  // the lock cover over the rooms
        std::string RoomItemTemplate;
        host::Transform* RoomRoot = nullptr;  // lays the room cards out in two columns
        UIProcessMeter* Meter = nullptr;
        host::GameObject* Visit = nullptr;
        UIButtonLogSelectContent* LogSelectContent = nullptr;
        host::GameObject* BlockNotice = nullptr;  // the card's lock cover
    };
    void SetWidgets(const Widgets& widgets);
    void SetHeights(int defaultHeight, int roomItemHeight, int paddingHeight);
    void SetMainColors(std::vector<UIMainMenuColor> colors) { _mainColors = std::move(colors); }
    void SetRoomTab(UIRoomTab* tab);

    void Setup(UIRoomTab::RoomTypeData* data);
    void SetupSize();
    void RefreshRooms();

    void OnExpandClick();
    void OnVisitClick();
    void OnRewardBoxClick();
    // The channel's rating request after a claim, and the rule for the rate-us popup.
    void VeySDKOpenIOSRating(int themeId);
    void ShowPopupRateUs(int themeId);
    void SelectRoom(UIMainMenuRoomItem* room);

    // 0 without rooms, else the padding and one row height per two rooms.
    int GetExpandHeight(int count) const;
    UIMainMenuRoomItem* GetRoomByIndex(int index) const;
    static const UIMainMenuColor* GetColor(const std::vector<UIMainMenuColor>& colors, MainColorType type);

    const UIMainMenuColor& LockedColor() const { return _lockedColor; }
    const UIMainMenuColor& MainColor() const { return _mainColor; }
    bool IsChapterLocked() const { return _isChapterLocked; }
    void SetIsChapterLocked(bool locked) { _isChapterLocked = locked; }
    UIRoomTab::RoomTypeData* RoomTypeData() const { return _roomTypeData; }
    void SetRoomTypeData(UIRoomTab::RoomTypeData* data) { _roomTypeData = data; }
    int ThemeId() const;
    UIRewardBox* RewardBox() const { return _rewardBox.Get(); }
    UIProcessMeter* Meter() const { return _uiMeter.Get(); }
    host::GameObject* VisitButton() const { return _objVisit.Get(); }
    host::GameObject* BlockNotice() const { return _blockNotice.Get(); }
    host::GameObject* ExpandArea() const { return _roomExpandArea.Get(); }
    host::RectTransform* ExpandArrow() const { return _rectIconExpandArrow.Get(); }
    host::RectTransform* Rect() const;
    host::Text* ThemeNameLabel() const { return _txtThemeName.Get(); }
    UIThemePreviewImage* ThemeReview() const { return _uiThemeReview.Get(); }
    int RoomCardCount() const { return static_cast<int>(_lstAllRoomItem.size()); }
    bool IsVisiting() const { return visiting_; }

private:
    void SetupRooms(const std::vector<const ConfigRoomRecord*>& rooms);
    UIMainMenuColor::CardImages Images() const;
    static host::Task<> Visit(host::Ref<UIMainMenuRoomTypeItem> self, int themeId);
    // After the reward popup granted the theme's reward.
    static void ClaimBookkeeping(host::Ref<UIMainMenuRoomTypeItem> self, int themeId);

    host::Ref<UIRoomTab> _roomTabController;
    host::Ref<host::RectTransform> _rect;
    host::Ref<host::Text> _txtThemeName;
    host::Ref<UIThemePreviewImage> _uiThemeReview;
    host::Ref<UIRewardBox> _rewardBox;
    host::Ref<host::Image> _imgBgTitle, _imgBg, _imgBgOutline, _imgFgPattern_0, _imgFgPattern_1;
    int _defaultHeight = 260;
    int _roomItemHeight = 220;
    int _paddingHeight = 20;
    host::Ref<host::GameObject> _roomExpandArea;
    host::Ref<host::RectTransform> _rectIconExpandArrow;
    host::Ref<host::GameObject> _rectTranExpandLocked;
    std::string _roomItemTemplate;
    host::Ref<host::Transform> _roomRoot;
    std::vector<host::Ref<UIMainMenuRoomItem>> _lstAllRoomItem;
    std::vector<UIMainMenuColor> _mainColors;
    UIMainMenuColor _lockedColor;
    UIMainMenuColor _mainColor;
    host::Ref<UIProcessMeter> _uiMeter;
    host::Ref<host::GameObject> _objVisit;
    host::Ref<UIButtonLogSelectContent> _btnLogSelectContent;
    UIRoomTab::RoomTypeData* _roomTypeData = nullptr;  // an entry of the tab's list, which outlives the card
    bool _isChapterLocked = false;
    host::Ref<host::GameObject> _blockNotice;
    bool visiting_ = false;
};

}  // namespace velmo
