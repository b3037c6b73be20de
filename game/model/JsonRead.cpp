/*
 * Loads a data file whole and passes the engine's parser its own copy of the text, with the file
 * name for messages.
 */
#include "game/model/JsonRead.h"

#include "engine/files/RegularFile.h"

#include <fstream>
#include <sstream>

namespace Game::Model {

JsonDocument ParseJsonText(std::string_view text, std::string fileName)
{
    return Engine::Data::ParseJsonFile(std::string(text), std::move(fileName));
}

JsonDocument ReadJsonFile(const std::filesystem::path& file)
{
    std::string problem;
    const std::optional<std::string> content =
        Engine::Files::ReadWhole(file.string(), Engine::Files::c_dataFileLimit, problem);
    if (!content) {
        // The field path stays empty because the fault concerns the whole file.
        throw JsonFileError(file.string(), "", problem);
    }
    return ParseJsonText(*content, file.string());
}

} // namespace Game::Model
