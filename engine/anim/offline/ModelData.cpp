/*
 * Looks a clip up by exact name; the first of any duplicates wins.
 */
#include "engine/anim/offline/ModelData.h"

namespace Engine::Anim {

const Clip* ModelData::FindClip(std::string_view name) const
{
    for (const Clip& clip : Clips)
        if (clip.Name == name)
            return &clip;
    return nullptr;
}

} // namespace Engine::Anim
