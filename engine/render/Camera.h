#pragma once
// Engine::Render::Camera — a perspective view of the world, drawn to the
// window or into a RenderTexture.
//
// The camera looks along its object's +Z with +Y up. Game space is
// left-handed; the view and projection matrices here are the one place where
// that meets GL's clip space (a left-handed projection, depth -1..1), and
// nothing else in the code base flips an axis.
//
// Any component finds the main camera with Camera::Main(): the first enabled
// camera tagged "MainCamera", else the first enabled camera that draws to the
// window. Works headless too (no renderer needed).
//
// Main thread.
#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/render/RenderTexture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Render {

class Camera final : public Core::Component {
public:
    /// Vertical field of view, degrees.
    float FieldOfView = 60.0f;
    float NearClip = 0.3f;
    float FarClip = 1000.0f;
    /// Cameras draw in increasing Depth; targets before the window regardless.
    int Depth = 0;
    /// Fill the background with the sky gradient; else with BackgroundColour.
    bool ClearWithSky = true;
    Math::Vec4 BackgroundColour{0.0f, 0.0f, 0.0f, 1.0f};
    /// Bit i set: objects on layer i are drawn.
    std::uint32_t CullingMask = 0xFFFFFFFFu;
    /// Draw into this texture instead of the window (nullptr: the window).
    std::shared_ptr<RenderTexture> TargetTexture;

    /// The main camera, or nullptr when no camera is enabled.
    static Camera* Main();
    /// Every enabled camera, in enabling order.
    static const std::vector<Camera*>& AllEnabled();

    /// World to view space (view space: +Z ahead, +Y up, +X right).
    Math::Mat4 ViewMatrix() const;
    /// View to clip space for the current aspect.
    Math::Mat4 ProjectionMatrix() const;
    /// Projection times view.
    Math::Mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    /// Width / height of what the camera draws into.
    float Aspect() const;
    /// Pixel size of the output; set by the renderer for window cameras.
    void SetPixelSize(int width, int height);
    int PixelWidth() const;
    int PixelHeight() const;

    /// A world point in pixels: x right, y down from the top-left corner (like
    /// images and pointer events), z the distance ahead of the camera (negative
    /// behind it).
    Math::Vec3 WorldToScreenPoint(const Math::Vec3& world) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    int _pixelWidth = 1280;
    int _pixelHeight = 720;
};

} // namespace Engine::Render
