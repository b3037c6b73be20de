/*
 * Binds a controller's compiled graph to the skeleton of the SkinnedModel on the same object, then
 * turns the state machine's pose into bone transforms. Awake and SetController both lead to Bind,
 * which fills _machine, _pose and _bones; the last two share the skeleton's bone index. While
 * _machine is null, setters do nothing and getters return false or zero.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace Engine::Anim {

Animator::Animator(const Animator& other) : Component(other), _controllerPath(other._controllerPath)
{
    // The clone binds afresh in its own Awake: play state is per rider.
}

Animator::~Animator() = default;

void Animator::SetBool(int hash, bool value)
{
    if (_machine)
        _machine->SetBool(hash, value);
}
void Animator::SetInteger(int hash, int value)
{
    if (_machine)
        _machine->SetInteger(hash, value);
}
void Animator::SetFloat(int hash, float value)
{
    if (_machine)
        _machine->SetFloat(hash, value);
}
void Animator::SetTrigger(int hash)
{
    if (_machine)
        _machine->SetTrigger(hash);
}
void Animator::ResetTrigger(int hash)
{
    if (_machine)
        _machine->ResetTrigger(hash);
}
bool Animator::GetBool(int hash) const { return _machine && _machine->GetBool(hash); }
int Animator::GetInteger(int hash) const { return _machine ? _machine->GetInteger(hash) : 0; }
float Animator::GetFloat(int hash) const { return _machine ? _machine->GetFloat(hash) : 0.0f; }

void Animator::Rebind()
{
    if (_machine)
        _machine->Rebind();
}

bool Animator::ReplaceClip(const std::string& name, std::shared_ptr<const Clip> clip)
{
    // The machine takes the clip by reference, so the shared pointer is kept in _replaced to hold
    // the clip alive as long as this animator.
    if (!_machine || !clip || !_machine->ReplaceClip(name, *clip))
        return false;
    _replaced.push_back(std::move(clip));
    return true;
}

void Animator::SetController(const std::string& path)
{
    _controllerPath = path;
    // Bind returns at once while a machine exists, so the old one has to go first. If Bind then
    // throws, or the path is empty, the animator stays unbound.
    _machine.reset();
    Bind();
}

void Animator::Awake() { Bind(); }

void Animator::Bind()
{
    if (_machine || _controllerPath.empty())
        return;
    SkinnedModel* model = GetComponent<SkinnedModel>();
    if (model == nullptr || !model->Model())
        throw std::runtime_error("(Animator) " + Name() + ": needs a SkinnedModel with a model on its object");
    // The nodes must exist before the loop below asks for them by index.
    model->Build();
    const std::string file = Core::Resources::DisplayName(Core::Resources::FileOf(_controllerPath, ".json"));
    auto* controller = Core::Resources::Load<AnimatorController>(_controllerPath);
    if (controller == nullptr)
        throw Core::DataError(file, "", "no animator controller file");
    _graph = controller->Compiled(file);
    // Compared by pointer, and only after Compiled, which is what sets ClipModel. Tracks address
    // bones by index, so clips from another model could move the wrong bones.
    if (controller->ClipModel() != model->Model())
        throw Core::DataError(file, "model",
                              "takes its clips from " + controller->Model + ", but " + Name() + " shows " +
                                  model->ModelPath());
    const Skeleton& skeleton = model->Model()->Nodes;
    _machine = std::make_unique<StateMachine>(_graph, skeleton);
    _pose.assign(skeleton.RestPose().begin(), skeleton.RestPose().end());
    _bones.clear();
    for (std::size_t i = 0; i < skeleton.BoneCount(); ++i) {
        Core::GameObject* node = model->Node(i);
        // A bone without a node still gets an empty handle. Skipping it would shift later entries,
        // and _bones[i] would no longer match _pose[i].
        _bones.emplace_back(node != nullptr ? &node->GetTransform() : nullptr);
    }
}

void Animator::Advance(float deltaSeconds)
{
    if (!_machine)
        return;
    _machine->Update(deltaSeconds);
    ApplyPose();
}

void Animator::ApplyPose()
{
    if (!_machine)
        return;
    _machine->Evaluate(_pose);
    for (std::size_t i = 0; i < _bones.size(); ++i)
        if (Core::Transform* bone = _bones[i].Get()) {
            bone->SetLocalPosition(_pose[i].Translation);
            bone->SetLocalRotation(_pose[i].Rotation);
            // Scale is written only when it differs, so animation that leaves it alone costs a
            // comparison and no write.
            if (bone->LocalScale() != _pose[i].Scale)
                bone->SetLocalScale(_pose[i].Scale);
        }
}

void Animator::Register(Core::TypeRegistry& types)
{
    types.Component<Animator>("Animator").Field("controller", &Animator::_controllerPath);
}

} // namespace Engine::Anim
