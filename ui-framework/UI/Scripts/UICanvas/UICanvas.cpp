/*
 * Keeps the UI canvases in one process-wide registry, in the order they woke, and passes shared
 * values on to them. Awake adds a canvas, makes its scaler's reference resolution the shared one
 * and gives it the shared camera. Once per frame the first live canvas polls the screen; a change
 * is written to the registry before its event is raised, so handlers read the new values. The
 * safe-area child is anchored at Start and again when a phone reports another safe area.
 */
#include "ui-framework/UI/Scripts/UICanvas/UICanvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/core/GameObject.h"
#include "host/device/Application.h"
#include "host/math/Rect.h"
#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/RectTransform.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace tarn::ui {

namespace {

// Reference resolutions closer than this count as equal.
constexpr float kSameResolution = 1e-10f;

// State shared by all canvases. The entries are references that test false once their canvas is
// gone, so readers go through Registered.
struct Registry {
    std::vector<host::Ref<UICanvas>> canvases;
    bool screenChangeVarsInitialized = false;
    // The host has no auto-rotation value, so "never seen" is its own state.
    std::optional<host::ScreenOrientation> lastOrientation;
    host::Vector2 lastResolution{0, 0};
    host::Rect lastSafeArea;
    host::Vector2 wantedReferenceResolution{0, 0};
    host::Ref<host::Camera> wantedCanvasCamera;
    bool isLandscape = false;
};

// Built on first use, so static calls work even before a canvas exists.
Registry& registry() {
    static Registry r;
    return r;
}

bool IsMobile() {
    const host::RuntimePlatform p = host::Application::platform();
    return p == host::RuntimePlatform::Android || p == host::RuntimePlatform::IPhonePlayer;
}

host::Vector2 ScreenSize() {
    return {static_cast<float>(host::Screen::width()), static_cast<float>(host::Screen::height())};
}

// Also stores the screen size, because a phone is polled for its orientation and not for its
// resolution.
void OrientationChange() {
    Registry& r = registry();
    const host::ScreenOrientation orientation = host::Screen::orientation();
    r.lastOrientation = orientation;
    r.lastResolution = ScreenSize();
    r.isLandscape = orientation == host::ScreenOrientation::LandscapeLeft ||
                    orientation == host::ScreenOrientation::LandscapeRight;
    UICanvas::onOrientationChange.Invoke();
}

void ResolutionChange() {
    Registry& r = registry();
    const host::Vector2 size = ScreenSize();
    // An ignored change does not update lastResolution, so small steps add up: from 1920 wide,
    // 1921 is passed over, but 1922 is 2 px off the stored value and raises the event.
    if (std::abs(r.lastResolution.x - size.x) < 1 && std::abs(r.lastResolution.y - size.y) < 1) return;
    r.lastResolution = size;
    // A square window counts as not landscape.
    r.isLandscape = size.y < size.x;
    UICanvas::onResolutionChange.Invoke();
}

}  // namespace

// Returns a new vector, so a canvas that registers or leaves while a caller loops does not change
// the list being walked.
std::vector<UICanvas*> UICanvas::Registered() {
    std::vector<UICanvas*> out;
    for (const auto& c : registry().canvases)
        if (c) out.push_back(c.Get());
    return out;
}

void UICanvas::SetAllCanvasCamera(host::Camera* camera) {
    Registry& r = registry();
    if (r.wantedCanvasCamera == host::Ref<host::Camera>(camera)) return;
    r.wantedCanvasCamera = camera;
    for (UICanvas* c : Registered()) c->UpdateCanvasCamera();
}

void UICanvas::SetAllReferenceResolutions(host::Vector2 resolution) {
    Registry& r = registry();
    // The squared distance is compared, which avoids a root: 1e-10 stands for a distance of
    // 0.00001 units.
    if ((resolution - r.wantedReferenceResolution).sqrMagnitude() < kSameResolution) return;
    r.wantedReferenceResolution = resolution;
    for (UICanvas* c : Registered()) c->UpdateReferenceResolution();
}

host::Vector2 UICanvas::CanvasSize() {
    // The loop returns on its first pass, so the first live canvas decides, even when it has no
    // rect transform and the answer is zero.
    for (UICanvas* c : Registered())
        return c->rectTransform_ ? c->rectTransform_->sizeDelta() : host::Vector2{0, 0};
    return {0, 0};
}

host::Vector2 UICanvas::SafeAreaSize() {
    for (UICanvas* c : Registered())
        if (c->safeAreaTransform_) return c->safeAreaTransform_->sizeDelta();
    return CanvasSize();
}

host::Vector2 UICanvas::GetReferenceResolution() { return registry().wantedReferenceResolution; }

bool UICanvas::_isLandscape() { return registry().isLandscape; }

