#include "game/tricks/components/TrickHalfpipeJump.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rotation.h"
#include "game/tricks/components/TrickRider.h"

namespace Game::Tricks::Components {

using Engine::Core::Log;

void TrickHalfpipeJump::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<TrickHalfpipeJump>("TrickHalfpipeJump");
}

void TrickHalfpipeJump::OnEnable() { Log::Info("(trickHalfpipeJump) TrickHalfpipeJump ENABLE"); }

void TrickHalfpipeJump::OnDisable() { Log::Info("(trickHalfpipeJump) TrickHalfpipeJump DISABLE"); }

void TrickHalfpipeJump::Update() { Step(); }

void TrickHalfpipeJump::Step()
{
    if (_player == nullptr || _player->BodyVelocity().y >= 0.0f) {
        return;
    }
    const float yaw = Engine::Math::EulerAngles(_player->BodyRotation()).y;
    _side = yaw < 90.0f ? Sides::Left : Sides::Right;
    _player->EnterHalfpipeDown();
    SetEnabled(false);
}

} // namespace Game::Tricks::Components
