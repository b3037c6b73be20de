#pragma once
// RagdollTemplate — the build plan of a rag-doll: bones (one body each, with
// one collider) and the joint that holds each bone to its parent.
//
// All poses are in the rag-doll's own frame (its root object's frame at rest).
// Bone 0 is the root: it has no parent and no joint, and it is the body that
// impulses push. A cone-twist joint twists about its frame's X axis and swings
// about Y and Z; a hinge turns about its frame's Z axis.
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/ShapeDesc.h"

#include <string>
#include <vector>

namespace Engine::Physics {

enum class RagdollJointType : std::uint8_t { ConeTwist, Hinge };

struct RagdollBone {
    std::string Name;
    int Parent = -1; ///< Index of the parent bone; -1 only for the root.
    ShapeDesc Shape; ///< Centred on the bone's origin.
    Pose RestPose;   ///< The bone's origin in the rag-doll frame.
    float Mass = 1.0f;

    RagdollJointType Joint = RagdollJointType::ConeTwist;
    Pose JointFrame;             ///< Pivot and axes in the rag-doll frame.
    float SwingDegrees1 = 30.0f; ///< Cone-twist: swing about the frame's Y.
    float SwingDegrees2 = 30.0f; ///< Cone-twist: swing about the frame's Z.
    float TwistDegrees = 20.0f;  ///< Cone-twist: twist about the frame's X.
    float LowDegrees = -90.0f;   ///< Hinge limits about the frame's Z.
    float HighDegrees = 0.0f;
};

struct RagdollTemplate {
    std::vector<RagdollBone> Bones;
    int Layer = 0;
    PhysicsMaterial Material{0.6f, 0.0f};
    float LinearDrag = 0.0f;
    float AngularDrag = 0.05f;

    /// Throws std::invalid_argument with a plain message for a plan that cannot be built.
    void Validate() const;
    /// Index of the named bone, or -1.
    int Find(const std::string& name) const;
    /// The rider's rag-doll: a small bird of 12 bones, about 1 m tall, standing on its origin.
    static RagdollTemplate Rider();
};

} // namespace Engine::Physics
