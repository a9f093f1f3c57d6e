/*
 * Shows the problem report form with a screenshot and sends what the player typed to the
 * user-report service. OnBugClick asks the service for a report; the answer arrives in
 * OnFinishCreateReportScreenshot, which keeps it in report_ and shows the form, and OnSubmitClick
 * completes that same report and sends it. Showing and hiding share hiding_, the one pending hide,
 * so a newer request cancels or replaces it. The back key is held from showing until the hide has
 * run. Button and report callbacks hold a Ref and do nothing once the controller is gone.
 */
#include "game/Scripts/UserReporting/UserReportingController.h"

#include <functional>
#include <string_view>
#include <utility>

#include "game/Scripts/Analytics/AnalyticEventID.h"
#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomSceneBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/MainMenu/BackButtonController.h"
#include "game/Scripts/VEYSDK/AdsType.h"
#include "game/Scripts/VEYSDK/VEYSDKHandler.h"
#include "host/assets/Sprite.h"
#include "host/assets/Texture2D.h"
#include "host/core/Debug.h"
#include "host/device/UserReportService.h"
#include "host/input/Input.h"
#include "host/render/Screen.h"
#include "host/render/ScreenCapture.h"
#include "host/text/Utf8.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/InputField.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/Utils/ObjectToggle/OxToggle.h"
#include "ui-framework/Utils/ObjectToggle/OxToggleGroup.h"

