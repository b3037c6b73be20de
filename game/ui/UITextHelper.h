#pragma once
// Game::UI::UITextHelper — the text holder widgets set their captions
// through: one label (the one on the same object unless set), read and
// written as Text.
//
// Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace Engine::Core {
class TypeRegistry;
}
namespace Engine::UI {
class Label;
}

namespace Game::UI {

class UITextHelper final : public Engine::Core::Component {
public:
    static void Register(Engine::Core::TypeRegistry& types);

    /// The label's text ("" without a label).
    std::string Text() const;
    void SetText(std::string text);
    Engine::UI::Label* Label() const;

    void Awake() override;

private:
    Engine::Core::Handle<Engine::UI::Label> _text;
};

/// A label and value row ("Speed", "12 km/h").
class ParamItem final : public Engine::Core::Component {
public:
    Engine::Core::Handle<Engine::UI::Label> Param;
    Engine::Core::Handle<Engine::UI::Label> Value;

    static void Register(Engine::Core::TypeRegistry& types);
    void Init(std::string label, std::string value);
};

} // namespace Game::UI
