#include "game/career/CareerLevelTask.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/services/DataTexts.h"
#include "game/ui/PaletteColour.h"

namespace Game::Career {

void CareerLevelTask::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<CareerLevelTask>("CareerLevelTask")
        .Field("what", &CareerLevelTask::_what)
        .Field("how", &CareerLevelTask::_how)
        .Field("xp", &CareerLevelTask::_xp)
        .Field("tick", &CareerLevelTask::_tick)
        .Field("tickMark", &CareerLevelTask::_tickMark);
}

void CareerLevelTask::Init(const TaskRow& row, const std::string& scene, bool showXp)
{
    _done = row.Done;
    // The letters task is the game's own, the same in every level; the others come from the level's task set.
    const bool letters = row.Task.ID == TaskList::c_lettersTaskId;
    if (Engine::UI::Label* what = _what.Get()) {
        what->SetText(letters ? Services::DataText("letters_task_what", row.Task.NameWhat)
                              : Services::TaskWhat(scene, row.Task.ID, row.Task.NameWhat));
    }
    if (Engine::UI::Label* how = _how.Get()) {
        how->SetText(letters ? Services::DataText("letters_task_how", row.Task.NameHow)
                             : Services::TaskHow(scene, row.Task.ID, row.Task.NameHow));
    }
    if (Engine::UI::Label* xp = _xp.Get()) {
        xp->SetText("+" + std::to_string(showXp ? row.Task.Xp : 0));
    }
    if (Engine::UI::Image* tick = _tick.Get()) {
        // Pine when done, sun for a task done in this very result, frost while open.
        tick->SetColour(UI::PaletteColour(row.NewlyDone ? "sun" : row.Done ? "pine" : "frost"));
    }
    if (Engine::UI::Image* mark = _tickMark.Get()) {
        mark->GetGameObject().SetActive(row.Done);
    }
}

} // namespace Game::Career
