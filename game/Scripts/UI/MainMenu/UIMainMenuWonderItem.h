#pragma once
// UIMainMenuWonderItem: one card of the Wonder tab: today's wonder (index 0), playable until local
// midnight, with its completion percentage and the gift that previews its reward; or tomorrow's (index 1)
// as a silhouette with the time until it opens. Both count down on the view's seconds left today.
//
//   card->SetController(view);
//   card->Setup(row, 0);   // a tap then plays the wonder, shows its result, or says when it opens

#include <optional>
#include <string>
#include <utility>

#include "game/Scripts/Analytics/UIButtonLogSelectContent.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuWonderView.h"
#include "host/assets/Sprite.h"
#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/math/Color.h"
#include "host/render/Material.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

namespace velmo {

class UIMainMenuWonderIcon;
struct ConfigWonderRecord;

class UIMainMenuWonderItem : public host::Behaviour {
public:
    // Scene data.
    struct Widgets {
        UIMainMenuWonderIcon* wonderIcon = nullptr;
        host::Text* txtWonderName = nullptr;
        host::Text* txtInspriedName = nullptr;
        host::Text* txtTime = nullptr;      // the countdown sentence
        host::Text* txtShowTime = nullptr;  // the countdown value
        host::Image* imgStatus = nullptr;   // the status plate
        host::GameObject* objClock = nullptr;
        host::Image* imgIconWonder = nullptr;  // the wonder picture
        host::GameObject* imgPercentProcess = nullptr;  // the percent bar with the gift button
        host::Text* txtPercent = nullptr;
        host::Image* imgPercent = nullptr;  // filled
        host::Image* imgTitle = nullptr;
        UIButtonLogSelectContent* btnLogSelectContent = nullptr;
        host::Button* btnGift = nullptr;
    };
    void SetWidgets(const Widgets& widgets) { w_ = widgets; }
    const Widgets& Bound() const { return w_; }
    void SetController(UIMainMenuWonderView* view) { _controller = view; }

    host::Color _colorOpenIn{1, 1, 1, 1};
    host::Color _colorCloseIn_NotDo{1, 1, 1, 1};
    host::Color _colorCloseIn_Doing{1, 1, 1, 1};
    host::Color _colorCompleted{1, 1, 1, 1};
    host::Material _matBlack{host::Material::Effect::Locked};
    host::Ref<host::Sprite> _spriteOpenIn, _spriteCloseIn_NotDo, _spriteCloseIn_Doing, _spriteCompleted;
    host::Ref<host::Sprite> _spriteGiftUnlock, _spriteGift;

    // A null record hides the card.
    void Setup(const ConfigWonderRecord* record, int index);
    void OnButtonClick();
    void OnRewardReviewClick();
    bool IsUnlockWonder() const;

    // The decorations of a saved wonder's room that count towards its percentage and those placed; none
    // for a text that is no decoration tree.
    static std::optional<std::pair<int, int>> PlacedOfCounted(const std::string& roomJson);
    // The countdown value: "3h 45m", or "1m" under a minute.
    static std::string TimeText(int seconds);

    const ConfigWonderRecord* Record() const { return _record; }
    int Index() const { return _index; }
    bool IsCompleted() const { return _isCompleted; }
    int Percent() const { return _percent; }
    UIMainMenuWonderView::Status CardStatus() const { return _status; }

private:
    void SetupPercent();
    void Refresh();
    void SetPercentBarShown(bool shown);
    void SetGiftLook();
    host::Routine RefreshRoutine();
    int RemainSecond() const;

    Widgets w_;
    host::Ref<UIMainMenuWonderView> _controller;
    const ConfigWonderRecord* _record = nullptr;  // a row of the loaded table, which outlives every scene
    int _index = 0;
    bool _isCompleted = false;
    int _percent = 0;
    UIMainMenuWonderView::Status _status = UIMainMenuWonderView::Status::None;
    host::RoutineHandle refresh_;
};

}  // namespace velmo
