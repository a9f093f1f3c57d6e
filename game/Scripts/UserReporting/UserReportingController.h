#pragma once
// UserReportingController: the in-game problem report. Asked for (the rate-us popup does it below five
// stars), it has the user-report service take a screenshot, then shows its form over whatever scene is
// open: the screenshot, a description field and Submit. A description of fewer than 10 characters, white
// space at both ends aside, is refused with an alert and the form stays; otherwise the report goes to the
// service with the room being played added, and the form hides 1.2 s later. Submit acts once per showing.
// It lives on the kept start-up objects, so a report can be made in any scene.
//
//   if (IUserReportingController::IsInstanceValid()) IUserReportingController::Instance()->OnBugClick();

#include <memory>
#include <string>

#include "game/Scripts/Utils/IUserReportingController.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/device/UserReport.h"

namespace host {
class Image;
class InputField;
class Sprite;
class Texture2D;
class Transform;
class UserReportService;
}  // namespace host

namespace tarn::utils {
class OxToggle;
}

namespace velmo {

class UserReportingController : public IUserReportingController {
public:
    static constexpr const char* kName = "UserReporting";
    static constexpr int kMinDescriptionLength = 10;
    static constexpr float kHideAfterSubmitSeconds = 1.2f;

    // The form under the canvas (drawn above its earlier children), hidden from the next frame; the
    // service's screenshots taken of the whole screen.
    static UserReportingController* Build(host::Transform* canvas);

    // Scene data. The service is the engine's unless set before the component wakes.
    host::UserReportService* _uReporting = nullptr;
    host::Ref<tarn::utils::OxToggle> _toggle;
    host::Ref<host::GameObject> _objOverlay;
    host::Ref<host::InputField> _ipfDescription;
    host::Ref<host::Image> _imgPreview;
    host::Ref<host::Sprite> _sprDefault;
    std::string _alertShortDescription = "Description report must be more than 10 characters";

    void OnBugClick() override;
    // The service's answer: the form, with the screenshot (the default picture when none could be taken).
    void OnFinishCreateReportScreenshot(host::UserReport report);
    void ShowReportForm();
    void OnSubmitClick();
    void OnCloseClick() { HideReportForm(0); }
    // After that many seconds of game time: the form and its overlay hidden.
    void HideReportForm(float seconds);
    void TestAds();

    bool IsFormShown() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    host::Routine HideAfter(float seconds);
    // Holds the back key for the form while it shows, and gives it back.
    void HoldBackKey(bool hold);

    host::UserReport report_;
    std::unique_ptr<host::Texture2D> shotTexture_;
    std::unique_ptr<host::Sprite> shotSprite_;
    host::RoutineHandle hiding_;
    bool submitted_ = false;
    bool holdsBackKey_ = false;
    bool backKeyWas_ = true;
};

}  // namespace velmo
