#pragma once
// UITooltip: the game's shared styled tooltip (made once by UIGlobal::GetTooltip from the template
// "UI/Tooltip"): a bubble in a light, dark or event style that opens on one side of a world point, its
// arrow on the matching edge pointing at the point, and an optional go-to button. A second Show while it
// shows, or an empty message, is ignored; Hide plays the bubble's hide.
//
//   if (host::GameObject* go = UIGlobal::GetTooltip())
//       go->GetComponent<UITooltip>()->Show("tool tip", position, TooltipBackground::Dark, TooltipPivot::Top);

#include <functional>
#include <string>
#include <string_view>

#include "host/assets/Sprite.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Color.h"
#include "host/math/Vector3.h"

namespace host {
class GameObject;
class Image;
class Outline;
class RectTransform;
class Text;
}  // namespace host

namespace tarn::ui {
class UIAnimationComponent;
}

namespace velmo {

enum class TooltipBackground { Light = 0, Dark = 1, Event = 2 };
// The side of the bubble that faces the point.
enum class TooltipPivot { Left = 0, Right = 1, Top = 2, Bottom = 3 };

class UITooltip : public host::Behaviour {
public:
    static constexpr const char* kTemplateName = "UI/Tooltip";
    // The template: the bubble, its arrow, the text with its outline and the go-to button.
    static host::GameObject* BuildTemplate();

    // Opens at the world position unless it already shows or the message is empty.
    void Show(std::string_view message, host::Vector3 position, TooltipBackground background, TooltipPivot pivot);
    // Show, then the go-to button runs `callback` (the button shows even when Show did nothing).
    void ShowGoto(std::string_view message, host::Vector3 position, std::function<void()> callback,
                  TooltipBackground background, TooltipPivot pivot);
    // Runs the go-to callback when set, then hides.
    void OnGotoClick();
    void Hide();
    // The arrow's sprite, anchors, turn and place for the style and side.
    void UpdateArrow(TooltipBackground background, TooltipPivot pivot);

    bool Showing() const { return showing; }

    host::Ref<host::Text> txtTooltip;
    host::Ref<host::Outline> outlineTooltip;
    host::Ref<host::Image> imgBackground;
    host::Ref<host::Image> imgArrow;
    host::Ref<tarn::ui::UIAnimationComponent> tweenScale;
    host::Ref<host::GameObject> objGoto;
    std::function<void()> actionGoto;
    host::Ref<host::Sprite> sprLightBackground, sprDarkBackground;
    host::Ref<host::Sprite> sprLightArrow, sprDarkArrow;
    host::Color txtLightColor{1, 1, 1, 1}, txtDarkColor{1, 1, 1, 1}, txtEventColor{1, 1, 1, 1};
    host::Color outlineLightColor{0, 0, 0, 1}, outlineDarkColor{0, 0, 0, 1}, outlineEventColor{0, 0, 0, 1};
    host::Ref<host::RectTransform> rectTransform;
    host::Ref<host::RectTransform> arrowRecTransform;

protected:
    void Awake() override;

private:
    bool showing = false;
};

}  // namespace velmo
