#pragma once
// UITooltipManager: a scene's one info bubble. It pops a text up at a local position of its parent with a
// scale tween (OutBack), and a tap anywhere while it shows closes it with the reverse tween (InBack),
// putting its arrow back where the scene placed it. A request that does not fit the state (an open while
// it shows or closes, a close while hidden) is ignored.
//
//   UITooltipManager::Create(menuCanvas);                       // once per scene
//   UITooltipManager::Show(text, 0, 180);                       // from an info button
//   UITooltipManager::ShowWithArrow(text, 0, 180, -120, -70);   // the arrow pointing elsewhere

#include <string>
#include <string_view>

#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "host/tween/Tween.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace host {
class Text;
class Transform;
}  // namespace host

namespace velmo {

class UITooltipManager : public tarn::ManualSingletonActor<UITooltipManager> {
public:
    // The bubble as the scenes lay it out, under `parent`: a clear catcher of taps over the whole screen,
    // the panel with its text and the arrow below it.
    static UITooltipManager* Create(host::Transform* parent);

    // Scene data: the text, the arrow and the arrow's place when the bubble is closed.
    void SetSceneData(host::Text* text, host::Transform* arrow, host::Vector2 firstArrowPos);

    // Opens the bubble at (x, y) of its parent; nothing without a manager or while it shows.
    static void Show(std::string_view text, float x, float y);
    // The same, with the arrow at (arrowX, arrowY) of the bubble.
    static void ShowWithArrow(std::string_view text, float x, float y, float arrowX, float arrowY);
    // Closes the bubble; nothing without a manager or while it is hidden.
    static void OnCloseClick();

    // The bubble's object is active: from an open until its close tween ends.
    bool IsShow() const;
    void SetIsShow(bool show);

    float _from = 0.3f;  // closed scale
    float _to = 1.0f;    // open scale
    float _time = 0.5f;  // seconds of either tween
    float _delay = 0.0f;  // seconds before the opening tween
    float _scale = 0.0f;  // the scale being tweened

    host::Transform* Content() const { return content_.Get(); }
    host::Transform* ArrowPos() const { return arrowPos_.Get(); }
    host::Text* TxtContent() const { return txtContent_.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Open(std::string_view text, float x, float y, const host::Vector2* arrow);
    void Close();
    void ApplyScale();

    host::Ref<host::Text> txtContent_;
    host::Ref<host::Transform> content_;
    host::Ref<host::Transform> arrowPos_;
    host::Vector2 firstArrowPos_{};
    host::Tween tween_;
    bool closing_ = false;
};

}  // namespace velmo
