#include "game/level/LetterObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "game/core/GameConstants.h"
#include "game/player/PlayerController.h"

namespace Game::Level {

void LetterObject::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<LetterObject>("LetterObject").Field("letter", &LetterObject::Letter);
}

void LetterObject::Update()
{
    Engine::Render::Camera* camera = Engine::Render::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    // Forward at the camera, then half a turn about its own vertical: the face
    // a reader sees is the one that looks back along forward.
    Engine::Core::Transform& transform = GetTransform();
    transform.LookAt(camera->GetTransform());
    transform.Rotate(Engine::Math::Vec3(0.0f, 1.0f, 0.0f), 180.0f);
}

void LetterObject::OnTriggerEnter(const Engine::Physics::Contact& contact)
{
    if (contact.OtherObject == nullptr) {
        return;
    }
    auto* player = contact.OtherObject->GetComponentInParent<Player::PlayerController>();
    if (player == nullptr || player->GetGameObject().Tag() != Core::GameConstants::PlayerTag) {
        return;
    }
    player->CollectLetter(Letter);
    GetGameObject().SetActive(false);
}

} // namespace Game::Level
