#pragma once
// Game::Career::EducationTask, EducationHighlight, AnimationType — how one
// tutorial step is presented: the information panel's title and text, the
// reminder shown during the ride, the scene objects shown for the step
// (arrows, targets) and the controls it points at.
//
// The three texts are locale keys (assets/locales/*); the component looks
// them up when it shows them, so a step reads in the player's language.
// Editor data, filled from the tutorial's HUD template (prefabs/EducationHud).
// Main thread only.
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace Engine::Core {
class CloneMap;
class GameObject;
class TypeRegistry;
} // namespace Engine::Core
namespace Engine::UI {
class Image;
}

namespace Game::Career {

/// How a highlighted icon moves: back and forth by half its size in that direction; None neither moves nor shows it.
enum class AnimationType { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

struct EducationHighlight {
    Engine::Core::Handle<Engine::UI::Image> icon;
    AnimationType animation = AnimationType::None;
};

struct EducationTask {
    std::string infoTitle;
    std::string infoDescription;
    std::string gameTooltip;
    std::vector<Engine::Core::Handle<Engine::Core::GameObject>> gameObjectsToShow;
    std::vector<EducationHighlight> highlights;

    /// Points a copy's references at the copies of their targets (a placed template).
    void Remap(const Engine::Core::CloneMap& copies);
    static void Register(Engine::Core::TypeRegistry& types);
};

} // namespace Game::Career
