/*
 * Builds dotted locale keys from scene names and ids, and looks up the translated text with the
 * asset's own text as fallback. Each lookup takes its key from the matching builder, so a key form
 * is defined in one place.
 */
#include "game/services/DataTexts.h"

#include "game/services/LocalizationManager.h"

namespace Game::Services {

std::string LevelTitleKey(std::string_view scene) { return "level." + std::string(scene) + ".title"; }

std::string LevelDescriptionKey(std::string_view scene) { return "level." + std::string(scene) + ".description"; }

// Scene "Alps", slide 0, replica 2 gives "story.Alps.0.2". No lookup function here wraps this key,
// so callers hand it to DataText themselves.
std::string StoryReplicaKey(std::string_view scene, int slide, int replica)
{
    return "story." + std::string(scene) + "." + std::to_string(slide) + "." + std::to_string(replica);
}

std::string TaskWhatKey(std::string_view scene, std::string_view taskId)
{
    return "task." + std::string(scene) + "." + std::string(taskId) + ".what";
}

std::string TaskHowKey(std::string_view scene, std::string_view taskId)
{
    return "task." + std::string(scene) + "." + std::string(taskId) + ".how";
}

std::string DataText(std::string_view key, std::string_view assetText)
{
    // Changing a scene name or task id changes its keys; translations stored under the old ones
    // are no longer found and the asset text appears.
    return LocalizationManager::Instance().TextOr(key, assetText);
}

std::string LevelTitle(std::string_view scene, std::string_view assetTitle)
{
    return DataText(LevelTitleKey(scene), assetTitle);
}

std::string LevelDescription(std::string_view scene, std::string_view assetDescription)
{
    return DataText(LevelDescriptionKey(scene), assetDescription);
}

std::string TaskWhat(std::string_view scene, std::string_view taskId, std::string_view assetWhat)
{
    return DataText(TaskWhatKey(scene, taskId), assetWhat);
}

std::string TaskHow(std::string_view scene, std::string_view taskId, std::string_view assetHow)
{
    return DataText(TaskHowKey(scene, taskId), assetHow);
}

} // namespace Game::Services
