/*
 * Applies an outfit and a frozen animation pose once, in Start. The outfit goes through the
 * PlayerDecorator and the pose through the Animator's state machine; each part is skipped if its
 * component is absent. Wrong names are logged and do not stop the rest.
 */
#include "game/player/RiderGalleryPose.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/PlayerDecorator.h"

namespace Game::Player {

void RiderGalleryPose::Register(Engine::Core::TypeRegistry& types)
{
    types.Record<GalleryFloat>("GalleryFloat").Field("name", &GalleryFloat::Name).Field("value", &GalleryFloat::Value);
    types.Component<RiderGalleryPose>("RiderGalleryPose")
        .Field("state", &RiderGalleryPose::State)
        .Field("time", &RiderGalleryPose::Time)
        .Field("mirror", &RiderGalleryPose::Mirror)
        .Field("floats", &RiderGalleryPose::Floats)
        .Field("outfit", &RiderGalleryPose::Outfit);
}

void RiderGalleryPose::Start()
{
    if (auto* decorator = GetComponent<PlayerDecorator>()) {
        std::vector<Game::Model::AssetSubTypes> worn;
        for (const std::string& name : Outfit) {
            const auto subtype = Game::Tricks::EnumFromName<Game::Model::AssetSubTypes>(name);
            // An unknown name is left out and the remaining items are still worn. An empty list
            // reaches UpdateStyle as well.
            if (!subtype)
                Engine::Core::Log::Error("(RiderGallery) unknown outfit item " + name);
            else
                worn.push_back(*subtype);
        }
        decorator->UpdateStyle(worn);
    }
    auto* animator = GetComponent<Engine::Anim::Animator>();
    if (animator == nullptr || animator->Machine() == nullptr)
        return;
    // Disabled first, so the pose set by hand below is the one that stays.
    animator->SetEnabled(false);
    Engine::Anim::StateMachine& machine = *animator->Machine();
    // The parameters are set before the state is held and ApplyPose comes last, so the applied
    // pose takes in both the blends and the mirroring.
    for (const GalleryFloat& f : Floats)
        machine.SetFloat(Engine::Anim::StringToHash(f.Name), f.Value);
    machine.SetBool(Engine::Anim::StringToHash("Mirror"), Mirror);
    machine.SetBool(Engine::Anim::StringToHash("MirrorPose"), Mirror);
    // When Hold finds no such state the error is logged, and ApplyPose still runs with whatever
    // the machine holds.
    if (!machine.Hold(Engine::Anim::StringToHash(State), Time))
        Engine::Core::Log::Error("(RiderGallery) no state " + State);
    animator->ApplyPose();
}

} // namespace Game::Player
