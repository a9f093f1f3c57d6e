/*
 * Takes a picture of the screen in a special look, writes it as a PNG to the temporary cache and
 * opens the share sheet with it. TakeSSAndShare starts the CaptureAndShare routine, which switches
 * the look on, waits for a drawn frame, captures, switches the look back and passes the picture to
 * ShareSSFile.
 */
#include "game/Scripts/Utils/NativeShareManager.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/Task.h"
#include "host/device/ShareSheet.h"
#include "host/render/Screen.h"
#include "host/render/ScreenCapture.h"
#include "host/storage/StorageService.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace velmo {

namespace {

// The name becomes part of a path, so separators and ".." are refused to keep the file directly in
// the cache folder: "room_12" passes, "a/b" and "a..b" do not.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

// Turns the capture's callback into a task that can be awaited. The callback holds its own copy of
// the completion source, since it may run after this function has returned.
host::Task<host::PixelImage> CaptureScreen() {
    host::TaskCompletionSource<host::PixelImage> captured;
    host::ScreenCapture::Request(
        host::Rect(0, 0, static_cast<float>(host::Screen::width()), static_cast<float>(host::Screen::height())),
        [captured](host::PixelImage image) mutable { captured.SetResult(std::move(image)); });
    return captured.GetTask();
}

}  // namespace

void NativeShareManager::Awake() {
    ManualSingletonActor::Awake();
    if (auto* panel = screenshotPanel.Get()) panel->SetActive(false);
}

void NativeShareManager::TakeSSAndShare(std::string fileName, std::vector<host::Ref<host::GameObject>> hideObjects,
                                        std::function<void()> callback) {
    StartRoutine(CaptureAndShare(std::move(fileName), std::move(hideObjects), std::move(callback)));
}

// Switches both ways: the listed objects and the report button go off while the panel goes on, and
// the reverse. Earlier states are not remembered, so the list is meant for objects that are
// showing.
void NativeShareManager::SetCaptureLook(const std::vector<host::Ref<host::GameObject>>& hideObjects,
                                        bool capturing) {
    for (const auto& object : hideObjects)
        if (auto* go = object.Get()) go->SetActive(!capturing);
    if (userReportButton)
        if (host::GameObject* button = userReportButton()) button->SetActive(!capturing);
    if (auto* panel = screenshotPanel.Get()) panel->SetActive(capturing);
}

// The parameters are taken by value because the routine goes on after its caller has returned;
// references could dangle across the waits.
host::Routine NativeShareManager::CaptureAndShare(std::string fileName,
                                                  std::vector<host::Ref<host::GameObject>> hideObjects,
                                                  std::function<void()> callback) {
    SetCaptureLook(hideObjects, true);
    // The new look must be drawn before the capture, or the picture would still show the hidden
    // objects.
    co_await host::WaitEndOfFrame();
    host::PixelImage image = co_await CaptureScreen();
    std::unique_ptr<host::Texture2D> texture;
    // An empty image leaves the texture null, which ShareSSFile logs as a failed capture.
    if (!image.empty()) texture = std::make_unique<host::Texture2D>(fileName, std::move(image));
    // The normal look returns before the file is written, and also when the capture failed.
    SetCaptureLook(hideObjects, false);
    ShareSSFile(texture.get(), fileName);
    // Runs whether or not the picture could be shared, so it means finished, not shared.
    if (callback) callback();
    texture.reset();  // the picture is on disk; the pixels go
}

void NativeShareManager::ShareSSFile(const host::Texture2D* texture, const std::string& fileName) {
    if (!texture) {
        host::Debug::LogError("Error!, Can't take SS !!!");
        return;
    }
    if (!IsPlainFileName(fileName)) {
        host::Debug::LogError("Share refused: the file name is not a plain name: " + fileName);
        return;
    }
    const std::filesystem::path folder =
        host::Engine::Current().Service<host::StorageService>().folders().temporaryCachePath();
    const std::filesystem::path path = folder / (fileName + ".png");
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    // With an error code this call does not throw; a folder that could not be made shows up below
    // as a file that fails to open.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing writes out what is still buffered, so the check after it also catches a late write
    // error, and the share sheet gets only a finished file.
    out.close();
    if (png.empty() || !out) {
        host::Debug::LogError("Share: could not write " + path.string());
        return;
    }
    host::ShareSheet::Instance().Share(path, LingoLocalizationManager::GetString(kHashTagKey, LocalizationCategory::NONE));
}

// Builds the panel that shows only in the picture: it fills its parent, with a titled band along
// the bottom. It starts switched off, as SetCaptureLook turns screenshotPanel on for the capture.
host::GameObject* NativeShareManager::BuildScreenshotPanel(host::Transform* parent) {
    host::GameObject* panel = host::DefaultControls::CreateUIObject("Screenshot Panel", parent);
    auto* rect = static_cast<host::RectTransform*>(panel->transform());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});

    host::Image* band = host::DefaultControls::CreateImage("Band", panel->transform());
    auto* bandRect = band->rectTransform();
    bandRect->SetAnchorMin({0, 0});
    bandRect->SetAnchorMax({1, 0});
    // The band stretches across the width and is 72 high; raising its centre by half of that, 36,
    // rests its lower edge on the bottom of the panel.
    bandRect->SetSizeDelta({0, 72});
    bandRect->SetAnchoredPosition({0, 36});
    band->SetColor(host::Color(0.18f, 0.35f, 0.55f, 0.85f));

    host::Text* title = host::DefaultControls::CreateText("Title", band->transform());
    auto* titleRect = title->rectTransform();
    titleRect->SetAnchorMin({0, 0});
    titleRect->SetAnchorMax({1, 1});
    titleRect->SetSizeDelta({0, 0});
    title->SetFontSize(32);
    title->SetAlignment(host::TextAnchor::MiddleCenter);
    title->SetColor(host::Color(0.96f, 0.89f, 0.78f, 1.0f));
    title->SetText("Velmo Rooms");

    panel->SetActive(false);
    return panel;
}

}  // namespace velmo