namespace velmo {

namespace {

using L = SceneLook;

// Build places the title, frame, field and button by offsets from the top edge, so the height must
// leave room for the lowest: Submit, centred at -580 and 64 high, ends 612 down, 48 above the
// bottom.
constexpr host::Vector2 kPanelSize{480, 660};
constexpr host::Vector2 kPreviewSize{180, 320};  // the screen's shape

}  // namespace

UserReportingController* UserReportingController::Build(host::Transform* canvas) {
    host::Image* panel = L::PopupPanel(kName, kPanelSize);
    host::GameObject* root = panel->transform()->parent()->gameObject();
    root->transform()->SetParent(canvas, false);
    auto* controller = root->AddComponent<UserReportingController>();
    const host::Ref<UserReportingController> self(controller);
    // The service's screenshot is the whole screen as it was drawn.
    host::UserReportService::Instance().SetCapture([](std::function<void(host::PixelImage)> done) {
        // The size is read at each capture, not once in Build, so a screen that has changed size
        // is still taken whole.
        host::ScreenCapture::Request(host::Rect(0, 0, static_cast<float>(host::Screen::width()),
                                                static_cast<float>(host::Screen::height())),
                                     std::move(done));
    });
    // The overlay lies beside the panel under the root, not inside it, so it has its own reference
    // and is switched separately from the toggle.
    controller->_objOverlay = host::Ref<host::GameObject>(root->transform()->Find("Overlay")->gameObject());

    auto* group = root->AddComponent<tarn::utils::OxToggleGroup>();
    auto* toggle = panel->gameObject()->AddComponent<tarn::utils::OxToggle>();
    toggle->group = host::Ref<tarn::utils::OxToggleGroup>(group);
    controller->_toggle = host::Ref<tarn::utils::OxToggle>(toggle);

    host::Text* title = L::Label("Title", panel->transform(), 34, L::kTitle);
    L::Place(title->gameObject(), {0.5f, 1}, {0, -52}, {340, 60});
    title->SetText("Report a problem");
    host::Button* close = L::CloseButton(panel->transform());
    close->onClick().Subscribe([self] {
        if (UserReportingController* c = self.Get()) c->OnCloseClick();
    });

    // The screenshot on the skin's frame, 4 px inside it.
    host::Image* frame = L::Panel("PreviewFrame", panel->transform());
    // The frame's centre is half the preview and the 4 px border below -100: -100 - 160 - 4 =
    // -264. With a height of 328 it spans -100 to -428, clear of the description field, which
    // starts at -452.
    L::Place(frame->gameObject(), {0.5f, 1}, {0, -100 - kPreviewSize.y / 2 - 4},
             {kPreviewSize.x + 8, kPreviewSize.y + 8});
    host::Image* preview = L::Icon("Preview", frame->transform(), "icon_preview");
    L::Place(preview->gameObject(), {0.5f, 0.5f}, {0, 0}, kPreviewSize);
    controller->_imgPreview = host::Ref<host::Image>(preview);
    // Remembers the icon the preview was built with, so that a screenshot can later be replaced by
    // it.
    controller->_sprDefault = host::Ref<host::Sprite>(preview->sprite());

    host::InputField* description = L::Field("Description", panel->transform(), "What went wrong?");
    L::Place(description->gameObject(), {0.5f, 1}, {0, -480}, {420, 56});
    controller->_ipfDescription = host::Ref<host::InputField>(description);

    host::Button* submit = L::Button("BtnSubmit", "Submit", panel->transform(), L::Role::Primary, 24);
    L::Place(submit->gameObject(), {0.5f, 1}, {0, -580}, {240, 64});
    submit->onClick().Subscribe([self] {
        if (UserReportingController* c = self.Get()) c->OnSubmitClick();
    });
    return controller;
}

void UserReportingController::Awake() {
    IUserReportingController::Awake();
    // A service set beforehand is kept; the engine's own is only the fallback.
    if (!_uReporting) _uReporting = &host::UserReportService::Instance();
}

// The form is built showing. This first hide goes through the same routine as the others, so a
// ShowReportForm that comes before it has run cancels it.
void UserReportingController::Start() {
    HideReportForm(0);
}

// During the delay after Submit the form still counts as shown, so Escape then replaces the wait
// with an immediate hide.
void UserReportingController::Update() {
    // The back key closes the form, whatever the scene below would do with it.
    if (IsFormShown() && host::Input::GetKeyDown(host::KeyCode::Escape)) OnCloseClick();
}

bool UserReportingController::IsFormShown() const {
    const tarn::utils::OxToggle* toggle = _toggle.Get();
    return toggle && toggle->Visible();
}

// Clears what the last report left in the form, then asks for a new one. The form is not shown
// here but from the answer, so that a closed form does not cover the scene in its own screenshot.
// Without a service nothing opens.
void UserReportingController::OnBugClick() {
    if (host::InputField* field = _ipfDescription.Get()) field->SetText("");
    if (host::Image* preview = _imgPreview.Get()) preview->SetSprite(_sprDefault);
    if (!_uReporting) return;
    const host::Ref<UserReportingController> self(this);
    _uReporting->CreateUserReport([self](host::UserReport report) {
        if (UserReportingController* c = self.Get()) c->OnFinishCreateReportScreenshot(std::move(report));
    });
}

void UserReportingController::OnFinishCreateReportScreenshot(host::UserReport report) {
    report_ = std::move(report);
    host::Image* preview = _imgPreview.Get();
    // The preview goes back to the default picture before the old sprite and texture are freed, so
    // it does not keep pointing at them. The sprite is freed before the texture it refers to.
    if (preview) preview->SetSprite(_sprDefault);
    shotSprite_.reset();
    shotTexture_.reset();
    if (preview && !report_.screenshot.empty()) {
        const float width = static_cast<float>(report_.screenshot.width);
        const float height = static_cast<float>(report_.screenshot.height);
        // The pixels are not moved out of report_, because SendUserReport sends that same report
        // later.
        shotTexture_ = std::make_unique<host::Texture2D>("ReportScreenshot", report_.screenshot);
        host::Sprite::Settings settings;
        settings.rect = host::Rect(0, 0, width, height);
        shotSprite_ = std::make_unique<host::Sprite>(
            "ReportScreenshot", host::Ref<host::Texture2D>(shotTexture_.get()), settings);
        preview->SetSprite(host::Ref<host::Sprite>(shotSprite_.get()));
    }
    ShowReportForm();
}

void UserReportingController::ShowReportForm() {
    // A hide still waiting would close the form just opened: asked for again 0.5 s after Submit,
    // it would vanish 0.7 s later.
    if (hiding_) StopRoutine(hiding_);
    hiding_ = {};
    submitted_ = false;
    if (tarn::utils::OxToggle* toggle = _toggle.Get()) toggle->Show();
    if (host::GameObject* overlay = _objOverlay.Get()) overlay->SetActive(true);
    HoldBackKey(true);
}

// Checks the description, completes the stored report and sends it. A refused description returns
// before submitted_ is set, so the player can correct it and press again; an accepted one blocks
// further presses until ShowReportForm.
void UserReportingController::OnSubmitClick() {
    if (submitted_) return;  // the form is on its way out
    const std::string text = _ipfDescription ? _ipfDescription->text() : std::string();
    // A view into text, so text must stay alive and unchanged until the description is copied into
    // the report.
    const std::string_view trimmed = host::Utf8::Trim(text);
    // Decoding counts characters, not bytes: ten Cyrillic letters take 20 bytes but count as 10
    // and pass, while "  broken  " trims to 6 and is refused.
    if (text.empty() || host::Utf8::Decode(trimmed).size() < kMinDescriptionLength) {
        tarn::ui::UIManager::ShowAlertMessage(_alertShortDescription, tarn::ui::AlertType::Error);
        return;
    }
    submitted_ = true;
    report_.description = std::string(trimmed);
    const VelmoSceneManager* scenes =
        VelmoSceneManager::IsInstanceValid() ? VelmoSceneManager::Instance() : nullptr;
    // Only the room scene adds a map number: the room id when above 0, else the wonder id, as in
    // "The door is stuck, (map: 12)". If the room object is not found, the error is logged and the
    // report goes out without the number.
    if (scenes && scenes->CurrentScene() == RoomSceneBuilder::kSceneName) {
        if (const UISceneRoom* room = host::GameObject::FindObjectOfType<UISceneRoom>())
            report_.description +=
                ", (map: " + std::to_string(room->RoomId() > 0 ? room->RoomId() : room->WonderId()) + ")";
        else
            host::Debug::LogError("Can't find UISceneRoom object");
    }
    if (_uReporting) _uReporting->SendUserReport(report_);
    QLX::AnalyticsManager::LogEvent(AnalyticEventID::rate_feedback, QLX::AnalyticsManager::Params{});
    HideReportForm(kHideAfterSubmitSeconds);
}

// At most one hide is pending. The latest call wins, so closing by hand during the 1.2 s wait
// hides the form without waiting for the rest.
void UserReportingController::HideReportForm(float seconds) {
    if (hiding_) StopRoutine(hiding_);
    hiding_ = StartRoutine(HideAfter(seconds));
}

host::Routine UserReportingController::HideAfter(float seconds) {
    co_await host::WaitSeconds{seconds};
    // The handle is cleared once the wait is over, so a later show or hide does not try to stop a
    // routine that has finished.
    hiding_ = {};
    if (tarn::utils::OxToggle* toggle = _toggle.Get()) toggle->Hide();
    if (host::GameObject* overlay = _objOverlay.Get()) overlay->SetActive(false);
    HoldBackKey(false);
}

// Saves CanBack when the hold starts and restores that value, so a back key that was already off
// stays off afterwards. A repeated hold must return early: it would save the false set here and
// lose the real value. Without a BackButtonController the flag stays unchanged, so it never claims
// a hold that did not happen.
void UserReportingController::HoldBackKey(bool hold) {
    if (hold == holdsBackKey_ || !BackButtonController::IsInstanceValid()) return;
    BackButtonController* back = BackButtonController::Instance();
    holdsBackKey_ = hold;
    if (hold) {
        backKeyWas_ = back->CanBack;
        back->CanBack = false;
    } else {
        back->CanBack = backKeyWas_;
    }
}

void UserReportingController::TestAds() {
    if (VEYSDKHandler::IsInstanceValid())
        VEYSDKHandler::Instance()->ShowRewardedVideo(AdsType::Bonus_Time, nullptr);
}

}  // namespace velmo
