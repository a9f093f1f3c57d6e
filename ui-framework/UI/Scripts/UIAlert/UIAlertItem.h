#pragma once
// UIAlertItem: one toast: a row of text lines and icons that rises by MOVE_HEIGHT over its life and fades
// out during its last second (with the toast's own box, when it has a graphic), then goes back to its
// manager's pool. Lines and icons are copies of the two hidden templates inside it, kept and reused by
// position, so a reused toast creates nothing new.

#include <string>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Color.h"
#include "ui-framework/UI/Scripts/UIAlert/AlertType.h"
#include "ui-framework/UI/Scripts/UIAlert/UIAlertManager.h"

namespace host {
class Graphic;
class Image;
class Text;
class Transform;
}  // namespace host

namespace tarn::ui {

class UIAlertItem : public host::Behaviour {
public:
    static constexpr float MOVE_HEIGHT = 150;

    // The manager to return to; the manager sets it on the toasts it makes.
    host::Ref<UIAlertManager> Manager;
    // Hidden templates of one text line and one icon.
    host::Ref<host::Text> AlertMessage;
    host::Ref<host::Image> AlertIcon;
    // Parent of the lines and icons.
    host::Ref<host::Transform> Container;
    host::Color AlertNormalColor{1, 1, 1, 1};
    host::Color AlertErrorColor{1, 0, 0, 1};

    // Lays out `data` (an error line for each empty text or dead sprite, which is skipped), then rises
    // from (0, startPositionY, 0) over alertTimeShow seconds of game time.
    void Show(float alertTimeShow, float startPositionY, AlertType type,
              const std::vector<UIAlertManager::AlertElement>& data);

    // The lines and icons made so far, used or not.
    int TextLineCount() const { return static_cast<int>(textLines_.size()); }
    int IconCount() const { return static_cast<int>(icons_.size()); }

private:
    host::Text* TextLine(std::size_t index);
    host::Image* Icon(std::size_t index);
    static void StartFade(host::Graphic* graphic, float alertTimeShow);

    std::vector<host::Ref<host::Text>> textLines_;
    std::vector<host::Ref<host::Image>> icons_;
};

}  // namespace tarn::ui
