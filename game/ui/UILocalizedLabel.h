#pragma once
// Game::UI::UILocalizedLabel — a label that shows the text of a locale key in
// the current language and follows language changes: while enabled it listens
// to LocalizationManager::OnLocalesChangeEvent and sets its label's text
// (the label on the same object unless set) whenever it fires.
//
// The manager's lookup rules hold: a key missing from the table gives an
// empty label; before the manager is initialised the label shows the key.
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

class UILocalizedLabel final : public Engine::Core::Component {
public:
    static void Register(Engine::Core::TypeRegistry& types);

    const std::string& Key() const { return _key; }
    /// Shows another key now.
    void SetKey(std::string key);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLocalesChange();
    void Refresh();

    Engine::Core::Handle<Engine::UI::Label> _text;
    std::string _key;
};

} // namespace Game::UI
