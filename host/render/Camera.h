#pragma once
// Camera: an orthographic view of the world onto a rectangle of the screen. Several cameras draw in
// depth order. Screen points are in pixels from the bottom-left corner; viewport points are 0..1.

#include <cstdint>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/LayerMask.h"
#include "host/math/Color.h"
#include "host/math/Rect.h"
#include "host/math/Vector3.h"
#include "host/render/Ray.h"

namespace host {

class Camera : public Behaviour {
public:
    // The camera marked main, else the first enabled one (nullptr when none).
    static Camera* main();
    // Enabled cameras, lowest depth first (creation order among equals).
    static std::vector<Camera*> allCameras();
    // The same into a list the caller keeps, so a frame asking every time allocates nothing.
    static void GetAllCameras(std::vector<Camera*>& cameras);

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Width over height of the camera's pixel rectangle.
    float aspect() const;
    // Viewport rectangle, 0..1 of the screen.
    Rect rect() const { return rect_; }
    void SetRect(const Rect& r) { rect_ = r; }
    Rect pixelRect() const;
    std::uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& c) { backgroundColor_ = c; }
    // Off: the camera draws over what the cameras below it drew instead of filling its rect with the
    // background colour first (a camera that adds one layer on top).
    bool clearsBackground() const { return clearsBackground_; }
    void SetClearsBackground(bool clears) { clearsBackground_ = clears; }
    bool isMain() const { return isMain_; }
    void SetMain(bool main) { isMain_ = main; }
    float nearClipPlane() const { return nearClip_; }
    float farClipPlane() const { return farClip_; }

    // z of a screen or viewport point is the distance in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5.0f;
    Rect rect_{0, 0, 1, 1};
    std::uint32_t cullingMask_ = LayerMask::Everything;
    float depth_ = 0;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
    bool clearsBackground_ = true;
    bool isMain_ = false;
    float nearClip_ = -1000.0f;
    float farClip_ = 1000.0f;
};

}  // namespace host
