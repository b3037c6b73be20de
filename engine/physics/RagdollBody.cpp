/*
 * Ties a rag-doll's life and placement to a game object. Awake registers with the physics system
 * and builds the doll; from then on PushTransform carries object moves to the bones and
 * PullTransform carries the root's motion back. Both share _seenChange, the transform's change
 * count at the last sync, which tells an outside move from the component's own write.
 */
#include "engine/physics/RagdollBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"

namespace Engine::Physics {

RagdollBody::RagdollBody() : _plan(RagdollTemplate::Rider()) {}

RagdollBody::RagdollBody(const RagdollBody& other)
    : Core::Component(other), _plan(other._plan), _kinematic(other._kinematic)
{
}

RagdollBody::~RagdollBody() = default;

void RagdollBody::SetTemplate(RagdollTemplate plan)
{
    // A bad plan throws here, before the current plan or doll is touched.
    plan.Validate();
    _plan = std::move(plan);
    if (_doll) {
        Build();
    }
}

void RagdollBody::Awake()
{
    _system = &PhysicsSystem::Require(GetWorld());
    _system->Add(*this);
    Build();
}

void RagdollBody::Build()
{
    // The old doll leaves the world before its replacement is created.
    _doll.reset();
    const Core::Transform& t = GetTransform();
    // Like any collider, the bones take the object's layer.
    RagdollTemplate plan = _plan;
    plan.Layer = GetGameObject().Layer();
    // The pointer travels as void*, so it is cast to ColliderOwner first; with two bases, that
    // address can differ from this.
    _doll = std::make_unique<Ragdoll>(_system->World(), plan, Pose{t.Position(), t.Rotation()},
                                      static_cast<ColliderOwner*>(this));
    _doll->SetKinematic(_kinematic);
    _doll->SetEnabled(IsActiveAndEnabled());
    _seenChange = t.ChangeCount();
}

void RagdollBody::OnEnable()
{
    if (_doll) {
        // PullTransform skips a disabled doll, so moves made meanwhile are applied before it
        // rejoins.
        PushTransform();
        _doll->SetEnabled(true);
    }
}

void RagdollBody::OnDisable()
{
    if (_doll)
        _doll->SetEnabled(false);
}

void RagdollBody::OnDestroy()
{
    if (_system != nullptr) {
        _system->Remove(*this);
    }
    _doll.reset();
}

void RagdollBody::DetachFromSystem()
{
    _doll.reset();
    _system = nullptr;
}

void RagdollBody::AddImpulse(const Math::Vec3& impulse)
{
    if (_doll)
        _doll->AddImpulse(impulse);
}

void RagdollBody::SetKinematic(bool kinematic)
{
    _kinematic = kinematic;
    if (_doll)
        _doll->SetKinematic(kinematic);
}

void RagdollBody::SetPose(const Pose& pose)
{
    GetTransform().SetPositionAndRotation(pose.Position, pose.Rotation);
    if (_doll) {
        _doll->SetPose(pose);
        _seenChange = GetTransform().ChangeCount();
    }
}

void RagdollBody::BonePoses(std::vector<Pose>& out) const
{
    out.clear();
    if (_doll)
        _doll->BonePoses(out);
}

void RagdollBody::PushTransform()
{
    if (!_doll || GetTransform().ChangeCount() == _seenChange) {
        return;
    }
    const Core::Transform& t = GetTransform();
    _doll->SetPose(Pose{t.Position(), t.Rotation()});
    _seenChange = t.ChangeCount();
}

void RagdollBody::PullTransform()
{
    if (!_doll || !_doll->IsEnabled()) {
        return;
    }
    const Pose frame = _doll->FramePose();
    GetTransform().SetPositionAndRotation(frame.Position, frame.Rotation);
    // Without this the next push would take the pull for an outside move and snap every bone to
    // its rest pose with zero velocity.
    _seenChange = GetTransform().ChangeCount();
}

} // namespace Engine::Physics
