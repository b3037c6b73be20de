/*
 * Keeps a shared list of enabled cameras and derives each one's matrices, aspect and screen
 * positions. OnEnable and OnDisable maintain the list, which holds plain pointers and owns
 * nothing. The output size comes from the target texture if there is one, else from the last
 * SetPixelSize, and feeds both the projection and the pixel mapping.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine::Render {

namespace {
std::vector<Camera*>& EnabledCameras()
{
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

Camera* Camera::Main()
{
    Camera* firstToWindow = nullptr;
    for (Camera* camera : EnabledCameras()) {
        // A tagged camera wins at once, even if it draws into a texture; the window camera is only
        // the fallback.
        if (camera->GetGameObject().CompareTag("MainCamera"))
            return camera;
        if (firstToWindow == nullptr && !camera->TargetTexture)
            firstToWindow = camera;
    }
    return firstToWindow;
}

const std::vector<Camera*>& Camera::AllEnabled() { return EnabledCameras(); }

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable()
{
    auto& cameras = EnabledCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

Math::Mat4 Camera::ViewMatrix() const
{
    const Core::Transform& t = GetTransform();
    // Rigid inverse of the camera's placement; scale on a camera is ignored.
    const Math::Mat3 rotation = glm::mat3_cast(t.Rotation());
    // A rotation matrix is orthonormal, so its transpose is its inverse.
    const Math::Mat3 inverse = glm::transpose(rotation);
    Math::Mat4 view(inverse);
    // Brings the camera's position to the origin: an unturned camera at (0, 0, -5) sees the
    // world's origin at z = 5.
    view[3] = Math::Vec4(-(inverse * t.Position()), 1.0f);
    return view;
}

Math::Mat4 Camera::ProjectionMatrix() const
{
    return glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(), NearClip, FarClip);
}

float Camera::Aspect() const
{
    return static_cast<float>(PixelWidth()) / static_cast<float>(std::max(PixelHeight(), 1));
}

void Camera::SetPixelSize(int width, int height)
{
    // At least one pixel each way, so a zero-sized window still gives a usable aspect.
    _pixelWidth = std::max(width, 1);
    _pixelHeight = std::max(height, 1);
}

int Camera::PixelWidth() const { return TargetTexture ? TargetTexture->Width() : _pixelWidth; }

int Camera::PixelHeight() const { return TargetTexture ? TargetTexture->Height() : _pixelHeight; }

Math::Vec3 Camera::WorldToScreenPoint(const Math::Vec3& world) const
{
    const Math::Vec4 view = ViewMatrix() * Math::Vec4(world, 1.0f);
    const Math::Vec4 clip = ProjectionMatrix() * view;
    // w is zero for points level with the eye, where the division would fail. Behind the camera w
    // is negative and mirrors x and y, so callers should check the returned z first.
    const float w = clip.w != 0.0f ? clip.w : 1e-6f;
    const Math::Vec2 ndc(clip.x / w, clip.y / w);
    // NDC runs -1..1 with y up, pixels run downwards: at 1280x720 the centre maps to (640, 360)
    // and ndc.y = 1 to row 0.
    return Math::Vec3((ndc.x * 0.5f + 0.5f) * static_cast<float>(PixelWidth()),
                      (0.5f - ndc.y * 0.5f) * static_cast<float>(PixelHeight()), view.z);
}

} // namespace Engine::Render
