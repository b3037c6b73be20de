#pragma once
// Engine::Render::Billboard — turns its object to face the main camera every
// frame, after all updates and the camera rig have moved (the render system
// calls Face() just before drawing).
//
// Facing means the object's +Z points from the camera towards the object, so
// a quad modelled facing -Z shows its front to the camera. Upright billboards
// turn only about the world's Y axis (signs, trees seen from afar); others
// also tilt with the camera's pitch.
//
// Main thread.
#include "engine/core/Component.h"

namespace Engine::Render {

class Camera;

class Billboard final : public Core::Component {
public:
    /// Turn only about world Y.
    bool Upright = false;
    /// Copy the camera's rotation instead of pointing at its position: every
    /// billboard then lies parallel to the screen (particles, far sprites).
    bool ScreenAligned = false;

    /// Turns the object towards the camera now.
    void Face(const Camera& camera);
};

} // namespace Engine::Render
