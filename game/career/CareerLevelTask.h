#pragma once
// Game::Career::CareerLevelTask — one row of a level's task list (the career's
// level view and the result screen): the task's two name parts, its XP and a
// tick when it is done; a task done in this result is marked as new.
//
// Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/career/TaskList.h"

namespace Engine::Core {
class TypeRegistry;
}
namespace Engine::UI {
class Image;
class Label;
} // namespace Engine::UI

namespace Game::Career {

class CareerLevelTask : public Engine::Core::Component {
public:
    static void Register(Engine::Core::TypeRegistry& types);

    /// Shows a task of the level `scene` (its lines in the current language); `showXp` false writes "0"
    /// (a replayed tutorial pays nothing).
    void Init(const TaskRow& row, const std::string& scene, bool showXp);

    bool Done() const { return _done; }

private:
    Engine::Core::Handle<Engine::UI::Label> _what;
    Engine::Core::Handle<Engine::UI::Label> _how;
    Engine::Core::Handle<Engine::UI::Label> _xp;
    Engine::Core::Handle<Engine::UI::Image> _tick;
    Engine::Core::Handle<Engine::UI::Image> _tickMark;
    bool _done = false;
};

} // namespace Game::Career