// Canvases still alive are not added back, since only Awake puts one on the list.
void UICanvas::ResetProcessState() {
    registry() = Registry{};
    onOrientationChange.Clear();
    onResolutionChange.Clear();
}

void UICanvas::SetSafeAreaTransform(host::RectTransform* child) { safeAreaTransform_ = child; }

void UICanvas::Awake() {
    if (!UIManager::IsInstanceValid()) return;
    Registry& r = registry();
    const host::Ref<UICanvas> self(this);
    if (std::find(r.canvases.begin(), r.canvases.end(), self) == r.canvases.end()) r.canvases.push_back(self);
    registered_ = true;
    canvas_ = GetComponent<host::Canvas>();
    scaler_ = GetComponent<host::CanvasScaler>();
    rectTransform_ = dynamic_cast<host::RectTransform*>(transform());
    // The last canvas created decides the reference resolution for every later update.
    if (scaler_) r.wantedReferenceResolution = scaler_->referenceResolution();
    // Replaces a camera set earlier through SetAllCanvasCamera with the manager's.
    r.wantedCanvasCamera = UIManager::Instance()->UICamera;
    UpdateReferenceResolution();
    UpdateCanvasCamera();
    // Done by the first canvas alone; a later one must not overwrite the last-seen orientation and
    // resolution, or a change not yet polled would go unnoticed.
    if (!r.screenChangeVarsInitialized) {
        r.lastOrientation = host::Screen::orientation();
        r.lastResolution = ScreenSize();
        r.lastSafeArea = host::Screen::safeArea();
        r.screenChangeVarsInitialized = true;
    }
}

void UICanvas::Start() {
    // A canvas that woke without a manager has looked up none of its components, so there is
    // nothing to fit.
    if (!registered_) return;
    registry().lastSafeArea = host::Screen::safeArea();
    ApplySafeArea();
}

void UICanvas::Update() {
    const std::vector<UICanvas*> canvases = Registered();
    // One poll per frame however many canvases there are; when the front canvas is destroyed, the
    // next in line takes over.
    if (!canvases.empty() && canvases.front() == this) Poll();
}

void UICanvas::OnDestroy() {
    auto& canvases = registry().canvases;
    // A canvas that never registered is not found, and nothing is erased.
    const auto it = std::find(canvases.begin(), canvases.end(), host::Ref<UICanvas>(this));
    if (it != canvases.end()) canvases.erase(it);
}

void UICanvas::Poll() {
    Registry& r = registry();
    if (IsMobile()) {
        // Comes before the safe-area check because ApplySafeArea reads isLandscape, which
        // OrientationChange sets.
        if (r.lastOrientation != host::Screen::orientation()) OrientationChange();
        const host::Rect safeArea = host::Screen::safeArea();
        if (safeArea != r.lastSafeArea) {
            r.lastSafeArea = safeArea;
            for (UICanvas* c : Registered()) c->ApplySafeArea();
        }
    } else {
        const host::Vector2 size = ScreenSize();
        if (std::abs(size.x - r.lastResolution.x) > 1 || std::abs(size.y - r.lastResolution.y) > 1)
            ResolutionChange();
    }
    // Repeated each frame for the polling canvas, so it takes the wanted camera again if its own
    // has gone.
    UpdateCanvasCamera();
}

void UICanvas::UpdateReferenceResolution() {
    if (!scaler_) return;
    const host::Vector2 wanted = registry().wantedReferenceResolution;
    if ((scaler_->referenceResolution() - wanted).sqrMagnitude() >= kSameResolution)
        scaler_->SetReferenceResolution(wanted);
}

void UICanvas::UpdateCanvasCamera() {
    host::Camera* wanted = registry().wantedCanvasCamera.Get();
    if (canvas_ && !canvas_->worldCamera() && wanted) canvas_->SetWorldCamera(wanted);
}

void UICanvas::ApplySafeArea() {
    if (!safeAreaTransform_ || !canvas_) return;
    const host::Rect area = host::Screen::safeArea();
    const host::Rect pixels = canvas_->pixelRect();
    const float w = pixels.width;
    const float h = pixels.height;
    // A minimised window covers no pixels; dividing by it would write NaN anchors.
    if (!(w > 0) || !(h > 0)) return;
    // Anchors are fractions of the canvas's pixels. On a portrait canvas of 1080 x 2400 with a
    // safe area at y 120 and 2160 high, the child spans 0.05 to 0.95 vertically; in landscape it
    // keeps the full 0 to 1.
    host::Vector2 anchorMin{area.x / w, 0};
    host::Vector2 anchorMax{(area.x + area.width) / w, 1};
    if (!registry().isLandscape) {
        anchorMin.y = area.y / h;
        anchorMax.y = (area.y + area.height) / h;
    }
    safeAreaTransform_->SetAnchorMin(anchorMin);
    safeAreaTransform_->SetAnchorMax(anchorMax);
}

}  // namespace tarn::ui
