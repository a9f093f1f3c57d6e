/*
 * Keeps the enabled cameras in an engine service and converts points between world, viewport and
 * screen space. World and screen conversions both go through viewport space, and each step has an
 * inverse. The pixel rectangle is worked out from the current screen size at each call, so a
 * resize needs no notice here.
 */
#include "host/render/Camera.h"

#include <algorithm>

#include "host/core/Engine.h"
#include "host/core/Transform.h"
#include "host/math/Quaternion.h"
#include "host/render/Screen.h"

namespace host {

namespace {

// The enabled cameras in the order they were enabled.
struct CameraRegistry final : EngineService {
    // A camera disabled and enabled again moves to the back, which changes its place among equal
    // depths and in the fallback of main().
    std::vector<Camera*> cameras;
};

CameraRegistry& registry() { return Engine::Current().Service<CameraRegistry>(); }

}  // namespace

void Camera::OnEnable() { registry().cameras.push_back(this); }
void Camera::OnDisable() { std::erase(registry().cameras, this); }

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> list;
    GetAllCameras(list);
    return list;
}

void Camera::GetAllCameras(std::vector<Camera*>& cameras) {
    cameras.assign(registry().cameras.begin(), registry().cameras.end());
    // An insertion sort keeps equal depths in creation order and, unlike a stable sort, takes no buffer.
    for (std::size_t i = 1; i < cameras.size(); ++i)
        for (std::size_t j = i; j > 0 && cameras[j]->depth_ < cameras[j - 1]->depth_; --j)
            std::swap(cameras[j], cameras[j - 1]);
}

Camera* Camera::main() {
    const auto& list = registry().cameras;
    for (Camera* c : list)
        if (c->isMain_) return c;
    return list.empty() ? nullptr : list.front();
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // A rect of (0.5, 0, 0.5, 1) on an 800 by 600 screen gives (400, 0, 400, 600).
    return Rect(rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h);
}

float Camera::aspect() const {
    const Rect p = pixelRect();
    return p.height > 0 ? p.width / p.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform* t = transform();
    // Only position and rotation are undone, so scaling the camera's object does not zoom the
    // view.
    const Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    const float halfH = orthographicSize_;
    const float halfW = orthographicSize_ * aspect();
    // With size 5 and aspect 2, halfW is 10, so a local x of 5 gives (0.5 + 1) * 0.5 = 0.75.
    return Vector3((local.x / halfW + 1.0f) * 0.5f, (local.y / halfH + 1.0f) * 0.5f, local.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    const Transform* t = transform();
    const float halfH = orthographicSize_;
    const float halfW = orthographicSize_ * aspect();
    const Vector3 local((v.x * 2.0f - 1.0f) * halfW, (v.y * 2.0f - 1.0f) * halfH, v.z);
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    const Rect p = pixelRect();
    return Vector3(p.x + v.x * p.width, p.y + v.y * p.height, v.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    const Rect p = pixelRect();
    // A rectangle without width or height maps to 0 on that axis instead of dividing by zero.
    return Vector3(p.width > 0 ? (s.x - p.x) / p.width : 0, p.height > 0 ? (s.y - p.y) / p.height : 0, s.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    // The near plane is -1000 by default, so the ray starts 1000 units behind the camera.
    const Vector3 origin = ScreenToWorldPoint(Vector3(screen.x, screen.y, nearClip_));
    return Ray{origin, transform()->rotation() * Vector3(0, 0, 1)};
}

}  // namespace host
