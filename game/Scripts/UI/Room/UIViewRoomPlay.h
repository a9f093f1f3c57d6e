#pragma once
// UIViewRoomPlay: the heads-up view laid over a room while it is played ("RoomPlay"). A top bar carries
// the room's buttons and counters; a bottom bar holds the item tray. The mode controllers open it with
// the tray's entries:
//
//   auto param = std::make_shared<UIViewRoomPlay::Param>();
//   param->LstDecos = *UIDecoScroll::ConverQLXShadowToItemInfo(&silhouettes);
//   param->TotalShadows = static_cast<int>(silhouettes.size());
//   UIRoomViewManager::Instance()->ShowView(UIRoomViewManager::RoomViewType::RoomPlay, param);

#include <vector>

#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/UI/Room/UIDecoScrollItem.h"
#include "host/core/Ref.h"
#include "host/ui/RectTransform.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"

namespace velmo {

class UIViewRoomPlay : public tarn::ui::UIView {
public:
    static constexpr const char* kViewName = "RoomPlay";
    // The bars' heights in the canvas's 540 x 960 units; the bottom bar is the tray's strip plus a row
    // of buttons above it.
    static constexpr float kTopBarHeight = 88.0f;
    static constexpr float kBottomBarHeight = 230.0f;
    static constexpr float kTrayHeight = 150.0f;

    struct Param : tarn::ui::UIParam {
        bool NeedSetupScroll = true;  // fill the tray from LstDecos when the view shows
        std::vector<UIDecoScrollItem::InfoPtr> LstDecos;
        int TotalShadows = 0;  // the filled counter's denominator; 0 or less hides it
    };

    // The view as the room scene lays it out, under `parent` (the scene's views): full screen, hidden,
    // with its controller named "RoomPlay", the two bars and the tray in the bottom bar.
    static UIViewRoomPlay* Create(host::Transform* parent);

    // ---- scene data ----
    void SetTray(UIDecoScroll* tray) { tray_ = tray; }
    UIDecoScroll* Tray() const { return tray_.Get(); }
    // The bars: buttons go on the top bar and above the tray on the bottom bar.
    host::RectTransform* TopBar() const { return topBar_.Get(); }
    host::RectTransform* BottomBar() const { return bottomBar_.Get(); }
    // The row of the bottom bar above the tray, for its buttons.
    host::RectTransform* BottomButtons() const { return bottomButtons_.Get(); }

    // The parameter of the last show; none before, or after a show without one.
    const std::shared_ptr<Param>& param() const { return param_; }

    void OnShowing() override;
    void OnHiding() override;

private:
    host::Ref<UIDecoScroll> tray_;
    host::Ref<host::RectTransform> topBar_;
    host::Ref<host::RectTransform> bottomBar_;
    host::Ref<host::RectTransform> bottomButtons_;
    std::shared_ptr<Param> param_;
};

}  // namespace velmo
