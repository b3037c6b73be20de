// Animation benchmarks: one rider's frame of animation (state machine,
// sampling, blending, mirroring, model matrices and skin matrices) and the
// load of the bird, its clips and its state graph.
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Jobs.h"
#include "engine/anim/StateMachine.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/AnimationBehaviours.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace Engine;

Anim::AnimatorController& LoadRider()
{
    static bool registered = false;
    if (!registered) {
        registered = true;
        Anim::AnimatorController::Register(Core::TypeRegistry::Main());
        Game::Player::RegisterAnimationBehaviours();
    }
    Core::Resources::SetAssetsDir(GLACEMUT_ASSETS_DIR);
    auto* controller = Core::Resources::Load<Anim::AnimatorController>("anim/Rider");
    controller->Compiled("assets/anim/Rider.json");
    return *controller;
}

// A rider turning from side to side along a run, crouching now and then and
// switching stance once a second: blends, cross-fades and the mirror all run.
void BM_Anim_Update(benchmark::State& state)
{
    Anim::AnimatorController& controller = LoadRider();
    const Anim::ModelData& model = *controller.ClipModel();
    const Anim::Skeleton& skeleton = model.Nodes;
    Anim::StateMachine machine(controller.Compiled("assets/anim/Rider.json"), skeleton);
    const Anim::ModelSkin& skin = model.Skins.at(0);
    std::vector<Anim::BoneTransform> pose(skeleton.BoneCount());
    std::vector<Math::Mat4> models(skeleton.BoneCount());
    std::vector<Math::Mat4> skinning(skin.Joints.size());
    const int startMove = Anim::StringToHash("StartMove");
    const int turn = Anim::StringToHash("Turn");
    const int accelerate = Anim::StringToHash("Accelerate");
    const int mirror = Anim::StringToHash("Mirror");
    machine.SetBool(startMove, true);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        machine.SetFloat(turn, std::sin(frame * 0.05f));
        machine.SetBool(accelerate, (frame / 90) % 2 == 1);
        if (frame % 60 == 0)
            machine.SetBool(mirror, !machine.GetBool(mirror));
        machine.Update(1.0f / 60.0f);
        machine.Evaluate(pose);
        Anim::LocalToModelJob{&skeleton, pose, models}.Run();
        Anim::SkinningJob{models, skin.Joints, skin.InverseBind, skinning}.Run();
        benchmark::DoNotOptimize(skinning.data());
    }
    state.counters["bones"] = static_cast<double>(skeleton.BoneCount());
}
BENCHMARK(BM_Anim_Update)->Unit(benchmark::kMicrosecond);

// From files to a playable graph: the .glb (mesh, skin, 50-odd clips) and
// the state machine file, read and compiled; nothing cached between runs.
void BM_Anim_Load(benchmark::State& state)
{
    LoadRider();
    for (auto _ : state) {
        Core::Resources::UnloadAll();
        Anim::AnimatorController& controller = LoadRider();
        benchmark::DoNotOptimize(controller.ClipModel().get());
    }
    Core::Resources::UnloadAll();
}
BENCHMARK(BM_Anim_Load)->Unit(benchmark::kMillisecond);

} // namespace
